#ifndef CCNOTICEBOX_H
#define CCNOTICEBOX_H

#include "ccpopupframeless.h"

class QLabel;
class QPushButton;

// A notice, wrapped within the box when it is long, with a single "OK"; the
// finish and factory-reset notices are this box with their own text.
class CCNoticeBox : public CCPopupFrameless
{
    Q_OBJECT
public:
    explicit CCNoticeBox(const QString &text, QWidget *parent = nullptr);

    QLabel *textLabel() const { return m_text; }
    QPushButton *okButton() const { return m_ok; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void placeChildren();
    int buttonTop() const;

    QLabel *m_text;
    QPushButton *m_ok;
};

#endif // CCNOTICEBOX_H
