#pragma once

#include <cstdint>
#include <string>

namespace benchmark {
class State;
}

// Helpers shared by the benchmark files.
namespace cvbench {

// Heap allocations made by this process so far (operator new is counted).
uint64_t allocationCount();

// Records, as the counter "allocs", the allocations per iteration made since
// `before`. Per-frame paths should report 0.
void reportAllocations(benchmark::State& state, uint64_t before);

// Whether main opened the shared GL window.
bool glAvailable();

// The content tree: $CV_CONTENT, else ../content beside the executable's folder.
std::string contentRoot();

// Sends stdout to /dev/null while alive. The engine's diagnostic lines (widget
// removal, texture counts) would otherwise bury the results.
class QuietStdout final {
public:
    QuietStdout();
    ~QuietStdout();
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int saved = -1;
};

}  // namespace cvbench
