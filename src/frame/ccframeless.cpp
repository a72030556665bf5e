#include "ccframeless.h"

#include "cctitlebar.h"
#include "contentscroller.h"
#include "logging.h"
#include "popuphost.h"

#include <QComboBox>
#include <QDebug>
#include <QMouseEvent>

namespace {
constexpr int Edge = 6;
} // namespace

CCFrameless::CCFrameless(QWidget *parent)
    : QWidget(parent)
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
}

void CCFrameless::setMinimumContentSize(const QSize &size)
{
    if (!m_scroller) {
        m_scroller = new ContentScroller(this, titleBar);
        m_scroller->setResizeEdge(Edge);
    }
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
    resizeMode = 0;
    showMinimized();
}

void CCFrameless::onSubWidgetEnter()
{
    resizeMode = 0;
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

void CCFrameless::mouseMoveEvent(QMouseEvent *event)
{
    const int x = qRound(event->localPos().x());
    const int y = qRound(event->localPos().y());
    const int w = width();
    const int h = height();
    const int t = titleBar->height();

    const bool nearSide = x < Edge || x + Edge > w;
    const bool nearBottom = y + Edge > h;
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (nearSide && nearBottom)
        shape = x < Edge ? Qt::SizeBDiagCursor : Qt::SizeFDiagCursor;
    else if (nearSide || nearBottom)
        shape = y > t ? (nearSide ? Qt::SizeHorCursor : Qt::SizeVerCursor) : Qt::ArrowCursor;
    setCursor(shape);

    if (!(event->buttons() & Qt::LeftButton))
        return;

    const QPoint g = event->globalPos();
    const QRect r = geometry();
    const bool fromLeft = pressPos.x() < Edge;
    QRect next;
    switch (resizeMode) {
    case 1:
        next = fromLeft ? QRect(QPoint(g.x(), r.top()), r.bottomRight())
                        : QRect(r.topLeft(), QPoint(g.x(), r.bottom()));
        if (next.width() < minimumWidth())
            return;
        break;
    case 2:
        next = QRect(r.topLeft(), QPoint(r.right(), g.y()));
        if (next.height() < minimumHeight())
            return;
        break;
    case 3:
        next = fromLeft ? QRect(QPoint(g.x(), r.top()), QPoint(r.right(), g.y()))
                        : QRect(r.topLeft(), g);
        if (next.width() < minimumWidth() || next.height() < minimumHeight())
            return;
        break;
    default:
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
    const Qt::CursorShape shape = cursor().shape();
    if (shape == Qt::ArrowCursor) {
        if (resizeMode == 0) {
            pressWindowPos = pos();
            pressGlobalPos = event->globalPos();
        }
        return;
    }
    pressPos = QPoint(qRound(event->localPos().x()), qRound(event->localPos().y()));
    if (shape == Qt::SizeHorCursor)
        resizeMode = 1;
    else if (shape == Qt::SizeVerCursor)
        resizeMode = 2;
    else
        resizeMode = 3;
}

void CCFrameless::endResize(QEvent *event)
{
    resizeMode = 0;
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
