#include "eqbandrow.h"

#include "cccombox.h"
#include "cceqgainshootthrough.h"
#include "cceqvolslider.h"
#include "eqbandvalues.h"
#include "fieldguard.h"
#include "fieldkeys.h"
#include "logging.h"
#include "popupstyle.h"
#include "stepping.h"

#include <QCoreApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

using namespace EqBandValues;

namespace {

struct KindText
{
    const char *shortName;
    const char *longName;
};

// Texts of the kind selector in EqKind order; translated in the row's context.
const KindText KindTexts[EqKindCount] = {
        {QT_TRANSLATE_NOOP("CCEQGainSingleCh", "PK"),
         QT_TRANSLATE_NOOP("CCEQGainSingleCh", "Peaking")},
        {QT_TRANSLATE_NOOP("CCEQGainSingleCh", "LS"),
         QT_TRANSLATE_NOOP("CCEQGainSingleCh", "Low shelving")},
        {QT_TRANSLATE_NOOP("CCEQGainSingleCh", "HS"),
         QT_TRANSLATE_NOOP("CCEQGainSingleCh", "High shelving")},
        {QT_TRANSLATE_NOOP("CCEQGainSingleCh", "NF"),
         QT_TRANSLATE_NOOP("CCEQGainSingleCh", "Notch")},
        {QT_TRANSLATE_NOOP("CCEQGainSingleCh", "AP1"),
         QT_TRANSLATE_NOOP("CCEQGainSingleCh", "1' Ord.allpass")},
        {QT_TRANSLATE_NOOP("CCEQGainSingleCh", "AP2"),
         QT_TRANSLATE_NOOP("CCEQGainSingleCh", "2' Ord.allpass")},
};

constexpr int FieldPixelSize = 10;
// The widest text a band's frequency field shows.
const char WidestFrequency[] = "20000";

// A rule for the field itself, as the toolkit reads bare declarations: given
// those, it parses the text, fails and parses it again so wrapped, for each
// field a window shows.
QString fieldStyle(bool readOnly, bool dimmed, int pixelSize)
{
    return QStringLiteral("* {margin:0px #333333;border:1px solid #333333;background-color:%1;"
                          "font:%3px Roboto;color:%2;}")
            .arg(dimmed ? QStringLiteral("rgba(31,31,31,120)") : QStringLiteral("rgb(31,31,31)"),
                 readOnly ? QStringLiteral("rgb(128,128,128)") : QStringLiteral("rgb(221,221,221)"))
            .arg(pixelSize);
}

// The kind list's own text size; its rows are drawn in it.
constexpr int ListPixelSize = 12;

// The look of the row's kind selector and index label, set on the row before
// they are made.
const QString &rowStyle()
{
    static const QString style
            = QStringLiteral(
                      "QComboBox#cb_kind{background-color:rgb(31,31,31);color:rgb(221,221,221);"
                      "border:1px solid #333333;font:10px Roboto;}"
                      "QComboBox#cb_kind:hover{border:1px solid #EB6100;}"
                      "QComboBox#cb_kind::drop-down{width:0px;border:0px;}"
                      "QLabel#eqIndex{margin:1px #333333;border:1px solid #333333;"
                      "background-color:#333333;font:11px Roboto;color:rgb(153,153,153);}")
            + PopupStyle::dropDownList(QStringLiteral("QComboBox#cb_kind"), ListPixelSize);
    return style;
}

} // namespace

const QString &EqBandRow::sheet()
{
    static const QString style = rowStyle() + CCEQGainShootThrough::sheet();
    return style;
}

EqBandRow::EqBandRow(const EqBandRowProfile &profile, QWidget *parent)
    : QWidget(parent)
    , m_profile(profile)
{
}

EqBandRow &EqBandRow::built() const
{
    auto *self = const_cast<EqBandRow *>(this);
    if (!isBuilt())
        self->build();
    return *self;
}

