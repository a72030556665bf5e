/*
 * Edits one channel's high-pass and low-pass filter, each with a type, a frequency and a slope. A
 * Side holds plain values until build() makes its controls on first need; from then on type and
 * slope are read from the selectors, while freqValue stays the accepted frequency. A user's change
 * goes through a slot to announce(), which reports that side, and then to toSendFilterAllParam(),
 * which reports both. Values from outside enter through setSide() or a drag and emit nothing.
 * Painting also places the controls.
 */
#include "ccfilter.h"

#include "appvar.h"
#include "cccombox.h"
#include "eqtypes.h"
#include "fieldguard.h"
#include "fieldkeys.h"
#include "logging.h"
#include "popupstyle.h"
#include "stepping.h"

#include <algorithm>
#include <iterator>
#include <QDebug>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int MinFreq = AppVarLimits::MinCrossover;
constexpr int MaxFreq = AppVarLimits::MaxCrossover;

// Source texts in the order of the type index. The macro only marks them for translation; the
// lookup happens when the rows are filled and again on a language change.
const char *const TypeNames[FilterTypeCount] = {
        QT_TRANSLATE_NOOP("CCFilter", "巴特沃斯"),
        QT_TRANSLATE_NOOP("CCFilter", "贝塞尔"),
        QT_TRANSLATE_NOOP("CCFilter", "宁克"),
};

// The index is the filter order: row n stands for 6n dB per octave, so row 0 is off and row 8 is
// 48.
const char *const SlopeNames[FilterSlopeCount] = {
        QT_TRANSLATE_NOOP("CCFilter", "OFF"),      QT_TRANSLATE_NOOP("CCFilter", "6dB/Oct"),
        QT_TRANSLATE_NOOP("CCFilter", "12dB/Oct"), QT_TRANSLATE_NOOP("CCFilter", "18dB/Oct"),
        QT_TRANSLATE_NOOP("CCFilter", "24dB/Oct"), QT_TRANSLATE_NOOP("CCFilter", "30dB/Oct"),
        QT_TRANSLATE_NOOP("CCFilter", "36dB/Oct"), QT_TRANSLATE_NOOP("CCFilter", "42dB/Oct"),
        QT_TRANSLATE_NOOP("CCFilter", "48dB/Oct"),
};

// One side's selectors and field, selected by the property "side": the
// high-pass keeps its wider margin on the left, the low-pass on the right.
QString sideStyle(const char *side, int left, int right)
{
    // Each arg() fills the lowest-numbered marker wherever it occurs, so side, left and right must
    // stay in this order.
    return QStringLiteral("QComboBox[side=\"%1\"]{border-radius:5px;background-color:#222222;"
                          "color:#dddddd;font:12px Roboto;margin-top:4px;margin-bottom:4px;"
                          "margin-left:%2px;margin-right:%3px;}"
                          "QLineEdit[side=\"%1\"]{background-color:rgb(31,31,31);border:0px;"
                          "color:rgb(221,221,221);font:12px Roboto;margin-left:%2px;"
                          "margin-top:5px;margin-bottom:5px;margin-right:%3px}")
            .arg(QLatin1String(side))
            .arg(left)
            .arg(right);
}

// The editor's look, set on it before its controls are made.
const QString &filterStyle()
{
    // Built on the first call and then shared by every editor.
    static const QString style
            = sideStyle("high", 10, 5) + sideStyle("low", 5, 10)
            + QStringLiteral(
                      "QComboBox::drop-down{border:0px;width:25px;}"
                      "QComboBox::down-arrow{image:url(:/icons/updown.png);width:25px;height:25px;}"
                      "QComboBox QAbstractItemView{border:1px solid #EB6100;"
                      "background-color:rgb(38,37,37);font:14px Roboto;color:#999999;outline:0px;}"
                      "QComboBox QAbstractItemView::item{height:25px;}"
                      "QComboBox QAbstractItemView::item:selected{background-color:#000000;"
                      "border:1px solid #EB6100;border-radius:5px;}"
                      "QLabel#filterCaption{font:13px Roboto; color:rgb(143,142,142);}");
    return style;
}

