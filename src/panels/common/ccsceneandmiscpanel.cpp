/*
 * Picks the running model's dialog classes from two tables, runs them modally from a row of five
 * buttons and passes their results on as signals. The slots only store state; a click handler
 * seeds a new dialog from it and waits in exec(). Subwoofer and delay-group results are first
 * written into m_groups and leave after an accepted dialog, while volumes and calculated delays
 * leave while their dialog is still open. The same table lookup decides at construction which
 * buttons are enabled and at a click which dialog is built. Button positions and font size are
 * worked out in paintEvent.
 */
#include "ccsceneandmiscpanel.h"

#include "popupstyle.h"

#include "bassdialog.h"
#include "delaycalcdialog.h"
#include "delaygroupdialog.h"
#include "inputvoldialog.h"
#include "logging.h"
#include "modelflags.h"

#include "f5basssetting.h"
#include "f5delaycalculator.h"
#include "f5delaygroup.h"
#include "f5inputvol.h"
#include "g9ainputvol.h"
#include "g9basssetting.h"
#include "g9delaycalculator.h"
#include "g9delaygroup.h"
#include "g9inputvol.h"
#include "h2basssetting.h"
#include "h2delaycalculator.h"
#include "h2delaygroup.h"
#include "h2inputvol.h"
#include "j35basssetting.h"
#include "j35delaycalculator.h"
#include "j35delaygroup.h"
#include "j35inputvol.h"
#include "orbi59basssetting.h"
#include "orbi59delaycalculator.h"
#include "orbi59delaygroup.h"
#include "orbi59inputvol.h"
#include "r3basssetting.h"
#include "r3delaycalculator.h"
#include "r3delaygroup.h"
#include "r3inputvol.h"
#include "v7basssetting.h"
#include "v7delaycalculator.h"
#include "v7delaygroup.h"
#include "v7inputvol.h"
#include "w47basssetting.h"
#include "w47delaycalculator.h"
#include "w47delaygroup.h"
#include "w47inputvol.h"

#include <initializer_list>
#include <memory>
#include <QDebug>
#include <QEvent>
#include <QPaintEvent>
#include <QPalette>
#include <QPushButton>

namespace {

// Each instantiation has the same plain function type whatever T is, so its address fits a table
// entry. The caller owns the returned dialog; no parent is handed over here.
template<class T> BassDialog *openBass(int mask)
{
    return new T(mask);
}
template<class T> DelayCalcDialog *openCalculator(const QString &unitText)
{
    return new T(unitText);
}
template<class T> DelayGroupDialog *openGroups(const DelayGroupMasks &masks)
{
    return new T(masks);
}
template<class T> InputVolDialog *openInputVol(int musicSrc)
{
    return new T(musicSrc);
}

// The subwoofer, calculator and delay-group dialogs of each model, tested in
// this order against selectedModel; R3Lite matches none.
struct DialogBranch
{
    // A set of model bits; one row can serve several models, and one shared bit with selectedModel
    // is a match.
    Select models;
    BassDialog *(*bass)(int mask);
    DelayCalcDialog *(*calculator)(const QString &unitText);
    DelayGroupDialog *(*groups)(const DelayGroupMasks &masks);
};
const DialogBranch Branches[] = {
        {Model::R3Plus | Model::G9 | Model::QLX71, openBass<G9BassSetting>,
         openCalculator<G9DelayCalculator>, openGroups<G9DelayGroup>},
        {Model::F5 | Model::G9Ace, openBass<F5BassSetting>, openCalculator<F5DelayCalculator>,
         openGroups<F5DelayGroup>},
        {Model::R3, openBass<R3BassSetting>, openCalculator<R3DelayCalculator>,
         openGroups<R3DelayGroup>},
        {Model::ORBI59, openBass<Orbi59BassSetting>, openCalculator<Orbi59DelayCalculator>,
         openGroups<Orbi59DelayGroup>},
        {Model::W47, openBass<W47BassSetting>, openCalculator<W47DelayCalculator>,
         openGroups<W47DelayGroup>},
        {Model::J35, openBass<J35BassSetting>, openCalculator<J35DelayCalculator>,
         openGroups<J35DelayGroup>},
        {Model::H2, openBass<H2BassSetting>, openCalculator<H2DelayCalculator>,
         openGroups<H2DelayGroup>},
        {Model::V7, openBass<V7BassSetting>, openCalculator<V7DelayCalculator>,
         openGroups<V7DelayGroup>},
};

// Volume dialogs need a table of their own because the models group differently: G9Ace shares F5's
// row in Branches but has a separate row here.
struct InputVolBranch
{
    Select models;
    InputVolDialog *(*open)(int musicSrc);
};
const InputVolBranch InputVolBranches[] = {
        {Model::R3Plus | Model::G9 | Model::QLX71, openInputVol<G9InputVol>},
        {Model::F5, openInputVol<F5InputVol>},
        {Model::R3, openInputVol<R3InputVol>},
        {Model::ORBI59, openInputVol<Orbi59InputVol>},
        {Model::W47, openInputVol<W47InputVol>},
        {Model::G9Ace, openInputVol<G9Ainputvol>},
        {Model::J35, openInputVol<J35InputVol>},
        {Model::H2, openInputVol<H2InputVol>},
        {Model::V7, openInputVol<V7InputVol>},
};

// The first row sharing a bit with selectedModel wins. The result points into a constant table, so
// it needs no release and stays valid; callers must handle nullptr, which means no row matched.
template<class Branch, std::size_t N> const Branch *branchOf(const Branch (&branches)[N])
{
    for (const Branch &b : branches)
        if (selectedModel & b.models)
            return &b;
    return nullptr;
}

// Also the upper bound of the fitting in paintEvent, which starts from this size and can only go
// down.
constexpr int ButtonPixelSize = 12;

// The row's buttons in `%1` px type.
const char ButtonStyle[]
        = "QPushButton{background-color:#333333;color:#999999;border-radius:5px;height:25px;"
          "font:%1px Roboto;}QPushButton::pressed{background-color:#000000;color:#CCCCCC;"
          "border-radius:5px;height:25px;font:%1px Roboto;}"
          "QPushButton:disabled{background-color:#262626;color:#555555;}";

// One arg() call fills both %1 markers, because QString replaces each occurrence of the
// lowest-numbered marker: with 10, the normal and the pressed rule both read "font:10px Roboto".
QString buttonStyle(int pixelSize)
{
    return QString::fromLatin1(ButtonStyle).arg(pixelSize);
}

} // namespace