// The controls, made from what the row holds: the band, its kind's locks,
// the graphic or parametric mode and the index text.
void EqBandRow::build()
{
    PopupStyle::shareSheet(this, rowStyle());
    m_slider = new CCEQVolSlider(this);
    m_bypassButton = new CCEQGainShootThrough(this);
    m_gainEdit = new QLineEdit(this);
    m_qEdit = new QLineEdit(this);
    m_freqEdit = new QLineEdit(this);
    m_kind = new CCCombox(this);
    m_indexLabel = new QLabel(this);

    for (QLineEdit *edit : {m_gainEdit, m_qEdit, m_freqEdit})
        edit->setAlignment(Qt::AlignCenter);
    m_kind->setObjectName(QStringLiteral("cb_kind"));
    // Reached by Tab; a click leaves the focus in a field being typed.
    m_kind->setFocusPolicy(Qt::TabFocus);
    m_kind->setCursor(Qt::PointingHandCursor);
    for (int i = 0; i < EqKindCount; ++i) {
        m_kind->addItem(QString());
        m_kind->setItemData(i, Qt::AlignCenter, Qt::TextAlignmentRole);
    }
    m_kind->setCurrentIndex(m_eqParams.kind >= 0 && m_eqParams.kind < EqKindCount ? m_eqParams.kind
                                                                                  : EqPeaking);
    retranslate();
    m_indexLabel->setObjectName(QStringLiteral("eqIndex"));
    m_indexLabel->setAlignment(Qt::AlignCenter);
    m_indexLabel->setText(m_indexText);

    showFreq(m_eqParams.freq);
    showQ(m_eqParams.q);
    showGain(m_eqParams.gain);
    // Tab runs down the row as laid out; set while every field is a stop, as
    // the toolkit ignores an order that names a control out of the chain.
    setTabOrder(m_kind, m_freqEdit);
    setTabOrder(m_freqEdit, m_qEdit);
    setTabOrder(m_qEdit, m_gainEdit);
    setTabOrder(m_gainEdit, m_bypassButton);
    applyLocks(m_eqParams.kind);
    applyMode();
    m_slider->onGainChange(m_eqParams.gain);
    m_bypassButton->onGainChange(m_eqParams.gain);
    m_bypassButton->onBypassChange(m_eqParams.bypass);

    for (QObject *watched : {static_cast<QObject *>(m_freqEdit), static_cast<QObject *>(m_qEdit),
                             static_cast<QObject *>(m_gainEdit), static_cast<QObject *>(m_slider)})
        watched->installEventFilter(this);
    NumericField::setUp(m_freqEdit, freqFormat());
    NumericField::setUp(m_qEdit, qFormat(m_eqParams.kind));
    NumericField::setUp(m_gainEdit, gainFormat());

    connect(m_slider, &CCEQVolSlider::scaleChangedSend, m_bypassButton,
            &CCEQGainShootThrough::onScaleChange);
    connect(m_slider, &CCEQVolSlider::scaleChangedSend, this, &EqBandRow::onScaleChange);
    connect(m_bypassButton, &CCEQGainShootThrough::eqBypass, this, &EqBandRow::onByPassChanged);
    connect(this, &EqBandRow::eqReset, m_slider, &CCEQVolSlider::eqReset);
    connect(m_freqEdit, &QLineEdit::editingFinished, this, &EqBandRow::onLineEditFreqChange);
    connect(m_qEdit, &QLineEdit::editingFinished, this, &EqBandRow::onLineEditQchange);
    connect(m_gainEdit, &QLineEdit::editingFinished, this, &EqBandRow::onLineEditGainChange);
    connect(this, &EqBandRow::eqReset, m_bypassButton, &CCEQGainShootThrough::onEqReset);
    connect(this, &EqBandRow::gainChange, m_bypassButton, &CCEQGainShootThrough::onGainChange);
    connect(this, &EqBandRow::bypassChange, m_bypassButton, &CCEQGainShootThrough::onBypassChange);
    connect(this, &EqBandRow::gainChange, m_slider, &CCEQVolSlider::onGainChange);
    connect(m_kind, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EqBandRow::onKindIndexChanged);

    // Placed as made, and again as the row is resized: showing them asks
    // none of them for its size.
    placeControls();
    // Made while the row is on screen (its first show): children of a shown
    // widget are not shown with it.
    if (isVisible()) {
        for (QWidget *child :
             {static_cast<QWidget *>(m_slider), static_cast<QWidget *>(m_bypassButton),
              static_cast<QWidget *>(m_gainEdit), static_cast<QWidget *>(m_qEdit),
              static_cast<QWidget *>(m_freqEdit), static_cast<QWidget *>(m_kind),
              static_cast<QWidget *>(m_indexLabel)})
            child->show();
    }
}

EqBandRow::~EqBandRow()
{
    // Hiding a window with the focus in a field finishes the edit; the row
    // is half destroyed by then and must not hear of it.
    for (QObject *child : children())
        child->disconnect(this);
}

