/*
 * Edits the inputs' EQ, level, mute, phase and names, keeping them in liveAppVar and sending them
 * through m_comm. Table edits and chart drags meet in storeBand, which writes and sends a band
 * only if something changed; showInput then brings page and chart back in line with the stored
 * codes. Strips, pages and records share one 0-based input number. EQ, level, mute and phase are
 * stored and sent only on a framed link, while names and EQ through go out on any link. The first
 * page is built at once, the others by loadEq.
 */
#include "highinputpanel.h"

#include "appvar.h"
#include "cceqpanel_input10.h"
#include "ccreseteq.h"
#include "ccsplineeqpanel_input10.h"
#include "chartchannelcolours.h"
#include "dspcommunicator.h"
#include "eqbandvalues.h"
#include "eqrecord.h"
#include "g9inputchn.h"
#include "logging.h"
#include "popupstyle.h"
#include "report.h"

#include <algorithm>
#include <cstring>
#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int StripWidth = 80;
constexpr int StripHeight = 150;
constexpr int DialogWidth = 830;
constexpr int ButtonPixelSize = 12;
constexpr int AllInputs = 255; // resetEqBuffer: every input's record
constexpr int EveryChannel = 0xFF; // device address of all inputs

// The button column's buttons in `%1` px type.
const char ButtonColumnSheet[]
        = "QPushButton{background-color:#222222;color:#999999;border-radius:5px;height:25px;"
          "font:%1px Roboto;}QPushButton::pressed{background-color:#000000;color:#cccccc;"
          "border-radius:5px;height:25px;font:%1px Roboto;}";

QString buttonColumnSheet(int pixelSize)
{
    return QString::fromLatin1(ButtonColumnSheet).arg(pixelSize);
}
const char OkButtonSheet[]
        = "QPushButton{background-color:#ff5000;color:#ffffff;border-radius:5px;height:25px;"
          "font:12px Roboto;}QPushButton::pressed{background-color:#000000;color:#cccccc;"
          "border-radius:5px;height:25px;font:12px Roboto;}";
const char ScrollBarSheet[]
        = "QScrollBar:horizontal {    background: #333333;    height: 15px;    margin: 2px 1px 2 "
          "1px;}QScrollBar::handle:horizontal {    background: #888888;    min-width: 20px;    "
          "border-radius: 4px;}QScrollBar::add-line:horizontal {    background: none;    width: "
          "20px;    subcontrol-position: right;    subcontrol-origin: margin;}"
          "QScrollBar::sub-line:horizontal {    background: none;    width: 20px;    "
          "subcontrol-position: left;    subcontrol-origin: margin;}QScrollBar::left-arrow:"
          "horizontal, QScrollBar::right-arrow:horizontal {    background: none;}"
          "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {    background: "
          "none;}";

// Gate for storing and sending. On another link type the controls still move, but the records
// behind them stay as they were.
bool framed()
{
    return linkType == Report::LinkFramed;
}

// The chart draws one curve per input in its own colour: 16 at the most.
int checkedInputs(int inputs)
{
    // A count outside the range is logged and clamped, 0 becoming 1, because the constructor needs
    // at least one strip to select.
    if (inputs >= 1 && inputs <= ChannelColourEntries)
        return inputs;
    qCDebug(lcPanel) << "HighInputPanel::HighInputPanel" << inputs << "error!!!!";
    return std::clamp(inputs, 1, ChannelColourEntries);
}

// Up to nine inputs fill the 830-pixel row evenly; more stand 10 pixels apart
// and scroll.  A single input has no gap to share.
int stripSpacing(int n)
{
    // Eight inputs share 830 - 20 - 640 = 170 pixels over 7 gaps, 24 each after integer division,
    // so the last strip ends at 10 + 640 + 168 = 818.
    if (n >= 10)
        return 10;
    return n < 2 ? 0 : (DialogWidth - 20 - StripWidth * n) / (n - 1);
}

} // namespace

// The fields of one band that a change covers, in their stored form.
struct HighInputPanel::BandUpdate
{
    // Bits to be combined: a chart drag of frequency and gain uses 0x2 | 0x4 = 0x6.
    enum Field { Kind = 0x1, Freq = 0x2, Gain = 0x4, Q = 0x8, All = 0xF };

    int fields = 0;
    quint8 kind = 0;
    double freq = 0; // as given: a fraction counts as a change
    qint16 gain = 0;
    quint16 q = 0;

