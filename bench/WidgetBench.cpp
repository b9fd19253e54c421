#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchSupport.h"
#include "engine/app/MouseEvent.h"
#include "engine/gui/Rect.h"
#include "engine/gui/ScreenBase.h"
#include "engine/gui/Widget.h"
#include "engine/gui/WidgetManager.h"
#include "engine/render/Geometry.h"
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

struct Fixture {
    Fixture() {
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

// A mouse move through the screen: hit test, leave/enter and the widget's handler.
void BM_MouseMoveDispatch(benchmark::State& state) {
    Fixture f;
    const std::vector<Point> points = probes();
    MouseEvent event;
    event.type = MouseEvent::Moved;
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
BENCHMARK(BM_MouseMoveDispatch);

}  // namespace