const NumericField::Format FreqFormat{MinFreq, MaxFreq, 1, NumericField::hertz()};

bool isOddSlope(int oct)
{
    // The index is also the order, so index 3 (18 dB per octave) is odd and index 4 (24) is even.
    return oct % 2 == 1;
}

bool validFilter(int type, int oct)
{
    // Both values pick rows in the selectors, so a filter from outside is checked here before
    // setSide() takes it.
    return type >= 0 && type < FilterTypeCount && oct >= 0 && oct < FilterSlopeCount;
}

void fillSelector(CCCombox *combo, QListWidget *list, const char *const *texts, int count)
{
    for (int i = 0; i < count; ++i) {
        // Created with the list as parent, the item is appended to it and owned by it.
        auto *item = new QListWidgetItem(CCFilter::tr(texts[i]), list);
        item->setTextAlignment(Qt::AlignCenter);
    }
    // The list widget is both model and view, so single rows can be hidden.
    combo->setModel(list->model());
    // The model has to be set before the view when the view is a convenience class such as
    // QListWidget.
    combo->setView(list);
    PopupStyle::settleListFrame(combo);
}

// The title frame's corner radius plus the gap it keeps to the title.
constexpr int TitleFrameRadius = 6;
// Comes to 11 px; paintEvent() takes it off both ends of the box to find the room for the title.
constexpr int TitleFrameInset = TitleFrameRadius + 5;

// Title frame: a thin line from beside the text to the box edge, turning down.
void drawTitleFrame(QPainter &p, const QRect &box, int textWidth)
{
    // For a box from x 10 to 143 and a 50 px title, mid is 76 and the line is open between 46 and
    // 106.
    const int mid = box.center().x();
    const int radius = TitleFrameRadius;
    // A title wider than the box leaves only the corners, never a line across it.
    const int textLeft = qMax(box.left() + radius, mid - textWidth / 2 - 5);
    const int textRight = qMin(box.right() - radius, mid + (textWidth + 1) / 2 + 5);
    const int y = 17, bottom = 29;
    QPainterPath path;
    // One path holds two separate strokes, each running from the title outwards and down; the
    // second moveTo() keeps them from being joined across the text.
    path.moveTo(textLeft, y);
    path.lineTo(box.left() + radius, y);
    path.quadTo(box.left(), y, box.left(), y + radius);
    path.lineTo(box.left(), bottom);
    path.moveTo(textRight, y);
    path.lineTo(box.right() - radius, y);
    path.quadTo(box.right(), y, box.right(), y + radius);
    path.lineTo(box.right(), bottom);
    p.setPen(QPen(QColor(0x22, 0x22, 0x22), 1));
    // Open strokes are closed for filling, so the brush left from the background would paint areas
    // beside the title.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

} // namespace

CCFilter::CCFilter(int chn, QWidget *parent)
    : QWidget(parent)
    , m_chn(chn)
{
    // Until a filter is loaded the band between the two sides is as wide as it can be: high-pass
    // at the lowest frequency, low-pass at the highest.
    m_hp.freqValue = MinFreq;
    m_lp.low = true;
    m_lp.freqValue = MaxFreq;
}

CCFilter::~CCFilter()
{
    // Hiding a window with the focus in a field finishes the edit; the
    // editor is half destroyed by then and must not hear of it.
    for (QObject *child : children())
        child->disconnect(this);
}

CCFilter &CCFilter::built() const
{
    // Lets const callers trigger the build too, so an editor must not itself be defined const.
    // Once the controls exist, the call only returns the object.
    auto *self = const_cast<CCFilter *>(this);
    if (!isBuilt())
        self->build();
    return *self;
}

