#include "modelselectionpanel.h"

#include "appfonts.h"
#include "ccmodelbutton.h"
#include "ccmodelbuttonok.h"
#include "deviceinfo.h"
#include "logging.h"
#include "report.h"
#include "usbthread.h"
#include "windowmemory.h"

#include <utility>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QThread>
#include <QTimer>

namespace {
struct FramedTag
{
    const char *tag; // six characters, blanks included
    Select flag;
    const char *log;
};

// First hit wins, so longer tags sharing a prefix come first ("R3+" before "R3").
const FramedTag FramedTags[] = {
        {"QLX71 ", Model::QLX71, "is QLX71"}, {"W47   ", Model::W47, "is W47"},
        {"R3+   ", Model::R3Plus, "is R3+"},  {"G9ACE ", Model::G9Ace, "is G9a"},
        {"G9    ", Model::G9, "is G9"},       {"ORBI59", Model::ORBI59, "is orbi59"},
        {"R3    ", Model::R3, "is R3"},       {"F5    ", Model::F5, "is F5"},
        {"J35   ", Model::J35, "is J35"},     {"V7    ", Model::V7, "is V7"},
        {"H2    ", Model::H2, "is H2"},       {"R3Lite", Model::R3Lite, "is R3Lite"},
};

struct LegacyTag
{
    const char *code; // null: no device code
    const char *tag;
    Select flag;
};

const LegacyTag LegacyTags[] = {
        {"208B1", "NQ.G9 .", Model::G9},     {"207B1", "NQ.R3+.", Model::R3Plus},
        {"20801", "NQ.QX71.", Model::QLX71}, {"20AB1", "NQ.F5 .", Model::F5},
        {"206B1", "NQ.R3 .", Model::R3},     {"20C01", "NQ.O59.", Model::ORBI59},
        {"20GB1", "NQ.W47.", Model::W47},    {nullptr, "NQ.G9+", Model::G9Ace},
};

struct Place
{
    Select flag;
    int x;
    int y;
};

const Place ButtonPlaces[] = {
        {Model::R3, 330, 75},     {Model::R3Plus, 454, 75}, {Model::G9, 330, 115},
        {Model::F5, 454, 115},    {Model::QLX71, 330, 155}, {Model::ORBI59, 454, 155},
        {Model::G9Ace, 330, 195}, {Model::W47, 454, 195},   {Model::V7, 330, 235},
        {Model::J35, 454, 235},   {Model::H2, 330, 275},    {Model::R3Lite, 454, 275},
};

constexpr QPoint OkPlace(330, 324);
constexpr int IdTextLength = 8;

// Shared by every panel of the run and never reset.
int untaggedLegacyCount = 0;

// Each byte becomes the character of the same code, zero bytes included.
QString latin1Text(const quint8 *p)
{
    QString text;
    for (int i = 0; i < IdTextLength; ++i)
        text.append(QChar(p[i]));
    return text;
}

QString hexDump(const quint8 *p)
{
    QString line;
    for (int i = 0; i < Report::Size; ++i)
        line += QString::number(p[i], 16) + QLatin1Char(' ');
    return line;
}
} // namespace

