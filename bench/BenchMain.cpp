/*
 * Replaces the global operator new and delete with malloc and free versions that count every
 * allocation, and gives the benchmarks that count, a per-iteration "allocs" counter, the content
 * folder and a scoped silencing of stdout. main parses the benchmark flags, opens one GL window
 * before any benchmark runs and records whether it opened, so glAvailable gives one answer for the
 * whole run. The window lives until main returns, so every benchmark runs while it exists.
 */
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "bench/BenchSupport.h"
#include "tests/support/GLTestWindow.h"

namespace {
std::atomic<uint64_t> allocations{0};
bool glOpen = false;
}

// Counting every allocation lets each benchmark show whether its path allocates.
void* operator new(std::size_t size) {
    // Relaxed order is enough: the count is only read as a running total and orders no other
    // memory.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // A zero-size request asks malloc for one byte, so new(0) still gets its own pointer instead
    // of a possible null that would throw.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Array allocations go through the counted scalar new, so they are counted too.
void* operator new[](std::size_t size) { return operator new(size); }
// Every form of delete frees with free, matching the malloc in operator new.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace cvbench {

bool glAvailable() { return glOpen; }

uint64_t allocationCount() { return allocations.load(std::memory_order_relaxed); }

void reportAllocations(benchmark::State& state, uint64_t before) {
    const double made = double(allocationCount() - before);
    // Allocations made since `before`, divided by the iteration count, with zero iterations
    // treated as one: 300 allocations over 100 iterations give 3.
    state.counters["allocs"] = benchmark::Counter(made / double(state.iterations() ? state.iterations() : 1));
}

std::string contentRoot() {
    if (const char* env = std::getenv("CV_CONTENT")) return env;
    char exe[4096];
    // readlink does not null-terminate, so only its returned length is used; on failure the
    // relative folder "content" is returned.
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return "content";
    std::string dir(exe, size_t(n));
    // Cutting at the last slash drops the executable's name: "/a/bin/bench" gives "/a/bin", then
    // "/a/bin/../content".
    dir = dir.substr(0, dir.rfind('/'));
    return dir + "/../content";
}

QuietStdout::QuietStdout() {
    // Flushing first sends text already buffered to the real stdout before its descriptor is
    // swapped.
    std::fflush(stdout);
    saved = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
        dup2(null, STDOUT_FILENO);
        close(null);
    }
}

QuietStdout::~QuietStdout() {
    // Flushing before restoring sends text written while quiet to /dev/null instead of letting it
    // appear afterwards.
    std::fflush(stdout);
    if (saved >= 0) {
        dup2(saved, STDOUT_FILENO);
        close(saved);
    }
}

}  // namespace cvbench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // One GL window for the whole run: texture and drawing benchmarks need a context.
    GLTestWindow window(1024, 768);
    std::fflush(stdout);
    // Set before any benchmark runs, so glAvailable gives the same answer in each of them.
    glOpen = window.isOpen();
    if (!glOpen) std::printf("No GL window: texture and drawing benchmarks will be skipped\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
