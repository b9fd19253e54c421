#include "tools/contentgen/audio/MusicSynth.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

constexpr int kBarsPerPhrase = 8;
constexpr int kPhrases = 4;
constexpr int kBeatsPerBar = 3;
// Long enough for the last bell, the pad's release and the room to die away.
constexpr double kTailSeconds = 8.0;

double hzOf(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// Chords as semitones above the tonic, root first.
struct Chord {
    int notes[4];
    int count;
};

// Minor-key chords (the dominant takes the raised leading note).
const Chord kMinorI = {{0, 3, 7, 0}, 3};
const Chord kMinorIV = {{5, 8, 12, 0}, 3};
const Chord kMinorV = {{7, 11, 14, 17}, 4};
const Chord kMinorVI = {{8, 12, 15, 0}, 3};
const Chord kMinorIII = {{3, 7, 10, 0}, 3};
const Chord kMinorVII = {{10, 14, 17, 0}, 3};
const Chord kMinorII = {{2, 5, 8, 0}, 3};
// Major-key chords.
const Chord kMajorI = {{0, 4, 7, 0}, 3};
const Chord kMajorII = {{2, 5, 9, 0}, 3};
const Chord kMajorIII = {{4, 7, 11, 0}, 3};
const Chord kMajorIV = {{5, 9, 12, 0}, 3};
const Chord kMajorV = {{7, 11, 14, 17}, 4};
const Chord kMajorVI = {{9, 12, 16, 0}, 3};

struct Progression {
    const Chord* bars[kBarsPerPhrase];
};

// Every A progression ends on the dominant, so the loop's last bar pulls back to its first.
const Progression kProgressions[] = {
    {{&kMinorI, &kMinorVI, &kMinorIV, &kMinorV, &kMinorI, &kMinorIII, &kMinorIV, &kMinorV}},
    {{&kMinorI, &kMinorIV, &kMinorVII, &kMinorIII, &kMinorVI, &kMinorII, &kMinorV, &kMinorI}},
    {{&kMinorI, &kMinorV, &kMinorI, &kMinorIV, &kMinorVI, &kMinorIV, &kMinorV, &kMinorV}},
    {{&kMajorI, &kMajorVI, &kMajorIV, &kMajorV, &kMajorI, &kMajorIII, &kMajorIV, &kMajorV}},
    {{&kMajorI, &kMajorIV, &kMajorII, &kMajorV, &kMajorVI, &kMajorIV, &kMajorV, &kMajorI}},
};
constexpr int kProgressionCount = static_cast<int>(sizeof(kProgressions) / sizeof(kProgressions[0]));

const int kMinorScale[7] = {0, 2, 3, 5, 7, 8, 10};
const int kMajorScale[7] = {0, 2, 4, 5, 7, 9, 11};

struct Note {
    double beat;      // from the start of the loop
    double beats;     // length
    int pitch;        // semitones above the tonic of the lead's octave
    double velocity;  // 0..1
};

// Scale step (may be negative or above an octave) to semitones above the tonic.
int scaleSemitone(int step, bool minor, const Chord& chord) {
    const int octave = static_cast<int>(std::floor(step / 7.0));
    const int degree = step - octave * 7;
    int semis = (minor ? kMinorScale : kMajorScale)[degree];
    // Over the dominant a minor tune borrows the leading note.
    if (minor && degree == 6 && &chord == &kMinorV) semis = 11;
    return semis + 12 * octave;
}

bool isChordTone(int semitone, const Chord& chord) {
    const int pc = ((semitone % 12) + 12) % 12;
    for (int i = 0; i < chord.count; ++i)
        if (chord.notes[i] % 12 == pc) return true;
    return false;
}

// Rhythms of one bar, in beats.
struct Rhythm {
    double lengths[4];
    int count;
};
const Rhythm kRhythms[] = {
    {{2.0, 1.0, 0, 0}, 2}, {{1.0, 1.0, 1.0, 0}, 3}, {{1.5, 0.5, 1.0, 0}, 3},
    {{1.0, 0.5, 0.5, 1.0}, 4}, {{2.0, 0.5, 0.5, 0}, 3},
};
const Rhythm kCadenceRhythms[] = {{{3.0, 0, 0, 0}, 1}, {{2.0, 1.0, 0, 0}, 2}};

// The nearest chord tone to `wanted` (a scale step), ties broken by chance.
int nearestChordStep(int wanted, bool minor, const Chord& chord, Rng& rng) {
    int best = wanted, bestDistance = 1000;
    for (int candidate = -3; candidate <= 11; ++candidate) {
        if (!isChordTone(scaleSemitone(candidate, minor, chord), chord)) continue;
        const int distance = std::abs(candidate - wanted) * 4 + rng.below(3);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

// Draws a tune over `count` bars starting at `firstBar` of the phrase. `step`
// carries the tune's position in the scale from bar to bar. The line follows an
// arch over the phrase (rising to its middle, higher still before the close),
// sits on chord tones on downbeats and at cadences, and moves by step between.
void composeBars(const Progression& prog, bool minor, int phraseStartBar, int firstBar, int count, Rng& rng,
                 int& step, std::vector<Note>& out) {
    static const int arch[kBarsPerPhrase] = {2, 4, 7, 4, 3, 6, 9, 4};
    for (int b = firstBar; b < firstBar + count; ++b) {
        const Chord& chord = *prog.bars[b];
        const bool cadence = b == 3 || b == 7;
        const Rhythm& rhythm = cadence ? kCadenceRhythms[rng.below(2)] : kRhythms[rng.below(5)];
        double beat = (phraseStartBar + b) * kBeatsPerBar;
        const int goal = arch[b] + rng.below(3) - 1;
        int previous = step;
        for (int k = 0; k < rhythm.count; ++k) {
            if (k == 0 || cadence) {
                // Downbeats land near the bar's place in the arch; cadences stay put.
                step = nearestChordStep(k == 0 ? goal : step, minor, chord, rng);
            } else {
                int move = step < goal ? 1 : step > goal ? -1 : (rng.uniform() < 0.5 ? 1 : -1);
                const double r = rng.uniform();
                if (r < 0.2)
                    move *= 2;  // a leap of a third
                else if (r < 0.3)
                    move = -move;  // a turn against the line
                step = std::min(11, std::max(-3, step + move));
                // Never three of the same note in a row.
                if (step == previous && rng.uniform() < 0.7) step += step < goal ? 1 : -1;
            }
            previous = step;
            const double velocity = (k == 0 ? 0.9 : 0.72) + 0.1 * rng.uniform();
            out.push_back({beat, rhythm.lengths[k], scaleSemitone(step, minor, chord), velocity});
            beat += rhythm.lengths[k];
        }
    }
}

// A stereo pair of mono buffers that instruments are panned into.
struct Stereo {
    Samples left, right;
};

void pan(Stereo& mix, const Samples& voice, double position) {
    // Constant-power pan: -1 left, +1 right.
    const double angle = (position + 1.0) * kPi / 4.0;
    const float l = static_cast<float>(std::cos(angle)), r = static_cast<float>(std::sin(angle));
    for (size_t i = 0; i < voice.size(); ++i) {
        mix.left[i] += voice[i] * l;
        mix.right[i] += voice[i] * r;
    }
}

// A held tone with harmonics, attack and release: clarinet-like (odd
// harmonics) or a soft pad (all harmonics, falling fast).
void addHeldTone(Samples& out, int start, double seconds, double hz, double amp, bool clarinet, double attack,
                 double release, double vibrato) {
    const int n = static_cast<int>(out.size());
    const int hold = samplesFor(seconds);
    const int rel = samplesFor(release);
    const int length = std::min(n - start, hold + rel);
    if (start < 0 || length <= 0) return;
    static const double clarinetHarmonics[] = {1.0, 0.06, 0.38, 0.04, 0.16, 0.02, 0.07};
    static const double padHarmonics[] = {1.0, 0.3, 0.12, 0.05, 0, 0, 0};
    const double* harmonics = clarinet ? clarinetHarmonics : padHarmonics;
    const int attackSamples = std::max(1, samplesFor(attack));
    int top = 0;  // highest harmonic worth computing: nothing above 9 kHz
    for (int h = 0; h < 7; ++h)
        if (harmonics[h] != 0.0 && hz * (h + 1) <= 9000.0) top = h + 1;
    // Vibrato rate as a rotating phasor, so the loop needs one sin and cos per sample.
    const double vw = 2.0 * kPi * 5.2 / kSampleRate;
    const double vc = std::cos(vw), vs = std::sin(vw);
    double vre = 1.0, vim = 0.0;
    double phase = 0.0;
    for (int i = 0; i < length; ++i) {
        double env = 1.0;
        if (i < attackSamples) env = static_cast<double>(i) / attackSamples;
        if (i >= hold) env *= 0.5 + 0.5 * std::cos(kPi * (i - hold) / std::max(1, rel));
        // Vibrato grows in after the attack, as a player's would.
        const double t = static_cast<double>(i) / kSampleRate;
        const double depth = vibrato * std::min(1.0, std::max(0.0, (t - 0.25) * 2.0));
        const double f = hz * (1.0 + depth * vim);
        const double nvre = vre * vc - vim * vs;
        vim = vre * vs + vim * vc;
        vre = nvre;
        phase += 2.0 * kPi * f / kSampleRate;
        if (phase > 2.0 * kPi) phase -= 2.0 * kPi;
        // sin((h+1)x) by the Chebyshev recurrence from sin(x) and cos(x).
        const double s1 = std::sin(phase), twoCos = 2.0 * std::cos(phase);
        double prev = 0.0, cur = s1, v = 0.0;
        for (int h = 0; h < top; ++h) {
            v += harmonics[h] * cur;
            const double next = twoCos * cur - prev;
            prev = cur;
            cur = next;
        }
        out[start + i] += static_cast<float>(v * amp * env);
    }
}

void tine(Samples& out, int start, double hz, double amp) {
    addStrike(out, start, hz, amp, {{1.0, 1.0, 1.8}, {5.93, 0.06, 0.15}, {3.0, 0.03, 0.6}}, 0.002);
}

void bell(Samples& out, int start, double hz, double amp) {
    addStrike(out, start, hz, amp,
              {{0.5, 0.5, 4.2}, {1.0, 1.0, 3.5}, {1.19, 0.4, 2.4}, {1.5, 0.25, 2.1}, {2.0, 0.3, 1.7}, {2.52, 0.1, 1.2}},
              0.004);
}

// A small room: parallel damped combs into all-passes (the classic Schroeder
// layout), different lengths per channel so the two sides decorrelate.
class Room final {
public:
    explicit Room(int spread) {
        static const int combs[] = {1116, 1188, 1277, 1356};
        static const int allpasses[] = {556, 441};
        for (int i = 0; i < 4; ++i) comb[i].assign(static_cast<size_t>(combs[i] + spread), 0.0f);
        for (int i = 0; i < 2; ++i) allpass[i].assign(static_cast<size_t>(allpasses[i] + spread), 0.0f);
    }

    float process(float x) {
        float sum = 0.0f;
        for (int i = 0; i < 4; ++i) {
            std::vector<float>& line = comb[i];
            const float y = line[combPos[i]];
            store[i] = y * 0.7f + store[i] * 0.3f;  // damping: highs die first
            line[combPos[i]] = x + store[i] * 0.83f;
            combPos[i] = (combPos[i] + 1) % line.size();
            sum += y;
        }
        float y = sum * 0.25f;
        for (int i = 0; i < 2; ++i) {
            std::vector<float>& line = allpass[i];
            const float delayed = line[allpassPos[i]];
            line[allpassPos[i]] = y + delayed * 0.5f;
            y = delayed - y * 0.5f;
            allpassPos[i] = (allpassPos[i] + 1) % line.size();
        }
        return y;
    }

private:
    std::vector<float> comb[4];
    std::vector<float> allpass[2];
    size_t combPos[4] = {0, 0, 0, 0};
    size_t allpassPos[2] = {0, 0};
    float store[4] = {0, 0, 0, 0};
};

}  // namespace

const std::vector<MusicPiece>& musicPieces() {
    // One family: minor-key waltzes around the harbour, with one brighter piece.
    static const std::vector<MusicPiece> pieces = {
        {"CV_MainTheme.ogg", 7001, -7, true, 84.0, 0, 1, Lead::Clarinet, true, 8, 1.0},
        {"CV_Scene_01.ogg", 7102, 0, true, 92.0, 2, 1, Lead::MusicBox, false, 8, 0.9},
        {"CV_Scene_02.ogg", 7203, -5, true, 80.0, 0, 1, Lead::Clarinet, false, 4, 1.2},
        {"CV_Scene_03.ogg", 7304, -2, true, 96.0, 2, 1, Lead::Harp, true, 8, 0.8},
        {"CV_Scene_04.ogg", 7405, -9, true, 88.0, 0, 1, Lead::Clarinet, true, 4, 1.0},
        {"CV_Scene_05.ogg", 7506, -4, false, 90.0, 3, 4, Lead::MusicBox, false, 8, 1.0},
    };
    return pieces;
}

namespace {

double beatSeconds(const MusicPiece& piece) { return 60.0 / piece.beatsPerMinute; }

}  // namespace

int loopFrames(const MusicPiece& piece) {
    return samplesFor(kPhrases * kBarsPerPhrase * kBeatsPerBar * beatSeconds(piece));
}

Samples renderMusicLoop(const MusicPiece& piece) {
    const int frames = loopFrames(piece);
    const int total = frames + samplesFor(kTailSeconds);
    const double beat = beatSeconds(piece);
    const auto at = [&](double beats) { return samplesFor(beats * beat); };
    Rng rng(piece.seed);

    const Progression& progA = kProgressions[std::min(std::max(piece.phraseA, 0), kProgressionCount - 1)];
    const Progression& progB = kProgressions[std::min(std::max(piece.phraseB, 0), kProgressionCount - 1)];
    const Progression* phrases[kPhrases] = {&progA, &progA, &progB, &progA};

    // The tune: A, then A with a new second half, B, and A again.
    std::vector<Note> tune, doubling;
    {
        std::vector<Note> a;
        int step = 4;
        composeBars(progA, piece.minor, 0, 0, kBarsPerPhrase, rng, step, a);
        for (const Note& n : a) tune.push_back(n);
        int stepAfterHalf = 4;
        for (const Note& n : a)
            if (n.beat < 4 * kBeatsPerBar) {
                tune.push_back({n.beat + kBarsPerPhrase * kBeatsPerBar, n.beats, n.pitch, n.velocity});
                stepAfterHalf = n.pitch;
            }
        int step2 = 0;
        // Find the scale step nearest the last note of the half, to carry on from there.
        for (int s = -3; s <= 10; ++s)
            if (std::abs(scaleSemitone(s, piece.minor, *progA.bars[3]) - stepAfterHalf) <
                std::abs(scaleSemitone(step2, piece.minor, *progA.bars[3]) - stepAfterHalf))
                step2 = s;
        Rng variation(piece.seed * 31u + 7u);
        composeBars(progA, piece.minor, kBarsPerPhrase, 4, 4, variation, step2, tune);
        Rng bridge(piece.seed * 17u + 3u);
        int step3 = 2;
        composeBars(progB, piece.minor, 2 * kBarsPerPhrase, 0, kBarsPerPhrase, bridge, step3, tune);
        for (const Note& n : a) tune.push_back({n.beat + 3 * kBarsPerPhrase * kBeatsPerBar, n.beats, n.pitch, n.velocity});
        if (piece.doubleOnRepeat)
            for (const Note& n : tune)
                if (n.beat >= kBarsPerPhrase * kBeatsPerBar && n.beat < 2 * kBarsPerPhrase * kBeatsPerBar)
                    doubling.push_back(n);
    }

    Samples lead(total, 0.0f), sparkle(total, 0.0f), bass(total, 0.0f), strum(total, 0.0f), pad(total, 0.0f),
        bells(total, 0.0f);
    Rng human(piece.seed ^ 0x5A5Au);
    const int leadOctave = piece.lead == Lead::Clarinet ? 0 : 12;

    for (const Note& n : tune) {
        // A few milliseconds of looseness keeps the playing from sounding ruled.
        const int start = std::max(0, at(n.beat) + samplesFor(0.006 * human.bipolar()));
        const double hz = hzOf(piece.keyRoot + leadOctave + n.pitch);
        switch (piece.lead) {
        case Lead::Clarinet:
            addHeldTone(lead, start, n.beats * beat * 0.95, hz, 0.16 * n.velocity, true, 0.06, 0.15, 0.004);
            break;
        case Lead::MusicBox:
            tine(lead, start, hz, 0.32 * n.velocity);
            break;
        case Lead::Harp:
            addPluck(lead, human, start, hz, 0.38 * n.velocity, 1.8, 0.55);
            break;
        }
    }
    for (const Note& n : doubling) tine(sparkle, at(n.beat), hzOf(piece.keyRoot + 24 + n.pitch), 0.12 * n.velocity);

    const int bars = kPhrases * kBarsPerPhrase;
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& chord = *phrases[bar / kBarsPerPhrase]->bars[bar % kBarsPerPhrase];
        const double barBeat = bar * kBeatsPerBar;
        // Oom: the root low on the downbeat (the fifth on every other bar of a pair).
        const int bassNote = (bar % 2 == 1 && chord.count >= 3) ? chord.notes[2] - 12 : chord.notes[0];
        addPluck(bass, human, at(barBeat), hzOf(piece.keyRoot - 24 + bassNote), 0.5, 2.2, 0.3);
        // Pah-pah: the chord on beats two and three.
        for (int b = 1; b < kBeatsPerBar; ++b)
            for (int k = 0; k < std::min(chord.count, 3); ++k) {
                const int start = at(barBeat + b) + samplesFor(0.012 * k);
                addPluck(strum, human, start, hzOf(piece.keyRoot - 12 + chord.notes[k]), b == 1 ? 0.16 : 0.12, 1.1,
                         0.45);
            }
        // The pad holds the chord under everything.
        for (int k = 0; k < chord.count; ++k)
            addHeldTone(pad, at(barBeat), kBeatsPerBar * beat, hzOf(piece.keyRoot - 12 + chord.notes[k]),
                        0.05 * piece.padLevel, false, 0.5, 0.7, 0.0015);
        if (piece.bellEveryBars > 0 && bar % piece.bellEveryBars == 0)
            bell(bells, at(barBeat), hzOf(piece.keyRoot - 12), 0.14);
    }

    // The far bell sounds across the water: take the edge off it.
    Biquad distance = Biquad::lowPass(1800.0, 0.7);
    for (float& v : bells) v = distance.process(v);

    Stereo mix{Samples(total, 0.0f), Samples(total, 0.0f)};
    pan(mix, lead, 0.1);
    pan(mix, sparkle, 0.35);
    pan(mix, bass, -0.1);
    pan(mix, strum, -0.35);
    pan(mix, pad, 0.0);
    pan(mix, bells, 0.55);

    Room roomLeft(0), roomRight(23);
    for (int i = 0; i < total; ++i) {
        const float wetL = roomLeft.process(mix.left[i]);
        const float wetR = roomRight.process(mix.right[i]);
        mix.left[i] += wetL * 0.35f;
        mix.right[i] += wetR * 0.35f;
    }

    // Fold what rings past the loop's end onto its start: exactly what the
    // listener hears when the piece repeats, so the seam is inaudible.
    Samples out(static_cast<size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        out[2 * i] = mix.left[i];
        out[2 * i + 1] = mix.right[i];
    }
    for (int i = frames; i < total; ++i) {
        const int wrapped = (i - frames) % frames;
        out[2 * wrapped] += mix.left[i];
        out[2 * wrapped + 1] += mix.right[i];
    }
    normalizeTo(out);
    return out;
}

}  // namespace synth
