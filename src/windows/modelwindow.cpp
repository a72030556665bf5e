// The window core: construction, destruction and the shared helpers.

#include "modelwindow.h"
#include "logging.h"

#include "allchannelpanel.h"
#include "appvar.h"
#include "ccdevicenotices.h"
#include "cceqpanel.h"
#include "ccequilibrium.h"
#include "ccfilter.h"
#include "ccsceneandmiscpanel.h"
#include "cctitlebar.h"
#include "cctotalvolpanel.h"
#include "ccusbloading.h"
#include "contentscroller.h"
#include "dspcommunicator.h"
#include "editedchannelcaption.h"
#include "responsechartpanel.h"
#include "usbthread.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QPalette>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QThread>
#include <QTime>
#include <QTimer>

GroupsRecord groupsCopy;

namespace {
WindowServices &installed()
{
    static WindowServices services{
            [] { return 0; },
            [](const QString &image) {
                qCWarning(lcWindow) << "ModelWindow: no firmware-update panel for" << image;
            },
            [](int code) { QCoreApplication::exit(code); },
    };
    return services;
}
} // namespace

ModelWindow::ModelWindow(const WindowProfile &profile, QWidget *parent)
    : CCFrameless(parent)
    , m_profile(profile)
{
    qRegisterMetaType<GroupsRecord>("GroupsRecord");
}

void ModelWindow::construct()
{
    const int n = m_profile.outputs;
    setObjectName(QLatin1String(m_profile.className));
    if (m_profile.has(WindowProfile::LogConstruction))
        qCDebug(lcWindow) << "model" << m_profile.className << "Init Start" << QTime::currentTime();

    m_chnPanel = createPanel();
    m_currentCh = 0;
    m_bridgeFlgs = 0;
    m_sceneMiscPanel = new CCSceneAndMiscPanel(this);
    m_totalVolPanel = new CCTotalVolPanel(this);
    m_equilibrium = new CCEquilibrium(this);
    m_splinePanel = createChart();
    m_channelCaption = new EditedChannelCaption(this);
    // On the window's ground, which it covers where it lies over the editors.
    QPalette ground = m_channelCaption->palette();
    ground.setColor(QPalette::Window, QColor(QLatin1String(m_profile.background)));
    m_channelCaption->setPalette(ground);
    m_channelCaption->setAutoFillBackground(true);
    // Replaces the title bar's selector: everything connects to it afterwards.
    setMusicSrcList(musicSourceNames());
    m_allGainZeroMask = m_profile.channelMask();

    m_splinePanel->installEventFilter(this);
    m_sceneMiscPanel->installEventFilter(this);
    // Added to the row's own sheet, which styles its buttons.
    m_sceneMiscPanel->setStyleSheet(m_sceneMiscPanel->styleSheet()
                                    + QStringLiteral("CCSceneAndMiscPanel{margin:0px;}"));
    setMinimumSize(m_profile.minimumSize);

    connectWidgets();
    // Every channel's table and editor; those not shown make their controls
    // when first shown (see CCEqPanel, CCFilter), so this is cheap.
    while (m_eqPanels.size() < n)
        buildChannel();

    m_usbThread = new UsbThread;
    m_givenValues = UsbThread::LinkValues::current();
    m_usbThread->setLinkValues(m_givenValues);
    m_usbThread->setTickPeriod(m_profile.tickMs);
    m_thread = WorkerHost::start(m_usbThread);

    m_dsp = new DSPCommunicator(unsigned(n), unsigned(m_profile.inputs), this);
    m_dsp->setModelRules([&p = m_profile](int code) { return p.entryOfCode(code) >= 0; },
                         m_profile.delayLimit);
    m_notices = new CCDeviceNotices(m_dsp, this);
    m_readCount.total = m_dsp->stateReadSteps();
    m_fetchCount.total = m_dsp->sceneTransferSteps(true);
    m_uploadCount.total = m_dsp->sceneTransferSteps(true);
    m_singleCount.total = m_dsp->sceneTransferSteps(false);
    connectProtocol();

    // The device is opened by the first tick, on the worker's thread.
    m_monotonic.start();
    setClock([this] { return m_monotonic.elapsed(); });
    m_timer = new QTimer(this);
    m_timer->setInterval(m_profile.tickMs);
    connect(m_timer, &QTimer::timeout, this, &ModelWindow::onTimerOut);
    connectWorker();
    m_linked = false;
    m_firstReport = false;
    m_timer->start();

    connectFrame();
    m_firmwarePath = QString();
    m_musicSrc = 0;
    groupsCopy = GroupsRecord();
    m_chnPanel->setActiveChannel(m_currentCh);
    // Everything but the title bar, from here on laid out on the scroller's canvas.
    setMinimumContentSize(m_profile.contentMinimum);
    // Above every editor it may lie over; the paint places it as the view
    // changes size, and a scroll moves it along.
    m_channelCaption->raise();
    // It covers what it lies over: a press there reaches nothing below it.
    m_channelCaption->installEventFilter(this);
    for (QScrollBar *bar :
         {contentScroller()->horizontalScrollBar(), contentScroller()->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &ModelWindow::placeChannelCaption);
    // It keeps off the content's control that took the focus last; a focus
    // that leaves the content (to the window, as a press on the caption
    // gives it, or to another window) changes nothing.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && contentScroller()->canvas()->isAncestorOf(now)) {
            m_captionKeepsOff = now;
            placeChannelCaption();
        }
    });
    showEditedChannel();
    if (m_profile.has(WindowProfile::LogConstruction))
        qCDebug(lcWindow) << "model" << m_profile.className << "Init End" << QTime::currentTime();
}

