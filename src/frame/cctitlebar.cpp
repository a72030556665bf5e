#include "cctitlebar.h"

#include "appvar.h"
#include "ccbutton.h"
#include "ccg9config.h"
#include "ccpopscene.h"
#include "logging.h"
#include "popupstyle.h"
#include "powermuterecord.h"
#include "scenenametext.h"

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace {

const char *const TitleBarStyle
        = "QPushButton{background-color:#333333;color:#999999;border-radius:5px;height:25px;"
          "font:12px Roboto;}"
          "QPushButton::pressed{background-color:#000000;color:#CCCCCC;border-radius:5px;"
          "height:25px;font:12px Roboto;}";

const char *const RowStyle
        = "QLabel#logoLabel{background-color:rgb(26,24,24)}"
          "QLabel#modelLabel{color:rgb(128,128,128);background-color:rgba(0,0,0,0);"
          "font-family:Roboto;font-weight:bold;font-size:14px;}"
          "QLabel#linkText{width:100px;height:30px;background-color:rgb(38,37,37);"
          "color:rgb(128,128,128);font-family:Roboto;font-size:12px;}"
          "QLabel#sourceLabel{width:80px;background-color:#000000;"
          "border-top:7px solid rgb(38,37,37);border-bottom:6px solid rgb(38,37,37);"
          "border-left:6px solid rgb(38,37,37);border-right:0px;background:rgb(38,37,37);"
          "font:12px Roboto;color:#999999;height:25px;border-top-left-radius:6px;"
          "border-bottom-left-radius:6px;}"
          "QComboBox#musicSrcCombo{border:none;background-color:rgb(38,37,37);font:12px Roboto;"
          "color:#999999;height:25px;width:75px;}"
          // The arrow sits 6 px from the right inside its drop-down, so that the
          // text ends before the arrow instead of under it.
          "QComboBox#musicSrcCombo::drop-down{border:none;width:31px;}"
          "QComboBox#musicSrcCombo::down-arrow{image:url(:/icons/updown.png);width:25px;"
          "height:25px;right:3px;}"
          "QComboBox#musicSrcCombo QAbstractItemView{border:1px solid #EB6100;"
          "font:14px Roboto;color:#999999;background-color:rgb(38,37,37);outline:0px;}"
          "QComboBox#musicSrcCombo QAbstractItemView::item{height:25px;width:200px;}"
          "QComboBox#musicSrcCombo QAbstractItemView::item:selected{background-color:#000000;"
          "border:1px solid #EB6100;border-radius:5px;}"
          "QCheckBox#hlMixCheck{color:#999999;background-color:rgb(38,37,37);font:12px Roboto;"
          "height:25px;width:100px;border-top-right-radius:6px;"
          "border-bottom-right-radius:6px;}"
          "QCheckBox#hlMixCheck::indicator{width:16px;height:16px;padding-left:6px;}"
          "QCheckBox#hlMixCheck::indicator:unchecked{"
          "image:url(:/icons/checkbox_unchecked.png);}"
          "QCheckBox#hlMixCheck::indicator:checked{image:url(:/icons/checkbox_checked.png);}"
          "QCheckBox#hlMixCheck::indicator:disabled{image:url(:/icons/checkbox_enabled.png);}"
          "QLabel#presetLabel{color:rgb(128,128,128);background-color:rgba(0,0,0,0);"
          "font-family:Roboto;font-weight:normal;font-size:14px;}";

const char *const LinkedIconStyle = "width:46px;height:30px;image:url(:/icons/linked.png);";
const char *const UnlinkedIconStyle = "width:46px;height:30px;image:url(:/icons/unlinked.png);";

CCButton *makeButton(QWidget *parent, const char *name, const char *normal, const char *hover,
                     const char *checked, const char *checkedHover, const QColor &hoverColor)
{
    auto *b = new CCButton(parent);
    b->setObjectName(QLatin1String(name));
    b->normalPixmap = QPixmap(QLatin1String(normal));
    b->hoverPixmap = QPixmap(QLatin1String(hover));
    b->checkedPixmap = QPixmap(QLatin1String(checked));
    b->checkedHoverPixmap = QPixmap(QLatin1String(checkedHover));
    b->hoverColor = hoverColor;
    return b;
}

int centredY(int barHeight, const QWidget *w)
{
    return barHeight / 2 - w->height() / 2;
}

int rightEnd(const QWidget *w)
{
    return w->x() + w->width() - 1;
}

constexpr int RowStart = 162;
// The settings, minimise, maximise and close buttons, 40 px each.
constexpr int WindowButtonsWidth = 160;
constexpr int LinkTextWidth = 100;
constexpr int PresetWidth = 100;
constexpr int PresetPixelSize = 14;
// What a narrow bar keeps between the row's widgets, and between the row and
// the window buttons.
constexpr int NarrowGap = 5;
// The least room the preset label is shown in.
constexpr int PresetLeastRoom = 40;

// The bar's look, set on it before its children are made; the preset
// label's font steps down from PresetPixelSize as its room asks (property
// fitPx).
const QString &barStyle()
{
    static const QString style = [] {
        QString sheet = QLatin1String(TitleBarStyle) + QLatin1String(RowStyle);
        for (int px = PopupStyle::SmallestPixelSize; px < PresetPixelSize; ++px)
            sheet += QStringLiteral("QLabel#presetLabel[fitPx=\"%1\"]{font-size:%1px;}").arg(px);
        return sheet;
    }();
    return style;
}

} // namespace

