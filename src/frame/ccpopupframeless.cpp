#include "ccpopupframeless.h"
#include "buttonkeys.h"
#include "ccpopupframelesstitlebar.h"
#include "contentscroller.h"
#include "logging.h"

#include <QDebug>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QShowEvent>

CCPopupFrameless::CCPopupFrameless(QWidget *parent)
    : QDialog(parent)
    , popupTitleBar(nullptr)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    popupTitleBar = new CCPopupFramelessTitleBar(this);
    connect(popupTitleBar, &CCPopupFramelessTitleBar::closeSignal, this,
            &CCPopupFrameless::onCloseSlot);
    ButtonKeys::pressFocused(this);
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

void CCPopupFrameless::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        ensurePolished();
        if (QLayout *l = layout())
            l->activate();
        fitScreen(m_scroller ? m_scroller->minimumContentSize() : size().expandedTo(minimumSize()));
    }
    QDialog::setVisible(visible);
}

// A popup larger than its room (the input volumes of the larger models on
// 1366 x 768) keeps the size it was given as its content's and takes what
// of it the room holds, with its bars; its content scrolls.  One that fits
// is left as it is.
void CCPopupFrameless::fitScreen(const QSize &natural)
{
    const QSize room = ContentScroller::room(this).size();
    if (!ContentScroller::bounding() || room.isEmpty())
        return;
    if (!m_scroller && natural.width() <= room.width() && natural.height() <= room.height())
        return;
    if (!m_scroller)
        m_scroller = new ContentScroller(this, popupTitleBar);
    m_scroller->setMinimumContentSize(natural);
    m_scroller->adoptContent();
    setFixedSize(m_scroller->sizeWithin(natural, room));
}

void CCPopupFrameless::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The toolkit keeps a dialog's top left on its screen; one wider than
    // the screen where nothing bounds it keeps its title strip's close
    // button there too.
    if (!event->spontaneous())
        ContentScroller::placeInRoom(this);
}

void CCPopupFrameless::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Made larger than its room while it shows (the model selection turning
    // to its automatic mode): that is its content's size from now on.
    if (!isVisible() || !ContentScroller::bounding())
        return;
    const QSize room = ContentScroller::room(this).size();
    if (room.isEmpty() || (width() <= room.width() && height() <= room.height()))
        return;
    fitScreen(size());
    ContentScroller::placeInRoom(this);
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
