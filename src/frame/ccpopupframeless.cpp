#include "ccpopupframeless.h"
#include "ccpopupframelesstitlebar.h"
#include "logging.h"

#include <QDebug>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QShowEvent>

CCPopupFrameless::CCPopupFrameless(QWidget *parent)
    : QDialog(parent)
    , popupTitleBar(nullptr)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    popupTitleBar = new CCPopupFramelessTitleBar(this);
    connect(popupTitleBar, &CCPopupFramelessTitleBar::closeSignal, this,
            &CCPopupFrameless::onCloseSlot);
}

CCPopupFrameless::~CCPopupFrameless() = default;

int CCPopupFrameless::titleBarHeight() const
{
    return popupTitleBar->height();
}

void CCPopupFrameless::setTitle(const QString &title, bool visible)
{
    popupTitleBar->setTitle(title, visible);
}

void CCPopupFrameless::setTitleBkColor(const QColor &color)
{
    popupTitleBar->setTitleBkColor(color);
}

void CCPopupFrameless::setTitleTextColor(const QColor &color)
{
    popupTitleBar->setTitleTextColor(color);
}

void CCPopupFrameless::onCloseSlot()
{
    qCDebug(lcFrame) << "CCPopupFrameless::onCloseSlot";
    emit closePop();
    close();
}

bool CCPopupFrameless::eventFilter(QObject *watched, QEvent *event)
{
    if (watched && event->type() == QEvent::MouseMove)
        return true;
    return QDialog::eventFilter(watched, event);
}

void CCPopupFrameless::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The toolkit keeps a dialog's top left on its screen; one wider than the
    // screen (the input volumes of the larger models on 1366 x 768) keeps its
    // title strip's close button there too, and drags to show the rest.
    const QScreen *s = screen();
    if (event->spontaneous() || !s)
        return;
    const QRect room = s->availableGeometry();
    const QRect shown = frameGeometry();
    if (shown.width() > room.width() && shown.right() > room.right())
        move(pos() - QPoint(shown.right() - room.right(), 0));
}

void CCPopupFrameless::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        dragWindowPos = pos();
        dragPressPos = event->globalPos();
    }
}

void CCPopupFrameless::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        move(dragWindowPos + (event->globalPos() - dragPressPos));
}

void CCPopupFrameless::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
