/*
 * Implements the deterministic synthesis kit: a seeded integer generator, RBJ biquad filters,
 * buffer helpers for peak, normalising, fades and 16-bit conversion, and generators that mix
 * decaying partials, filtered noise bursts and Karplus-Strong plucks into a float buffer at
 * kSampleRate. The generators add into the caller's buffer instead of overwriting it, so voices
 * can be layered. Each one trims its length to the buffer end and writes nothing when its start or
 * frequency is out of range. Generators that take an Rng advance it, so the order of calls decides
 * which noise each one receives.
 */
#include "tools/contentgen/audio/Dsp.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

// ln(1000): an exponential that falls by this many e-folds has dropped 60 dB.
constexpr double kSixtyDb = 6.907755278982137;

}  // namespace

// Rounds to the nearest sample instead of truncating, and maps zero or negative durations to 0.
// For example, 0.02 s gives 882 samples and 0.0015 s gives lround(66.15) = 66.
int samplesFor(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<int>(std::lround(seconds * kSampleRate));
}

// The seed is spread into the 64-bit state by a multiply and xor. One output is drawn and dropped
// at once, so the first value handed out comes from an already advanced state.
Rng::Rng(uint32_t seed) : state(0x9E3779B97F4A7C15ull ^ (static_cast<uint64_t>(seed) * 0xD1B54A32D192ED03ull)) {
    next();
}

uint32_t Rng::next() {
    // PCG-style: a 64-bit LCG with an xorshift-rotate output.
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    const uint32_t xorshifted = static_cast<uint32_t>(((state >> 18u) ^ state) >> 27u);
    const uint32_t rot = static_cast<uint32_t>(state >> 59u);
    // The `& 31u` turns a rotation of 0 into a shift by 0 instead of by 32, which would be
    // undefined for a 32-bit value.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

// Scales the 32-bit output by 2^-32, so the largest result is (2^32-1)/2^32 and never 1.
double Rng::uniform() { return next() * (1.0 / 4294967296.0); }

double Rng::bipolar() { return uniform() * 2.0 - 1.0; }

// A non-positive n returns 0 without drawing from the generator, so it leaves the sequence
// unchanged.
int Rng::below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint32_t>(n)); }

namespace {

struct BiquadCoefficients {
    double b0, b1, b2, a0, a1, a2;
};

// Keeps the frequency between 10 Hz and 0.45 × 44100 = 19845 Hz, so w stays strictly between 0 and
// pi.
double clampHz(double hz) { return std::min(std::max(hz, 10.0), kSampleRate * 0.45); }

}  // namespace

// Every coefficient is divided by a0 here, so process needs no a0 term. alpha = sin(w)/(2q) sets
// how sharp the response is at the corner.
Biquad Biquad::lowPass(double hz, double q) {
    const double w = 2.0 * kPi * clampHz(hz) / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    Biquad f;
    const double a0 = 1.0 + alpha;
    f.b0 = (1.0 - c) / 2.0 / a0;
    f.b1 = (1.0 - c) / a0;
    f.b2 = f.b0;
    f.a1 = -2.0 * c / a0;
    f.a2 = (1.0 - alpha) / a0;
    return f;
}

Biquad Biquad::highPass(double hz, double q) {
    const double w = 2.0 * kPi * clampHz(hz) / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    Biquad f;
    const double a0 = 1.0 + alpha;
    f.b0 = (1.0 + c) / 2.0 / a0;
    f.b1 = -(1.0 + c) / a0;
    f.b2 = f.b0;
    f.a1 = -2.0 * c / a0;
    f.a2 = (1.0 - alpha) / a0;
    return f;
}

Biquad Biquad::bandPass(double hz, double q) {
    // Constant 0 dB peak gain.
    const double w = 2.0 * kPi * clampHz(hz) / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    Biquad f;
    const double a0 = 1.0 + alpha;
    f.b0 = alpha / a0;
    f.b1 = 0.0;
    f.b2 = -alpha / a0;
    f.a1 = -2.0 * c / a0;
    f.a2 = (1.0 - alpha) / a0;
    return f;
}