void EqBandRow::retranslate()
{
    if (!isBuilt())
        return;
    for (int i = 0; i < EqKindCount; ++i) {
        m_kind->setItemText(
                i, QCoreApplication::translate(m_profile.className, KindTexts[i].shortName));
        m_kind->setItemData(
                i, QCoreApplication::translate(m_profile.className, KindTexts[i].longName));
    }
    m_kind->setToolTip(m_kind->currentData().toString());
    // The list is wider than the selector: room for the widest kind and
    // the list's frame and margins on both sides.
    QFont listFont(QStringLiteral("Roboto"));
    listFont.setPixelSize(ListPixelSize);
    int widest = 0;
    for (int i = 0; i < EqKindCount; ++i)
        widest = qMax(widest, PopupStyle::textWidth(listFont, m_kind->itemText(i)));
    m_kind->setPopupMinimumWidth(widest + 2 * QFontMetrics(listFont).averageCharWidth() + 12);
}

void EqBandRow::announce()
{
    emit eqChange(m_eqParams.kind, m_eqParams.freq, m_eqParams.q, m_eqParams.gain,
                  m_eqParams.bypass);
}

void EqBandRow::showFreq(int freq)
{
    m_eqParams.freq = freq;
    if (isBuilt())
        NumericField::show(m_freqEdit, freqText(freq));
}

void EqBandRow::showQ(double q)
{
    m_eqParams.q = q;
    if (isBuilt())
        NumericField::show(m_qEdit, qText(q));
}

void EqBandRow::showGain(double gain)
{
    m_eqParams.gain = gain;
    if (isBuilt())
        NumericField::show(m_gainEdit, gainText(gain));
}

void EqBandRow::selectIfFocused(QLineEdit *edit)
{
    if (edit->hasFocus())
        edit->selectAll();
}

// A text that is no number is no entry: the field shows the band again.  An
// entry of what the band holds changes nothing, so its mirrors keep theirs.
void EqBandRow::onLineEditFreqChange()
{
    built();
    const std::optional<int> freq
            = NumericField::entry(m_freqEdit, m_eqParams.freq, NumericField::whole);
    showFreq(freq.value_or(m_eqParams.freq));
    if (freq)
        announce();
    selectIfFocused(m_freqEdit);
}

void EqBandRow::onLineEditQchange()
{
    built();
    const std::optional<double> q = NumericField::entry(m_qEdit, m_eqParams.q, shownQ);
    showQ(q.value_or(m_eqParams.q));
    if (q)
        announce();
    selectIfFocused(m_qEdit);
}

void EqBandRow::onLineEditGainChange()
{
    built();
    const std::optional<double> gain = NumericField::entry(m_gainEdit, m_eqParams.gain, shownGain);
    showGain(gain.value_or(m_eqParams.gain));
    if (gain) {
        announce();
        emit gainChange(m_eqParams.gain);
    }
    selectIfFocused(m_gainEdit);
}

void EqBandRow::onScaleChange(double scale)
{
    showGain(shownGain(MaxGain - 2 * MaxGain * scale));
    announce();
}

void EqBandRow::onByPassChanged(bool flg)
{
    m_eqParams.bypass = flg;
    announce();
}

void EqBandRow::onSaveRestoreAllGain(bool flg)
{
    if (!m_profile.throughZeroesGain) {
        onByPassChanged(flg);
        return;
    }
    if (!flg) {
        m_savedGain = m_eqParams.gain;
        showGain(0.0);
    } else {
        showGain(m_savedGain);
    }
    emit gainChange(m_eqParams.gain);
    announce();
}

void EqBandRow::applyKind(int kind)
{
    if (isShelving(kind)) {
        if (m_eqParams.q > MaxShelfQ)
            showQ(MaxShelfQ);
        else if (m_eqParams.q < MinQ)
            showQ(MinQ);
    }
    if (isBuilt())
        NumericField::setFormat(m_qEdit, qFormat(kind));
    applyLocks(kind);
}

// Notch and second-order all-pass lock the gain, first-order all-pass the
// gain and Q.
void EqBandRow::applyLocks(int kind)
{
    if (!isBuilt())
        return;
    const bool gainLocked = kind == EqNotch || kind == EqAllPass2 || kind == EqAllPass1;
    m_gainEdit->setReadOnly(gainLocked);
    m_qEdit->setReadOnly(kind == EqAllPass1);
    m_freqEdit->setReadOnly(false);
    m_slider->setEnabled(!gainLocked);
    refreshFieldStyles();
}

