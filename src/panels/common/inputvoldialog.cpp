#include "inputvoldialog.h"

#include "appvar.h"
#include "ccmixinputvolslider.h"
#include "dialogbody.h"
#include "inputnames.h"
#include "logging.h"
#include "popupstyle.h"

#include <QDebug>
#include <QLabel>
#include <QPaintEvent>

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
    for (int i = 0; i < m_profile.channels; ++i)
        m_channelLabels << DialogBody::caption(DialogBody::channelName(i),
                                               QLatin1String(LabelStyle), this);
    const SourceRows *source = playing();
    for (int j = 0; j < m_profile.rows; ++j) {
        const char *name = m_profile.names[j];
        if (source && source->names && j >= source->firstRow && j < source->firstRow + source->rows)
            name = source->names[j - source->firstRow];
        const QString shown = InputNames::shown(name);
        m_sourceLabels << DialogBody::caption(shown, QLatin1String(LabelStyle), this);
        // A long source name steps its font down to keep clear of the sliders.
        QFont font(QStringLiteral("Roboto"));
        font.setPixelSize(LabelPixelSize);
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
    const int index = m_sliders.indexOf(qobject_cast<CCMixInputVolSlider *>(sender()));
    if (index < 0)
        return;
    emit inputVol(index / m_profile.rows, inputOfRow(index % m_profile.rows), dB);
}

void InputVolDialog::paintEvent(QPaintEvent *event)
{
    const int top = titleBarHeight();
    DialogBody::paint(this, top);
    for (int i = 0; i < m_profile.channels; ++i)
        m_channelLabels[i]->move(m_profile.channelX + m_profile.pitch * i, top + 15);
    for (int j = 0; j < m_profile.rows; ++j)
        m_sourceLabels[j]->move(m_profile.sourceLabel + QPoint(0, 40 * j));
    for (int i = 0; i < m_profile.channels; ++i)
        for (int j = 0; j < m_profile.rows; ++j)
            slider(i, j)->move(m_profile.slider + QPoint(m_profile.pitch * i, 40 * j));
    applySourceRows();
    event->accept();
}
