/*
 * Gives callers a signal for the result and accessors to the child widgets. A caller connects to
 * passwordConfirmed() before running the box, because the fields are already empty once it has
 * ended.
 */
#ifndef CCPASSWORDINPUTBOX_H
#define CCPASSWORDINPUTBOX_H

#include "ccpopupframeless.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks for a scene password twice. The password is kept nowhere: it leaves the
// box once, through passwordConfirmed(), and the fields are emptied when the
// box ends.
class CCPasswordInputBox : public CCPopupFrameless
{
    Q_OBJECT
public:
    static const char PasswordRule[];
    static constexpr int MinLength = 3;
    // PasswordRule holds the same limit as a literal, so the two have to be changed together.
    static constexpr int MaxLength = 8;

    explicit CCPasswordInputBox(QWidget *parent = nullptr);

    void done(int result) override;

    QLineEdit *firstField() const { return m_first; }
    QLineEdit *secondField() const { return m_second; }
    QCheckBox *firstHideBox() const { return m_firstHide; }
    QCheckBox *secondHideBox() const { return m_secondHide; }
    QLabel *hintLabel() const { return m_hint; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

signals:
    // Emitted while the box is still open, just before accept(), and not at all after a cancel or
    // a refused entry.
    void passwordConfirmed(const QString &password);

public slots:
    void onBtnOKClicked();
    void onBtnCancelClicked();
    // True masks the field beside the clicked key, false shows its text.
    void onPwdModeChanged(bool checked);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showHint(const QString &message);
    void clearEntries();

    // The order matters: members are built as declared, and each hide box needs its field to
    // exist.
    QLabel *m_firstCaption;
    QLineEdit *m_first;
    QCheckBox *m_firstHide;
    QLabel *m_secondCaption;
    QLineEdit *m_second;
    QCheckBox *m_secondHide;
    QLabel *m_hint;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

#endif // CCPASSWORDINPUTBOX_H