// Direct form I: the last two inputs and outputs persist between calls, so one Biquad must be fed
// one continuous signal. A fresh one starts from silence.
float Biquad::process(float x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return static_cast<float>(y);
}

float peakOf(const Samples& s) {
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    return peak;
}

// Silent or empty input has peak 0 and is returned untouched, which avoids a division by zero.
void normalizeTo(Samples& s, float peak) {
    const float current = peakOf(s);
    if (current <= 0.0f) return;
    const float gain = peak / current;
    for (float& v : s) v *= gain;
}

// Both fade lengths are capped at the buffer size. Where the fades overlap, those samples get both
// gains multiplied together. A length of 0 or less skips its loop, so there is no division by
// zero.
void fadeEnds(Samples& s, int fadeInSamples, int fadeOutSamples) {
    const int n = static_cast<int>(s.size());
    fadeInSamples = std::min(fadeInSamples, n);
    fadeOutSamples = std::min(fadeOutSamples, n);
    for (int i = 0; i < fadeInSamples; ++i)
        s[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fadeInSamples));
    // The very last sample reaches exactly zero.
    for (int i = 0; i < fadeOutSamples; ++i) {
        const int k = n - 1 - i;
        s[k] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fadeOutSamples));
    }
}

// Scaling by 32767 maps -1 to -32767, not -32768, which keeps the two ends symmetric.
std::vector<int16_t> toPcm16(const Samples& s) {
    std::vector<int16_t> out(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const double v = std::min(1.0, std::max(-1.0, static_cast<double>(s[i])));
        out[i] = static_cast<int16_t>(std::lround(v * 32767.0));
    }
    return out;
}

void addPartial(Samples& out, int start, double hz, double amp, double decaySeconds, double attack, double phase) {
    // Partials at or above half the sample rate (22050 Hz) are skipped, as are non-positive
    // frequencies and decay times.
    if (start < 0 || hz <= 0.0 || hz >= kSampleRate * 0.5 || decaySeconds <= 0.0) return;
    const int n = static_cast<int>(out.size());
    // Run until the mode has fallen 80 dB, or the buffer ends.
    const int length = std::min(n - start, samplesFor(decaySeconds * 4.0 / 3.0) + 1);
    if (length <= 0) return;
    // Rotating phasor and a per-sample decay factor: no sin/exp per sample.
    const double w = 2.0 * kPi * hz / kSampleRate;
    const double cw = std::cos(w), sw = std::sin(w);
    double re = std::cos(phase), im = std::sin(phase);
    // After decaySeconds × 44100 steps, env has been scaled by exp(-ln 1000) = 1/1000, which is
    // -60 dB.
    const double fall = std::exp(-kSixtyDb / (decaySeconds * kSampleRate));
    double env = amp;
    const int attackSamples = std::max(1, samplesFor(attack));
    for (int i = 0; i < length; ++i) {
        const double ramp = i < attackSamples ? static_cast<double>(i) / attackSamples : 1.0;
        // Writes im, the sine of phase + i·w, before rotating. Sample 0 therefore carries
        // sin(phase), and the ramp makes it exactly zero.
        out[start + i] += static_cast<float>(im * env * ramp);
        const double nre = re * cw - im * sw;
        im = re * sw + im * cw;
        re = nre;
        env *= fall;
    }
}

void addStrike(Samples& out, int start, double hz, double amp, const std::vector<Mode>& modes, double attack) {
    for (const Mode& m : modes) addPartial(out, start, hz * m.ratio, amp * m.amp, m.decay, attack);
}

void addNoiseBurst(Samples& out, Rng& rng, int start, double seconds, double amp, double tone, double q,
                   double attack) {
    if (start < 0) return;
    const int n = static_cast<int>(out.size());
    const int length = std::min(n - start, samplesFor(seconds));
    if (length <= 0) return;
    Biquad band = Biquad::bandPass(tone, q);
    const int attackSamples = std::max(1, samplesFor(attack));
    // Exponential fall to -60 dB over the burst.
    const double fall = std::exp(-kSixtyDb / std::max(1, length));
    double env = 1.0;
    for (int i = 0; i < length; ++i) {
        const double ramp = i < attackSamples ? static_cast<double>(i) / attackSamples : 1.0;
        out[start + i] += static_cast<float>(band.process(static_cast<float>(rng.bipolar())) * amp * env * ramp);
        env *= fall;
    }
}