CCSceneAndMiscPanel::CCSceneAndMiscPanel(QWidget *parent)
    : QWidget(parent)
{
    // Receivers on the worker thread take the record as a queued copy.
    qRegisterMetaType<GroupsRecord>("GroupsRecord");

    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x22, 0x22, 0x22));
    setPalette(pal);
    setAutoFillBackground(true);
    // Set on the panel, the sheet cascades to its child buttons. A button with an empty sheet of
    // its own therefore shows the 12 px rules, which paintEvent relies on.
    setStyleSheet(buttonStyle(ButtonPixelSize));

    m_mixVol = new QPushButton(this);
    m_inputView = new QPushButton(this);
    m_bass = new QPushButton(this);
    m_delayCal = new QPushButton(this);
    m_delayGroup = new QPushButton(this);
    // Must follow the creation of the five buttons, since it sets the text of each without a null
    // check.
    retranslate();
    // A model without these dialogs (R3Lite) keeps the buttons in their
    // places, shown unavailable.
    const bool groupDialogs = branchOf(Branches) != nullptr;
    m_bass->setEnabled(groupDialogs);
    m_delayCal->setEnabled(groupDialogs);
    m_delayGroup->setEnabled(groupDialogs);
    m_mixVol->setEnabled(branchOf(InputVolBranches) != nullptr);

    connect(m_inputView, &QPushButton::clicked, this, &CCSceneAndMiscPanel::onBtnInputView);
    connect(m_mixVol, &QPushButton::clicked, this, &CCSceneAndMiscPanel::onBtnMixVol);
    connect(m_bass, &QPushButton::clicked, this, &CCSceneAndMiscPanel::onBtnBass);
    connect(m_delayCal, &QPushButton::clicked, this, &CCSceneAndMiscPanel::onBtnDelayCal);
    connect(m_delayGroup, &QPushButton::clicked, this, &CCSceneAndMiscPanel::onBtnDelayGroup);
    // Sends the buttons' events through eventFilter() first, where mouse moves are dropped.
    for (QPushButton *b : {m_mixVol, m_inputView, m_bass, m_delayCal, m_delayGroup})
        b->installEventFilter(this);
}

CCSceneAndMiscPanel::~CCSceneAndMiscPanel() = default;

// An index outside 0 to 6 gives an empty string, just as a scene whose name was not set yet.
QString CCSceneAndMiscPanel::sceneName(int sn) const
{
    return sn >= 0 && sn < SceneCount ? m_sceneNames[size_t(sn)] : QString();
}