    // Takes q before gain, while the members stand gain before q, so keep the crossing when
    // changing either. The bypass state is folded into the kind code, where it is read back as bit
    // 0x80.
    static BandUpdate whole(int kind, double freq, double q, double gain, bool bypass)
    {
        return {All, kindToCode(kind, bypass), freq, gainToCode(gain), qToCode(q)};
    }
};

// Builds chart, EQ table and strip row and wires them up. The three parts do not call each other
// directly: their signals pass through this panel or go straight to the chart.
HighInputPanel::HighInputPanel(DSPCommunicator *comm, int inputs, QWidget *parent)
    : CCPopupFrameless(parent)
    , m_comm(comm)
    , m_inputs(checkedInputs(inputs))
{
    const int n = m_inputs;
    // From ten inputs on the dialog grows by 25 pixels for each: 10 give 659 and 16 give 809.
    resize(DialogWidth, n < 10 ? 634 : 25 * n + 409);
    setObjectName(QStringLiteral("InputDetail"));
    setStyleSheet(
            QStringLiteral("#InputDetail {background-color: #333333; border: 1px solid white;}"));
    setTitle(tr("输入设置"), true);
    setTitleBkColor(Qt::white);
    // One bit per input, all set at the start: 8 inputs give 255. onEqAllGainIsZero compares
    // against this same full mask.
    m_allGainsZero = (1 << n) - 1;

    auto *chartRow = new QWidget(this);
    auto *chartLayout = new QHBoxLayout(chartRow);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    m_chart = new CCSPlineEqPanel_input10(n, chartRow);
    chartLayout->addWidget(m_chart);
    connect(m_chart, &ResponseChartPanel::eqDragFreqAndGain, this,
            &HighInputPanel::onEqDragFreqAndGain);
    connect(m_chart, &ResponseChartPanel::QValDrag, this, &HighInputPanel::onEqDragQVal);
    connect(this, &HighInputPanel::eqChange, m_chart, &ResponseChartPanel::eqChange);
    connect(this, &HighInputPanel::saveRestoreAllGain, m_chart,
            &ResponseChartPanel::saveRestoreAllGain);
    connect(this, &HighInputPanel::eqChAllFromUsb, m_chart, &ResponseChartPanel::eqChAllFromUsb);
    connect(m_chart, &ResponseChartPanel::SplineActivedChnForUsb, this,
            &HighInputPanel::onSplineActivedChnForUsb);

    auto *tableRow = new QWidget(this);
    auto *tableLayout = new QHBoxLayout(tableRow);
    tableLayout->setContentsMargins(10, 0, 10, 0);
    m_pageStack = new QStackedWidget(tableRow);
    tableLayout->addWidget(m_pageStack);
    auto *buttonColumn = new QWidget(tableRow);
    buttonColumn->setFixedWidth(85);
    buttonColumn->setStyleSheet(buttonColumnSheet(ButtonPixelSize));
    auto *buttonLayout = new QVBoxLayout(buttonColumn);
    buttonLayout->setAlignment(Qt::AlignBottom);
    buttonLayout->setSpacing(10);
    buttonLayout->setContentsMargins(10, 10, 10, 10);
    m_resetBtn = new QPushButton(tr("重置均衡"), buttonColumn);
    m_throughBtn = new QPushButton(tr("直通均衡"), buttonColumn);
    m_okBtn = new QPushButton(tr("确定"), buttonColumn);
    m_okBtn->setStyleSheet(QLatin1String(OkButtonSheet));
    m_okBtn->hide();
    for (QPushButton *b : {m_resetBtn, m_throughBtn, m_okBtn})
        buttonLayout->addWidget(b);
    tableLayout->addWidget(buttonColumn);

    connect(m_resetBtn, &QPushButton::clicked, this, &HighInputPanel::onResetButtonClicked);
    connect(m_throughBtn, &QPushButton::clicked, this, &HighInputPanel::onBypassButtonClicked);
    connect(m_okBtn, &QPushButton::clicked, this, &HighInputPanel::onApplyButtonClicked);
    // The reset button and the chart's own reset both raise resetChnEq, so the two take the same
    // path.
    connect(this, &HighInputPanel::resetChnEq, this, &HighInputPanel::onResetChnEq);
    connect(m_chart, &ResponseChartPanel::eqReset, this, &HighInputPanel::resetChnEq);

    m_stripArea = new QScrollArea(this);
    m_stripArea->setStyleSheet(QStringLiteral("border: none;"));
    m_stripContainer = new QWidget;
    m_stripContainer->setStyleSheet(QStringLiteral("background-color: #222222; "));
    m_stripContainer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    for (QPushButton *b : {m_resetBtn, m_throughBtn, m_okBtn})
        b->installEventFilter(this);

    const int s = stripSpacing(n);
    m_stripArea->setHorizontalScrollBarPolicy(n < 10 ? Qt::ScrollBarAlwaysOff
                                                     : Qt::ScrollBarAlwaysOn);
    // Strips start 10 pixels in and advance by their width plus the gap; with 8 inputs they stand
    // at 10, 114, 218 and so on.
    for (int i = 0, x = 10; i < n; ++i, x += StripWidth + s) {
        auto *strip = new G9InputChn(m_stripContainer);
        m_strips.append(strip);
        strip->setFixedSize(StripWidth, StripHeight);
        strip->setName(QStringLiteral("CH%1").arg(i + 1));
        strip->setChannelNo(i);
        strip->move(x, 10);
        // A selection comes back as chnActive, which reaches every strip; the one that carries the
        // same number stays selected.
        connect(strip, &G9InputChn::channelChangeActive, this, &HighInputPanel::onChannelChange);
        connect(strip, &G9InputChn::channelChangeActive, m_chart,
                &CCSPlineEqPanel_input10::onChannelChange);
        connect(this, &HighInputPanel::chnActive, strip, &G9InputChn::onOtherChnActive);
        connect(strip, &G9InputChn::phaseChange, this, &HighInputPanel::onPhaseChangeForUsb);
        connect(strip, &G9InputChn::muteChange, this, &HighInputPanel::onChMutechangeForUsb);
        connect(strip, &G9InputChn::ChdBchangeForUsb, this, &HighInputPanel::onChdBchangeForUsb);
        connect(strip, &G9InputChn::chNameEdit, this, &HighInputPanel::onChNameEdit);
    }
    // Agrees with page 0, which is the first added to the stack below and therefore the one it
    // shows.
    m_strips.first()->setChannelActive();
    // Left and Right, which a strip's level field ignores, climb to the strip, where this filter
    // turns them into a change of focus.
    for (G9InputChn *strip : qAsConst(m_strips))
        strip->installEventFilter(this);
    // Ten strips need 20 + 800 + 90 = 910 pixels, more than the dialog is wide, so the row
    // scrolls; nine need 828 and are widened to 830.
    m_stripContainer->setFixedWidth(std::max(DialogWidth, 20 + StripWidth * n + (n - 1) * s));
    m_stripArea->setWidget(m_stripContainer);
    m_stripArea->setWidgetResizable(true);
    m_stripArea->viewport()->setStyleSheet(QLatin1String(ScrollBarSheet));

    auto *layout = new QVBoxLayout(this);
    // The chart's share rises with the inputs against the fixed 40 and 30: it is 34 for ten and 58
    // for sixteen.
    layout->addWidget(chartRow, n <= 9 ? 30 : 4 * n - 6);
    layout->addWidget(tableRow, 40);
    layout->addWidget(m_stripArea, 30);
    layout->setContentsMargins(1, 30, 1, 1); // the popup title bar stays free

    // Gives the stack something to show right away; loadEq continues from the next page.
    highInputCreateEq(0);
    // Tied to the dialog: one closed within the 100 ms never loads.
    QTimer::singleShot(100, this, &HighInputPanel::loadEq);
}

