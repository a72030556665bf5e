/*
 * Shows the amplifier's settings in a fixed-size dialog and sends the user's changes out as
 * signals. The set methods put the device's values in the fields; edits, arrow steps and clicks go
 * through the on, finish and step methods, which check the value, store it and emit it. Mute time,
 * power-save time and power-save switch travel together in one record, and none of them is sent
 * until the device's settings are known. The dB fields share one path, indexed by DbField, and
 * need no such knowledge. Factory reset and firmware update ask m_gate first, and again just
 * before they send. Child widgets are placed in paintEvent, from label widths that retranslate
 * sets.
 */
#include "ccg9config.h"

#include "appsettings.h"
#include "apptranslator.h"
#include "appvar.h"
#include "ccabout.h"
#include "ccfactorygoingbox.h"
#include "deviceinfo.h"
#include "fieldguard.h"
#include "filedialogs.h"
#include "imagerule.h"
#include "logging.h"
#include "modelflags.h"
#include "powermuterecord.h"
#include "stepping.h"

#include <cstring>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// The dB fields run from their limit up to 0, and the power-save time from 30 to 600 seconds, both
// ends allowed. LanguageItems must equal the number of entries put in langCombo, since it bounds
// the stored index.
constexpr int MixLimit = -60;
constexpr int ThresLimit = -100;
constexpr int PowerMin = 30;
constexpr int PowerMax = 600;
constexpr int LanguageItems = 8;

const char *const DialogStyle
        = "QPushButton{background-color:#333333;color:#999999;width:113px;height:23px;"
          "border-radius:4px;font:12px Roboto;}"
          "QPushButton:pressed{background-color:#000000;}"
          "QLabel{color:#999999;font:13px Roboto;}"
          "QLineEdit{background-color:#1A1A1A;color:#FFFFFF;width:87px;height:20px;border:none;}"
          "QLineEdit:disabled{background-color:#2C2A2A;color:#595656;}"
          "QComboBox{border:none;background-color:rgb(38,37,37);font:12px Roboto;color:#FFFFFF;"
          "height:25px;width:75px;}"
          // The arrow sits 6 px from the right inside its drop-down, so that the
          // text ends before the arrow instead of under it.
          "QComboBox::drop-down{border:none;width:31px;}"
          "QComboBox::down-arrow{image:url(:/icons/updown.png);width:25px;height:25px;"
          "right:3px;}"
          "QComboBox QAbstractItemView{border:1px solid #EB6100;font:14px Roboto;color:#00B7EE;"
          "background-color:rgb(38,37,37);outline:0px;}"
          "QComboBox QAbstractItemView::item{height:25px;width:200px;}"
          "QComboBox QAbstractItemView::item:selected{background-color:#000000;"
          "border:1px solid rgb(0,183,238);border-radius:5px;}";

// The disabled rule stands last because, at equal weight, the later rule wins: a disabled box
// shows that image whether it is checked or not.
const char *const PowerCheckStyle
        = "QCheckBox{color:#999999;background-color:rgb(38,37,37);font:11px Roboto;height:30px;}"
          "QCheckBox::indicator{width:25px;height:25px;padding-left:6px;}"
          "QCheckBox::indicator:unchecked{image:url(:/icons/checkbox_unchecked.png);}"
          "QCheckBox::indicator:checked{image:url(:/icons/checkbox_checked.png);}"
          "QCheckBox::indicator:disabled{image:url(:/icons/checkbox_enabled.png);}";

const NumericField::Format MixFormat{MixLimit, 0, 1, NumericField::decibels()};
const NumericField::Format ThresFormat{ThresLimit, 0, 1, NumericField::decibels()};
// A time outside its range is refused, not brought into it.
const NumericField::Format PowerFormat{
        PowerMin, PowerMax, 1, NumericField::seconds(), nullptr, NumericField::Outside::NoEntry};

QString dbText(int value)
{
    return QString::number(value) + QStringLiteral("dB");
}

QString secondsText(int value)
{
    return QString::number(value) + QStringLiteral("s");
}

} // namespace