void EqBandRow::applyMode()
{
    if (!isBuilt() || !m_modeSet)
        return;
    for (QLineEdit *edit : {m_freqEdit, m_qEdit}) {
        edit->setEnabled(!m_graphic);
        // Back in parametric mode the fields are Tab stops again, as before
        // the first switch.
        edit->setFocusPolicy(m_graphic ? Qt::NoFocus : Qt::StrongFocus);
    }
    refreshFieldStyles();
}

void EqBandRow::refreshFieldStyles()
{
    // Setting a style sheet re-polishes the field, which is costly over a
    // window's 31 x 16 bands; only real changes are applied.
    for (QLineEdit *edit : {m_gainEdit, m_qEdit, m_freqEdit}) {
        const QString style = fieldStyle(edit->isReadOnly(), !edit->isEnabled(), m_fieldPx);
        if (edit->styleSheet() != style)
            edit->setStyleSheet(style);
    }
}

void EqBandRow::onKindIndexChanged(int index)
{
    if (index < 0 || index >= EqKindCount)
        return;
    built().m_kind->setToolTip(m_kind->itemData(index).toString());
    applyKind(index);
    m_eqParams.kind = index;
    announce();
}

void EqBandRow::onGraphOrParamEq(bool flg)
{
    m_graphic = flg;
    m_modeSet = true;
    applyMode();
}

void EqBandRow::onEqReset(int flgs)
{
    Q_UNUSED(flgs)
    emit eqReset();
}

void EqBandRow::setFreq(int f)
{
    showFreq(programFreq(f));
}

void EqBandRow::setQ(double q)
{
    showQ(programQ(q));
}

void EqBandRow::setGain(double g)
{
    showGain(programGain(g));
    m_savedGain = m_eqParams.gain;
    emit gainChange(m_eqParams.gain);
}

void EqBandRow::setKind(int kind)
{
    if (kind < 0 || kind >= EqKindCount) {
        qCDebug(lcControl).noquote() << QStringLiteral("%1::setKind failed, invalid kind :")
                                                .arg(QLatin1String(m_profile.className))
                                     << kind;
        return;
    }
    if (isBuilt()) {
        {
            const QSignalBlocker block(m_kind);
            m_kind->setCurrentIndex(kind);
        }
        // The tooltip follows the kind shown, also for kinds set by the program.
        m_kind->setToolTip(m_kind->itemData(kind).toString());
    }
    applyKind(kind);
    m_eqParams.kind = kind;
}

void EqBandRow::emitBypassChange(bool flg)
{
    m_eqParams.bypass = flg;
    emit bypassChange(flg);
}

void EqBandRow::setIndexLabel(const QString &text)
{
    m_indexText = text;
    if (isBuilt())
        m_indexLabel->setText(text);
}

QLineEdit *EqBandRow::field(Field f) const
{
    switch (f) {
    case FreqField:
        return m_freqEdit;
    case QField:
        return m_qEdit;
    case GainField:
        return m_gainEdit;
    case NoField:
        break;
    }
    return nullptr;
}

EqBandRow::Field EqBandRow::focusedField() const
{
    if (!isBuilt())
        return NoField;
    for (Field f : {FreqField, QField, GainField}) {
        if (field(f)->hasFocus())
            return f;
    }
    return NoField;
}

void EqBandRow::focusField(Field f)
{
    built();
    if (QLineEdit *edit = field(f)) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
}

bool EqBandRow::stepAllowed(Field f, bool wheel) const
{
    QLineEdit *edit = field(f);
    if (f == FreqField)
        return !wheel || edit->hasFocus();
    const bool focusOk = edit->hasFocus() || (!wheel && !m_profile.arrowsNeedFocus);
    return focusOk && (!edit->isReadOnly() || m_profile.stepReadOnlyFields);
}

void EqBandRow::step(Field f, int direction, bool select)
{
    QLineEdit *edit = field(f);
    const EqParams &p = m_eqParams;
    switch (f) {
    case FreqField:
        showFreq(steppedFreq(NumericField::stepStart(edit, p.freq).value_or(p.freq), direction));
        break;
    case QField:
        showQ(steppedQ(NumericField::stepStart(edit, p.q).value_or(p.q), direction,
                       m_kind->currentIndex()));
        break;
    case GainField:
        showGain(steppedGain(NumericField::stepStart(edit, p.gain).value_or(p.gain), direction));
        break;
    case NoField:
        return;
    }
    announce();
    if (f == GainField)
        emit gainChange(m_eqParams.gain);
    if (select)
        edit->selectAll();
}

