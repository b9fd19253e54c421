#pragma once

#include <cstdint>
#include <vector>

// Small signal-processing kit for the synthesised sounds and music. Everything is
// deterministic: noise comes from a seeded integer generator, never the C library
// one or the clock, so the generator writes the same bytes on every run.
namespace synth {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;
// Peak every finished sound is scaled to: -3 dBFS keeps headroom for the mixer.
constexpr float kTargetPeak = 0.7071f;

using Samples = std::vector<float>;

// Seconds to a whole number of samples at kSampleRate.
int samplesFor(double seconds);

class Rng final {
public:
    explicit Rng(uint32_t seed);
    uint32_t next();
    // Uniform in [0, 1).
    double uniform();
    // Uniform in [-1, 1).
    double bipolar();
    // Uniform integer in [0, n); 0 when n <= 0.
    int below(int n);

private:
    uint64_t state;
};

// RBJ biquad; process one sample at a time.
class Biquad final {
public:
    static Biquad lowPass(double hz, double q);
    static Biquad highPass(double hz, double q);
    static Biquad bandPass(double hz, double q);
    float process(float x);

private:
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// Largest absolute sample value.
float peakOf(const Samples& s);
// Scales so the peak is exactly `peak`; silent input stays silent.
void normalizeTo(Samples& s, float peak = kTargetPeak);
// Raised-cosine fades over the first and last samples, so a sound starts and
// stops at zero and never clicks.
void fadeEnds(Samples& s, int fadeInSamples, int fadeOutSamples);
// Clamps to [-1, 1] and rounds to signed 16-bit.
std::vector<int16_t> toPcm16(const Samples& s);

// Adds a decaying sine partial into `out` starting at `start` (samples): a
// struck or plucked mode with its own frequency, amplitude and 60 dB decay time.
// `attack` (seconds) softens the onset.
void addPartial(Samples& out, int start, double hz, double amp, double decaySeconds, double attack = 0.002,
                double phase = 0.0);

// A struck object: several modes at ratios of the base frequency.
struct Mode {
    double ratio;
    double amp;
    double decay;  // seconds to -60 dB
};
void addStrike(Samples& out, int start, double hz, double amp, const std::vector<Mode>& modes,
               double attack = 0.001);

// A short burst of filtered noise shaped by an exponential decay: taps, scrapes,
// paper, liquid. `tone` is the band-pass centre, `q` its width.
void addNoiseBurst(Samples& out, Rng& rng, int start, double seconds, double amp, double tone, double q,
                   double attack = 0.001);

// A plucked string (Karplus-Strong with a loss filter) mixed into `out`.
void addPluck(Samples& out, Rng& rng, int start, double hz, double amp, double seconds, double brightness = 0.5);

}  // namespace synth