HighInputPanel::~HighInputPanel() = default;

// fitButtonFont skips a button that is not visible, so texts set before the dialog was shown get
// their size here.
void HighInputPanel::showEvent(QShowEvent *event)
{
    CCPopupFrameless::showEvent(event);
    fitButtonFont(m_resetBtn);
    fitButtonFont(m_throughBtn);
}

// Pages must be made in order, each once. A repeated or skipped number is logged and refused,
// because slots such as onEqChange take a page's index as its input.
void HighInputPanel::highInputCreateEq(int i)
{
    // A page's place in the list is the input it edits.
    if (i != m_pages.size() || i >= m_inputs) {
        qCDebug(lcPanel) << "HighInputPanel::highInputCreateEq" << i << "error!!!!";
        return;
    }
    auto *page = new CCEqPanel_input10(i, AppVarLimits::InputBands, m_pageStack);
    m_pages.append(page);
    m_pageStack->addWidget(page);
    // Each page is connected to the same panel signals; eqReset, the drags and eqFromUsb carry the
    // input number that says whom they concern.
    connect(this, &HighInputPanel::eqReset, page, &EqBandTable::onEqReset);
    connect(this, &HighInputPanel::eqDragFreqAndGain, page, &CCEqPanel_input10::eqDragFreqAndGain);
    connect(this, &HighInputPanel::eqDragQVal, page, &CCEqPanel_input10::eqDragQVal);
    connect(this, &HighInputPanel::saveRestoreAllGain, page, &EqBandTable::saveRestoreAllGain);
    connect(this, &HighInputPanel::eqFromUsb, page, &CCEqPanel_input10::eqFromUsb);
    connect(page, &CCEqPanel_input10::eqAllGainIsZero, this, &HighInputPanel::onEqAllGainIsZero);
    connect(page, &EqBandTable::eqAllParamForUsbAndBuf, this,
            &HighInputPanel::onEqAllParamForUsbAndBuf);
    connect(page, &EqBandTable::eqChange, this, &HighInputPanel::onEqChange);
    connect(page, &EqBandTable::allEqGain, m_chart, &ResponseChartPanel::allEqGain);
}

