#include "ccframeless.h"

#include "cctitlebar.h"
#include "contentscroller.h"
#include "logging.h"
#include "popuphost.h"

#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWindow>

namespace {
constexpr int Edge = 6;
// Over a scroll bar's handle the border is its outer columns alone: the rest
// of the handle stays the bar's to drag.
constexpr int EdgeOverHandle = 3;

// Whether `at` (in `bar`'s coordinates) lies on the handle of `bar`.
bool onHandle(const QScrollBar *bar, const QPoint &at)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    if (option.orientation == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, at, bar)
            == QStyle::SC_ScrollBarSlider;
}

bool isMouse(QEvent::Type type)
{
    return type == QEvent::MouseMove || type == QEvent::MouseButtonPress
            || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
}
} // namespace

// Watches the window's events for the frame: an object of its own, so that a
// window's own event filter, whatever it takes, never stands in its way.
class ResizeBorder : public QObject
{
public:
    explicit ResizeBorder(CCFrameless *frame)
        : QObject(frame)
        , m_frame(frame)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return watched == m_frame->windowHandle() && isMouse(event->type())
                && m_frame->borderEvent(static_cast<QMouseEvent *>(event));
    }

private:
    CCFrameless *m_frame;
};

CCFrameless::CCFrameless(QWidget *parent)
    : QWidget(parent)
    , m_border(new ResizeBorder(this))
{
    setWindowFlag(Qt::FramelessWindowHint, true);
    titleBar = new CCTitleBar(this);
    setMouseTracking(true);
    resize(800, 600);
    // The dialogs this window opens stay modal to it and above it.
    PopupHost::addHost(this);

    connect(titleBar, &CCTitleBar::closeSignal, this, &CCFrameless::OncloseSlot);
    connect(titleBar, &CCTitleBar::maximiumSignal, this, &CCFrameless::OnMaxSlot);
    connect(titleBar, &CCTitleBar::minimiumSignal, this, &CCFrameless::OnMinSlot);
    // Made twice on purpose: every link report reaches the title bar twice.
    connect(this, &CCFrameless::usbLinked, titleBar, &CCTitleBar::onUsbLinked);
    connect(this, &CCFrameless::usbLinked, titleBar, &CCTitleBar::onUsbLinked);

    connect(titleBar, &CCTitleBar::resetDSP, this, &CCFrameless::resetDSP);
    connect(titleBar, &CCTitleBar::deviceActionRefused, this, &CCFrameless::deviceActionRefused);
    connect(titleBar, &CCTitleBar::powerAndMute, this, &CCFrameless::powerAndMute);
    connect(titleBar, &CCTitleBar::mixDb, this, &CCFrameless::mixDb);
    connect(titleBar, &CCTitleBar::updateFire, this, &CCFrameless::updateFire);
    connect(titleBar, &CCTitleBar::HLThresDb, this, &CCFrameless::HLThresDb);
    connect(titleBar, &CCTitleBar::AuxThresDb, this, &CCFrameless::AuxThresDb);
    connect(titleBar, &CCTitleBar::OptThresDb, this, &CCFrameless::OptThresDb);

    connect(titleBar, &CCTitleBar::setPresetPwd, this, &CCFrameless::onSetPresetPwd);
    connect(titleBar, &CCTitleBar::readPresetPwd, this, &CCFrameless::onReadPresetPwd);
    connect(titleBar, &CCTitleBar::loadSingleSceneOnDsp, this,
            &CCFrameless::onLoadSingleSceneOnDsp);
    connect(titleBar, &CCTitleBar::saveSingleScenToDsp, this, &CCFrameless::saveSingleScenToDsp);
    connect(titleBar, &CCTitleBar::setSingleScenName, this, &CCFrameless::setSingleScenName);
    connect(this, &CCFrameless::setSingleScenName, this, &CCFrameless::onSetSingleSceneName);
    connect(titleBar, &CCTitleBar::deleteSingleSceneOnDsp, this,
            &CCFrameless::deleteSingleSceneOnDsp);
    connect(titleBar, &CCTitleBar::saveMultiSceneToPc, this, &CCFrameless::saveMultiSceneToPc);
    connect(this, &CCFrameless::saveMultiSceneToPc, this, &CCFrameless::onSaveMultiSceneToPc);
    connect(titleBar, &CCTitleBar::loadMultiSceneInPc, this, &CCFrameless::loadMultiSceneInPc);
    connect(this, &CCFrameless::loadMultiSceneInPc, this, &CCFrameless::onLoadMultiSceneInPc);
    connect(titleBar, &CCTitleBar::saveSingleSceneToPc, this, &CCFrameless::onSaveSingleSceneToPc);
    connect(titleBar, &CCTitleBar::loadSingleSceneInPc, this, &CCFrameless::onLoadSingleSceneInPc);

    connect(this, &CCFrameless::setSceneNamefromEnv, titleBar, &CCTitleBar::onSetSceneName);
    connect(this, &CCFrameless::saveMultiSceneToPcFrames, titleBar,
            &CCTitleBar::saveMultiSceneToPcFrames);
    connect(this, &CCFrameless::loadMultiSceneInPcFrames, titleBar,
            &CCTitleBar::loadMultiSceneInPcFrames);
    connect(this, &CCFrameless::sceneTransferStopped, titleBar, &CCTitleBar::sceneTransferStopped);
    connect(this, &CCFrameless::sceneDeleteFinish, titleBar, &CCTitleBar::sceneDeleteFinish);
    connect(this, &CCFrameless::saveSingleSceneInPcFinish, titleBar,
            &CCTitleBar::saveSingleSceneInPcFinish);
}