// Runs at construction and again on a language change, when tr() looks the texts up anew. New
// texts can have other widths, so a repaint has to follow to refit the font.
void CCSceneAndMiscPanel::retranslate()
{
    m_mixVol->setText(tr("输入音量"));
    m_inputView->setText(tr("输入设置"));
    m_bass->setText(tr("超低音设置"));
    m_delayCal->setText(tr("延时计算"));
    m_delayGroup->setText(tr("延时分组"));
}

void CCSceneAndMiscPanel::onBtnInputView()
{
    emit showInputDetail();
}

void CCSceneAndMiscPanel::onBtnMixVol()
{
    const InputVolBranch *branch = branchOf(InputVolBranches);
    if (!branch)
        return;
    std::unique_ptr<InputVolDialog> dialog(branch->open(m_musicSrc));
    // Comes before the connection below, so a signal sent while the matrix is being filled is not
    // passed on as a change of volume.
    dialog->setVolMatrix();
    const bool logs = dialog->profile().logs;
    InputVolDialog *shown = dialog.get();
    // Capturing the raw pointer is enough because the dialog itself is the sender and lives until
    // this method returns. Note the argument order: the signal gives channel then input,
    // reloadInput takes input then channel.
    connect(shown, &InputVolDialog::inputVol, this, [this, logs, shown](int ch, int src, int db) {
        if (logs)
            qCDebug(lcPanel) << "CCSceneAndMiscPanel::onBtnMixVol"
                             << " ch " << ch << " src " << src << " db " << db;
        emit inputVolForUsb(ch, src, db);
        // The window may have set the input on other channels as well.
        shown->reloadInput(src, ch);
    });
    // The result is ignored: each change has already left through inputVolForUsb, so closing the
    // dialog takes nothing back.
    dialog->exec();
}

// Only the subwoofer mask of the stored record is replaced; the signal still carries the whole
// record. A dialog that is not accepted leaves m_groups untouched and sends nothing, while an
// accepted one sends even if the mask is the same.
void CCSceneAndMiscPanel::onBtnBass()
{
    const DialogBranch *branch = branchOf(Branches);
    if (!branch)
        return;
    std::unique_ptr<BassDialog> dialog(branch->bass(m_groups.bassMask()));
    if (dialog->exec() != QDialog::Accepted)
        return;
    m_groups.setBassMask(dialog->bassFlags());
    emit groupsChange(m_groups);
}

void CCSceneAndMiscPanel::onBtnDelayCal()
{
    const DialogBranch *branch = branchOf(Branches);
    if (!branch)
        return;
    // The caption and setUnit() below must get the same unit, because setUnit() does not rewrite
    // the caption. For an unknown unit both settle on the same one: the caption falls back to unit
    // 0 and setUnit() refuses the value, leaving 0.
    std::unique_ptr<DelayCalcDialog> dialog(
            branch->calculator(DelayCalcDialog::unitCaption(m_unit)));
    dialog->setUnit(m_unit);
    dialog->setBridges(m_bridges);
    connect(dialog.get(), &DelayCalcDialog::delaysCalculated, this,
            &CCSceneAndMiscPanel::relayDelays);
    if (dialog->profile().logsUnit)
        qCDebug(lcPanel) << "CCSceneAndMiscPanel::onBtnDelayCal"
                         << "unit" << m_unit;
    // The result is only logged, since the delays were relayed during exec(). Closing the dialog
    // without calculating or resetting changes nothing.
    const int result = dialog->exec();
    qCDebug(lcPanel) << "CCSceneAndMiscPanel::onBtnDelayCal" << result;
}

// Spreads a list of the model's length over the signal's sixteen arguments. Eight delays fill d[0]
// to d[7] and the zero-initialised rest goes out as 0; a longer list is cut at the array's end.
// The array must hold at least 16 entries, as d[15] is read.
void CCSceneAndMiscPanel::relayDelays(int u, const QVector<int> &delays)
{
    std::array<int, GroupsRecord::DelayGroups> d{};
    for (int k = 0; k < delays.size() && k < int(d.size()); ++k)
        d[size_t(k)] = delays[k];
    emit delayCalResults(u, d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8], d[9], d[10],
                         d[11], d[12], d[13], d[14], d[15]);
}

