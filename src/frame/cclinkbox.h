#ifndef CCLINKBOX_H
#define CCLINKBOX_H

#include "ccconfirmbox.h"

// Asks before output channels are linked; the text names the channels.
class CCLinkBox : public CCConfirmBox
{
    Q_OBJECT
public:
    explicit CCLinkBox(const QString &text, QWidget *parent = nullptr);
};

#endif // CCLINKBOX_H