void CCFrameless::setVisible(bool visible)
{
    if (visible && isWindow() && !isVisible())
        fitScreen();
    QWidget::setVisible(visible);
    // Installed again on a window made anew; a second install moves it only.
    if (visible && windowHandle())
        windowHandle()->installEventFilter(m_border);
}

void CCFrameless::setMinimumContentSize(const QSize &size)
{
    if (!m_scroller)
        m_scroller = new ContentScroller(this, titleBar);
    m_scroller->setMinimumContentSize(size);
    m_scroller->adoptContent();
}

QSize CCFrameless::contentSize() const
{
    return m_scroller ? m_scroller->contentSize() : size();
}

// A window opens within its screen's available area, so that its title bar
// and buttons are on the screen: the model windows' minimum sizes, scaled
// for the screen's dpi, exceed a small screen (1366 x 768 at 100 dpi).  Where
// the screen has room, the window keeps its size and its placement.
void CCFrameless::fitScreen()
{
    if (m_scroller)
        m_scroller->adoptContent();
    if (!ContentScroller::bounding())
        return;
    ContentScroller::boundToRoom(this, m_scroller);
    ContentScroller::placeInRoom(this);
}

int CCFrameless::titleBarHeight() const
{
    return titleBar->height();
}

void CCFrameless::setModel(const QString &text)
{
    titleBar->setModelText(text);
}

void CCFrameless::setMusicSrcList(const QStringList &names)
{
    titleBar->setMusicSrcList(names);
}

void CCFrameless::setMusicSrcNames(const QStringList &names)
{
    titleBar->setMusicSrcNames(names);
}

void CCFrameless::setMusicSrc(int index)
{
    // An index with no item selects nothing, so the flag must not wait for a change.
    const bool wasFromDevice = musicSrcFromDevice;
    musicSrcFromDevice = true;
    if (!titleBar->setMusicSrc(index))
        musicSrcFromDevice = wasFromDevice;
}

void CCFrameless::setHLMix(int value)
{
    titleBar->setHLMix(value);
}

void CCFrameless::setMuteTime(int seconds)
{
    titleBar->setMuteTime(seconds);
}

void CCFrameless::setPowerSave(int word)
{
    titleBar->setPowerSave(word);
}

void CCFrameless::setHLThresDb(int db)
{
    titleBar->setHLThresDb(db);
}

void CCFrameless::setAuxThresDb(int db)
{
    titleBar->setAuxThresDb(db);
}

void CCFrameless::setOptThresDb(int db)
{
    titleBar->setOptThresDb(db);
}

void CCFrameless::setPresetNumber(int scene)
{
    titleBar->setPresetNumber(scene);
}

void CCFrameless::setSceneName(int index, const QString &name)
{
    if (index < 0 || index > 6)
        return;
    titleBar->setSceneName(index, name);
}

void CCFrameless::OncloseSlot()
{
    emit windowClose();
}

void CCFrameless::OnMaxSlot()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
    emit windowChange();
}

void CCFrameless::OnMinSlot()
{
    resizeMode = NoResize;
    showMinimized();
}

void CCFrameless::onSubWidgetEnter()
{
    resizeMode = NoResize;
}

void CCFrameless::onFactoryResetDone()
{
    emit titleBar->factoryResetDone();
}

void CCFrameless::onSetPresetPwd(int id, int enable, QString pwd)
{
    Q_UNUSED(id)
    Q_UNUSED(enable)
    Q_UNUSED(pwd)
    qCWarning(lcFrame)
            << "CCFrameless::onSetPresetPwd - Should not enter base class implementation";
}

