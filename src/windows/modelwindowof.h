#pragma once

#include "commonuihandler.h"
#include "modelwindow.h"

#include <type_traits>
#include <utility>

// Calls a member taking N values, typically an N-argument signal, with the
// first N entries of a vector (missing ones 0).
namespace WindowArity {
template<typename Obj, typename... A, typename Values, size_t... I>
void call(Obj *obj, void (Obj::*fn)(A...), const Values &values, std::index_sequence<I...>)
{
    (obj->*fn)(A(values.value(int(I)))...);
}

template<typename Obj, typename... A, typename Values>
void call(Obj *obj, void (Obj::*fn)(A...), const Values &values)
{
    call(obj, fn, values, std::index_sequence_for<A...>());
}

template<typename Obj, typename... A> constexpr int count(void (Obj::*)(A...))
{
    return int(sizeof...(A));
}
} // namespace WindowArity

// The per-model part of a window that moc cannot share: a named window
// derives from ModelWindowOf<itself, its output section, its chart, N> and
// declares the four N-argument signals chnVolFromEnv (N doubles),
// chnDelayFromEnv and chnSrcSwFromEnv (N ints) and chnLinkFromEnv (int, then
// N ints); this template builds the section and the chart and implements the
// core's arity hooks with them.
template<class Window, class Panel, class Chart, int N> class ModelWindowOf : public ModelWindow
{
protected:
    ModelWindowOf(const WindowProfile &profile, QWidget *parent)
        : ModelWindow(profile, parent)
    {
    }

    Window *self() { return static_cast<Window *>(this); }
    Panel *panel() const { return static_cast<Panel *>(m_chnPanel); }
    Chart *chart() const { return static_cast<Chart *>(m_splinePanel); }

    AllChannelPanel *createPanel() override
    {
        // A section that takes more than its parent (G9's variant) is built
        // by the named window's newPanel().
        if constexpr (std::is_constructible_v<Panel, QWidget *>)
            return new Panel(this);
        else
            return self()->newPanel();
    }
    ResponseChartPanel *createChart() override { return new Chart(this); }

    void connectArity() override
    {
        static_assert(WindowArity::count(&Window::chnVolFromEnv) == N, "one level per channel");
        static_assert(WindowArity::count(&Window::chnDelayFromEnv) == N, "one delay per channel");
        static_assert(WindowArity::count(&Window::chnSrcSwFromEnv) == N, "one mask per channel");
        static_assert(WindowArity::count(&Window::chnLinkFromEnv) == N + 1, "a channel, N masks");
        connect(self(), &Window::chnVolFromEnv, panel(), &Panel::onChnVol);
        connect(self(), &Window::chnDelayFromEnv, panel(), &Panel::onChnDelay);
        connect(self(), &Window::chnSrcSwFromEnv, panel(), &Panel::onChnSrcSwFromEnv);
        connect(self(), &Window::chnLinkFromEnv, chart(), &Chart::linkGroupChange);
        connect(self(), &Window::chnLinkFromEnv, panel(), &Panel::onLinkFromEnvSlots);
        connect(panel(), &Panel::linkGroupChangeByUI, chart(), &Chart::linkGroupChange);
    }

    void reloadControls() override { CommonUIHandler<Window, N>::onSceneDataReload(self()); }

    void emitChnVolFromEnv(const QVector<double> &dB) override
    {
        WindowArity::call(self(), &Window::chnVolFromEnv, dB);
    }
    void emitChnDelayFromEnv(const QVector<int> &samples) override
    {
        WindowArity::call(self(), &Window::chnDelayFromEnv, samples);
    }
    void emitChnSrcSwFromEnv(const QVector<int> &masks) override
    {
        WindowArity::call(self(), &Window::chnSrcSwFromEnv, masks);
    }
    void emitChnLinkFromEnv(int chn, const LinkMasks &masks) override
    {
        LinkMaskArgs::call(self(), &Window::chnLinkFromEnv, chn, masks);
    }
};