CCTitleBar::CCTitleBar(QWidget *parent)
    : QWidget(parent)
{
    setGeometry(0, 0, parent ? parent->width() : 0, BarHeight);
    setStyleSheet(barStyle());

    const QColor grey(130, 130, 130);
    closeButton = makeButton(this, "closeButton", ":/icons/close_btn_default.png",
                             ":/icons/close_btn_hover.png", ":/icons/close_btn_default.png",
                             ":/icons/close_btn_hover.png", Qt::red);
    maxButton = makeButton(this, "maxButton", ":/icons/maximize_btn_default.png",
                           ":/icons/maximize_btn_hover.png", ":/icons/norm_btn_default.png",
                           ":/icons/norm_btn_hover.png", grey);
    minButton = makeButton(this, "minButton", ":/icons/minimize_btn_default.png",
                           ":/icons/minimize_btn_hover.png", ":/icons/minimize_btn_default.png",
                           ":/icons/minimize_btn_hover.png", grey);
    settingsButton = makeButton(this, "settingsButton", ":/icons/tool_btn_default.png",
                                ":/icons/tool_btn_hover.png", ":/icons/tool_btn_default.png",
                                ":/icons/tool_btn_hover.png", grey);

    logoLabel = new QLabel(this);
    logoLabel->setObjectName(QStringLiteral("logoLabel"));
    logoLabel->setPixmap(
            QPixmap(QStringLiteral(":/icons/logo.png")).scaledToHeight(17, Qt::FastTransformation));
    logoLabel->adjustSize();

    modelLabel = new QLabel(QStringLiteral("G9"), this);
    modelLabel->setObjectName(QStringLiteral("modelLabel"));

    linkIcon = new QLabel(this);
    linkIcon->setObjectName(QStringLiteral("linkIcon"));
    linkIcon->setStyleSheet(QLatin1String(UnlinkedIconStyle));
    linkIcon->setGeometry(0, 0, 46, 30);

    linkText = new QLabel(tr("未连接"), this);
    linkText->setObjectName(QStringLiteral("linkText"));
    linkText->resize(100, 30);
    linkText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    sourceLabel = new QLabel(tr("主音源:"), this);
    sourceLabel->setObjectName(QStringLiteral("sourceLabel"));
    sourceLabel->setAlignment(Qt::AlignLeft);

    buildMusicSrcCombo({tr("高/低电平"), tr("AUX"), tr("蓝牙")});

    hlMixCheck = new QCheckBox(tr("高电平混入"), this);
    hlMixCheck->setObjectName(QStringLiteral("hlMixCheck"));
    hlMixCheck->setEnabled(false);

    presetText = tr("当前");
    presetLabel = new QLabel(presetText, this);
    presetLabel->setObjectName(QStringLiteral("presetLabel"));
    presetLabel->setMinimumWidth(PresetWidth);
    presetLabel->setVisible(true);

    sceneButton = new QPushButton(tr("场景管理"), this);
    sceneButton->setObjectName(QStringLiteral("sceneButton"));
    sceneButton->setFixedWidth(100);

    // The preset label stays unfiltered; the combo box got its filter when built.
    for (QWidget *w : std::initializer_list<QWidget *>{
                 closeButton, maxButton, minButton, settingsButton, logoLabel, modelLabel, linkIcon,
                 linkText, sourceLabel, hlMixCheck, sceneButton})
        w->installEventFilter(this);

    // The window's buttons follow the row in the Tab order, as they stand: a
    // window opens with the focus on the row, not on its close button.  The
    // toolkit's chain is a ring and takes a move of its first stop behind its
    // last as done, so the close button goes in behind the minimise button
    // before it goes behind the maximise button.
    setTabOrder(sceneButton, settingsButton);
    setTabOrder(settingsButton, minButton);
    setTabOrder(minButton, maxButton);
    setTabOrder(minButton, closeButton);
    setTabOrder(maxButton, closeButton);

    connect(closeButton, &CCButton::mouseClicked, this, &CCTitleBar::onCloseBtnClick);
    connect(maxButton, &CCButton::mouseClicked, this, &CCTitleBar::onMaxBtnClick);
    connect(minButton, &CCButton::mouseClicked, this, &CCTitleBar::onMinBtnClick);
    connect(settingsButton, &CCButton::mouseClicked, this, &CCTitleBar::onConfig);
    connect(sceneButton, &QPushButton::clicked, this, &CCTitleBar::onBtnScene);
    connect(hlMixCheck, &QCheckBox::stateChanged, this, &CCTitleBar::onHLMixChange);
    fitTexts();
}