void addPluck(Samples& out, Rng& rng, int start, double hz, double amp, double seconds, double brightness) {
    // Above 44100 / 6 = 7350 Hz the period drops under six samples. The delay < 2 check below
    // rejects any pitch that still leaves too short a line.
    if (start < 0 || hz <= 20.0 || hz > kSampleRate / 6.0) return;
    const int n = static_cast<int>(out.size());
    const int length = std::min(n - start, samplesFor(seconds));
    if (length <= 0) return;
    // Period = integer delay + 0.5 (loss filter) + fractional all-pass delay.
    const double period = static_cast<double>(kSampleRate) / hz;
    // Subtracting an extra 0.1 before flooring keeps frac in [0.1, 1.1), so the all-pass
    // coefficient c stays at most 0.818. For 220 Hz: period 200.45, delay 199, frac 0.95, c about
    // 0.023.
    int delay = static_cast<int>(std::floor(period - 0.5 - 0.1));
    double frac = period - 0.5 - delay;
    if (delay < 2) return;
    const double c = (1.0 - frac) / (1.0 + frac);
    std::vector<double> line(delay);
    // Excitation: noise through a one-pole low-pass whose corner follows the
    // pitch, so low strings are plucked soft and high ones bright.
    const double corner = hz * (2.0 + 14.0 * std::min(1.0, std::max(0.0, brightness)));
    // This is the one-pole smoothing factor for that corner. brightness is clamped to [0, 1],
    // which puts the corner between 2 and 16 times the pitch.
    const double follow = 1.0 - std::exp(-2.0 * kPi * corner / kSampleRate);
    // Filtered round the ring twice, so the line's end joins its start: a seam
    // there would click once per period.
    // Two such poles in a row give a rounder, gentler pluck.
    for (double& v : line) v = rng.bipolar();
    for (int stage = 0; stage < 2; ++stage) {
        double lp = 0.0;
        // Pass 0 only warms lp up around the ring and pass 1 writes. The first samples are
        // therefore filtered as if the ring's tail came before them.
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < delay; ++i) {
                lp += (line[i] - lp) * follow;
                if (pass == 1) line[i] = lp;
            }
    }
    // Subtracting the mean and then dividing by the largest magnitude leaves an excitation centred
    // on zero with peak exactly 1, whatever the random draw.
    double mean = 0.0;
    for (double v : line) mean += v;
    mean /= delay;
    double energy = 0.0;
    for (double& v : line) {
        v -= mean;
        energy = std::max(energy, std::fabs(v));
    }
    if (energy > 0.0)
        for (double& v : line) v /= energy;
    // Each sample passes the loss once per trip round the line, so over hz × seconds trips this
    // gain alone scales it by 10^-3, which is 60 dB.
    const double gain = std::pow(10.0, -3.0 / (hz * seconds));
    double prev = 0.0, apIn = 0.0, apOut = 0.0;
    int pos = 0;
    // A 20 ms linear fade (882 samples, or the whole length if shorter) brings the note to zero
    // even while the string still rings.
    const int fadeOut = std::min(length, samplesFor(0.02));
    // A millisecond and a half of attack keeps the pluck from starting on a step.
    const int attackSamples = samplesFor(0.0015);
    for (int i = 0; i < length; ++i) {
        // The output is the value read before its slot is overwritten. The excitation sounds
        // first, and the filtered feedback comes one period later.
        const double x = line[pos];
        const double loss = gain * 0.5 * (x + prev);
        prev = x;
        // First-order all-pass for the fractional part of the period.
        const double y = c * loss + apIn - c * apOut;
        apIn = loss;
        apOut = y;
        line[pos] = y;
        pos = (pos + 1) % delay;
        double env = i < attackSamples ? static_cast<double>(i) / attackSamples : 1.0;
        if (i >= length - fadeOut) env *= static_cast<double>(length - i) / fadeOut;
        out[start + i] += static_cast<float>(x * amp * env);
    }
}

}  // namespace synth
