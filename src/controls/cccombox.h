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

    // The least width of the pop-up list, applied as it opens: the list and
    // its frame are made only when first shown.
    void setPopupMinimumWidth(int width) { m_popupMinimumWidth = width; }
    void showPopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    enum Pending { StylePending = 1, FontPending = 2 };
    // Hands the toolkit the style and font changes it was spared while the
    // list was not made; see changeEvent.
    void settle();

    int m_popupMinimumWidth = 0;
    int m_pending = 0;
    // The toolkit keeps a size of the box from the first it was asked for,
    // and forgets it only on a style or font change it is handed.
    mutable bool m_sized = false;
};
