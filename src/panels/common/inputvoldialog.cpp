/*
 * Builds a grid of level sliders, a column per output channel and a row per mixer input, and keeps
 * it in step with liveAppVar. The constructor only creates the widgets; their places and enabled
 * states follow at each paint. Levels are loaded by setVolMatrix and reloadInput alone, so a
 * caller has to run the first after construction. Edits go the other way: a slider's signal
 * reaches onVoldBforUsb, which emits inputVol and leaves liveAppVar untouched. If a
 * ContentScroller exists at show time, the labels move onto grounds that placeContent shifts
 * against the scrolling.
 */
#include "inputvoldialog.h"

#include "appvar.h"
#include "ccmixinputvolslider.h"
#include "contentscroller.h"
#include "dialogbody.h"
#include "inputnames.h"
#include "logging.h"
#include "popupstyle.h"

#include <QDebug>
#include <QLabel>
#include <QPaintEvent>
#include <QScrollBar>

namespace {
const char LabelStyle[] = "color:#999999;width:40;height:20;font:normal normal 13px Roboto;";
constexpr int LabelPixelSize = 13;
constexpr int LabelClearance = 3; // between a source label's text and its row's first slider

QString rowStyle(bool active, int pixelSize)
{
    return QStringLiteral("color:%1;font:normal normal %2px Roboto;")
            .arg(QLatin1String(active ? "#CCCCCC" : "#4d4949"))
            .arg(pixelSize);
}

} // namespace

// The dialog's body where the ground lies, over the sliders scrolled under
// it.  A ground of labels has its origin where the dialog's is while nothing
// is scrolled, so that the labels keep the dialog's coordinates: its band
// along the title bar is masked off.
class InputVolDialog::Ground : public QWidget
{
public:
    explicit Ground(CCPopupFrameless *dialog)
        : QWidget(dialog)
        , m_dialog(dialog)
    {
    }
    void place(const QRect &geometry, int titleBand)
    {
        setGeometry(geometry);
        // In the ground's own coordinates: with a height of 100 and a band of 30, pixel rows 30 to
        // 99 stay visible. Placing runs at every paint, so an equal mask is not set again.
        const QRegion shown(0, titleBand, width(), qMax(0, height() - titleBand));
        if (mask() != shown)
            setMask(shown);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        DialogBody::paintOver(this, m_dialog, m_dialog->titleBarHeight());
    }

private:
    CCPopupFrameless *m_dialog;
};

// The profile is kept by reference and must outlive the dialog. Creation order sets the stacking:
// sliders first, the grounds above them, the labels on top. The sliders are appended channel by
// channel, which slider() and onVoldBforUsb rely on.
InputVolDialog::InputVolDialog(const InputVolProfile &profile, int musicSrc, QWidget *parent)
    : CCPopupFrameless(parent)
    , m_profile(profile)
    , m_musicSrc(musicSrc)
{
    setFixedSize(m_profile.size);
    setTitleBkColor(Qt::white);
    setTitle(tr("输入音量"), true);

    m_sliders.reserve(m_profile.channels * m_profile.rows);
    for (int i = 0; i < m_profile.channels; ++i) {
        for (int j = 0; j < m_profile.rows; ++j) {
            auto *s = new CCMixInputVolSlider(this);
            connect(s, &CCMixInputVolSlider::voldBforUsb, this, &InputVolDialog::onVoldBforUsb);
            m_sliders << s;
        }
    }
    // Over the sliders, and the corner over both; shown, holding the labels,
    // once the dialog scrolls.
    m_headerGround = new Ground(this);
    m_columnGround = new Ground(this);
    m_cornerGround = new Ground(this);
    for (Ground *g : {m_headerGround, m_columnGround, m_cornerGround})
        g->hide();
    for (int i = 0; i < m_profile.channels; ++i)
        m_channelLabels << DialogBody::caption(DialogBody::channelName(i),
                                               QLatin1String(LabelStyle), this);
    const SourceRows *source = playing();
    for (int j = 0; j < m_profile.rows; ++j) {
        // A playing source with names of its own replaces those of its rows, counting from its
        // first row: with firstRow 4, row 5 takes names[1]. The source is fixed for the dialog's
        // life, so this is settled here.
        const char *name = m_profile.names[j];
        if (source && source->names && j >= source->firstRow && j < source->firstRow + source->rows)
            name = source->names[j - source->firstRow];
        const QString shown = InputNames::shown(name);
        m_sourceLabels << DialogBody::caption(shown, QLatin1String(LabelStyle), this);
        // A long source name steps its font down to keep clear of the sliders.
        QFont font(QStringLiteral("Roboto"));
        font.setPixelSize(LabelPixelSize);
        // With sliders at x 90 and labels at x 12, 75 pixels remain for the text. The fitted size
        // is stored because applySourceRows writes it into every later style sheet.
        const int room = m_profile.slider.x() - m_profile.sourceLabel.x() - LabelClearance;
        m_sourcePixelSizes << PopupStyle::fittingPixelSize(font, shown, room, LabelPixelSize);
    }
}