// Fills pages, chart and strips from liveAppVar, the through toggle from the
// device's through flag; nothing is stored or sent.
void HighInputPanel::loadEq()
{
    // Starts at the number of pages already there, so page 0 is not built twice.
    for (int i = int(m_pages.size()); i < m_inputs; ++i)
        highInputCreateEq(i);
    for (CCEqPanel_input10 *page : qAsConst(m_pages))
        page->installEventFilter(this);
    m_through = inputThrough();
    showThroughText();
    for (int ch = 0; ch < m_inputs; ++ch) {
        const InChannelRecord &rec = liveAppVar.in[ch];
        // Forces every band out to page and chart, without comparing them first.
        showInput(ch, true);
        G9InputChn *strip = m_strips.at(ch);
        strip->setName(fieldText(rec.name, AppVarLimits::ChannelNameSize));
        // The setters look at the bit of the strip's own channel, so the record's single flag is
        // moved there: input 3 gets 8 or 0.
        strip->setPhaseFlags(rec.phaseDelayWord & LevelWord::FlagBit ? 1 << ch : 0);
        strip->setMuteFlags(rec.levelWord & LevelWord::FlagBit ? 1 << ch : 0);
        strip->setVolume(codeToLevel(rec.levelWord));
    }
    m_chart->setActiveChannels(liveAppVar.inChDisplaySet);
}

// Reads the flag in liveAppVar, whereas m_through is the toggle's state and changes before the
// pages have set that flag.
bool HighInputPanel::inputThrough() const
{
    return liveAppVar.flags & AppVarFlags::InputEqThrough;
}

// The band as it is to be displayed, with EQ through applied on top of the record. It checks
// neither index, so callers must pass valid ones.
EqParams HighInputPanel::shownBandOf(int ch, int b) const
{
    return shownBand(liveAppVar.in[ch].bands[b], inputThrough());
}

// Brings page and chart in line with the records. Unless whole is set, rows whose codes already
// match are left alone, and the curve goes out once with all bands rather than band by band.
// Nothing is stored or sent to the device.
void HighInputPanel::showInput(int ch, bool whole)
{
    if (ch < 0 || ch >= m_inputs)
        return;
    // value gives null for a page not built yet; the chart is still updated then.
    CCEqPanel_input10 *page = m_pages.value(ch);
    const ResponseChart *chart = m_chart->chart;
    // Compared as the codes the image holds; the chart as drawn.
    bool curveShown = !whole && (ch != chart->currentChannel || m_chart->handlesShowData());
    EqParams bands[AppVarLimits::InputBands];
    for (int b = 0; b < AppVarLimits::InputBands; ++b) {
        const EqParams &p = bands[b] = shownBandOf(ch, b);
        if (EqBandRow *row = page ? page->row(b) : nullptr) {
            // What EQ through off puts back: the band's own bypass.
            row->setSavedBypass(liveAppVar.in[ch].bands[b].kind & 0x80);
            if (whole || !sameBandCodes(row->eqParams(), p))
                emit eqFromUsb(ch, b, p.kind, p.freq, p.gain, p.q, p.bypass);
        }
        // Once one band differs this stays false, so a single mismatch is enough to redraw the
        // curve.
        curveShown = curveShown && sameBandCodes(chart->bands[size_t(ch)][size_t(b)], p);
    }
    // bands is a local array passed by pointer, so receivers must read it during the emit; a
    // queued connection would find it gone.
    if (!curveShown)
        emit eqChAllFromUsb(ch, bands);
}

void HighInputPanel::showInputs()
{
    for (int ch = 0; ch < m_inputs; ++ch)
        showInput(ch);
}

