/*
 * Turns a channel's band and filter records into sampled levels in dB while redoing as few rows as
 * it can. update asks changed which rows are stale, take stores each new key and lets evaluate
 * compute the values, and the product is then either corrected by quotients or multiplied again
 * from the summed rows. Rows, keys, flags and product persist between calls and must stay in step,
 * since the next quotient divides by what was stored.
 */
#include "channelresponse.h"

#include "eqresponse.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

constexpr int Samples = ChartCurve::SampleCount;
// Changed rows up to which the product is moved by their quotients; beyond,
// one pass over all rows costs less.
constexpr int IncrementalRows = 4;
// The product's range in which one logarithm of it is exact enough.
constexpr double TinyProduct = 1e-250;
constexpr double HugeProduct = 1e250;

// Two bypassed bands match whatever their other fields hold, so editing a bypassed band costs
// nothing. Its key may go stale meanwhile, but switching bypass off differs in the flag and forces
// an evaluation.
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

// The two extra rows are the high-pass and the low-pass: 10 bands give 12 rows of 481 values.
ChannelResponse::ChannelResponse(int bandCount)
    : m_bandCount(bandCount)
    , m_rows(std::size_t(bandCount + 2) * Samples, 0.0)
    , m_state(std::size_t(bandCount + 2))
    , m_bandKeys(std::size_t(bandCount))
    , m_product(Samples, 1.0)
    , m_levels(Samples, 0.0)
{
    m_changed.reserve(std::size_t(bandCount + 2));
}

// Without a band the filter must be non-null. Records are brought into range only here; the keys
// keep them as they were passed.
void ChannelResponse::evaluate(int r, const EqParams *band, const FilterParams *filter,
                               bool highpass, double *into)
{
    const auto &freqs = ChartCurve::sampleFrequencies();
    if (band) {
        const EqParams e = boundedBand(*band);
        eqBandPowers(e.kind, e.freq, e.gain, e.q, freqs.data(), Samples, into);
    } else {
        const FilterParams p = boundedFilter(*filter);
        for (int i = 0; i < Samples; ++i) {
            const double f = freqs[std::size_t(i)];
            into[i] = responsePower(highpass ? highpassResponse(f, p.freq, p.type, p.oct)
                                             : lowpassResponse(f, p.freq, p.type, p.oct));
        }
    }
    // A single zero or non-finite sample marks the whole row, which makes update multiply again
    // when that row next changes.
    bool divisible = true;
    for (int i = 0; i < Samples; ++i)
        divisible = divisible && std::isfinite(into[i]) && into[i] != 0.0;
    m_state[std::size_t(r)].finite = divisible;
    ++m_lastEvaluated;
}

bool ChannelResponse::changed(int r, const EqParams *bands, const FilterParams *filters,
                              bool withFilters) const
{
    const Row &s = m_state[std::size_t(r)];
    if (r < m_bandCount)
        return !s.valid || !sameBand(m_bandKeys[std::size_t(r)], bands[r]);
    // True only once after the filters are switched off, because take then clears the flag.
    if (!withFilters)
        return s.summed; // it leaves the sum
    // A filter that was left out is evaluated again on its return, even with an unchanged key.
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
    // The second condition matters with no bands and no filters: no row is changed, yet the first
    // call still has to fill the levels.
    m_changedLast = !changedRows.empty() || !m_levelsValid;
    if (!m_changedLast)
        return m_levels.data();

    // A zero cannot be divided out of the product again.
    bool resum = !m_levelsValid || int(changedRows.size()) > IncrementalRows;
    // This looks at the old values, the ones that would have to be divided out, so it must run
    // before take replaces the flags.
    for (int r : changedRows)
        resum = resum || (m_state[std::size_t(r)].summed && !m_state[std::size_t(r)].finite);
    double *product = m_product.data();
    for (int r : changedRows) {
        // The product is rebuilt below, so the new values can go straight into the row.
        if (resum) {
            take(r, bands, filters, withFilters, row(r));
            continue;
        }
        double fresh[Samples];
        double *stored = row(r);
        // Divide before take, which overwrites the flag telling whether the old row was in the
        // product. If a sample's row goes from 2 to 4 while the product is 6, it becomes 3 here
        // and 12 below.
        if (m_state[std::size_t(r)].summed)
            for (int i = 0; i < Samples; ++i)
                product[i] /= stored[i];
        take(r, bands, filters, withFilters, fresh);
        const Row &s = m_state[std::size_t(r)];
        if (!s.summed)
            continue;
        std::copy(fresh, fresh + Samples, stored);
        for (int i = 0; i < Samples; ++i)
            product[i] *= fresh[i];
    }
    if (resum) {
        std::fill(m_product.begin(), m_product.end(), 1.0);
        for (int r = 0; r < rows; ++r) {
            if (!m_state[std::size_t(r)].summed)
                continue;
            const double *values = row(r);
            for (int i = 0; i < Samples; ++i)
                product[i] *= values[i];
        }
    }
    double *levels = m_levels.data();
    for (int i = 0; i < Samples; ++i) {
        const double p = product[i];
        // The values are power ratios, hence the factor 10: a product of 100 is 20 dB. A NaN fails
        // both comparisons and goes to the sum below.
        if (p > TinyProduct && p < HugeProduct) {
            levels[i] = 10.0 * std::log10(p);
            continue;
        }
        // Near the ends of a double the product loses its digits (deep
        // notches together): this sample's level is the sum of the rows'.
        double sum = 0.0;
        // Separate logarithms survive where the product underflows: two rows of 1e-200 multiply to
        // 0, but add up to -4000 dB.
        for (int r = 0; r < rows; ++r)
            if (m_state[std::size_t(r)].summed)
                sum += 10.0 * std::log10(row(r)[i]);
        levels[i] = sum;
    }
    m_levelsValid = true;
    // Points into this object's own buffer, which a later update overwrites.
    return levels;
}