InputVolDialog::~InputVolDialog() = default;

const SourceRows *InputVolDialog::playing() const
{
    if (m_musicSrc < 0 || m_musicSrc >= InputVolProfile::Sources)
        return nullptr;
    const SourceRows &s = m_profile.sources[size_t(m_musicSrc)];
    return s.rows > 0 ? &s : nullptr;
}

bool InputVolDialog::isRowActive(int row) const
{
    const SourceRows *s = playing();
    return s && row >= s->firstRow && row < s->firstRow + s->rows;
}

// Rows of the playing source count on from its firstInput: with firstRow 0 and firstInput 14, row
// 2 stands for input 16. Other rows stand for the input of their own number. An active row implies
// that playing() is not null.
int InputVolDialog::inputOfRow(int row) const
{
    const SourceRows *s = playing();
    return isRowActive(row) ? s->firstInput + row - s->firstRow : row;
}

CCMixInputVolSlider *InputVolDialog::slider(int channel, int row) const
{
    if (channel < 0 || channel >= m_profile.channels || row < 0 || row >= m_profile.rows)
        return nullptr;
    return m_sliders[channel * m_profile.rows + row];
}

void InputVolDialog::setVolMatrix()
{
    for (int i = 0; i < m_profile.channels; ++i)
        for (int j = 0; j < m_profile.rows; ++j)
            // The slider keeps device bytes above 60 on its scale.
            slider(i, j)->setDb(liveAppVar.out[i].mixerVolumes[inputOfRow(j)]);
    if (m_profile.logs)
        qCDebug(lcPanel).noquote() << QLatin1String(metaObject()->className()) + "::setVolMatrix"
                                   << " setVolMatrix 02 ";
}

// The search goes on after a match, since an inactive row may have the same number as an input the
// playing source maps to. An `edited` of -1 leaves no channel out.
void InputVolDialog::reloadInput(int input, int edited)
{
    for (int j = 0; j < m_profile.rows; ++j) {
        if (inputOfRow(j) != input)
            continue;
        for (int i = 0; i < m_profile.channels; ++i) {
            if (i != edited)
                slider(i, j)->setDb(liveAppVar.out[i].mixerVolumes[input]);
        }
    }
}

void InputVolDialog::applySourceRows()
{
    for (int j = 0; j < m_profile.rows; ++j) {
        const bool active = isRowActive(j);
        const QString style = rowStyle(active, m_sourcePixelSizes[j]);
        if (m_sourceLabels[j]->styleSheet() != style) {
            m_sourceLabels[j]->setStyleSheet(style);
            DialogBody::fit(m_sourceLabels[j]);
        }
        // One bit per mixer input, so input numbers have to stay below 32: input 3 tests 0x8. A
        // slider needs both a playing row and this bit in its channel's switches.
        const quint32 bit = 1u << inputOfRow(j);
        for (int i = 0; i < m_profile.channels; ++i) {
            const bool on = active && (liveAppVar.out[i].mixerSwitches & bit);
            CCMixInputVolSlider *s = slider(i, j);
            // Only on change: a repaint of the slider must not paint the dialog again.
            if (s->isSliderEnabled() != on)
                s->setSliderEnabled(on);
        }
    }
}