// The number that a strip reports is also the page index, and m_current keeps it for chart drags
// and for a reset of the current input.
void HighInputPanel::onChannelChange(int chn)
{
    if (chn < 0 || chn >= m_inputs) {
        qCDebug(lcPanel) << "HighInputPanel::onChannelChange" << chn << "error!!!!";
        return;
    }
    emit chnActive(chn);
    m_current = chn;
    m_pageStack->setCurrentIndex(chn);
}

// Returns whether ch has a record in use, and logs under the caller's name if not, so that callers
// can simply leave.
bool HighInputPanel::validInput(int ch, const char *slot) const
{
    if (ch >= 0 && ch < m_inputs)
        return true;
    qCDebug(lcPanel) << slot << "error!!!!";
    return false;
}

// The send call is given no level, so the record has to be written before it. levelWord also holds
// the mute flag, which is why withLevel starts from the old word. Records count from 0 while this
// call takes ch + 1.
void HighInputPanel::onChdBchangeForUsb(int ch, double dB)
{
    qCDebug(lcPanel) << "HighInputPanel::onChdBchangeForUsb"
                     << " ch: " << ch << " dB: " << dB;
    if (!validInput(ch, "HighInputPanel::onChdBchangeForUsb") || !framed())
        return;
    InChannelRecord &rec = liveAppVar.in[ch];
    rec.levelWord = withLevel(rec.levelWord, dB);
    m_comm->dsp_send_vol_para(ch + 1, 0);
}

// Changes only the flag in levelWord and keeps the level, so unmuting needs no saved copy of it.
void HighInputPanel::onChMutechangeForUsb(int ch, int flags)
{
    qCDebug(lcPanel) << "HighInputPanel::onChMutechangeForUsb"
                     << "ch:" << ch << " flg:" << flags;
    if (!validInput(ch, "HighInputPanel::onChMutechangeForUsb") || !framed())
        return;
    InChannelRecord &rec = liveAppVar.in[ch];
    rec.levelWord = withFlag(rec.levelWord, flags != 0);
    m_comm->dsp_send_mute_para(ch + 1, 0);
}

// The flag shares its word with the delay, hence the update of the old value. This call takes ch
// itself, where volume and mute take ch + 1.
void HighInputPanel::onPhaseChangeForUsb(int ch, int flags)
{
    qCDebug(lcPanel) << "HighInputPanel::onPhaseChangeForUsb"
                     << "ch:" << ch << " flg:" << flags;
    if (!validInput(ch, "HighInputPanel::onPhaseChangeForUsb") || !framed())
        return;
    InChannelRecord &rec = liveAppVar.in[ch];
    rec.phaseDelayWord = withFlag(rec.phaseDelayWord, flags != 0);
    m_comm->dsp_send_in_phase_para(ch);
}

// Sent whatever the link type.
void HighInputPanel::onChNameEdit(const QByteArray &name)
{
    qCDebug(lcPanel) << "HighInputPanel::onChNameEdit" << name.constData();
    // The signal carries no number, so the sending strip's place in the list tells the input.
    const int i = int(m_strips.indexOf(qobject_cast<G9InputChn *>(sender())));
    if (i < 0)
        return;
    qCDebug(lcPanel) << "HighInputPanel::onChNameEdit" << name.constData() << i;
    char *field = liveAppVar.in[i].name;
    // Clearing the whole field first pads a shorter name with zeros and leaves no tail of the old
    // one; a longer name is cut at the field's size.
    std::memset(field, 0, AppVarLimits::ChannelNameSize);
    std::memcpy(field, name.constData(),
                size_t(std::min(int(name.size()), AppVarLimits::ChannelNameSize)));
    // A name that fills the field has no terminator there. The copy is made with an explicit
    // length, and QByteArray adds a closing zero behind it.
    const QByteArray stored(field, AppVarLimits::ChannelNameSize);
    m_comm->dsp_send_chn_name(stored.constData(), char(i + 1), 0);
}

// Keeps the set of shown curves so that loadEq can restore it; 16 bits are enough for the 16
// inputs allowed.
void HighInputPanel::onSplineActivedChnForUsb(int splineFlags)
{
    if (!framed())
        return;
    liveAppVar.inChDisplaySet = quint16(splineFlags);
    m_comm->dsp_send_input_active_chn(splineFlags);
}