bool EqBandRow::eventFilter(QObject *watched, QEvent *event)
{
    if (!isBuilt())
        return QWidget::eventFilter(watched, event);
    if (watched == m_slider) {
        // The fader and the gain field step the one gain.
        return Stepping::fader(m_slider, event, m_gainEdit,
                               [this](int d) {
                                   if (!m_gainEdit->isReadOnly() || m_profile.stepReadOnlyFields)
                                       step(GainField, d, false);
                               })
                || QWidget::eventFilter(watched, event);
    }

    Field f = NoField;
    if (watched == m_freqEdit)
        f = FreqField;
    else if (watched == m_qEdit)
        f = QField;
    else if (watched == m_gainEdit)
        f = GainField;
    if (f == NoField)
        return QWidget::eventFilter(watched, event);
    QLineEdit *edit = field(f);
    if (!edit->isEnabled() && !m_profile.filterDisabledFields)
        return QWidget::eventFilter(watched, event);

    const auto allowed = [this, f](Stepping::Act act) {
        return act == Stepping::Act::Press || stepAllowed(f, act == Stepping::Act::Wheel);
    };
    const auto stepField = [this, f](int d) { step(f, d, true); };
    if (Stepping::field(edit, event, stepField, allowed))
        return true;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            // Handed on to the row, where the table moves to the neighbouring band.
            key->ignore();
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Enter:
            if (forwardAsTab(this, key))
                return true;
            break;
        case Qt::Key_Comma:
            if (f == FreqField)
                break;
            edit->insert(QStringLiteral("."));
            return true;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void EqBandRow::showEvent(QShowEvent *event)
{
    built();
    QWidget::showEvent(event);
}

void EqBandRow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void EqBandRow::placeControls()
{
    const int w = width();
    const int h = height();
    if (m_profile.inputLayout) {
        const int e = (h / 2 - 2) / 5;
        m_indexLabel->setGeometry(0, 0, w, 20);
        m_kind->setGeometry(0, e, w, 21);
        m_freqEdit->setGeometry(0, 2 * e, w, 21);
        m_qEdit->setGeometry(0, 3 * e, w, 21);
        m_gainEdit->setGeometry(0, 4 * e, w, 21);
        m_slider->setGeometry(0, h / 2, w, h / 2 - 10);
        m_bypassButton->setGeometry(0, h - 15, w, 20);
    } else {
        m_indexLabel->setGeometry(0, 0, w, 20);
        m_kind->setGeometry(0, 20, w, 21);
        m_freqEdit->setGeometry(0, 41, w, 21);
        m_qEdit->setGeometry(0, 62, w, 21);
        m_gainEdit->setGeometry(0, 83, w, 21);
        m_slider->setGeometry(0, 104, w, h - 114);
        m_bypassButton->setGeometry(0, h - 20, w, 20);
    }
}

// The table places its rows as it paints; a row out of view is never
// painted, so its controls take their places as it is sized.
void EqBandRow::resizeEvent(QResizeEvent *event)
{
    if (isBuilt())
        placeControls();
    QWidget::resizeEvent(event);
}

void EqBandRow::paintEvent(QPaintEvent *event)
{
    built();
    const int w = width();
    if (!m_profile.inputLayout) {
        QPainter p(this);
        p.setPen(QColor(0x33, 0x33, 0x33));
        p.setBrush(QColor(0x33, 0x33, 0x33));
        p.drawRect(rect());
    }
    // Narrow rows step the fields' font down so that a five-digit frequency
    // shows whole; a row wider than the one it is fitted to has that much
    // more room than the fitted font takes.
    QFont font = m_freqEdit->font();
    font.setPixelSize(FieldPixelSize);
    const int surplus = m_fitWidth > 0 ? qMax(0, w - m_fitWidth) : 0;
    const int px = PopupStyle::fittingPixelSize(font, QLatin1String(WidestFrequency),
                                                PopupStyle::fieldTextRoom(m_freqEdit) - surplus,
                                                FieldPixelSize);
    if (px != m_fieldPx) {
        m_fieldPx = px;
        refreshFieldStyles();
    }
    event->accept();
}
