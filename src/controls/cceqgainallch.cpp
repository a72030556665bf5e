/*
 * Configures the shared band table for an output channel and lays its rows out side by side. A
 * constant profile hands the table its row factory, centre frequencies, band count and flag. The
 * two sync slots send all bands when the number they receive is this table's own channel. Sizes
 * are set during painting, so a resize reaches the rows with the next repaint.
 */
#include "cceqgainallch.h"

#include "appvar.h"
#include "cceqgainsinglech.h"
#include "logging.h"

#include <cmath>
#include <QDebug>
#include <QPaintEvent>
#include <QPainter>

namespace {

EqBandRow *createOutputRow(QWidget *parent)
{
    return new CCEQGainSingleCh(parent);
}

const EqBandTableProfile OutputTable = {
        "CCEQGainAllCh",
        createOutputRow,
        IsoThirdOctaveCentres,
        AppVarLimits::OutputBands,
        AppVarFlags::OutputEqThrough,
        /*logBandArrays=*/true,
};

} // namespace

CCEQGainAllCh::CCEQGainAllCh(int chn, QWidget *parent)
    : EqBandTable(OutputTable, chn, AppVarLimits::OutputBands, parent)
{
}

CCEQGainAllCh::~CCEQGainAllCh() = default;

CCEQGainSingleCh *CCEQGainAllCh::band(int index) const
{
    // The profile's factory creates this row type, which the unchecked cast relies on.
    return static_cast<CCEQGainSingleCh *>(row(index));
}

void CCEQGainAllCh::onBridgeSync(int chn)
{
    qCDebug(lcControl) << "CCEQGainAllCh::onBridgeSync" << chn;
    if (chn == channel())
        sendEqAllParam();
}

void CCEQGainAllCh::onLinkSync(int chn)
{
    qCDebug(lcControl) << "CCEQGainAllCh::onLinkSync" << chn;
    if (chn == channel())
        sendEqAllParam();
}

void CCEQGainAllCh::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.setPen(QColor(0x33, 0x33, 0x33));
    p.setBrush(QColor(0x33, 0x33, 0x33));
    p.drawRect(rect());
    // Rounded column widths that add up to the full width exactly; every
    // band's fields take the font the narrowest column fits.
    const double column = width() / double(m_list.size());
    const int narrowest = int(std::floor(column));
    int x = 0;
    for (int i = 0; i < m_list.size(); ++i) {
        // Each right edge is rounded from the exact product, so errors do not add up: 31 rows in
        // 1000 px give widths 32, 33, 32 and so on.
        const int w = int(std::floor((i + 1) * column - x + 0.5));
        m_list.at(i)->setFitWidth(narrowest);
        m_list.at(i)->setGeometry(x, 0, w, height());
        x += w;
    }
    event->accept();
}