// Takes a row's edit, stores it and then shows the input again, so that row and curve end on the
// values the codes can hold. The page that sent it gives the input number.
void HighInputPanel::onEqChange(int index, int kind, double freq, double q, double gain,
                                bool bypass)
{
    const int d = int(m_pages.indexOf(qobject_cast<CCEqPanel_input10 *>(sender())));
    if (d < 0)
        return;
    // Under the inputs' EQ through a row shows its band bypassed whatever
    // the band's own bypass bit, which the band keeps: the device bypasses
    // by its one flag.  The chart follows the band as it is meant to show it.
    const bool stored = framed() && index >= 0 && index < AppVarLimits::InputBands;
    // Say EQ through is on and the band's bit 0x80 is clear: the row reports bypass as true, but
    // own becomes false and the stored bit stays clear.
    const bool own = stored && inputThrough() ? liveAppVar.in[d].bands[index].kind & 0x80 : bypass;
    usbEqParams(d, index, kind, freq, q, gain, own);
    emit eqChange(d, index, kind, freq, q, gain, stored ? shownBandOf(d, index).bypass : bypass);
    if (stored)
        showInput(d);
}

// The page gets the frequency cut to whole numbers, 1000.7 as 1000, while the record is made from
// the full value. On a framed link showInput then puts the stored frequency on both.
void HighInputPanel::onEqDragFreqAndGain(int index, double freq, double gain)
{
    emit eqDragFreqAndGain(m_current, index, int(freq), gain);
    usbEqParams(m_current, index, freq, gain);
    if (framed())
        showInput(m_current);
}

// Only Q is passed on, so the band's frequency, gain and kind in the record are not touched by
// this drag.
void HighInputPanel::onEqDragQVal(int index, double qval)
{
    emit eqDragQVal(m_current, index, qval);
    usbEqParams(m_current, index, qval);
    if (framed())
        showInput(m_current);
}

// The argument count picks the overload: seven for a whole band, three for Q, four for frequency
// and gain. All of them log and end in updateBand.
void HighInputPanel::usbEqParams(int ch, int index, int kind, double freq, double q, double gain,
                                 bool bypass)
{
    qCDebug(lcPanel) << "HighInputPanel::usbEqParams"
                     << "[ch,index,kind，freq,q,gain,device]" << ch << index << kind << freq << q
                     << gain << int(linkType);
    updateBand(ch, index, BandUpdate::whole(kind, freq, q, gain, bypass));
}

// Marks Q alone as covered; the other members keep their zeros, which storeBand never reads.
void HighInputPanel::usbEqParams(int ch, int index, double q)
{
    qCDebug(lcPanel) << "HighInputPanel::usbEqParams"
                     << "[ch,index,q,device]" << ch << index << q << int(linkType);
    BandUpdate u;
    u.fields = BandUpdate::Q;
    u.q = qToCode(q);
    updateBand(ch, index, u);
}

// The frequency is handed on uncoded, because storeBand compares it with its fraction; the gain is
// coded here.
void HighInputPanel::usbEqParams(int ch, int index, double freq, double gain)
{
    qCDebug(lcPanel) << "HighInputPanel::usbEqParams"
                     << "[ch,index,freq,gain,device]" << ch << index << freq << gain
                     << int(linkType);
    BandUpdate u;
    u.fields = BandUpdate::Freq | BandUpdate::Gain;
    u.freq = freq;
    u.gain = gainToCode(gain);
    updateBand(ch, index, u);
}

// The checks that storeBand leaves out: a framed link and both indexes in range. Callers that go
// to storeBand directly must make them themselves.
void HighInputPanel::updateBand(int ch, int index, const BandUpdate &update)
{
    if (!framed())
        return;
    if (ch < 0 || ch >= m_inputs || index < 0 || index >= AppVarLimits::InputBands) {
        qCDebug(lcPanel) << "HighInputPanel::usbEqParams"
                         << "error!!!!";
        return;
    }
    storeBand(ch, index, update);
}

// Stores the covered fields and sends the band, unless all of them hold
// their new values already.
void HighInputPanel::storeBand(int ch, int index, const BandUpdate &u)
{
    EqBandRecord &b = liveAppVar.in[ch].bands[index];
    // A field not covered counts as equal. A Q drag has fields = 0x8, so the first three terms
    // pass and b.q alone decides; with a stored frequency of 1000, a new 1000.4 differs and is
    // sent.
    const bool same = (!(u.fields & BandUpdate::Kind) || b.kind == u.kind)
            && (!(u.fields & BandUpdate::Freq) || double(b.freq) == u.freq)
            && (!(u.fields & BandUpdate::Gain) || b.gain == u.gain)
            && (!(u.fields & BandUpdate::Q) || b.q == u.q);
    if (same)
        return;
    if (u.fields & BandUpdate::Kind)
        b.kind = u.kind;
    if (u.fields & BandUpdate::Freq)
        b.freq = freqToCode(u.freq);
    if (u.fields & BandUpdate::Gain)
        b.gain = u.gain;
    if (u.fields & BandUpdate::Q)
        b.q = u.q;
    // Given only the position of the band, so the record must hold the new values by now.
    m_comm->dsp_send_in_eq_para(ch, index);
}