// Builds the widgets, gives them their starting values and connects them only afterwards, so that
// filling the combo boxes and restoring the language run no handler. With deviceSettingsKnown
// false the mute and power-save controls start disabled, until setDeviceSettingsKnown(true).
CCG9Config::CCG9Config(QWidget *parent, bool deviceSettingsKnown)
    : CCPopupFrameless(parent)
    , known(deviceSettingsKnown)
{
    setFixedSize(460, 380);
    setTitleBkColor(Qt::white);
    setTitle(tr("设置"), true);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(34, 34, 34));
    setPalette(pal);
    setAutoFillBackground(true);

    mixLabel = makeLabel("mixLabel");
    mixEdit = makeEdit("mixEdit", QStringLiteral("0dB"), MixFormat);
    langLabel = makeLabel("langLabel");
    muteLabel = makeLabel("muteLabel");
    powerLabel = makeLabel("powerLabel");
    hlLabel = makeLabel("hlLabel");
    hlEdit = makeEdit("hlEdit", QStringLiteral("-60dB"), ThresFormat);
    auxLabel = makeLabel("auxLabel");
    auxEdit = makeEdit("auxEdit", QStringLiteral("-60dB"), ThresFormat);
    optLabel = makeLabel("optLabel");
    optEdit = makeEdit("optEdit", QStringLiteral("-60dB"), ThresFormat);
    // The AUX and optical rows start hidden but are made, connected and placed like the others, so
    // showing them takes no further setup.
    auxLabel->hide();
    auxEdit->hide();
    optLabel->hide();
    optEdit->hide();
    // The shared dB code and the event filter find an edit by its DbField index, so the table must
    // be filled before either runs.
    dbEdits[MixField] = mixEdit;
    dbEdits[HLField] = hlEdit;
    dbEdits[AuxField] = auxEdit;
    dbEdits[OptField] = optEdit;

    // The item's index is what onLang stores and hands to languageCode, so the order of the
    // entries is part of the settings format: a new language belongs at the end, with
    // LanguageItems raised.
    langCombo = new QComboBox(this);
    langCombo->setObjectName(QStringLiteral("langCombo"));
    langCombo->addItems({tr("自动"), tr("简体中文"), tr("English"), tr("Deutsch"), tr("Français"),
                         tr("Italiano"), tr("Español"), tr("한국어")});
    // An index outside 0 to 7, left in the settings by whatever means, falls back to 0, the
    // automatic choice.
    int stored = AppSettings::store().value(QStringLiteral("Language"), 0).toInt();
    if (stored < 0 || stored >= LanguageItems)
        stored = 0;
    langCombo->setCurrentIndex(stored);

    fireButton = new QPushButton(this);
    fireButton->setObjectName(QStringLiteral("fireButton"));
    defaultButton = new QPushButton(this);
    defaultButton->setObjectName(QStringLiteral("defaultButton"));
    aboutButton = new QPushButton(this);
    aboutButton->setObjectName(QStringLiteral("aboutButton"));
    // Push buttons in a QDialog are auto-default, so Enter in an edit would also click one of
    // these, perhaps the factory reset.
    for (QPushButton *b : {fireButton, defaultButton, aboutButton}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // Set on the dialog, the sheet also reaches children made later, such as muteCombo; powerCheck
    // adds its own.
    setStyleSheet(QLatin1String(DialogStyle));

    // Each item carries its seconds as data. setMuteTime and onMuteTime work from that data, so
    // the texts can be translated freely.
    muteCombo = new QComboBox(this);
    muteCombo->setObjectName(QStringLiteral("muteCombo"));
    muteCombo->addItem(tr("关"), 0);
    muteCombo->addItem(tr("3s"), 3);
    muteCombo->addItem(tr("7s"), 7);
    muteCombo->addItem(tr("10s"), 10);
    muteCombo->addItem(tr("15s"), 15);
    muteCombo->addItem(tr("20s"), 20);

    powerEdit = makeEdit("powerEdit", tr("30s"), PowerFormat);
    powerCheck = new QCheckBox(this);
    powerCheck->setObjectName(QStringLiteral("powerCheck"));
    powerCheck->setStyleSheet(QLatin1String(PowerCheckStyle));
    powerCheck->setChecked(false);

    setDeviceSettingsKnown(known);

    connect(defaultButton, &QPushButton::clicked, this, &CCG9Config::onBtnDefault);
    connect(langCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCG9Config::onLang);
    connect(muteCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCG9Config::onMuteTime);
    connect(powerEdit, &QLineEdit::editingFinished, this, &CCG9Config::onPowerTime);
    connect(powerCheck, &QCheckBox::clicked, this, &CCG9Config::onPowerSW);
    connect(mixEdit, &QLineEdit::editingFinished, this, &CCG9Config::onMixDbEditFinish);
    connect(aboutButton, &QPushButton::clicked, this, &CCG9Config::onAbout);
    connect(fireButton, &QPushButton::clicked, this, &CCG9Config::onUpdateFireWare);
    connect(hlEdit, &QLineEdit::editingFinished, this, &CCG9Config::onHLThresDbEditFinish);
    connect(auxEdit, &QLineEdit::editingFinished, this, &CCG9Config::onAuxThresDbEditFinish);
    connect(optEdit, &QLineEdit::editingFinished, this, &CCG9Config::onOptThresDbEditFinish);

    // These match what the widgets show at the start: mute off, 30 s, power-save unchecked.
    // followPowerSwitch reads powerOn, so it comes after.
    muteTime = 0;
    powerTime = PowerMin;
    powerOn = false;
    followPowerSwitch();

    for (QWidget *w : std::initializer_list<QWidget *>{
                 langCombo, fireButton, defaultButton, aboutButton, muteCombo, powerEdit,
                 powerCheck, mixEdit, hlEdit, auxEdit, optEdit})
        w->installEventFilter(this);

    retranslate();
}