void CCFilter::build()
{
    setStyleSheet(filterStyle());
    buildSide(m_hp);
    buildSide(m_lp);

    m_typeLabel = new QLabel(this);
    m_freqLabel = new QLabel(this);
    m_octLabel = new QLabel(this);
    for (QLabel *label : {m_typeLabel, m_freqLabel, m_octLabel}) {
        label->setObjectName(QStringLiteral("filterCaption"));
        label->setAlignment(Qt::AlignCenter);
    }
    m_typeLabel->setText(tr("类型"));
    m_freqLabel->setText(tr("频率"));
    m_octLabel->setText(tr("斜率"));

    // Connected only after buildSide() has filled the selectors and set the held rows, so building
    // the editor announces nothing.
    connect(m_hp.type, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCFilter::onHighpassType);
    connect(m_lp.type, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCFilter::onLowpassType);
    connect(m_hp.oct, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCFilter::onHighpassOct);
    connect(m_lp.oct, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCFilter::onLowpassOct);
    connect(m_hp.freq, &QLineEdit::editingFinished, this, &CCFilter::onHighpassFreq);
    connect(m_lp.freq, &QLineEdit::editingFinished, this, &CCFilter::onLowpassFreq);

    // Tab runs down each side as laid out: type, frequency, slope; high-pass
    // first.
    QWidget *order[] = {m_hp.type, m_hp.freq, m_hp.oct, m_lp.type, m_lp.freq, m_lp.oct};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Made while the editor is on screen (its first show): children of a
    // shown widget are not shown with it.
    if (isVisible()) {
        for (QObject *child : children())
            if (child->isWidgetType())
                static_cast<QWidget *>(child)->show();
    }
}

// The controls of one side, showing the values it held.
void CCFilter::buildSide(Side &side)
{
    const bool low = side.low;
    side.type = new CCCombox(this);
    side.oct = new CCCombox(this);
    side.freq = new QLineEdit(this);
    // The style rules match on this property; it is set while the controls are new, since a later
    // change would not restyle them by itself.
    for (QWidget *w : {static_cast<QWidget *>(side.type), static_cast<QWidget *>(side.oct),
                       static_cast<QWidget *>(side.freq)})
        w->setProperty("side", low ? "low" : "high");
    side.typeList = new QListWidget(side.type);
    side.octList = new QListWidget(side.oct);
    fillSelector(side.type, side.typeList, TypeNames, FilterTypeCount);
    fillSelector(side.oct, side.octList, SlopeNames, FilterSlopeCount);
    side.freq->setAlignment(Qt::AlignCenter);
    // Key and step events of the field go through eventFilter() before the field handles them.
    side.freq->installEventFilter(this);
    NumericField::setUp(side.freq, FreqFormat);
    side.freq->setText(QString::number(side.freqValue));
    side.oct->setCurrentIndex(side.octValue);
    side.type->setCurrentIndex(side.typeValue);
    // Must follow the type's row being set, because it reads the type from the selector to decide
    // which slopes to hide.
    showLinkwitzRows(side);
}

int CCFilter::typeOf(const Side &side) const
{
    // Once built, the selector is the authority: a user's choice is not written back to typeValue.
    // octOf() works the same way.
    return side.type ? side.type->currentIndex() : side.typeValue;
}

int CCFilter::octOf(const Side &side) const
{
    return side.oct ? side.oct->currentIndex() : side.octValue;
}

// What the side last took (from an entry, a step, a drag or the device),
// whatever its field holds mid-edit, and never outside the range.
int CCFilter::takenFreq(const Side &side) const
{
    return std::clamp(side.freqValue, MinFreq, MaxFreq);
}

FilterParams CCFilter::params(bool low) const
{
    const Side &side = sideOf(low);
    // The frequency is given as held; takenFreq() gives it clamped.
    return FilterParams{typeOf(side), side.freqValue, octOf(side)};
}

CCFilter::Side &CCFilter::sideOf(QObject *field)
{
    // Anything but the low-pass field maps to the high-pass; eventFilter() has ruled out other
    // objects before it calls this.
    return field == m_lp.freq ? m_lp : m_hp;
}

void CCFilter::announce(const Side &side, int freq)
{
    // Type and slope are read from the side as it stands; only the frequency comes from the
    // caller, so freqValue need not be in range here.
    const int type = typeOf(side);
    const int oct = octOf(side);
    if (side.low)
        emit lowpassChange(m_chn, type, freq, oct);
    else
        emit highpassChange(m_chn, type, freq, oct);
}

void CCFilter::toSendFilterAllParam()
{
    qCDebug(lcControl) << "CCFilter::toSendFilterAllParam" << m_chn;
    // Both sides go out together even when one changed, so a receiver gets a complete filter pair.
    emit filterChange(typeOf(m_hp), takenFreq(m_hp), octOf(m_hp), typeOf(m_lp), takenFreq(m_lp),
                      octOf(m_lp));
}