// p must point to InputBands consecutive EqParams; a void pointer cannot be checked for that, only
// for null. Each band goes through storeBand, so bands that did not change are not sent again.
void HighInputPanel::onEqAllParamForUsbAndBuf(int chn, void *p)
{
    qCDebug(lcPanel) << "HighInputPanel::onEqAllParamForUsbAndBuf" << chn;
    if (!framed() || !validInput(chn, "HighInputPanel::onEqAllParamForUsbAndBuf"))
        return;
    if (!p) {
        qCDebug(lcPanel) << "HighInputPanel::onEqAllParamForUsbAndBuf"
                         << "error!!!!";
        return;
    }
    const auto *bands = static_cast<const EqParams *>(p);
    // Under the inputs' EQ through the rows show the mode, not the bands'
    // own bypass bits, which the bands keep.
    for (int i = 0; i < AppVarLimits::InputBands; ++i) {
        const EqParams &b = bands[i];
        // As in onEqChange, a bypass that only EQ through shows must not end up in the band's own
        // bit.
        const bool own = inputThrough() ? liveAppVar.in[chn].bands[i].kind & 0x80 : b.bypass;
        storeBand(chn, i, BandUpdate::whole(b.kind, b.freq, b.q, b.gain, own));
    }
    showInput(chn);
}

// Rewrites the records only; sending is up to the caller. The value 255 cannot clash with an input
// number, as there are 16 inputs at most.
void HighInputPanel::resetEqBuffer(int index)
{
    if (!framed())
        return;
    if (index != AllInputs && !validInput(index, "HighInputPanel::resetEqBuffer"))
        return;
    // Both cases become one range: input 3 gives 3 to 3, and all of 8 inputs give 0 to 7.
    const int first = index == AllInputs ? 0 : index;
    const int last = index == AllInputs ? m_inputs - 1 : index;
    for (int ch = first; ch <= last; ++ch) {
        for (int b = 0; b < AppVarLimits::InputBands; ++b) {
            EqBandRecord &band = liveAppVar.in[ch].bands[b];
            // Passing false also clears the band's own bypass, so a reset band is active again
            // once EQ through is off.
            band.kind = kindToCode(EqPeaking, false);
            band.freq = freqToCode(InputBandCentres[b]);
            band.gain = gainToCode(0.0);
            band.q = qToCode(EqBandValues::DefaultQ);
        }
    }
}

// An accepted box with no choice made returns 0, which is treated like a cancel.
void HighInputPanel::onResetButtonClicked()
{
    CCResetEq box;
    if (box.exec() == QDialog::Accepted && box.resetFlags() != 0)
        emit resetChnEq(box.resetFlags());
}

// 1: the current input, 2: every input.  The chart returns to the defaults
// as the pages do.  The reset leaves the device's EQ through as it runs.
void HighInputPanel::onResetChnEq(int flgs)
{
    // Pages and chart go back first, on any link. On a framed link the records follow, then the
    // device command, and showInput last, since it compares the display with the records just
    // reset.
    if (flgs == CCResetEq::CurrentChannel) {
        emit eqReset(m_current);
        m_chart->chart->onEqReset(flgs);
        m_chart->onEqReset(flgs);
        if (framed()) {
            resetEqBuffer(m_current);
            m_comm->dsp_send_eq_reset_para(m_current + 1, 0);
            showInput(m_current);
        }
    } else if (flgs == CCResetEq::AllChannels) {
        for (int i = 0; i < m_inputs; ++i)
            emit eqReset(i);
        m_chart->chart->onEqReset(flgs);
        m_chart->onEqReset(flgs);
        if (framed()) {
            resetEqBuffer(AllInputs);
            // The device resets all inputs on this one command, so it is not repeated for each.
            m_comm->dsp_send_eq_reset_para(EveryChannel, 0);
            showInputs();
        }
        // After a full reset every gain is zero, so all bits are set at once: 255 for 8 inputs.
        m_allGainsZero = (1 << m_inputs) - 1;
    }
}

