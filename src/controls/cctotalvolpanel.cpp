/*
 * Builds the master-volume column and keeps three copies of one level in step: the text field, the
 * slider and m_held, from which a step starts. A typed entry or a step goes through take(), which
 * updates all three and reports once; a drag arrives in onScaleAdjusted() and is reported there.
 * Moving the slider from code comes back through that same slot, so m_quiet is set around the move
 * to hold back a second report. The children are sized and placed in paintEvent(), not by a
 * layout.
 */
#include "cctotalvolpanel.h"

#include "cctotalvolslider.h"
#include "fieldguard.h"
#include "logging.h"
#include "popupstyle.h"
#include "stepping.h"

#include <cmath>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QtMath>

namespace {
constexpr int MinLevel = -60;
constexpr int TitleHeight = 28;
constexpr int TitlePixelSize = 12;

QString titleSheet(int pixelSize)
{
    return QStringLiteral("background-color:#222222;color:#cccccc;font:%1px Roboto;")
            .arg(pixelSize);
}
const QString Off = QStringLiteral("OFF");
const NumericField::Format LevelFormat{MinLevel, 0, 1, NumericField::decibels(), "CCTotalVolPanel"};

int boundedLevel(double value)
{
    return int(qBound(double(MinLevel), value, 0.0));
}
} // namespace