// Linkwitz filters exist only in even orders.
void CCFilter::showLinkwitzRows(Side &side)
{
    if (!side.octList)
        return;
    const bool linkwitz = side.type->currentIndex() == FilterLinkwitz;
    // Visits rows 1, 3, 5 and 7, which are 6, 18, 30 and 42 dB per octave. Leaving Linkwitz brings
    // them back.
    for (int row = 1; row < FilterSlopeCount; row += 2) {
        side.octList->setRowHidden(row, linkwitz);
        // Disabled as well, so the selector's wheel and arrow keys skip them too.
        QListWidgetItem *item = side.octList->item(row);
        item->setFlags(linkwitz ? item->flags() & ~Qt::ItemIsEnabled
                                : item->flags() | Qt::ItemIsEnabled);
    }
}

void CCFilter::chooseType(Side &side, int type)
{
    // The selector already shows the new type here, so a slope reset below is announced with that
    // type. Going to Linkwitz from 18 dB per octave sends slope 0 from the slope slot and again
    // from here; from 24 the slope stays and is sent once.
    showLinkwitzRows(side);
    // Resetting an odd slope runs the slope slot, which announces slope 0 first.
    if (type == FilterLinkwitz && isOddSlope(side.oct->currentIndex()))
        side.oct->setCurrentIndex(0);
    announce(side, takenFreq(side));
    toSendFilterAllParam();
}

void CCFilter::chooseOct(Side &side)
{
    announce(side, takenFreq(side));
    toSendFilterAllParam();
}

void CCFilter::onHighpassType(int type)
{
    // The slot can be called before the first show, and chooseType() needs the selectors to exist.
    built();
    qCDebug(lcControl) << "CCFilter::onHighpassType" << m_chn << type;
    chooseType(m_hp, type);
}

void CCFilter::onLowpassType(int type)
{
    built();
    qCDebug(lcControl) << "CCFilter::onLowpassType" << m_chn << type;
    chooseType(m_lp, type);
}

void CCFilter::onHighpassOct(int oct)
{
    built();
    qCDebug(lcControl) << "CCFilter::onHighpassOct" << m_chn << oct;
    chooseOct(m_hp);
}

void CCFilter::onLowpassOct(int oct)
{
    built();
    qCDebug(lcControl) << "CCFilter::onLowpassOct" << m_chn << oct;
    chooseOct(m_lp);
}

void CCFilter::commitFreq(Side &side)
{
    // A text that is no number is no entry (its guard shows the value again first).
    // An entry of the frequency held changes nothing: the linked channels
    // keep theirs.
    const std::optional<int> value
            = NumericField::entry(side.freq, takenFreq(side), NumericField::whole);
    // Without an accepted value the field goes back to the held frequency, and the return below
    // keeps anything from being sent.
    NumericField::show(side.freq, QString::number(value.value_or(takenFreq(side))));
    if (!value)
        return;
    // Stored before sending, because toSendFilterAllParam() reads the frequency from here and not
    // from the field.
    side.freqValue = *value;
    announce(side, *value);
    toSendFilterAllParam();
}

void CCFilter::onHighpassFreq()
{
    built();
    qCDebug(lcControl) << "CCFilter::onHighpassFreq" << m_chn << m_hp.freq->text();
    commitFreq(m_hp);
}

void CCFilter::onLowpassFreq()
{
    built();
    qCDebug(lcControl) << "CCFilter::onLowpassFreq" << m_chn << m_lp.freq->text();
    commitFreq(m_lp);
}

void CCFilter::stepFreq(Side &side, int direction)
{
    // When the field yields no starting number, the step counts from the held frequency.
    const int from = NumericField::stepStart(side.freq, takenFreq(side), NumericField::whole)
                             .value_or(takenFreq(side));
    // At either end of the range the value stays put, yet it is still shown and announced.
    const int value = std::clamp(from + direction, MinFreq, MaxFreq);
    NumericField::show(side.freq, QString::number(value));
    side.freqValue = value;
    announce(side, value);
    toSendFilterAllParam();
    // With all text selected, a typed digit replaces the stepped value instead of extending it.
    side.freq->selectAll();
}