void InputVolDialog::onVoldBforUsb(int dB)
{
    // The signal carries no position, so the sender's place in the list gives it: with 14 rows,
    // index 31 is channel 2, row 3. A call that no slider's signal made finds nothing and ends
    // here.
    const int index = m_sliders.indexOf(qobject_cast<CCMixInputVolSlider *>(sender()));
    if (index < 0)
        return;
    emit inputVol(index / m_profile.rows, inputOfRow(index % m_profile.rows), dB);
}

void InputVolDialog::placeContent()
{
    const int top = titleBarHeight();
    const ContentScroller *s = contentScroller();
    const QPoint scrolled = s
            ? QPoint(s->horizontalScrollBar()->value(), s->verticalScrollBar()->value())
            : QPoint();
    // The header scrolls only sideways, the label column only up and down.
    const QSize area = m_headerGround->parentWidget()->size();
    const QPoint corner = m_profile.slider;
    // A ground shifted by the scroll value stands still in the view; shifted in one direction
    // only, it scrolls along in the other. The corner starts below the title bar instead of
    // masking it off, hence its band of 0.
    m_headerGround->place(QRect(0, scrolled.y(), area.width(), corner.y()), top);
    m_columnGround->place(QRect(scrolled.x(), 0, corner.x(), area.height()), top);
    m_cornerGround->place(QRect(scrolled.x(), scrolled.y() + top, corner.x(), corner.y() - top), 0);
    for (int i = 0; i < m_profile.channels; ++i)
        m_channelLabels[i]->move(m_profile.channelX + m_profile.pitch * i, top + 15);
    for (int j = 0; j < m_profile.rows; ++j)
        m_sourceLabels[j]->move(m_profile.sourceLabel + QPoint(0, 40 * j));
    for (int i = 0; i < m_profile.channels; ++i)
        for (int j = 0; j < m_profile.rows; ++j)
            slider(i, j)->move(m_profile.slider + QPoint(m_profile.pitch * i, 40 * j));
}

void InputVolDialog::showEvent(QShowEvent *event)
{
    CCPopupFrameless::showEvent(event);
    ContentScroller *s = contentScroller();
    // Connecting and reparenting happen once per scroller, however often the dialog is shown.
    // setParent hides a widget, so each label needs its own show() afterwards.
    if (s && s != m_followed) {
        m_followed = s;
        // The focus brings a slider's field into view clear of the labels.
        s->setViewInsets(
                QMargins(m_profile.slider.x(), m_profile.slider.y() - titleBarHeight(), 0, 0));
        for (QScrollBar *bar : {s->horizontalScrollBar(), s->verticalScrollBar()})
            connect(bar, &QScrollBar::valueChanged, this, &InputVolDialog::placeContent);
        // The labels keep their places: a ground's origin is where the
        // dialog's is while nothing is scrolled.
        for (QLabel *l : qAsConst(m_channelLabels)) {
            l->setParent(m_headerGround);
            l->show();
        }
        for (QLabel *l : qAsConst(m_sourceLabels)) {
            l->setParent(m_columnGround);
            l->show();
        }
        for (Ground *g : {m_headerGround, m_columnGround, m_cornerGround})
            g->show();
    }
    placeContent();
}

void InputVolDialog::paintEvent(QPaintEvent *event)
{
    DialogBody::paint(this, titleBarHeight());
    placeContent();
    applySourceRows();
    event->accept();
}