// The sizes of the style sheets were made for the Chinese texts: a control
// grows to its translated text, never below them.
void CCTitleBar::fitTexts()
{
    for (QWidget *w : std::initializer_list<QWidget *>{sourceLabel, musicSrcCombo, hlMixCheck}) {
        w->ensurePolished();
        w->adjustSize();
    }
    linkText->resize(100, 30);
    sceneButton->setFixedWidth(100);
    presetLabel->adjustSize();
    PopupStyle::fitTexts(this);
    update();
}

void CCTitleBar::buildMusicSrcCombo(const QStringList &names)
{
    auto *list = new QListWidget(this);
    for (const QString &name : names) {
        auto *item = new QListWidgetItem(name);
        item->setData(Qt::TextAlignmentRole, int(Qt::AlignHCenter | Qt::AlignVCenter));
        list->addItem(item);
    }
    musicSrcCombo = new QComboBox(this);
    musicSrcCombo->setModel(list->model());
    musicSrcCombo->setView(list); // the combo box owns the view from here on
    // Named once its list is set: the list's frame, decided as it is set,
    // is then the plain style's grey one around the list's orange border.
    musicSrcCombo->setObjectName(QStringLiteral("musicSrcCombo"));
    connect(musicSrcCombo, QOverload<int>::of(&QComboBox::activated), this,
            &CCTitleBar::onMusicSrcChange);
    connect(musicSrcCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCTitleBar::onMusicSrcChange);
    musicSrcCombo->installEventFilter(this);
    musicSrcCombo->show();
    update();
}

void CCTitleBar::setMusicSrcList(const QStringList &names)
{
    if (musicSrcCombo) {
        disconnect(musicSrcCombo, nullptr, this, nullptr);
        delete musicSrcCombo;
        musicSrcCombo = nullptr;
    }
    musicSrcNames = names;
    buildMusicSrcCombo(names);
    fitTexts();
}

void CCTitleBar::setMusicSrcNames(const QStringList &names)
{
    musicSrcNames = names;
}

bool CCTitleBar::setMusicSrc(int index)
{
    if (index < 0 || index >= musicSrcCombo->count()) {
        qCDebug(lcFrame) << "CCTitleBar::setMusicSrc error!!!!" << index;
        return false;
    }
    musicSrcCombo->setCurrentIndex(index);
    return true;
}

void CCTitleBar::setHLMix(int value)
{
    mixLevel = std::abs(value) % 128;
    mixIn = (value & 0x80) != 0;
    followMusicSrc(musicSrcCombo->currentIndex());
}

void CCTitleBar::setMuteTime(int seconds)
{
    muteTime = seconds;
    followDeviceSettings();
}

void CCTitleBar::setPowerSave(int word)
{
    powerSave = word;
    followDeviceSettings();
}

void CCTitleBar::setHLThresDb(int db)
{
    hlThresDb = db;
}