ModelWindow::~ModelWindow()
{
    // The focus moves as the children go, after this part of the window.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // Deleted without a close (which commits a focused field): the field's
    // focus goes as the window hides, with the window's own part already
    // gone, so it commits nothing now.
    if (QWidget *field = QApplication::focusWidget(); field && isAncestorOf(field)) {
        const QSignalBlocker quiet(field);
        field->clearFocus();
    }
    stopWorker(WorkerHost::Drain::Queued);
    // Parentless: it would outlive the window.
    delete m_loadingBox.data();
}

void ModelWindow::buildChannel()
{
    const int c = m_eqPanels.size();
    if (c >= m_profile.outputs)
        return;
    auto *eq = new CCEqPanel(c, this, AppVarLimits::OutputBands);
    auto *f = new CCFilter(c, this);
    m_eqPanels.append(eq);
    m_filters.append(f);
    if (c != m_currentCh) {
        eq->hide();
        f->hide();
    }
    eq->installEventFilter(this);
    f->installEventFilter(this);
    connectChannel(c);
}

CCEqPanel *ModelWindow::eqPanel(int ch) const
{
    return m_eqPanels.value(ch);
}

CCFilter *ModelWindow::filter(int ch) const
{
    return m_filters.value(ch);
}

QComboBox *ModelWindow::musicSrcCombo() const
{
    return titleBar->musicSrcCombo;
}

QByteArray ModelWindow::tag(const char *function) const
{
    return QByteArray(m_profile.className) + "::" + function;
}

QStringList ModelWindow::musicSourceNames() const
{
    QStringList names;
    for (int i = 0; i < m_profile.sourceCount; ++i)
        names << QCoreApplication::translate(m_profile.className, m_profile.sources[i].name);
    return names;
}

void ModelWindow::setServices(const WindowServices &services)
{
    WindowServices &s = installed();
    if (services.selectModel)
        s.selectModel = services.selectModel;
    if (services.updateFirmware)
        s.updateFirmware = services.updateFirmware;
    if (services.exitEventLoop)
        s.exitEventLoop = services.exitEventLoop;
}

const WindowServices &ModelWindow::services()
{
    return installed();
}

void ModelWindow::endEventLoop(int code)
{
    installed().exitEventLoop(code);
}

int ModelWindow::ProgressCount::step()
{
    if (steps < total)
        ++steps;
    return qMin(steps * 100 / qMax(1, total), 99);
}