ModelSelectionPanel::ModelSelectionPanel(QWidget *parent)
    : CCPopupFrameless(parent)
{
    // The signals name the flag type by its alias.
    qRegisterMetaType<Select>("Select");
    resize(600, 400);
    setTitleBkColor(QColor("#222222"));
    setWindowFlag(Qt::Tool, false);

    banner = new QLabel(this);
    banner->setFixedSize(300, 400);
    banner->setStyleSheet(QStringLiteral("image:url(:/images/banner_launch.png);"));
    title = new QLabel(this);
    title->setStyleSheet(QStringLiteral(
            "color:#ffffff;font-family: Roboto;font-weight: bold; font-size: 20px;"));

    buttons.create(this, QSize(112, 32));
    waitHint = new QLabel(this);
    waitHint->setStyleSheet(QStringLiteral("font:13px Roboto; color:#ff0000"));
    waitHint->hide();
    okBtn = new CCModelButtonOK(this);
    okBtn->setFixedSize(242, 32);
    okBtn->installEventFilter(this);
    autoPicture = new QLabel(this);
    autoPicture->setPixmap(QPixmap(QStringLiteral(":/images/auto_mode_launch.png")));
    autoPicture->move(0, 0);
    autoPicture->adjustSize();
    autoPicture->hide();
    retranslate();

    select = Model::F5;
    modelButton(Model::F5)->setChecked(true);
    connect(okBtn, &CCModelButtonOK::checkChange, this, [this](bool) { onOkLaunch(); });
    for (CCModelButton *button : buttons.all())
        connect(button, &CCModelButton::checkChange, this, &ModelSelectionPanel::onSelect);

    worker = new UsbThread;
    workerThread = WorkerHost::start(worker);
    // The open reports itself before the panel listens, so its result is the
    // link state: a re-open now would drop the identification answer on its
    // way in.
    const bool opened = worker->UsbInit() == 0;
    if (opened) {
        resize(1080, 720);
        autoPicture->show();
        autoPicture->raise();
    }

    pollTimer = new QTimer(this);
    pollTimer->setInterval(PollMs);
    linked = opened;
    retryCount = 0;
    connect(pollTimer, &QTimer::timeout, this, &ModelSelectionPanel::onTimerOut);
    // One poll waits at a time, however long a device call holds the worker.
    connect(this, &ModelSelectionPanel::usbTask, this, [this, polled = worker] {
        if (worker == polled)
            polled->queueTick(&UsbThread::UsbReadAndHandshake);
    });
    connect(worker, &UsbThread::readData, this, &ModelSelectionPanel::onUsbRead);
    connect(worker, &UsbThread::usbError, this, &ModelSelectionPanel::onUsbError);
    connect(worker, &UsbThread::usbInitFinish, this, &ModelSelectionPanel::onUsbInitFinish);
    pollTimer->start();
}

ModelSelectionPanel::~ModelSelectionPanel()
{
    stopWorker();
    delete okTimer;
}

bool ModelSelectionPanel::isPolling() const
{
    return pollTimer && pollTimer->isActive();
}

bool ModelSelectionPanel::autoLook() const
{
    return !autoPicture->isHidden();
}

CCModelButton *ModelSelectionPanel::modelButton(Select flag) const
{
    return buttons.button(flag);
}

int ModelSelectionPanel::untaggedLegacyReplies()
{
    return untaggedLegacyCount;
}

// Ends the worker, and with it the device handle, so no report can arrive
// after the choice.  A worker held in a device call is left to return.
void ModelSelectionPanel::stopWorker()
{
    if (!workerThread)
        return;
    WorkerHost::stop(std::exchange(workerThread, nullptr), std::exchange(worker, nullptr));
}

void ModelSelectionPanel::onTimerOut()
{
    emit usbTask();
    if (linked)
        return;
    if (++retryCount > RetryTicks) {
        retryCount = 0;
        qCDebug(lcApp) << "ModelSelectionPanel::onTimerOut"
                       << "usb re-init";
        if (worker && worker->UsbInit() == 0)
            onAutoLaunch();
    }
}

void ModelSelectionPanel::onUsbError()
{
    linked = false;
}

void ModelSelectionPanel::onUsbInitFinish()
{
    linked = true;
}

void ModelSelectionPanel::onUsbRead(const QByteArray &data)
{
    if (data.size() < Report::Size) {
        qCDebug(lcApp) << "ModelSelectionPanel::onUsbRead"
                       << "error!!!!" << data.size();
        return;
    }
    // Reports queued before the worker was ended are stale: a choice is made.
    if (!worker)
        return;
    linked = true;
    const auto *p = reinterpret_cast<const quint8 *>(data.constData());
    qCDebug(lcApp).noquote() << "ModelSelectionPanel::onUsbRead" << hexDump(p);
    if (p[0] == Report::Head0 && p[1] == Report::Head1)
        handleUsbInitVersion2(p);
    else
        handleUsbInitVersion1(p);
}