void CCTitleBar::setAuxThresDb(int db)
{
    auxThresDb = db;
}

void CCTitleBar::setOptThresDb(int db)
{
    optThresDb = db;
}

void CCTitleBar::setPresetNumber(int scene)
{
    // Fed by device data: a number with no scene slot leaves the label as it is.
    if (scene < 0 || scene >= SceneNameCount) {
        qCDebug(lcFrame) << "CCTitleBar::setPresetNumber error!!!!" << scene;
        return;
    }
    if (scene == 0) {
        setPresetText(tr("当前"));
        return;
    }
    const QString &name = sceneNameTexts[scene];
    const QString prefix = SceneNameText::presetWord();
    // A name that already begins with the word is shown alone rather than
    // after the same word again, and so is the device's own "Preset N" for
    // this slot.
    const QString word = prefix.trimmed();
    if (name.isEmpty())
        setPresetText(prefix + QString::number(scene));
    else if (SceneNameText::isDeviceDefault(name, scene)
             || (!word.isEmpty() && name.startsWith(word, Qt::CaseInsensitive)))
        setPresetText(SceneNameText::shown(name, scene));
    else
        setPresetText(prefix + name);
}

// The label shows the whole text until the bar's layout finds it no room.
void CCTitleBar::setPresetText(const QString &text)
{
    presetText = text;
    showPreset(text, PresetPixelSize);
    fitTexts();
}

void CCTitleBar::showPreset(const QString &text, int pixelSize)
{
    if (pixelSize != presetPixelSize) {
        presetPixelSize = pixelSize;
        PopupStyle::setVariant(presetLabel, "fitPx", pixelSize);
    }
    presetLabel->setText(text);
}

void CCTitleBar::setSceneName(int index, const QString &name)
{
    onSetSceneName(index, name);
}

void CCTitleBar::onSetSceneName(int sn, const QString &str)
{
    if (sn < 0 || sn >= SceneNameCount)
        return;
    sceneNameTexts[sn] = str;
    if (sceneDialog)
        sceneDialog->setSceneName(sn, str);
}

QWidget *CCTitleBar::closeControl() const
{
    return closeButton;
}

QSize CCTitleBar::minimumSizeHint() const
{
    return QSize(WindowButtonsWidth, BarHeight);
}

void CCTitleBar::onCloseBtnClick()
{
    emit closeSignal();
}

void CCTitleBar::onMaxBtnClick()
{
    emit maximiumSignal();
}

void CCTitleBar::onMinBtnClick()
{
    emit minimiumSignal();
}

void CCTitleBar::onMusicSrcChange(int index)
{
    qCDebug(lcFrame) << "CCTitleBar::onMusicSrcChange"
                     << "index" << index;
    followMusicSrc(index);
}

// The high-level mix box is live for every source but the first, showing the stored choice.
void CCTitleBar::followMusicSrc(int index)
{
    if (index != 0) {
        hlMixCheck->setEnabled(true);
        hlMixCheck->setChecked(mixIn);
    } else {
        hlMixCheck->setEnabled(false);
    }
    update();
}

void CCTitleBar::onHLMixChange(int state)
{
    if (!hlMixCheck->isEnabled())
        return;
    if (hlMixCheck->isChecked()) {
        mixIn = true;
        emit mixDb(mixLevel | 0x80);
    } else {
        if (state == Qt::Unchecked)
            mixIn = false;
        emit mixDb(mixLevel);
    }
}

void CCTitleBar::setModelText(const QString &str)
{
    modelLabel->setText(str);
    modelLabel->ensurePolished();
    const QFontMetrics fm(modelLabel->font());
    modelLabel->resize(fm.horizontalAdvance(str), fm.height());
    update();
}

void CCTitleBar::onUsbLinked(bool flg)
{
    // What a device told before the link changed is no other device's.
    if (flg != linked) {
        muteTime.reset();
        powerSave.reset();
    }
    linked = flg;
    linkIcon->setStyleSheet(QLatin1String(flg ? LinkedIconStyle : UnlinkedIconStyle));
    linkText->setText(flg ? tr("已连接") : tr("未连接"));
    presetLabel->setVisible(flg);
    followDeviceSettings();
    fitTexts();
}

