/*
 * Shows the source names beside the strips and colours the rows that belong to the playing music
 * source. The constructor makes one label for each box of the profile; a source change turns into
 * a bit mask through the profile and reaches the labels by lightRows(). m_lit holds the mask
 * between calls. Labels are sized and placed during painting, so new texts after a language change
 * need only a repaint.
 */
#include "sourcelabelcolumn.h"

#include "inputnames.h"
#include "logging.h"
#include "outputsectiontypes.h"

#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// Set once: whether a row is lit shows in its palette (SourceLight).
const char *const RowSheet = "QLabel{font:10px Roboto;width:50px;}";

} // namespace

SourceLabelColumn::SourceLabelColumn(const OutputSectionProfile &profile, QWidget *parent)
    : QWidget(parent)
    , m_profile(profile)
    , m_header(new QLabel(tr("IN"), this))
{
    m_header->setStyleSheet(QStringLiteral("QLabel{color:#ffffff;font:12px Roboto;}"));
    for (int r = 0; r < profile.boxCount; ++r) {
        auto *row = new QLabel(this);
        row->setMinimumWidth(50);
        row->setStyleSheet(QLatin1String(RowSheet));
        m_rows.append(row);
    }
    setRowTexts();
    m_lit = ~profile.lit[0]; // every row takes its colour
    lightRows(profile.lit[0]);
}

SourceLabelColumn::~SourceLabelColumn() = default;

void SourceLabelColumn::setRowTexts()
{
    // The row names are the strips' source names, translated once for both.
    for (int r = 0; r < m_rows.size(); ++r)
        m_rows[r]->setText(InputNames::shown(m_profile.boxes[r]));
}

void SourceLabelColumn::onMusicSrcChange(int index)
{
    qCDebug(lcPanel) << logTag(m_profile.labelClass, "onMusicSrcChange").constData() << index;
    lightRows(m_profile.litBy(index));
}

void SourceLabelColumn::lightRows(quint32 lit)
{
    // m_lit goes in by address as the state to compare with, which is why the constructor first
    // fills it with the complement of the wanted mask.
    SourceLight::light(m_rows, lit, &m_lit);
}

void SourceLabelColumn::changeEvent(QEvent *event)
{
    qCDebug(lcPanel) << logTag(m_profile.labelClass, "changeEvent").constData();
    if (event->type() == QEvent::LanguageChange) {
        m_header->setText(tr("IN"));
        setRowTexts();
    } else
        QWidget::changeEvent(event);
    update();
}

void SourceLabelColumn::paintEvent(QPaintEvent *event)
{
    qCDebug(lcPanel) << logTag(m_profile.labelClass, "paintEvent").constData();
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor back(0x33, 0x33, 0x33);
    painter.setPen(QPen(back, 3.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(back);
    painter.drawRoundedRect(QRectF(0, 0, w, h), 12, 12, Qt::AbsoluteSize);

    // The heading band: rounded on top, square below.
    const int b = qMin(h / 8, 25);
    QPainterPath band;
    // The two shapes overlap, and winding fill paints the overlap too; the default odd-even rule
    // would leave a gap there. At h = 400, b is 25: the rounded part covers 0 to 12, the square
    // part 6 to 24.
    band.setFillRule(Qt::WindingFill);
    band.addRoundedRect(QRectF(0, 0, w, b / 2), 10, 10, Qt::AbsoluteSize);
    band.addRect(QRectF(0, b / 4, w, 3 * (b / 4)));
    painter.fillPath(band, QColor(0x1A, 0x18, 0x18));

    m_header->adjustSize();
    m_header->move((w - m_header->width()) / 2, (b - m_header->height()) / 2);
    if (m_rows.isEmpty()) {
        event->accept();
        return;
    }
    for (QLabel *row : qAsConst(m_rows))
        row->adjustSize();
    m_rows[0]->move(5, 33);
    // Spread evenly down to 5 pixels above the bottom; multiplied first, so
    // that the last row lands exactly.
    const int last = m_rows.size() - 1;
    // 33 pixels above and 5 below are taken off. With h = 400 and eight rows 12 high, free is 350:
    // row 1 lands at 83 and row 7 at 383, ending at 395.
    const int free = h - 38 - m_rows[0]->height();
    // With a single row the loop does not run, so last = 0 is never a divisor.
    for (int i = 1; i <= last; ++i)
        m_rows[i]->move(5, 33 + int(double(i) * free / last));
    event->accept();
}
