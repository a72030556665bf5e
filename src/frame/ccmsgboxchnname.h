#ifndef CCMSGBOXCHNNAME_H
#define CCMSGBOXCHNNAME_H

#include "appvar.h"
#include "ccpopupframeless.h"
#include "namefieldvalidator.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for a new channel name. The entry takes no more than the channel's
// name field holds (by default a channel's: 10 bytes of UTF-8), whole
// visible characters only; what an empty name means is the caller's decision.
class CCMsgBoxChnName : public CCPopupFrameless
{
    Q_OBJECT
public:
    // A channel's name field, output or input.
    static constexpr NameField OutputField{AppVarLimits::ChannelNameSize};

    explicit CCMsgBoxChnName(const QString &currentName, QWidget *parent = nullptr,
                             const NameField &field = OutputField);

    QString chnName() const;

    QLineEdit *currentNameField() const { return m_currentName; }
    QLineEdit *nameField() const { return m_newName; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void placeChildren();

    QLabel *m_currentCaption;
    QLineEdit *m_currentName;
    QLabel *m_newCaption;
    QLineEdit *m_newName;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    NameFieldValidator *m_validator;
};

#endif // CCMSGBOXCHNNAME_H