// Sent whatever the link type; the band records stay as they are.
void HighInputPanel::onBypassButtonClicked()
{
    // Sets m_through to the new state, which the next line sends.
    switchThrough(!m_through);
    m_comm->dsp_send_eq_bypass_para(EveryChannel, 0, m_through);
}

// The same switch when the device reports it: nothing is sent back, which would only return its
// own state.
void HighInputPanel::onBypassButtonByUsb(bool flag)
{
    switchThrough(flag);
}

// On: every page keeps its bands' bypass flags and bypasses them all; off:
// the kept flags come back.  The pages set the through flag in liveAppVar.
void HighInputPanel::switchThrough(bool on)
{
    m_through = on;
    // The argument is the reverse of on, since true asks the pages to restore. This has to come
    // before showInputs, which reads the through flag that the pages set.
    emit saveRestoreAllGain(!on);
    showThroughText();
    if (framed())
        showInputs();
}

// The label names what the next press does, so it offers to restore while EQ through is on.
void HighInputPanel::showThroughText()
{
    m_throughBtn->setText(m_through ? tr("恢复均衡") : tr("直通均衡"));
    fitButtonFont(m_throughBtn);
}

void HighInputPanel::fitButtonFont(QPushButton *button)
{
    // The column's width is fixed: a long text steps its font down instead,
    // measured in the room the laid-out button leaves it (the font's size
    // does not change that room).  Only a change sets a sheet.
    if (!button->isVisible())
        return;
    const int px = PopupStyle::fittingPixelSize(button->font(), button->text(),
                                                PopupStyle::clearRoom(button), ButtonPixelSize);
    // At the normal size the button needs no sheet of its own and takes the column's; only a
    // smaller size gets one.
    const QString sheet = px != ButtonPixelSize ? buttonColumnSheet(px) : QString();
    if (button->styleSheet() != sheet)
        button->setStyleSheet(sheet);
}

// All gains at zero is no EQ through: the through toggle is not told.
void HighInputPanel::onEqAllGainIsZero(bool flg)
{
    // The sending page's index gives the bit to change; an unknown sender is ignored.
    const int i = int(m_pages.indexOf(qobject_cast<CCEqPanel_input10 *>(sender())));
    if (i < 0)
        return;
    if (flg)
        m_allGainsZero |= 1 << i;
    else
        m_allGainsZero &= ~(1 << i);
    // True only when no input has a gain left. With 8 inputs, a gain on input 2 turns 255 into 255
    // - 4 = 251, and false goes out.
    emit eqAllGainIsZero(m_allGainsZero == (1 << m_inputs) - 1);
}

// The OK button stays hidden: every change is applied at once.
void HighInputPanel::onApplyButtonClicked() { }

// Serves the buttons, pages and strips it was installed on. True ends an event here; false lets
// the widget handle it as usual.
bool HighInputPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched)
        return false;
    // Mouse moves are swallowed, so none of the watched widgets gets to see them.
    if (event->type() == QEvent::MouseMove)
        return true;
    if (event->type() == QEvent::KeyPress) {
        qCDebug(lcPanel) << "HighInputPanel::eventFilter"
                         << "keypress";
        const int key = static_cast<QKeyEvent *>(event)->key();
        // A key that moved the focus goes no further: the strip row would
        // scroll by a step again and hide part of the strip just shown.
        if (key == Qt::Key_Right || key == Qt::Key_Left)
            return moveLevelFocus(key == Qt::Key_Right ? 1 : -1);
    }
    return false;
}

// Left and Right from a strip's level edit move to the neighbouring strip's,
// wrapping around at both ends; false when no level edit has the focus.
bool HighInputPanel::moveLevelFocus(int direction)
{
    // At most one level field can have the focus, so the first one found is the start and the
    // search ends there.
    for (int i = 0; i < m_inputs; ++i) {
        if (!m_strips.at(i)->levelEdit()->hasFocus())
            continue;
        // Adding m_inputs keeps the left operand from going negative, as % would keep the sign.
        // With 8 inputs, left from 0 gives 7 % 8 = 7 and right from 7 gives 16 % 8 = 0.
        G9InputChn *next = m_strips.at((i + direction + m_inputs) % m_inputs);
        next->levelEdit()->setFocus(Qt::OtherFocusReason);
        next->levelEdit()->selectAll();
        // With ten or more inputs the neighbour may be scrolled out of view, above all after
        // wrapping around.
        m_stripArea->ensureWidgetVisible(next);
        return true;
    }
    // The caller returns this to Qt, so an arrow key pressed elsewhere, as on a button, keeps its
    // normal effect.
    return false;
}