void ModelSelectionPanel::handleUsbInitVersion2(const quint8 *data)
{
    qCDebug(lcApp).noquote() << "ModelSelectionPanel::handleUsbInitVersion2" << hexDump(data);
    const QString text = latin1Text(data + 7);
    deviceInfo = text;
    qCDebug(lcApp) << "ModelSelectionPanel::handleUsbInitVersion2" << text;
    for (const FramedTag &t : FramedTags) {
        if (text.contains(QLatin1String(t.tag))) {
            qCDebug(lcApp) << t.log;
            matched(t.flag);
            return;
        }
    }
}

void ModelSelectionPanel::handleUsbInitVersion1(const quint8 *data)
{
    if (data[1] != 0x01)
        return;
    const QString text = latin1Text(data + 4);
    qCDebug(lcApp) << "ModelSelectionPanel::handleUsbInitVersion1" << text;
    deviceInfo = text;
    if (!text.contains(QLatin1String("NQ.")) && ++untaggedLegacyCount <= 2)
        return;
    for (const LegacyTag &t : LegacyTags) {
        if ((t.code && text.contains(QLatin1String(t.code)))
            || text.contains(QLatin1String(t.tag))) {
            if (t.flag == Model::G9)
                qCDebug(lcApp) << "is G9";
            matched(t.flag);
            return;
        }
    }
    qCDebug(lcApp) << "unknown model" << text;
}

void ModelSelectionPanel::matched(Select bit)
{
    if (pollTimer)
        pollTimer->stop();
    select = bit;
    stopWorker();
    emit model(select);
    accept();
}

void ModelSelectionPanel::onSelect(bool check)
{
    if (!buttons.tick(sender(), check, select, "ModelSelectionPanel::onSelect"))
        return;
    // Nothing ticked: OK would open no window at all.
    okBtn->setEnabled(select != 0);
}

void ModelSelectionPanel::onOkLaunch()
{
    waitHint->show();
    setCursor(Qt::WaitCursor);
    delete pollTimer;
    pollTimer = nullptr;
    // The window about to open takes the device: this worker lets it go.
    stopWorker();
    okTimer = new QTimer;
    okTimer->setInterval(OkDelayMs);
    connect(okTimer, &QTimer::timeout, this, &ModelSelectionPanel::onOkTimer);
    okTimer->start();
}

void ModelSelectionPanel::onOkTimer()
{
    okTimer->stop();
    okTimer->deleteLater();
    okTimer = nullptr;
    emit model(select);
}

void ModelSelectionPanel::onAutoLaunch()
{
    if (!autoPicture->isHidden())
        return;
    // Moved before it grows, so that one larger than its screen is placed
    // back within it as it grows (CCPopupFrameless).
    move(pos() + QPoint(-240, -160));
    resize(1080, 720);
    autoPicture->show();
    autoPicture->raise();
}

bool ModelSelectionPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && (watched == okBtn || buttons.contains(watched)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void ModelSelectionPanel::keyPressEvent(QKeyEvent *) { }

void ModelSelectionPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        CCPopupFrameless::changeEvent(event);
    update();
}

void ModelSelectionPanel::retranslate()
{
    title->setText(tr("选择机型："));
    title->adjustSize();
    waitHint->setText(tr("加载中, 请等待 ......"));
    waitHint->adjustSize();
}

void ModelSelectionPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QColor("#222222"));
    painter.setBrush(QColor("#222222"));
    painter.drawRect(0, titleBarHeight(), width(), height() - titleBarHeight());

    banner->move(0, 0);
    autoPicture->move(0, 0);
    title->move(330, 30);
    for (const Place &p : ButtonPlaces)
        modelButton(p.flag)->move(p.x, p.y);
    okBtn->move(OkPlace);
    waitHint->move(OkPlace + QPoint(35, 40));
    qCDebug(lcApp) << "wait Hint visible" << waitHint->isVisible();
    // The panel waits for the identification for some hundred ms: the model
    // window's fonts and memory are made ready meanwhile, once the panel is
    // on screen.
    if (!preloadQueued) {
        preloadQueued = true;
        QTimer::singleShot(0, this, [] {
            preloadWindowFonts();
            WindowMemory::prepare();
        });
    }
}
