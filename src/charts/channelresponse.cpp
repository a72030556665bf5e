#include "channelresponse.h"

#include "eqresponse.h"

#include <cstddef>

namespace {

bool sameBand(const EqParams &a, const EqParams &b)
{
    if (a.bypass != b.bypass)
        return false;
    return a.bypass || (a.kind == b.kind && a.freq == b.freq && a.q == b.q && a.gain == b.gain);
}

bool sameFilter(const FilterParams &a, const FilterParams &b)
{
    return a.type == b.type && a.freq == b.freq && a.oct == b.oct;
}

} // namespace

ChannelResponse::ChannelResponse(int bandCount)
    : m_bandCount(bandCount)
    , m_rows(std::size_t(bandCount + 2) * ChartCurve::SampleCount, 0.0)
    , m_bandKeys(std::size_t(bandCount))
    , m_bandValid(std::size_t(bandCount), false)
    , m_levels(ChartCurve::SampleCount, 0.0)
{
}

void ChannelResponse::evaluateBand(int b, const EqParams &band)
{
    m_bandKeys[std::size_t(b)] = band;
    m_bandValid[std::size_t(b)] = true;
    if (band.bypass)
        return; // a bypassed row is not summed
    const EqParams e = boundedBand(band);
    const auto &freqs = ChartCurve::sampleFrequencies();
    double *r = row(b);
    for (int i = 0; i < ChartCurve::SampleCount; ++i)
        r[i] = responseMagnitudeDb(
                eqBandResponse(freqs[std::size_t(i)], e.kind, e.freq, e.gain, e.q));
    ++m_lastEvaluated;
}

void ChannelResponse::evaluateFilter(int which, const FilterParams &filter, bool highpass)
{
    m_filterKeys[which] = filter;
    m_filterValid[which] = true;
    const FilterParams p = boundedFilter(filter);
    const auto &freqs = ChartCurve::sampleFrequencies();
    double *r = row(m_bandCount + which);
    for (int i = 0; i < ChartCurve::SampleCount; ++i) {
        const double f = freqs[std::size_t(i)];
        r[i] = responseMagnitudeDb(highpass ? highpassResponse(f, p.freq, p.type, p.oct)
                                            : lowpassResponse(f, p.freq, p.type, p.oct));
    }
    ++m_lastEvaluated;
}

const double *ChannelResponse::update(const EqParams *bands, const FilterParams &hp,
                                      const FilterParams &lp, bool withFilters)
{
    m_lastEvaluated = 0;
    for (int b = 0; b < m_bandCount; ++b)
        if (!m_bandValid[std::size_t(b)] || !sameBand(m_bandKeys[std::size_t(b)], bands[b]))
            evaluateBand(b, bands[b]);
    if (withFilters) {
        if (!m_filterValid[0] || !sameFilter(m_filterKeys[0], hp))
            evaluateFilter(0, hp, true);
        if (!m_filterValid[1] || !sameFilter(m_filterKeys[1], lp))
            evaluateFilter(1, lp, false);
    }

    double *levels = m_levels.data();
    for (int i = 0; i < ChartCurve::SampleCount; ++i)
        levels[i] = 0.0;
    for (int b = 0; b < m_bandCount; ++b) {
        if (bands[b].bypass)
            continue;
        const double *r = row(b);
        for (int i = 0; i < ChartCurve::SampleCount; ++i)
            levels[i] += r[i];
    }
    if (withFilters) {
        for (int which = 0; which < 2; ++which) {
            const double *r = row(m_bandCount + which);
            for (int i = 0; i < ChartCurve::SampleCount; ++i)
                levels[i] += r[i];
        }
    }
    return levels;
}