bool CCTitleBar::admitsDeviceAction()
{
    if (linked)
        return true;
    qCDebug(lcFrame) << "CCTitleBar::admitsDeviceAction"
                     << "refused: no amplifier attached";
    emit deviceActionRefused();
    return false;
}

void CCTitleBar::fillSettings(CCG9Config *dlg) const
{
    if (muteTime)
        dlg->setMuteTime(*muteTime);
    if (powerSave)
        dlg->setPowerSave(*powerSave);
    dlg->setMixDb(mixLevel);
    dlg->setHLThresDb(hlThresDb);
    dlg->setAuxThresDb(auxThresDb);
    dlg->setOptThresDb(optThresDb);
}

// Filled while still locked, so that the record the dialog sends next starts
// from the device's values, and filling sends nothing.
void CCTitleBar::followDeviceSettings()
{
    const bool known = deviceSettingsKnown();
    if (!settingsDialog || settingsDialog->deviceSettingsKnown() == known)
        return;
    if (known) {
        settingsDialog->setMuteTime(*muteTime);
        settingsDialog->setPowerSave(*powerSave);
    }
    settingsDialog->setDeviceSettingsKnown(known);
}

void CCTitleBar::onConfig()
{
    QPointer<CCG9Config> dlg = new CCG9Config(parentWidget(), deviceSettingsKnown());
    fillSettings(dlg);
    dlg->setDeviceGate(DeviceGate([this] { return admitsDeviceAction(); }));

    // Connected only after filling, so filling sends nothing to the device.
    // A value the dialog writes with no amplifier attached is refused, and
    // the dialog shows again what the bar holds.
    const auto admitted = [this, dlg] {
        if (admitsDeviceAction())
            return true;
        if (dlg)
            fillSettings(dlg);
        return false;
    };
    connect(dlg, &CCG9Config::resetDSP, this, &CCTitleBar::resetDSP);
    // Kept as sent, so that the dialog opened again before the next heartbeat
    // shows it, and its next record starts from it.
    connect(dlg, &CCG9Config::powerAndMute, this, [this, admitted](const QByteArray &data) {
        if (!admitted())
            return;
        PowerMuteRecord record;
        if (PowerMuteRecord::fromBytes(data, &record)) {
            muteTime = record.muteTime;
            powerSave = record.powerWord;
        }
        emit powerAndMute(data);
    });
    connect(dlg, &CCG9Config::mixDb, this, [this, admitted](int v) {
        if (!admitted())
            return;
        mixLevel = std::abs(v) % 128;
        emit mixDb(hlMixCheck->isChecked() ? (mixLevel | 0x80) : mixLevel);
    });
    connect(dlg, &CCG9Config::HLThresDb, this, [this, admitted](int v) {
        if (!admitted())
            return;
        hlThresDb = std::abs(v);
        emit HLThresDb(hlThresDb);
    });
    connect(dlg, &CCG9Config::AuxThresDb, this, [this, admitted](int v) {
        if (!admitted())
            return;
        auxThresDb = std::abs(v);
        emit AuxThresDb(auxThresDb);
    });
    connect(dlg, &CCG9Config::OptThresDb, this, [this, admitted](int v) {
        if (!admitted())
            return;
        optThresDb = std::abs(v);
        emit OptThresDb(optThresDb);
    });
    connect(dlg, &CCG9Config::updateFire, this, &CCTitleBar::updateFire);
    connect(this, &CCTitleBar::factoryResetDone, dlg, &CCG9Config::onFactoryResetDone);

    settingsDialog = dlg;
    dlg->exec();
    delete dlg;
}