void CCFrameless::onReadPresetPwd(int id)
{
    Q_UNUSED(id)
    qCWarning(lcFrame)
            << "CCFrameless::onReadPresetPwd - Should not enter base class implementation";
}

void CCFrameless::onSaveMultiSceneToPc(QString filename)
{
    Q_UNUSED(filename)
    qCWarning(lcFrame)
            << "CCFrameless::onSaveMultiSceneToPc - Should not enter base class implementation";
}

void CCFrameless::onLoadMultiSceneInPc(QString filename)
{
    Q_UNUSED(filename)
    qCWarning(lcFrame)
            << "CCFrameless::onLoadMultiSceneInPc - Should not enter base class implementation";
}

void CCFrameless::onSaveSingleSceneToPc(QString filename)
{
    Q_UNUSED(filename)
    qCWarning(lcFrame)
            << "CCFrameless::onSaveSingleSceneToPc - Should not enter base class implementation";
}

void CCFrameless::onLoadSingleSceneOnDsp(int scene)
{
    Q_UNUSED(scene)
    qCWarning(lcFrame)
            << "CCFrameless::onLoadSingleSceneOnDsp - Should not enter base class implementation";
}

void CCFrameless::onLoadSingleSceneInPc(QString filename)
{
    Q_UNUSED(filename)
    qCWarning(lcFrame)
            << "CCFrameless::onLoadSingleSceneInPc - Should not enter base class implementation";
}

void CCFrameless::onSetSingleSceneName(QByteArray name, int scene)
{
    Q_UNUSED(name)
    Q_UNUSED(scene)
    qCWarning(lcFrame)
            << "CCFrameless::onSetSingleSceneName - Should not enter base class implementation";
}

CCFrameless::Border CCFrameless::borderAt(const QPoint &at) const
{
    if (at.y() <= titleBar->height() || !rect().contains(at))
        return {};
    const bool left = at.x() < width() / 2;
    const auto border = [&](int side, int bottom) {
        const bool nearSide = at.x() < side || at.x() + side > width();
        const bool nearBottom = at.y() + bottom > height();
        return Border{nearSide && nearBottom ? CornerResize
                              : nearBottom   ? BottomResize
                              : nearSide     ? SideResize
                                             : NoResize,
                      left};
    };
    const Border wide = border(Edge, Edge);
    if (wide.mode == NoResize)
        return wide;
    // The child a press there would reach, found as the window system finds it.
    auto *bar = qobject_cast<const QScrollBar *>(childAt(at));
    if (!bar || !onHandle(bar, bar->mapFrom(this, at)))
        return wide;
    // Where a drag cannot move the side, as on a window at its least size
    // filling its screen, the handle is the bar's whole; on a side at the
    // screen's edge its outermost column is the bar's too: that is where a
    // hand throws the pointer to take it.  `d` counts from the outermost.
    const auto overHandle = [this](Qt::Edge edge, int d) {
        return d < EdgeOverHandle && resizable(edge) && (d > 0 || !atReachEdge(edge));
    };
    const bool nearSide = left ? overHandle(Qt::LeftEdge, at.x())
                               : overHandle(Qt::RightEdge, width() - 1 - at.x());
    const bool nearBottom = overHandle(Qt::BottomEdge, height() - 1 - at.y());
    return Border{nearSide && nearBottom ? CornerResize
                          : nearBottom   ? BottomResize
                          : nearSide     ? SideResize
                                         : NoResize,
                  left};
}

bool CCFrameless::resizable(Qt::Edge edge) const
{
    const QRect r = geometry();
    const QRect room = resizeRoom();
    switch (edge) {
    case Qt::LeftEdge:
    case Qt::RightEdge: {
        const bool outward = room.isEmpty()
                || (edge == Qt::LeftEdge ? room.left() < r.left() : room.right() > r.right());
        return width() > minimumWidth() || (width() < maximumWidth() && outward);
    }
    default:
        return height() > minimumHeight()
                || (height() < maximumHeight() && (room.isEmpty() || room.bottom() > r.bottom()));
    }
}

bool CCFrameless::atReachEdge(Qt::Edge edge) const
{
    const QRect r = geometry();
    const QRect reach = ContentScroller::pointerReach(this);
    if (reach.isEmpty())
        return false;
    switch (edge) {
    case Qt::LeftEdge:
        return r.left() <= reach.left();
    case Qt::RightEdge:
        return r.right() >= reach.right();
    default:
        return r.bottom() >= reach.bottom();
    }
}

