#include "channelresponse.h"

#include "eqresponse.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

constexpr int Samples = ChartCurve::SampleCount;
// Changed rows up to which the sum is moved by their differences; beyond, one
// pass over all rows costs less.
constexpr int IncrementalRows = 4;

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
    , m_rows(std::size_t(bandCount + 2) * Samples, 0.0)
    , m_state(std::size_t(bandCount + 2))
    , m_bandKeys(std::size_t(bandCount))
    , m_levels(Samples, 0.0)
{
    m_changed.reserve(std::size_t(bandCount + 2));
}

void ChannelResponse::evaluate(int r, const EqParams *band, const FilterParams *filter,
                               bool highpass, double *into)
{
    const auto &freqs = ChartCurve::sampleFrequencies();
    bool finite = true;
    if (band) {
        const EqParams e = boundedBand(*band);
        for (int i = 0; i < Samples; ++i) {
            into[i] = responseMagnitudeDb(
                    eqBandResponse(freqs[std::size_t(i)], e.kind, e.freq, e.gain, e.q));
            finite = finite && std::isfinite(into[i]);
        }
    } else {
        const FilterParams p = boundedFilter(*filter);
        for (int i = 0; i < Samples; ++i) {
            const double f = freqs[std::size_t(i)];
            into[i] = responseMagnitudeDb(highpass ? highpassResponse(f, p.freq, p.type, p.oct)
                                                   : lowpassResponse(f, p.freq, p.type, p.oct));
            finite = finite && std::isfinite(into[i]);
        }
    }
    m_state[std::size_t(r)].finite = finite;
    ++m_lastEvaluated;
}

bool ChannelResponse::changed(int r, const EqParams *bands, const FilterParams *filters,
                              bool withFilters) const
{
    const Row &s = m_state[std::size_t(r)];
    if (r < m_bandCount)
        return !s.valid || !sameBand(m_bandKeys[std::size_t(r)], bands[r]);
    if (!withFilters)
        return s.summed; // it leaves the sum
    return !s.valid || !s.summed
            || !sameFilter(m_filterKeys[r - m_bandCount], filters[r - m_bandCount]);
}

// Takes the record of row r as its key and evaluates it into `into` when it
// is summed.
void ChannelResponse::take(int r, const EqParams *bands, const FilterParams *filters,
                           bool withFilters, double *into)
{
    Row &s = m_state[std::size_t(r)];
    if (r < m_bandCount) {
        m_bandKeys[std::size_t(r)] = bands[r];
        s.valid = true;
        s.summed = !bands[r].bypass;
        if (s.summed)
            evaluate(r, &bands[r], nullptr, false, into);
        return;
    }
    const int which = r - m_bandCount;
    s.summed = withFilters;
    if (!withFilters)
        return;
    m_filterKeys[which] = filters[which];
    s.valid = true;
    evaluate(r, nullptr, &filters[which], which == 0, into);
}

const double *ChannelResponse::update(const EqParams *bands, const FilterParams &hp,
                                      const FilterParams &lp, bool withFilters)
{
    m_lastEvaluated = 0;
    const FilterParams filters[2] = {hp, lp};
    const int rows = m_bandCount + 2;
    std::vector<int> &changedRows = m_changed;
    changedRows.clear();
    for (int r = 0; r < rows; ++r)
        if (changed(r, bands, filters, withFilters))
            changedRows.push_back(r);
    if (changedRows.empty() && m_levelsValid)
        return m_levels.data();

    // An infinite level cannot be taken out of the sum again.
    bool resum = !m_levelsValid || int(changedRows.size()) > IncrementalRows;
    for (int r : changedRows)
        resum = resum || (m_state[std::size_t(r)].summed && !m_state[std::size_t(r)].finite);
    double *levels = m_levels.data();
    for (int r : changedRows) {
        if (resum) {
            take(r, bands, filters, withFilters, row(r));
            continue;
        }
        double fresh[Samples];
        double *stored = row(r);
        if (m_state[std::size_t(r)].summed)
            for (int i = 0; i < Samples; ++i)
                levels[i] -= stored[i];
        take(r, bands, filters, withFilters, fresh);
        const Row &s = m_state[std::size_t(r)];
        if (!s.summed)
            continue;
        std::copy(fresh, fresh + Samples, stored);
        if (!s.finite) {
            resum = true;
            continue;
        }
        for (int i = 0; i < Samples; ++i)
            levels[i] += fresh[i];
    }
    if (resum) {
        std::fill(m_levels.begin(), m_levels.end(), 0.0);
        for (int r = 0; r < rows; ++r) {
            if (!m_state[std::size_t(r)].summed)
                continue;
            const double *values = row(r);
            for (int i = 0; i < Samples; ++i)
                levels[i] += values[i];
        }
    }
    m_levelsValid = true;
    return levels;
}