void CCFilter::onFilterDragFreq(int chn, int index, int freq)
{
    qCDebug(lcControl) << "CCFilter::onFilterDragFreq" << chn << index << freq;
    if (chn != m_chn)
        return;
    // Index 0 means the high-pass; any other index is taken as the low-pass. Before the build only
    // freqValue changes, and buildSide() shows it later.
    Side &side = index == 0 ? m_hp : m_lp;
    side.freqValue = std::clamp(freq, MinFreq, MaxFreq);
    if (side.freq)
        NumericField::show(side.freq, QString::number(side.freqValue));
}

// Shows a filter without announcing it.  Slopes a type does not offer in its
// list (odd Linkwitz orders from the device) are kept as given.
void CCFilter::setSide(Side &side, int type, int freq, int oct)
{
    // Stored whether or not controls exist, so a filter loaded before the first show appears once
    // they are built.
    side.typeValue = type;
    side.freqValue = freq;
    side.octValue = oct;
    if (!side.type)
        return;
    // Without the blockers, setting the rows would run the type and slope slots, which announce
    // the loaded filter and reset an odd Linkwitz slope. They last to the end of the function.
    const QSignalBlocker typeBlock(side.type);
    const QSignalBlocker octBlock(side.oct);
    NumericField::show(side.freq, QString::number(freq));
    side.oct->setCurrentIndex(oct);
    side.type->setCurrentIndex(type);
    showLinkwitzRows(side);
}

void CCFilter::onFilterParamsFromEnv(int chn, int index, int type, int freq, int oct)
{
    qCDebug(lcControl) << "CCFilter::onFilterParamsFromEnv" << chn << index << type << freq << oct;
    if (chn != m_chn)
        return;
    // Checked before anything is stored, so a bad type or slope leaves the side as it was.
    if (!validFilter(type, oct)) {
        qCDebug(lcControl) << "CCFilter::onFilterParamsFromEnv error!!!!" << type << oct;
        return;
    }
    setSide(index == 0 ? m_hp : m_lp, type, freq, oct);
}

void CCFilter::onFilterChange(int htype, int hfreq, int hoct, int ltype, int lfreq, int loct)
{
    qCDebug(lcControl) << "CCFilter::onFilterChange" << m_chn << htype << hfreq << hoct << ltype
                       << lfreq << loct;
    // Both sides are checked before either is set: a bad low-pass leaves the high-pass unchanged
    // as well.
    if (!validFilter(htype, hoct) || !validFilter(ltype, loct)) {
        qCDebug(lcControl) << "CCFilter::onFilterChange error!!!!";
        return;
    }
    setSide(m_hp, htype, hfreq, hoct);
    setSide(m_lp, ltype, lfreq, loct);
}

void CCFilter::onBridgeSync(int chn)
{
    qCDebug(lcControl) << "CCFilter::onBridgeSync" << chn;
    // The number names the channel whose filter is wanted; an editor of another channel stays
    // silent.
    if (chn == m_chn)
        toSendFilterAllParam();
}

void CCFilter::onLinkSync(int chn)
{
    qCDebug(lcControl) << "CCFilter::onLinkSync" << chn;
    if (chn == m_chn)
        toSendFilterAllParam();
}

bool CCFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (!isBuilt() || (watched != m_hp.freq && watched != m_lp.freq))
        return QWidget::eventFilter(watched, event);
    Side &side = sideOf(watched);
    // Stepping has the first claim: an event it consumes never reaches the key handling below. The
    // direction it finds goes to stepFreq() for the side whose field got the event.
    if (Stepping::field(side.freq, event, [this, &side](int d) { stepFreq(side, d); }))
        return true;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            // Left and Right select the whole text instead of moving the cursor; returning true
            // keeps the key from the field.
            side.freq->setFocus(Qt::OtherFocusReason);
            side.freq->selectAll();
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Enter:
            // A key that is not forwarded goes on to the field in the usual way.
            if (forwardAsTab(this, key))
                return true;
            break;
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