void CCTitleBar::onBtnScene()
{
    QPointer<CCPopScene> dlg = new CCPopScene(parentWidget());
    for (int i = 0; i < SceneNameCount; ++i)
        dlg->setSceneName(i, sceneNameTexts[i]);
    dlg->setDeviceGate(
            DeviceGate([this] { return admitsDeviceAction() && transferGate.admits(); }));

    connect(dlg, &CCPopScene::setPresetPwd, this, &CCTitleBar::setPresetPwd);
    connect(dlg, &CCPopScene::readPresetPwd, this, &CCTitleBar::readPresetPwd);
    connect(dlg, &CCPopScene::saveAllSceneToPc, this, &CCTitleBar::saveMultiSceneToPc);
    connect(dlg, &CCPopScene::loadAllSceneInPc, this, &CCTitleBar::loadMultiSceneInPc);
    connect(dlg, &CCPopScene::saveSingleSceneToPc, this, &CCTitleBar::saveSingleSceneToPc);
    connect(dlg, &CCPopScene::loadSingleSceneInPc, this, &CCTitleBar::loadSingleSceneInPc);
    connect(dlg, &CCPopScene::loadSingleSceneOnDsp, this, &CCTitleBar::loadSingleSceneOnDsp);
    connect(dlg, &CCPopScene::saveSingleScenToDsp, this, &CCTitleBar::saveSingleScenToDsp);
    connect(dlg, &CCPopScene::deleteSingleSceneOnDsp, this, &CCTitleBar::deleteSingleSceneOnDsp);
    connect(dlg, &CCPopScene::setSingleScenName, this, [this](const QByteArray &name, int scene) {
        onSetSceneName(
                scene,
                fieldText(name.constData(), qMin(int(name.size()), AppVarLimits::SceneNameSize)));
        emit setSingleScenName(name, scene);
    });

    connect(this, &CCTitleBar::saveMultiSceneToPcFrames, dlg, &CCPopScene::onSetProgressNum);
    connect(this, &CCTitleBar::loadMultiSceneInPcFrames, dlg, &CCPopScene::onSetProgressNum);
    connect(this, &CCTitleBar::sceneTransferStopped, dlg, &CCPopScene::onTransferStopped);
    connect(this, &CCTitleBar::saveSingleSceneInPcFinish, dlg,
            &CCPopScene::onSaveSingleSceneInPcFinish);
    connect(this, &CCTitleBar::sceneDeleteFinish, dlg, &CCPopScene::sceneDeleteFinish);

    sceneDialog = dlg;
    dlg->exec();
    delete dlg;
}

bool CCTitleBar::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched)
        return false;
    if (event->type() == QEvent::MouseMove)
        return true;
    if (watched == musicSrcCombo) {
        if (event->type() == QEvent::Enter)
            musicSrcCombo->setCursor(Qt::PointingHandCursor);
        else if (event->type() == QEvent::Leave)
            musicSrcCombo->unsetCursor();
    }
    return false;
}

void CCTitleBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit maximiumSignal();
}

void CCTitleBar::enterEvent(QEvent *event)
{
    setCursor(Qt::ArrowCursor);
    event->accept();
}

void CCTitleBar::layoutChildren()
{
    const int w = parentWidget() ? parentWidget()->width() : width();
    setGeometry(0, 0, w, BarHeight);
    const int h = height();

    closeButton->move(w - 40, centredY(h, closeButton));
    maxButton->move(w - 80, centredY(h, maxButton));
    minButton->move(w - 120, centredY(h, minButton));
    settingsButton->move(w - WindowButtonsWidth, centredY(h, settingsButton));

    const int v = h / 2 - logoLabel->height() / 2;
    logoLabel->move(v, v);

    layoutRow(settingsButton->x() - NarrowGap);
}

