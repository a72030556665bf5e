#pragma once

#include "chartcurve.h"
#include "eqtypes.h"

#include <vector>

// The sampled level of one channel's response, kept per band and per filter
// as power ratios (|H|^2): the response is their product, so an edit of one
// band re-evaluates that band's row alone and a resize none at all, and a
// level in dB is one logarithm per sample, not one per band.
class ChannelResponse
{
public:
    explicit ChannelResponse(int bandCount);

    // Re-evaluates the rows whose record differs from the one they were
    // computed from and returns the 481 levels of the product in dB.  A few
    // changed rows move the product by their quotient; more, or a row with a
    // zero (a notch on a sample), multiply every row again.
    const double *update(const EqParams *bands, const FilterParams &hp, const FilterParams &lp,
                         bool withFilters);
    // Rows evaluated by the last update (bands and filters), and whether it
    // changed the levels at all.
    int lastEvaluated() const { return m_lastEvaluated; }
    bool changedLast() const { return m_changedLast; }

private:
    struct Row
    {
        bool valid = false; // computed for the key below
        bool summed = false; // part of the product (not bypassed, not a left-out filter)
        bool finite = true; // every value finite and not zero: it can be divided out
    };

    double *row(int r) { return m_rows.data() + r * ChartCurve::SampleCount; }
    void evaluate(int r, const EqParams *band, const FilterParams *filter, bool highpass,
                  double *into);
    bool changed(int r, const EqParams *bands, const FilterParams *filters, bool withFilters) const;
    void take(int r, const EqParams *bands, const FilterParams *filters, bool withFilters,
              double *into);

    int m_bandCount;
    std::vector<double> m_rows; // bands, then high-pass, then low-pass
    std::vector<Row> m_state;
    std::vector<EqParams> m_bandKeys;
    FilterParams m_filterKeys[2];
    std::vector<double> m_product;
    std::vector<double> m_levels;
    std::vector<int> m_changed; // rows changed in this update
    bool m_levelsValid = false;
    int m_lastEvaluated = 0;
    bool m_changedLast = false;
};