QRect CCFrameless::resizeRoom() const
{
    return ContentScroller::bounding() ? ContentScroller::room(this) : QRect();
}

Qt::CursorShape CCFrameless::borderCursor(Border border)
{
    switch (border.mode) {
    case SideResize:
        return Qt::SizeHorCursor;
    case BottomResize:
        return Qt::SizeVerCursor;
    case CornerResize:
        return border.left ? Qt::SizeBDiagCursor : Qt::SizeFDiagCursor;
    case NoResize:
        break;
    }
    return Qt::ArrowCursor;
}

// The window's own events, before any child has them: on the resize border a
// hover shows the border's cursor and a press begins a resize, which takes
// every mouse event until its release, whatever child lies there.
bool CCFrameless::borderEvent(QMouseEvent *mouse)
{
    const QEvent::Type type = mouse->type();
    const QPoint at = mouse->pos();
    const bool hover = type == QEvent::MouseMove && mouse->buttons() == Qt::NoButton;
    const bool press = (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            && mouse->button() == Qt::LeftButton;
    Border border;
    if (resizeMode == NoResize) {
        // An open popup closes on a press outside it, the border's too.
        if ((hover || press) && !QApplication::activePopupWidget())
            border = borderAt(at);
        if (border.mode == NoResize) {
            if (hover && m_onBorder) {
                // Off the border: the cursor of what lies under the pointer again.
                m_onBorder = false;
                setCursor(Qt::ArrowCursor);
            }
            return false;
        }
    }
    QMouseEvent own(type, mouse->localPos(), mouse->windowPos(), mouse->screenPos(),
                    mouse->button(), mouse->buttons(), mouse->modifiers(), mouse->source());
    if (border.mode != NoResize)
        m_forwardedBorder = border;
    QCoreApplication::sendEvent(this, &own);
    m_forwardedBorder.reset();
    if (hover) {
        m_onBorder = true;
        // Shown whatever child, with a cursor of its own, the pointer was last over.
        windowHandle()->setCursor(cursor());
    }
    return true;
}

void CCFrameless::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at(qRound(event->localPos().x()), qRound(event->localPos().y()));
    if (resizeMode == NoResize)
        setCursor(borderCursor(m_forwardedBorder ? *m_forwardedBorder : borderAt(at)));

    if (!(event->buttons() & Qt::LeftButton))
        return;

    const QPoint g = event->globalPos();
    const QRect r = geometry();
    // A side follows the pointer no further out than the screen's available
    // area, or than it lies already where the window stands beyond it.
    const QRect room = resizeRoom();
    const int x = room.isEmpty() ? g.x()
            : resizeFromLeft     ? qMax(g.x(), qMin(room.left(), r.left()))
                                 : qMin(g.x(), qMax(room.right(), r.right()));
    const int y = room.isEmpty() ? g.y() : qMin(g.y(), qMax(room.bottom(), r.bottom()));
    QRect next;
    switch (resizeMode) {
    case SideResize:
        next = resizeFromLeft ? QRect(QPoint(x, r.top()), r.bottomRight())
                              : QRect(r.topLeft(), QPoint(x, r.bottom()));
        if (next.width() < minimumWidth())
            return;
        break;
    case BottomResize:
        next = QRect(r.topLeft(), QPoint(r.right(), y));
        if (next.height() < minimumHeight())
            return;
        break;
    case CornerResize:
        next = resizeFromLeft ? QRect(QPoint(x, r.top()), QPoint(r.right(), y))
                              : QRect(r.topLeft(), QPoint(x, y));
        if (next.width() < minimumWidth() || next.height() < minimumHeight())
            return;
        break;
    case NoResize:
        if (!isMaximized())
            move(pressWindowPos + (g - pressGlobalPos));
        return;
    }
    setGeometry(next);
    repaint();
}

void CCFrameless::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at(qRound(event->localPos().x()), qRound(event->localPos().y()));
    const Border border = m_forwardedBorder ? *m_forwardedBorder : borderAt(at);
    resizeMode = border.mode;
    if (resizeMode == NoResize) {
        pressWindowPos = pos();
        pressGlobalPos = event->globalPos();
        return;
    }
    resizeFromLeft = border.left;
    setCursor(borderCursor(border));
}

void CCFrameless::endResize(QEvent *event)
{
    resizeMode = NoResize;
    m_onBorder = false;
    setCursor(Qt::ArrowCursor);
    event->accept();
}

void CCFrameless::mouseReleaseEvent(QMouseEvent *event)
{
    endResize(event);
}

void CCFrameless::leaveEvent(QEvent *event)
{
    endResize(event);
}