// The row from the model label on, each widget after the one before it as
// designed, where the bar has room for all of it up to `limit`.  On a
// narrower bar the row yields to the window buttons, which always take their
// clicks, giving up first what tells least, so that the live scene stays
// whole: its gaps narrow and the link text takes only its text's room, then
// the logo goes, the link text (the icon still tells the link) and the
// source label (its box still shows the source).  Then the scene's text
// steps down and is cut to whole visible characters, down to its least
// room, and goes; only then the row's controls are hidden, from the right.
void CCTitleBar::layoutRow(int limit)
{
    const int h = height();
    QWidget *const row[]
            = {modelLabel, linkIcon, linkText, sourceLabel, musicSrcCombo, hlMixCheck, sceneButton};
    const int designedGap[] = {0, 20, 0, 30, 0, 5, 25};
    constexpr int PresetGap = 25;
    constexpr int Count = int(std::size(row));
    constexpr int LinkTextAt = 2;
    constexpr int SourceLabelAt = 3;
    // The controls, hidden from the right once the scene has gone.
    const int controls[] = {6, 5, 4, 1, 0};
    // What the bar gives up, each stage on top of the one before.
    enum Stage { Designed, Narrow, NoLogo, NoLinkText, NoSourceLabel, PresetCut, NoPreset };
    const int lastStage = NoPreset + int(std::size(controls));

    const int linkNeed = PopupStyle::textWidth(linkText->fontMetrics(), linkText->text());
    const int linkDesigned = qMax(LinkTextWidth, linkNeed + PopupStyle::TextMargin);
    const int linkNarrow = qMin(linkDesigned, linkNeed + 2 * PopupStyle::TextMargin);
    QFont presetFont = presetLabel->font();
    presetFont.setPixelSize(PresetPixelSize);
    const int presetWhole
            = PopupStyle::textWidth(QFontMetrics(PopupStyle::drawnFont(presetFont)), presetText)
            + PopupStyle::TextMargin;
    const int presetDesigned = qMax(PresetWidth, presetWhole);

    int stage = Designed;
    bool shown[Count] = {};
    int xs[Count] = {};
    int presetX = 0;
    for (;; ++stage) {
        const bool narrow = stage >= Narrow;
        for (int i = 0; i < Count; ++i)
            shown[i] = !(i == LinkTextAt && stage >= NoLinkText)
                    && !(i == SourceLabelAt && stage >= NoSourceLabel);
        for (int k = 0; k < stage - NoPreset; ++k)
            shown[controls[k]] = false;
        int end = -1;
        int last = -1;
        for (int i = 0; i < Count; ++i) {
            if (!shown[i])
                continue;
            if (last < 0)
                xs[i] = stage >= NoLogo ? logoLabel->x()
                        : narrow        ? qMin(RowStart, rightEnd(logoLabel) + NarrowGap)
                                        : RowStart;
            else if (last == i - 1)
                xs[i] = end + (narrow ? qMin(designedGap[i], NarrowGap) : designedGap[i]);
            else
                xs[i] = end + NarrowGap;
            const int width
                    = row[i] != linkText ? row[i]->width() : (narrow ? linkNarrow : linkDesigned);
            end = xs[i] + width - 1;
            last = i;
        }
        presetX = end + (narrow ? NarrowGap : PresetGap);
        const int presetNeed = stage == Designed ? presetDesigned
                : stage < PresetCut              ? presetWhole
                                                 : PresetLeastRoom;
        const bool preset = linked && stage < NoPreset;
        if ((end <= limit && (!preset || presetX + presetNeed - 1 <= limit)) || stage == lastStage)
            break;
    }

    const bool narrow = stage >= Narrow;
    logoLabel->setVisible(stage < NoLogo);
    for (int i = 0; i < Count; ++i) {
        row[i]->setVisible(shown[i]);
        row[i]->move(xs[i], centredY(h, row[i]));
    }
    linkText->resize(narrow ? linkNarrow : linkDesigned, linkText->height());

    const int presetRoom = narrow ? limit - presetX + 1 : presetDesigned;
    const bool presetShown = linked && stage < NoPreset && presetRoom >= PresetLeastRoom;
    presetLabel->setVisible(presetShown);
    if (!presetShown)
        return;
    if (narrow) {
        const PopupStyle::FittedText fitted = PopupStyle::elidedWithin(
                presetFont, presetText, presetRoom - PopupStyle::TextMargin, PresetPixelSize);
        showPreset(fitted.text, fitted.pixelSize);
    } else {
        showPreset(presetText, PresetPixelSize);
    }
    presetLabel->setMinimumWidth(qMin(PresetWidth, presetRoom));
    presetLabel->resize(presetRoom, presetLabel->height());
    presetLabel->move(presetX, centredY(h, presetLabel));
}

void CCTitleBar::paintEvent(QPaintEvent *event)
{
    layoutChildren();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor bk(26, 24, 24);
    p.setPen(bk);
    p.setBrush(QBrush(bk, Qt::SolidPattern));
    p.drawRect(0, 0, width(), height());
    event->accept();
}

void CCTitleBar::retranslate()
{
    sourceLabel->setText(tr("主音源:"));
    hlMixCheck->setText(tr("高电平混入"));
    sceneButton->setText(tr("场景管理"));
    linkText->setText(linked ? tr("已连接") : tr("未连接"));
    const int n = qMin(musicSrcNames.size(), musicSrcCombo->count());
    for (int i = 0; i < n; ++i)
        musicSrcCombo->setItemText(i, musicSrcNames.at(i));
    setPresetNumber(liveAppVar.currentSoundEffect);
    fitTexts();
}

void CCTitleBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        QWidget::changeEvent(event);
    update();
}
