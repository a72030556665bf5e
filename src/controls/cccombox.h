#pragma once

#include <QComboBox>

// Combo box with a pointing-hand cursor that, when not editable, shows its
// current item centred like a push-button label.  Callers give it their own
// style sheet and items.
class CCCombox : public QComboBox
{
    Q_OBJECT
public:
    explicit CCCombox(QWidget *parent = nullptr);
    ~CCCombox() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