CCTotalVolPanel::CCTotalVolPanel(QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
    , m_field(new QLineEdit(this))
    , m_slider(new CCTotalVolSlider(this))
    , m_mute(new QPushButton(this))
{
    m_title->setText(tr("总音量"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFixedHeight(TitleHeight);
    m_title->setStyleSheet(titleSheet(TitlePixelSize));

    // Agrees with m_held starting at 0 and the ruler starting at scale 1, so field, slider and
    // held level match before any signal is sent.
    m_field->setText(QStringLiteral("0dB"));
    m_field->setAlignment(Qt::AlignCenter);
    m_field->setStyleSheet(QStringLiteral("background-color:#1f1f1f;color:#ffffff;border:0px "
                                          "solid rgba(31,31,31,0);font: 12px Roboto;"));

    m_mute->setCheckable(true);
    m_mute->setStyleSheet(QStringLiteral(
            "QPushButton{background-color:#333333;border-radius:5px;height:20;"
            "image:url(:/images/close_volume_white.png);}"
            "QPushButton::checked{background-color:#FF5A00;border-radius:5px;height:20;"
            "image:url(:/images/close_volume_black.png);};"));

    // clicked follows a user's click and not setChecked(), so setMuteButtonChecked() can change
    // the button without reporting it back.
    connect(m_mute, &QPushButton::clicked, this, &CCTotalVolPanel::onMuteBtnClicked);
    connect(m_slider, &CCTotalVolSlider::scaleAdjusted, this, &CCTotalVolPanel::onScaleAdjusted);
    connect(m_field, &QLineEdit::editingFinished, this, &CCTotalVolPanel::onLeDBEdit);
    connect(this, &CCTotalVolPanel::dBChange, m_slider, &CCTotalVolSlider::ondBchange);

    m_field->installEventFilter(this);
    NumericField::setUp(m_field, LevelFormat);
    m_slider->installEventFilter(this);
    m_mute->installEventFilter(this);
}

CCTotalVolPanel::~CCTotalVolPanel()
{
    // Tearing down a focused field finishes its editing; that must not reach a
    // half-destroyed control (nor report a level while the window closes).
    disconnect(m_field, nullptr, this, nullptr);
    m_field->removeEventFilter(this);
}

void CCTotalVolPanel::showLevel(int level)
{
    // -59 shows as "-59dB"; -60 and anything lower show as OFF.
    NumericField::show(m_field,
                       level > MinLevel ? QString::number(level) + QStringLiteral("dB") : Off);
}

void CCTotalVolPanel::moveSliderQuietly(int level)
{
    // The connections through slider and ruler are direct, so onScaleAdjusted() has run by the
    // time the emit returns. Queued ones would deliver after the flag is cleared, and the level
    // would be reported.
    m_quiet = true;
    emit dBChange(level);
    m_quiet = false;
}

void CCTotalVolPanel::onScaleAdjusted(double scale)
{
    // Nearest whole dB, halves away from 0 dB.  The small allowance keeps a
    // handle exactly half a dB down from rounding the wrong way: 1 - y/travel
    // does not come back to the exact half.
    const int level = -int(std::floor((1.0 - scale) * 60.0 + 0.5 + 1e-9));
    // A scale of 0.75 gives floor(15 + 0.5) = 15, so -15 dB.
    showLevel(level);
    m_held = level;
    if (!m_quiet)
        emit dBChangeForUsbTVol(level);
}

void CCTotalVolPanel::take(int level)
{
    showLevel(level);
    moveSliderQuietly(level);
    m_held = level;
    emit dBChangeForUsbTVol(level);
}

// An entry of the level held sends nothing.
void CCTotalVolPanel::onLeDBEdit()
{
    // With no value to take, the field goes back to the held level cut to whole dB: a held -12.5
    // shows as -12dB.
    if (const std::optional<double> typed = NumericField::entry(m_field, m_held))
        take(int(*typed));
    else
        showLevel(int(std::trunc(m_held)));
}

// A step goes to the next whole dB from what the amplifier holds (-12.5 dB
// steps to -12 or -13), or from a value typed and not yet finished.
void CCTotalVolPanel::step(bool up)
{
    const double from = NumericField::stepStart(m_field, m_held).value_or(m_held);
    // From -12.5, up is floor -13 + 1 = -12 and down is ceil -12 - 1 = -13. A whole -12 gives -11
    // and -13, a full step either way.
    const double next = up ? std::floor(from) + 1 : std::ceil(from) - 1;
    take(boundedLevel(next));
}

void CCTotalVolPanel::setTotalVolDb(int dB)
{
    showLevel(dB);
    moveSliderQuietly(dB);
    m_held = dB;
}

void CCTotalVolPanel::setHeldLevel(double dB)
{
    // Neither field nor slider moves here. setTotalVolDb() overwrites m_held with whole dB, so a
    // finer level has to be set after it.
    m_held = qBound(double(MinLevel), dB, 0.0);
}

void CCTotalVolPanel::setMuteButtonChecked(bool checked)
{
    m_mute->setChecked(checked);
}

void CCTotalVolPanel::onMuteBtnClicked(bool flg)
{
    emit TotalMuteForUsbTVol(flg);
}

bool CCTotalVolPanel::eventFilter(QObject *watched, QEvent *event)
{
    const auto stepLevel = [this](int d) { step(d > 0); };
    if (watched == m_field && Stepping::field(m_field, event, stepLevel))
        return true;
    // The slider and the field step the one level.
    const auto stepBySlider = [this](int d) {
        qCDebug(lcControl) << "slider wheel";
        step(d > 0);
    };
    if (watched == m_slider && Stepping::fader(m_slider, event, m_field, stepBySlider))
        return true;
    // The button never gets a mouse move, so a press dragged off it stays down until the release.
    if (watched == m_mute && event->type() == QEvent::MouseMove)
        return true;
    return QWidget::eventFilter(watched, event);
}

void CCTotalVolPanel::enterEvent(QEvent *event)
{
    setCursor(Qt::ArrowCursor);
    event->accept();
}

void CCTotalVolPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_title->setText(tr("总音量"));
    else
        QWidget::changeEvent(event);
}

void CCTotalVolPanel::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setPen(QColor(0x22, 0x22, 0x22));
    painter.setBrush(QColor(0x22, 0x22, 0x22));
    painter.drawRect(rect());

    const int childWidth = qMax(0, w - 5);
    for (QWidget *child : {static_cast<QWidget *>(m_title), static_cast<QWidget *>(m_field),
                           static_cast<QWidget *>(m_slider), static_cast<QWidget *>(m_mute)})
        child->setFixedWidth(childWidth);
    // A title wider than the column steps its font down, clear of its sides.
    QFont font = m_title->font();
    font.setPixelSize(TitlePixelSize);
    const QString sheet = titleSheet(PopupStyle::fittingPixelSize(
            font, m_title->text(), childWidth - 2 * PopupStyle::TextMargin, TitlePixelSize));
    // Setting a style sheet schedules another paint, so doing it unconditionally here would
    // repaint without end.
    if (m_title->styleSheet() != sheet)
        m_title->setStyleSheet(sheet);

    const int th = m_title->height();
    const int fh = m_field->sizeHint().height();
    // A tenth of the height left under title and field, kept between 0 and 30 px. With h 330, th
    // 28 and fh 22 that is 28; the slider then gets 242 and ends at 292, where the button starts,
    // 10 px clear of the bottom edge.
    const int mh = qMax(0, int(qMin(30.0, (h - th - fh) / 10.0)));
    m_mute->setFixedHeight(mh);
    m_title->move(0, 0);
    m_field->setFixedHeight(fh);
    m_field->move(0, th);
    m_slider->setFixedHeight(qMax(0, h - th - fh - mh - 10));
    m_slider->move(0, th + fh);
    m_mute->move(0, h - mh - 10);
}
