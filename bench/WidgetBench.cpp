#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/app/MouseEvent.h"
#include "engine/core/Rect.h"
#include "engine/gui/ScreenBase.h"
#include "engine/gui/Widget.h"
#include "engine/gui/WidgetManager.h"
#include "engine/core/Geometry.h"
#include "tests/support/TestApp.h"

namespace {

constexpr int kWidgets = 200;

class EmptyScreen final : public ScreenBase {
public:
    EmptyScreen() : ScreenBase("bench") {}

protected:
    void loadResources() override {}
    void createWidgets() override {}
};

class HoverWidget final : public Widget {
public:
    void mouseMoved(MouseEvent& event) override { moves += event.x & 1; }
    void mouseEnter() override { ++enters; }
    void mouseLeave() override { ++leaves; }
    int moves = 0, enters = 0, leaves = 0;
};

// A 20 x 10 grid of 40 x 40 widgets with gaps, over a 1024 x 768 screen.
Rect gridRect(int i) { return Rect(8 + (i % 20) * 50, 8 + (i / 20) * 70, 40, 40); }

// Probe points spread over the screen: some hit widgets, some fall in gaps.
std::vector<Point> probes() {
    std::vector<Point> points;
    for (int i = 0; i < 64; ++i) points.emplace_back((i * 373) % 1024, (i * 211) % 768);
    return points;
}

struct Screen {
    Screen() {
        app.mouse = Point(1020, 760);
        screen = new EmptyScreen();
        app.launchState(screen);
        for (int i = 0; i < kWidgets; ++i) {
            auto* w = new HoverWidget();
            w->setRect(gridRect(i));
            screen->addWidget(w);
        }
    }
    TestApp app;
    EmptyScreen* screen = nullptr;
};

// The screen of 200 widgets, built and torn down with the engine's diagnostic
// lines silenced.
class Fixture final {
public:
    Fixture() {
        cvbench::QuietStdout quiet;
        built = std::make_unique<Screen>();
        screen = built->screen;
    }
    ~Fixture() {
        cvbench::QuietStdout quiet;
        built.reset();
    }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

private:
    std::unique_ptr<Screen> built;

public:
    EmptyScreen* screen = nullptr;
};

void BM_WidgetAt(benchmark::State& state) {
    Fixture f;
    const WidgetManager& wm = *f.screen->getWidgetManager();
    const std::vector<Point> points = probes();
    const uint64_t before = cvbench::allocationCount();
    size_t i = 0;
    for (auto _ : state) {
        const Point& p = points[i++ & 63];
        benchmark::DoNotOptimize(wm.widgetAt(p.x, p.y));
    }
    cvbench::reportAllocations(state, before);
}
BENCHMARK(BM_WidgetAt);

// Baseline: the same probes against a plain array of the same rectangles.
void BM_WidgetAt_LinearScanBaseline(benchmark::State& state) {
    std::vector<Rect> rects;
    for (int i = kWidgets - 1; i >= 0; --i) rects.push_back(gridRect(i));
    const std::vector<Point> points = probes();
    size_t i = 0;
    for (auto _ : state) {
        const Point& p = points[i++ & 63];
        const Rect* hit = nullptr;
        for (const Rect& r : rects) {
            if (p.x >= r.x && p.y >= r.y && p.x < r.x + r.w && p.y < r.y + r.h) {
                hit = &r;
                break;
            }
        }
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_WidgetAt_LinearScanBaseline);

// Mouse moves that land on a different widget (or a gap) each time: hit test,
// leave and enter. The manager logs every change of hovered widget on stdout,
// so stdout is silenced here and the cost of that line is part of the figure.
void BM_MouseMoveDispatch_AcrossWidgets(benchmark::State& state) {
    Fixture f;
    const std::vector<Point> points = probes();
    MouseEvent event;
    event.type = MouseEvent::Moved;
    cvbench::QuietStdout quiet;
    const uint64_t before = cvbench::allocationCount();
    size_t i = 0;
    for (auto _ : state) {
        const Point& p = points[i++ & 63];
        event.x = p.x;
        event.y = p.y;
        f.screen->handleEvent(event);
    }
    cvbench::reportAllocations(state, before);
}
BENCHMARK(BM_MouseMoveDispatch_AcrossWidgets);

// The common case: the pointer wanders inside one widget, which hears each move.
void BM_MouseMoveDispatch_WithinWidget(benchmark::State& state) {
    Fixture f;
    const Rect r = gridRect(kWidgets / 2);
    MouseEvent event;
    event.type = MouseEvent::Moved;
    cvbench::QuietStdout quiet;
    event.x = r.x;
    event.y = r.y;
    f.screen->handleEvent(event);
    const uint64_t before = cvbench::allocationCount();
    int i = 0;
    for (auto _ : state) {
        event.x = r.x + (i & 31);
        event.y = r.y + ((i >> 5) & 31);
        ++i;
        f.screen->handleEvent(event);
    }
    cvbench::reportAllocations(state, before);
}
BENCHMARK(BM_MouseMoveDispatch_WithinWidget);

}  // namespace
