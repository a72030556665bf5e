#ifndef CCCONFIRMBOX_H
#define CCCONFIRMBOX_H

#include "ccpopupframeless.h"

class QLabel;
class QPushButton;

// A yes/no question with the caller's text: Accepted on "OK", Rejected on
// "Cancel" or the close button. The bridge and link confirmations are this box.
class CCConfirmBox : public CCPopupFrameless
{
    Q_OBJECT
public:
    explicit CCConfirmBox(const QString &text, QWidget *parent = nullptr);

    QLabel *textLabel() const { return m_text; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void placeChildren();

    QLabel *m_text;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

#endif // CCCONFIRMBOX_H
