#pragma once

#include "chartcurve.h"
#include "eqtypes.h"

#include <vector>

// The sampled level of one channel's response, kept per band and per filter:
// the level of a product is the sum of the levels of its factors, so an edit
// of one band re-evaluates that band's row alone and a resize none at all.
class ChannelResponse
{
public:
    explicit ChannelResponse(int bandCount);

    // Re-evaluates the rows whose record differs from the one they were
    // computed from and returns the 481 summed levels in dB.
    const double *update(const EqParams *bands, const FilterParams &hp, const FilterParams &lp,
                         bool withFilters);
    // Rows evaluated by the last update (bands and filters).
    int lastEvaluated() const { return m_lastEvaluated; }

private:
    double *row(int r) { return m_rows.data() + r * ChartCurve::SampleCount; }
    void evaluateBand(int b, const EqParams &band);
    void evaluateFilter(int r, const FilterParams &filter, bool highpass);

    int m_bandCount;
    std::vector<double> m_rows; // bands, then high-pass, then low-pass
    std::vector<EqParams> m_bandKeys;
    std::vector<bool> m_bandValid;
    FilterParams m_filterKeys[2];
    bool m_filterValid[2] = {false, false};
    std::vector<double> m_levels;
    int m_lastEvaluated = 0;
};