CCG9Config::~CCG9Config()
{
    // The focused edit loses its focus while QDialog's destructor hides the
    // window, and its editingFinished must not reach this half-destroyed object.
    for (QLineEdit *e : {mixEdit, powerEdit, hlEdit, auxEdit, optEdit})
        disconnect(e, nullptr, this, nullptr);
}

// The label gets its text later, from retranslate. The minimum width of 150 keeps the column of
// fields at x = 260 or further right (see paintEvent).
QLabel *CCG9Config::makeLabel(const char *name)
{
    auto *l = new QLabel(this);
    l->setObjectName(QLatin1String(name));
    l->setMinimumWidth(150);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLineEdit *CCG9Config::makeEdit(const char *name, const QString &text,
                                const NumericField::Format &format)
{
    auto *e = new QLineEdit(text, this);
    e->setObjectName(QLatin1String(name));
    e->setAlignment(Qt::AlignCenter);
    NumericField::setUp(e, format);
    return e;
}

// Selecting a different item runs onMuteTime, which stores the time and, when the settings are
// known, also emits the record. A time that is not among the items, such as 5, leaves the choice
// and muteTime as they were.
void CCG9Config::setMuteTime(int seconds)
{
    const int i = muteCombo->findData(seconds);
    if (i >= 0)
        muteCombo->setCurrentIndex(i);
}

// The word holds the on bit and the seconds together. setChecked does not emit clicked, so
// onPowerSW does not run and nothing is sent; that is why powerOn and the lock on the edit are
// updated here by hand.
void CCG9Config::setPowerSave(int word)
{
    const bool on = (word & PowerMuteRecord::PowerOnBit) != 0;
    powerOn = on;
    powerCheck->setChecked(on);
    followPowerSwitch();
    powerTime = quint16(word & PowerMuteRecord::SecondsMask);
    powerEdit->setText(secondsText(powerTime));
}

// The level comes in as a positive attenuation and is shown negated: 20 appears as -20dB. The
// three threshold setters do the same, while the signals sent from the fields carry the negative
// value itself.
void CCG9Config::setMixDb(int level)
{
    showDbValue(MixField, -level);
}

void CCG9Config::setHLThresDb(int db)
{
    showDbValue(HLField, -db);
}

void CCG9Config::setAuxThresDb(int db)
{
    showDbValue(AuxField, -db);
}

void CCG9Config::setOptThresDb(int db)
{
    showDbValue(OptField, -db);
}

// Sets the held value and the text together, so that finishDbField can later tell a new entry from
// the value already shown. It emits nothing, which lets the setters use it for values from the
// device.
void CCG9Config::showDbValue(DbField field, int value)
{
    dbHeld[field] = value;
    dbEdits[field]->setText(dbText(value));
}

// The record has no partial form: a change of one setting sends the other two again as held here.
// Before the device's values are known this would overwrite them with the dialog's defaults, so
// callers check known first.
void CCG9Config::emitRecord()
{
    emit powerAndMute(PowerMuteRecord::make(muteTime, powerTime, powerOn).toBytes());
}

// Stores, shows and sends a dB value; typed entries and steps both end here. With ok false the
// value passed in is ignored.
void CCG9Config::applyDbValue(DbField field, bool ok, int value)
{
    if (ok) {
        // Steps can run past an end: -1 from a mix level of -60 gives -61, which is brought back
        // to -60 and sent again. A threshold may go on down to -100.
        value = qBound(field == MixField ? MixLimit : ThresLimit, value, 0);
        showDbValue(field, value);
    } else {
        // A step from a text that is no number (none the program shows):
        // back to the field's default; a threshold then sends the -60 dB it
        // shows, so the device and the field agree.
        value = field == MixField ? 0 : -60;
        showDbValue(field, value);
    }
    switch (field) {
    case MixField:
        emit mixDb(value);
        break;
    case HLField:
        emit HLThresDb(value);
        break;
    case AuxField:
        emit AuxThresDb(value);
        break;
    case OptField:
        emit OptThresDb(value);
        break;
    case DbFieldCount:
        break;
    }
}

// An entry of the value held sends nothing.
void CCG9Config::finishDbField(DbField field)
{
    // Without a new valid entry the held value is written back, which also clears away whatever
    // text was left in the field.
    if (const std::optional<int> typed
        = NumericField::entry(dbEdits[field], dbHeld[field], NumericField::whole))
        applyDbValue(field, true, *typed);
    else
        showDbValue(field, dbHeld[field]);
}

// Steps from the number in the field, so -58 with a delta of 1 becomes -57, and sends it at once.
// The held value is updated too, so leaving the field afterwards does not send it a second time.
void CCG9Config::stepDbField(DbField field, int delta)
{
    const std::optional<int> from
            = NumericField::stepStart(dbEdits[field], dbHeld[field], NumericField::whole);
    applyDbValue(field, from.has_value(), from.value_or(0) + delta);
    // Setting the text dropped the selection; selecting it again lets the next typed digit replace
    // the whole value.
    dbEdits[field]->selectAll();
}

void CCG9Config::onMixDbEditFinish()
{
    finishDbField(MixField);
}

void CCG9Config::onHLThresDbEditFinish()
{
    finishDbField(HLField);
}

void CCG9Config::onAuxThresDbEditFinish()
{
    finishDbField(AuxField);
}

void CCG9Config::onOptThresDbEditFinish()
{
    finishDbField(OptField);
}

// Out of range: the field shows the stored time again and nothing is sent.
void CCG9Config::applyPowerTime(int seconds)
{
    if (seconds >= PowerMin && seconds <= PowerMax) {
        powerEdit->setText(secondsText(seconds));
        powerTime = quint16(seconds);
        emitRecord();
    } else {
        powerEdit->setText(secondsText(powerTime));
    }
}

void CCG9Config::onPowerTime()
{
    if (!known)
        return;
    if (const std::optional<int> typed
        = NumericField::entry(powerEdit, int(powerTime), NumericField::whole))
        applyPowerTime(*typed);
    else
        powerEdit->setText(secondsText(powerTime));
}

// A text that gives no starting number steps from the stored time. While the settings are unknown
// the time stays as it is and the text is just selected.
void CCG9Config::stepPowerTime(int delta)
{
    if (known)
        applyPowerTime(NumericField::stepStart(powerEdit, int(powerTime), NumericField::whole)
                               .value_or(powerTime)
                       + delta);
    powerEdit->selectAll();
}

// Connected to clicked, so it runs for the user's clicks and not for setPowerSave's setChecked.
// The record goes out with the held time, which is kept while power-save is off.
void CCG9Config::onPowerSW(bool flg)
{
    powerOn = flg;
    if (!known)
        return;
    emitRecord();
    followPowerSwitch();
}

// The time is read-only while power-save is off; it takes an entry only while
// power-save is on and the device's settings are known, and looks disabled,
// passed by Tab, whenever it takes none.
void CCG9Config::followPowerSwitch()
{
    powerEdit->setReadOnly(!powerOn);
    powerEdit->setEnabled(known && powerOn);
}

// Locks or frees the controls whose values go into the shared record. The dB fields, language and
// buttons are left alone.
void CCG9Config::setDeviceSettingsKnown(bool on)
{
    known = on;
    muteCombo->setEnabled(on);
    powerCheck->setEnabled(on);
    followPowerSwitch();
}

// The argument is the item's index, not a time: index 2 stands for 7 seconds, read from the item's
// data. The time is stored even while the settings are unknown, but then not sent.
void CCG9Config::onMuteTime(int time)
{
    Q_UNUSED(time)
    const int seconds = muteCombo->currentData(Qt::UserRole).toInt();
    qCDebug(lcFrame) << "CCG9Config::onMuteTime" << seconds;
    muteTime = quint8(seconds);
    if (known)
        emitRecord();
}

// Confirms with the user, closes this dialog, then waits in a modal box for the acknowledgement or
// a timeout. The method goes on using this object after accept(), so the dialog must not be
// deleted before it returns.
void CCG9Config::onBtnDefault()
{
    if (!m_gate.admits())
        return;
    const auto answer = QMessageBox::warning(
            nullptr, tr("提示"), tr("该操作将引起设备重启并恢复到出厂时的状态"),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::NoButton);
    // Asked again as it is sent: the link may have gone meanwhile.
    if (answer != QMessageBox::Yes || !m_gate.admits())
        return;
    accept();
    CCFactoryGoingBox box(nullptr);
    // Must be set before exec(): onFactoryResetDone reaches the waiting box through this pointer
    // while the box's own loop is running.
    resetBox = &box;
    // Sent from inside the box's loop, so the acknowledgement finds it waiting.
    QTimer::singleShot(0, &box, [this] { emit resetDSP(); });
    box.exec();
    if (box.timedOut()) {
        CCNoticeBox silence(tr("设备无应答,恢复出厂设置未完成！"), nullptr);
        silence.exec();
    }
}

// An acknowledgement that arrives when no reset box is set is ignored.
void CCG9Config::onFactoryResetDone()
{
    if (resetBox)
        resetBox->onResetDone();
}

// The choice is stored before the language is loaded, so it is kept even if loading fails, which
// is only logged. Qt sends LanguageChange when a translator is installed, and changeEvent then
// renews the texts.
void CCG9Config::onLang(int lang)
{
    AppSettings::store().setValue(QStringLiteral("Language"), QString::number(lang));
    const QString code = languageCode(lang);
    if (!installLanguage(code))
        qCDebug(lcFrame) << "CCG9Config::onLang cannot load" << code;
}

void CCG9Config::onAbout()
{
    const char *v = liveAppVar.deviceVersion;
    // The length is capped at the size of the field, so a version that fills it without a
    // terminating zero is not read beyond its end.
    const auto n = int(strnlen(v, sizeof(liveAppVar.deviceVersion)));
    CCAbout about(QString::fromUtf8(v, n), nullptr);
    about.exec();
}

void CCG9Config::onUpdateFireWare()
{
    if (!m_gate.admits())
        return;
    QSettings settings = AppSettings::store();
    const QString dir = settings.value(QStringLiteral("fireWarePath"), FileDialogs::defaultFolder())
                                .toString();
    const QString path = FileDialogs::openFile(tr("打开"), dir, QStringLiteral("*.img"));
    if (path.isEmpty())
        return;
    // The folder is remembered before the image is checked, so a refused file still sets where the
    // next file dialog opens.
    const QString chosenDir = QFileInfo(path).absolutePath();
    if (!chosenDir.isEmpty())
        settings.setValue(QStringLiteral("fireWarePath"), chosenDir);

    const ImageCheck check = checkFirmwareImage(selectedModel, deviceInfo, path);
    if (check == ImageCheck::Accepted) {
        // The file dialog and the check take time in which the link may go, so the gate is asked
        // again right before the update starts.
        if (!m_gate.admits())
            return;
        emit updateFire(path);
        accept();
        return;
    }
    const QString message = imageCheckMessage(check);
    if (!message.isEmpty())
        QMessageBox::warning(nullptr, tr("提示"), message, QMessageBox::Ok);
}

// Gives an empty text for Accepted and Unreadable; the caller then shows no box, and after
// Unreadable the dialog simply stays open.
QString CCG9Config::imageCheckMessage(ImageCheck check)
{
    switch (check) {
    case ImageCheck::WrongModel:
        return tr("错误型号,升级失败");
    case ImageCheck::WrongFile:
        return tr("错误文件,升级失败");
    case ImageCheck::WrongChecksum:
        return tr("错误校验和,升级失败");
    case ImageCheck::Accepted:
    case ImageCheck::Unreadable:
        break;
    }
    return QString();
}

// Returns the DbField index of a dB edit, or -1 for anything else, powerEdit included.
int CCG9Config::dbFieldOf(QObject *watched) const
{
    for (int i = 0; i < DbFieldCount; ++i) {
        if (watched == dbEdits[i])
            return i;
    }
    return -1;
}

// Arrow steps are offered to Stepping first, with a test that refuses them while the edit is
// read-only. Returning true stops the event before the edit sees it.
bool CCG9Config::filterPowerEdit(QEvent *event)
{
    const auto unlocked = [this](Stepping::Act) { return !powerEdit->isReadOnly(); };
    const auto stepTime = [this](int d) { stepPowerTime(d); };
    if (Stepping::field(powerEdit, event, stepTime, unlocked))
        return true;
    if (event->type() != QEvent::KeyPress || !powerEdit->isReadOnly())
        return false;
    // A locked edit takes no key, but the keyboard still moves on from it
    // and closes the dialog from it.
    const int key = static_cast<QKeyEvent *>(event)->key();
    return key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Escape;
}

bool CCG9Config::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched)
        return false;
    // powerEdit is not in dbEdits, so it has to be picked out before the lookup, which would treat
    // it as a plain control.
    if (watched == powerEdit)
        return filterPowerEdit(event);

    const int field = dbFieldOf(watched);
    // For the buttons, combo boxes and check box, mouse moves are swallowed and other events pass
    // through.
    if (field < 0)
        return event->type() == QEvent::MouseMove;

    return Stepping::field(dbEdits[field], event,
                           [this, field](int d) { stepDbField(DbField(field), d); });
}

