/*
 * Shows two caption and version pairs above an exit button in a window of fixed size. The captions
 * and the button start with empty texts; retranslate() fills them, both at construction and after
 * a language change. Each version label stands where its caption ends, so every new text is
 * followed by a new placement.
 */
#include "ccabout.h"
#include "popupstyle.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

const char CCAbout::SoftwareVersion[] = "V1.0.2-241211";

CCAbout::CCAbout(const QString &firmwareVersion, QWidget *parent)
    : CCPopupFrameless(parent)
    , m_softwareCaption(PopupStyle::label(QString(), this, 12))
    , m_softwareVersion(PopupStyle::label(QString::fromLatin1(SoftwareVersion), this, 12))
    , m_firmwareCaption(PopupStyle::label(QString(), this, 12))
    , m_firmwareVersion(PopupStyle::label(firmwareVersion, this, 12))
    , m_exit(PopupStyle::button(QString(), this, this, PopupStyle::AboutButton))
{
    setFixedSize(380, titleBarHeight() + 180);
    setTitle(tr("关于"), true);
    setTitleBkColor(Qt::white);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::accept);
    retranslate();
}

void CCAbout::retranslate()
{
    m_softwareCaption->setText(tr("软件版本："));
    // The caption must take its new width before placeChildren() reads it.
    m_softwareCaption->adjustSize();
    m_firmwareCaption->setText(tr("固件版本："));
    m_firmwareCaption->adjustSize();
    m_exit->setText(tr("退出"));
    placeChildren();
}

void CCAbout::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        update();
    }
    CCPopupFrameless::changeEvent(event);
}

void CCAbout::paintEvent(QPaintEvent *)
{
    // Repeated at each paint, so that a caption resized since then still has its version beside
    // it.
    placeChildren();
    PopupStyle::paintBody(this, titleBarHeight());
}

void CCAbout::placeChildren()
{
    constexpr int Gap = 5;
    m_softwareCaption->move(10, 60);
    // A caption 70 pixels wide puts the version at 10 + 70 + 5 = 85.
    m_softwareVersion->move(m_softwareCaption->x() + m_softwareCaption->width() + Gap, 60);
    m_firmwareCaption->move(10, 100);
    m_firmwareVersion->move(m_firmwareCaption->x() + m_firmwareCaption->width() + Gap, 100);
    m_exit->move(220, 160);
}