void CCFilter::showEvent(QShowEvent *event)
{
    // The first show makes the controls; until then the editor can hold and report its filter from
    // the plain values.
    built();
    QWidget::showEvent(event);
}

void CCFilter::enterEvent(QEvent *event)
{
    setCursor(Qt::ArrowCursor);
    event->accept();
}

void CCFilter::retranslate()
{
    // Nothing to update before the build, which fetches the texts in the language of that moment.
    if (!isBuilt())
        return;
    m_typeLabel->setText(tr("类型"));
    m_freqLabel->setText(tr("频率"));
    m_octLabel->setText(tr("斜率"));
    for (Side *side : {&m_hp, &m_lp}) {
        // Texts are replaced row by row, so the chosen rows and the hidden slopes stay and no
        // index change is signalled.
        for (int i = 0; i < FilterTypeCount; ++i)
            side->type->setItemText(i, tr(TypeNames[i]));
        for (int i = 0; i < FilterSlopeCount; ++i)
            side->oct->setItemText(i, tr(SlopeNames[i]));
    }
}

void CCFilter::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        QWidget::changeEvent(event);
    update();
}

void CCFilter::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    built();
    const int w = width();
    const int h = height();
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.setPen(QColor(0x33, 0x33, 0x33));
    p.setBrush(QColor(0x33, 0x33, 0x33));
    p.drawRoundedRect(QRect(0, 0, w, h), 10, 10);

    QFont font = p.font();
    font.setFamily(QStringLiteral("Roboto "));
    font.setPixelSize(12);
    p.setFont(font);
    // Corner points are inclusive: at w = 300 the boxes span x 10 to 143 and 151 to 284.
    const QRect boxes[2] = {QRect(QPoint(10, 5), QPoint(w / 2 - 7, 29)),
                            QRect(QPoint(w / 2 + 1, 5), QPoint(2 * (w / 2) - 16, 29))};
    const QString titles[2] = {tr("高通滤波"), tr("低通滤波")};
    // Long titles step their font down together to stay clear of the
    // frames' corners.
    QFont titleFont = font;
    // Starts at the normal size and takes the smaller fit: if one title fits at 12 and the other
    // at 10, both are drawn at 10.
    int titlePx = font.pixelSize();
    for (int i = 0; i < 2; ++i)
        titlePx = qMin(titlePx,
                       PopupStyle::fittingPixelSize(font, titles[i],
                                                    boxes[i].width() - 2 * TitleFrameInset,
                                                    font.pixelSize()));
    titleFont.setPixelSize(titlePx);
    p.setFont(titleFont);
    for (int i = 0; i < 2; ++i) {
        drawTitleFrame(p, boxes[i], QFontMetrics(titleFont).horizontalAdvance(titles[i]));
        // Set anew for each title, because drawTitleFrame() leaves its own dark pen behind.
        p.setPen(QColor(0xCC, 0xCC, 0xCC));
        p.drawText(boxes[i], Qt::AlignCenter, titles[i]);
    }
    p.setFont(font);

    // The height beyond 204 px is shared out in sixths. At h = 264, r is 10: selectors and fields
    // are 45 high, captions 30, and the type, frequency and slope controls start at 60, 135 and
    // 210. Any taller and only the gaps grow; under 204, r turns negative and the rows draw
    // closer.
    const double r = (h - 204) / 6.0;
    const int a = int(std::min(r + 35, 45.0));
    const int c = int(std::min(r + 20, 30.0));
    const int half = w / 2;
    m_typeLabel->setGeometry(0, 30, w, 20);
    m_hp.type->setGeometry(0, int(r + 50), half, a);
    m_lp.type->setGeometry(half, int(r + 50), half, a);
    m_freqLabel->setGeometry(0, int(2 * r + 85), w, c);
    m_hp.freq->setGeometry(0, int(3 * r + 105), half, a);
    m_lp.freq->setGeometry(half, int(3 * r + 105), half, a);
    m_octLabel->setGeometry(0, int(4 * r + 140), w, c);
    m_hp.oct->setGeometry(0, int(5 * r + 160), half, a);
    m_lp.oct->setGeometry(half, int(5 * r + 160), half, a);
}
