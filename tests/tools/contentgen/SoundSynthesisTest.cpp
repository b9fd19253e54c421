// The synthesis behind the generated audio, checked on the samples before they
// are encoded.
#include "tools/contentgen/audio/Dsp.h"
#include "tools/contentgen/audio/MusicSynth.h"
#include "tools/contentgen/audio/SoundEffects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

using synth::Samples;

double rms(const Samples& s, size_t from, size_t count, size_t stride, size_t offset) {
    double sum = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double v = s[(from + i) * stride + offset];
        sum += v * v;
    }
    return std::sqrt(sum / count);
}

// A loop that jumps at its seam clicks on every repeat; one that fades out and
// in again leaves a hole in the music.
TEST(SoundSynthesis, MusicLoopsJoinWithoutAJumpOrAGap) {
    const size_t window = static_cast<size_t>(synth::samplesFor(0.05));
    for (const synth::MusicPiece& piece : synth::musicPieces()) {
        SCOPED_TRACE(piece.file);
        const Samples s = synth::renderMusicLoop(piece);
        const size_t frames = static_cast<size_t>(synth::loopFrames(piece));
        ASSERT_EQ(s.size(), frames * 2);
        const double seconds = static_cast<double>(frames) / synth::kSampleRate;
        EXPECT_GE(seconds, 45.0);
        EXPECT_LE(seconds, 90.0);
        EXPECT_LE(synth::peakOf(s), synth::kTargetPeak + 1e-4f);
        for (size_t ch = 0; ch < 2; ++ch) {
            // Curvature (second difference) shows a cut far more sharply than a
            // step: music bends gently from sample to sample, a cut does not.
            const auto at = [&](long i) { return static_cast<double>(s[((i + frames) % frames) * 2 + ch]); };
            std::vector<double> bends;
            for (long i = 2; i < static_cast<long>(frames); ++i)
                bends.push_back(std::fabs(at(i) - 2.0 * at(i - 1) + at(i - 2)));
            std::nth_element(bends.begin(), bends.begin() + bends.size() / 2, bends.end());
            const double median = bends[bends.size() / 2];
            const double seam = std::max(std::fabs(at(0) - 2.0 * at(-1) + at(-2)), std::fabs(at(1) - 2.0 * at(0) + at(-1)));
            EXPECT_LT(seam, 4.0 * median) << "channel " << ch;
            EXPECT_GT(rms(s, 0, window, 2, ch), 0.01) << "silent head, channel " << ch;
            EXPECT_GT(rms(s, frames - window, window, 2, ch), 0.01) << "silent tail, channel " << ch;
        }
    }
}

// Effects are read by several listeners in a row; two that come out identical
// (a variant ignoring its number, a copied table row) make the game sound poorer.
TEST(SoundSynthesis, EffectsAreDistinctQuietAndFaded) {
    std::map<uint64_t, std::string> seen;
    std::set<std::string> names, files;
    for (const synth::SoundEffect& effect : synth::soundEffects()) {
        EXPECT_TRUE(names.insert(effect.name).second) << "listed twice: " << effect.name;
        for (const std::string& file : synth::effectFiles(effect))
            EXPECT_TRUE(files.insert(file).second) << "file shared: " << file;
        for (int v = 0; v < effect.variants; ++v) {
            SCOPED_TRACE(std::string(effect.name) + " variant " + std::to_string(v));
            const Samples s = synth::renderEffect(effect, v);
            ASSERT_GT(s.size(), 1000u);
            EXPECT_LE(synth::peakOf(s), synth::kTargetPeak + 1e-4f);
            EXPECT_GT(synth::peakOf(s), 0.05f);
            EXPECT_LT(std::fabs(s.front()), 1e-3f);
            EXPECT_LT(std::fabs(s.back()), 1e-3f);
            uint64_t hash = 1469598103934665603ull;
            for (int16_t v16 : synth::toPcm16(s)) hash = (hash ^ static_cast<uint16_t>(v16)) * 1099511628211ull;
            const auto inserted = seen.emplace(hash, std::string(effect.name) + "#" + std::to_string(v));
            EXPECT_TRUE(inserted.second) << "same samples as " << inserted.first->second;
        }
    }
    EXPECT_EQ(files.count("button_hover.wav"), 0u) << "would overwrite the main menu's hover sound";
}

// The helpers meet silent and very short buffers: a division by a zero peak
// gives NaN samples, and fades longer than the sound must not run off its ends.
TEST(SoundSynthesis, HelpersCopeWithSilenceAndTinyBuffers) {
    Samples silent(100, 0.0f);
    synth::normalizeTo(silent);
    for (float v : silent) EXPECT_EQ(v, 0.0f);

    for (size_t n : {size_t(0), size_t(1), size_t(3)}) {
        Samples s(n, 0.5f);
        synth::fadeEnds(s, 10, 10);
        for (float v : s) EXPECT_LE(std::fabs(v), 0.5f);
    }

    // Out-of-range clamps rather than wrapping to the opposite sign.
    const std::vector<int16_t> pcm = synth::toPcm16({1.5f, -1.5f, 0.0f});
    EXPECT_EQ(pcm[0], 32767);
    EXPECT_EQ(pcm[1], -32767);
    EXPECT_EQ(pcm[2], 0);

    // Voices starting at or beyond the buffer's end add nothing and stay in bounds.
    Samples small(64, 0.0f);
    synth::Rng rng(1);
    synth::addPartial(small, 64, 440.0, 1.0, 1.0);
    synth::addPluck(small, rng, 63, 110.0, 1.0, 1.0);
    synth::addNoiseBurst(small, rng, 200, 0.1, 1.0, 1000.0, 1.0);
    EXPECT_LE(synth::peakOf(small), 1.0f);
}

}  // namespace
