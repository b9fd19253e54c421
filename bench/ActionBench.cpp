#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchSupport.h"
#include "engine/anim/Action.h"
#include "tests/support/TestApp.h"

namespace {

constexpr int kActions = 100;
// Long enough that no action finishes during a run.
constexpr int kLength = 1 << 30;

// One frame step of 100 running relative changes held by one parallel action.
void BM_ParallelActionsUpdate(benchmark::State& state) {
    TestApp app;
    std::vector<int> values(kActions, 0);
    ParalelAction group;
    for (int i = 0; i < kActions; ++i) group.add(new RelIncrementator<int>(Duration(kLength), &values[i], 1000 + i));
    group.start(nullptr, 1);
    const uint64_t before = cvbench::allocationCount();
    for (auto _ : state) {
        group.update(16);
        benchmark::DoNotOptimize(values.data());
    }
    cvbench::reportAllocations(state, before);
    if (!group.isRunning()) state.SkipWithError("the actions finished early");
}
BENCHMARK(BM_ParallelActionsUpdate);

// Baseline: the same interpolation over plain structs, without virtual calls.
void BM_ParallelActionsUpdate_PlainLoopBaseline(benchmark::State& state) {
    struct Change {
        int* target;
        int start, delta, elapsed, length;
    };
    std::vector<int> values(kActions, 0);
    std::vector<Change> changes;
    for (int i = 0; i < kActions; ++i) changes.push_back({&values[i], 0, 1000 + i, 0, kLength});
    for (auto _ : state) {
        for (Change& c : changes) {
            c.elapsed += 16;
            *c.target = c.start + int(double(c.elapsed) * double(c.delta) / double(c.length));
        }
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_ParallelActionsUpdate_PlainLoopBaseline);

}  // namespace