// Item 0 of each combo box is renamed in place, which leaves the current index alone, so no
// handler runs and nothing is sent. The labels are resized to their new texts because paintEvent
// lines the fields up by label width.
void CCG9Config::retranslate()
{
    setTitle(tr("设置"), true);
    mixLabel->setText(tr("高电平混入音量:"));
    langLabel->setText(tr("语言(Language):"));
    fireButton->setText(tr("固件升级"));
    defaultButton->setText(tr("恢复出厂设置"));
    muteLabel->setText(tr("自动静音:"));
    aboutButton->setText(tr("关于"));
    powerLabel->setText(tr("节能模式(30-600S):"));
    langCombo->setItemText(0, tr("自动"));
    muteCombo->setItemText(0, tr("关"));
    hlLabel->setText(tr("高电平噪声门阈值:"));
    auxLabel->setText(tr("AUX噪声门阈值:"));
    optLabel->setText(tr("光纤噪声门阈值:"));
    for (QLabel *l : {mixLabel, langLabel, muteLabel, powerLabel, hlLabel, auxLabel, optLabel})
        l->adjustSize();
}

void CCG9Config::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        QWidget::changeEvent(event);
    // Schedules the paintEvent that moves the fields to suit the new label widths.
    update();
}

// Paints nothing itself; it lays out the children. The column x follows the mix label: at its
// minimum width of 150 it is 100 + 150 + 10 = 260, and a longer translation pushes the fields
// right. Moving a widget to where it already is does nothing, so the moves settle after one pass.
void CCG9Config::paintEvent(QPaintEvent *event)
{
    mixLabel->move(100, 55);
    const int x = mixLabel->x() + mixLabel->width() + 10;
    mixEdit->move(x, 50);
    langLabel->move(100, 90);
    langCombo->move(x, 83);
    muteCombo->move(x, 120);
    // The mute and power labels are placed back from their fields, ending 10 px before them
    // whatever their width.
    muteLabel->move(muteCombo->x() - muteLabel->width() - 10, 125);
    powerEdit->move(x, 155);
    powerLabel->move(powerEdit->x() - powerLabel->width() - 10, 160);
    powerCheck->move(powerEdit->x() + powerEdit->width() + 2, 150);
    hlLabel->move(mixLabel->x(), 205);
    hlEdit->move(x, 200);
    auxLabel->move(mixLabel->x(), 235);
    auxEdit->move(x, 230);
    optLabel->move(mixLabel->x(), 265);
    optEdit->move(x, 260);
    fireButton->move(50, 315);
    defaultButton->move(170, 315);
    aboutButton->move(290, 315);
    event->accept();
}