void CCSceneAndMiscPanel::onBtnDelayGroup()
{
    const DialogBranch *branch = branchOf(Branches);
    if (!branch)
        return;
    DelayGroupMasks masks;
    // GroupsRecord counts delay groups from 1, the mask array from 0, hence the g + 1 here and in
    // the loop that writes them back.
    for (int g = 0; g < GroupsRecord::DelayGroups; ++g)
        masks[size_t(g)] = m_groups.delayGroup(g + 1);
    std::unique_ptr<DelayGroupDialog> dialog(branch->groups(masks));
    // Needed although the constructor got the same masks: it only stores them, while setGroups()
    // fills the row texts and marks the channels.
    dialog->setGroups(masks);
    if (dialog->exec() != QDialog::Accepted)
        return;
    // Only the model's own groups are taken; the dialog hands the rest back as given.
    const DelayGroupMasks edited = dialog->getGroups();
    for (int g = 0; g < dialog->profile().channels; ++g)
        m_groups.setDelayGroup(g + 1, edited[size_t(g)]);
    emit groupsChange(m_groups);
}

// Replaces the whole record or nothing: a short array is logged and the previous record stays, and
// extra bytes do not cause a refusal. No groupsChange follows, so a record received here is not
// echoed back.
void CCSceneAndMiscPanel::onEnvBassDelayGroup(const QByteArray &groups)
{
    if (groups.size() < GroupsRecord::DeviceBytes) {
        qCDebug(lcPanel) << "CCSceneAndMiscPanel::onEnvBassDelayGroup" << groups.size()
                         << "error!!!!";
        return;
    }
    m_groups = GroupsRecord::fromDeviceBytes(groups);
}

void CCSceneAndMiscPanel::onSetSceneName(int sn, const QString &str)
{
    if (sn >= 0 && sn < SceneCount)
        m_sceneNames[size_t(sn)] = str;
}

// Stored without a range check; the calculator's setUnit() checks it at the next click. A
// calculator already open keeps its own unit.
void CCSceneAndMiscPanel::onUnitChange(int u)
{
    m_unit = u;
}

void CCSceneAndMiscPanel::onMusicSrcChange(int index)
{
    m_musicSrc = index;
}

void CCSceneAndMiscPanel::onBridgeChange(int bridges)
{
    m_bridges = bridges;
}

// Swallows mouse moves meant for the buttons, so a button held down does not change its pressed
// look as the pointer is dragged across its edge. Other events go the normal way.
bool CCSceneAndMiscPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove)
        return true;
    return QWidget::eventFilter(watched, event);
}

// Does the layout as well as the fitting, so a resize takes effect with the repaint it causes.
// Traced for 300 x 123: t is 40, bh 30, the top button sits at y 5, the bottom pair at 83 and the
// middle pair at 44; bw is 146, so the right column starts at 149.
void CCSceneAndMiscPanel::paintEvent(QPaintEvent *event)
{
    const int w = width();
    const int h = height();
    const int t = (h - 3) / 3;
    // Keeps 10 px of each third free and caps the height at 35. The outer qMax matters for a very
    // low panel: at h = 32, t is 9 and the height would be -1.
    const int bh = qMax(0, qMin(t - 10, 35));
    const int half = w / 2;
    m_inputView->setGeometry(0, (t - bh) / 2, w - 5, bh);
    const int bottom = h - bh - 10;
    // The two columns stand 3 px apart and end 5 px short of the panel's side.
    const int bw = half - 4;
    m_delayCal->setGeometry(0, bottom, bw, bh);
    m_delayGroup->setGeometry(w - 5 - bw, bottom, bw, bh);
    const int middle = (m_inputView->y() + bottom) / 2;
    m_mixVol->setGeometry(0, middle, bw, bh);
    m_bass->setGeometry(w - 5 - bw, middle, bw, bh);
    // A text wider than its button steps the buttons' font down together
    // (to 9 px at the least), through the row's own rules at that size,
    // clear of the buttons' rounded sides.
    const std::initializer_list<QPushButton *> buttons{m_inputView, m_mixVol, m_bass, m_delayCal,
                                                       m_delayGroup};
    // Starts from full size at each paint, so the buttons can grow back once the texts are shorter
    // or the panel wider. The smallest result wins, which keeps the five alike.
    int px = ButtonPixelSize;
    for (QPushButton *b : buttons)
        px = qMin(px,
                  PopupStyle::fittingPixelSize(b->font(), b->text(), PopupStyle::clearRoom(b),
                                               ButtonPixelSize));
    const QString sheet = px < ButtonPixelSize ? buttonStyle(px) : QString();
    for (QPushButton *b : buttons) {
        // Setting a style sheet repolishes the button and asks for another repaint; without this
        // comparison each paint would trigger the next.
        if (b->styleSheet() != sheet)
            b->setStyleSheet(sheet);
    }
    event->accept();
}

// The palette set in the constructor already brings a change event here before the buttons exist,
// so only the LanguageChange branch may touch them. The update() comes last so that paintEvent
// fits the new texts.
void CCSceneAndMiscPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        QWidget::changeEvent(event);
    update();
}
