/*
 * Times measuring and word-wrapping one fixed paragraph with a bitmap font loaded from the content
 * folder, against a plain strlen pass over the same bytes. Each font benchmark loads its own font,
 * skips with an error when the font has no glyphs, and reports allocations per iteration.
 */
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

#include "bench/BenchSupport.h"
#include "engine/render/AngelFont.h"

namespace {

// A dialogue-sized paragraph, about 400 characters.
const std::string kText =
    "The inspector turned the brass key twice in the lock before the door gave way. Inside, the study "
    "smelled of lamp oil and cold tea; a ledger lay open beside a cracked teacup, its last page torn "
    "out. Someone had left in a hurry, yet the umbrella still dripped on the rug, and the clock on the "
    "mantel had stopped at a quarter past nine. Vosk knelt by the hearth and lifted a scrap of paper "
    "that had not quite burned.";

std::unique_ptr<AngelFont> loadDialogFont(benchmark::State& state) {
    auto font = std::make_unique<AngelFont>(cvbench::contentRoot() + "/fonts/Dialog3.fnt");
    // A font with no glyphs is taken as a missing file, so the benchmark is skipped rather than
    // timing an empty font.
    if (font->getGlyphCount() == 0) {
        state.SkipWithError("Dialog3.fnt not found: set CV_CONTENT to the generated content folder");
        // SkipWithError does not leave the benchmark, so the null return tells the caller to stop.
        return nullptr;
    }
    return font;
}

void BM_FontTextWidth(benchmark::State& state) {
    auto font = loadDialogFont(state);
    if (!font) return;
    const uint64_t before = cvbench::allocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(font->getTextWidth(kText));
    cvbench::reportAllocations(state, before);
}
BENCHMARK(BM_FontTextWidth);

// Wrapping into a 420 px dialogue box, reusing the result string as a frame would.
void BM_FontWrapText(benchmark::State& state) {
    auto font = loadDialogFont(state);
    if (!font) return;
    std::string wrapped;
    // One call before counting lets `wrapped` grow to its full size, so the loop's allocation
    // count shows only what wrapText itself allocates.
    font->wrapText(kText, wrapped, 420);
    const uint64_t before = cvbench::allocationCount();
    for (auto _ : state) {
        font->wrapText(kText, wrapped, 420);
        benchmark::DoNotOptimize(wrapped.data());
    }
    cvbench::reportAllocations(state, before);
}
BENCHMARK(BM_FontWrapText);

// Baseline: one pass over the same bytes.
void BM_FontText_StrlenBaseline(benchmark::State& state) {
    const char* text = kText.c_str();
    for (auto _ : state) {
        benchmark::DoNotOptimize(text);
        // Passing the pointer to DoNotOptimize first makes the compiler treat the text as possibly
        // changed, so strlen is computed again in each iteration.
        benchmark::DoNotOptimize(std::strlen(text));
    }
}
BENCHMARK(BM_FontText_StrlenBaseline);

}  // namespace
