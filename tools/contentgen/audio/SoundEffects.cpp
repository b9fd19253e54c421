/*
 * Synthesizes every interface and mini-game sound effect as mono float samples, built from a few
 * blocks: struck modal tones, noise ticks and grains, pitch glides and swells. Each block is added
 * into a zeroed buffer whose length the effect picks. Each effect function takes a variant index,
 * places its blocks at offsets converted from seconds, and returns raw samples. renderEffect
 * passes those through finish, which strips DC, fades the ends and scales to the effect's level.
 * soundEffects pairs each catalogue name and file stem with a variant count, level and render
 * function, and effectFiles turns an entry into file names.
 */
#include "tools/contentgen/audio/SoundEffects.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

// --- Building blocks -------------------------------------------------------

Samples blank(double seconds) { return Samples(static_cast<size_t>(samplesFor(seconds)), 0.0f); }

// Uses the same seconds-to-samples conversion as blank, so start offsets and buffer lengths agree.
int at(double seconds) { return samplesFor(seconds); }

// Equal temperament from A4 = 440 Hz: noteHz(12) = 880 and noteHz(-12) = 220. The effects add 12
// to their pitch tables, so a table pitch of 0 sounds at 880 Hz.
double noteHz(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// Dry wood: a few quickly damped modes.
void woodKnock(Samples& s, int start, double hz, double amp, double ring = 0.09) {
    // Upper modes get ever shorter shares of ring, so the knock dulls almost at once; with ring
    // 0.09 the top mode gets 0.018.
    addStrike(s, start, hz, amp,
              {{1.0, 1.0, ring}, {2.57, 0.45, ring * 0.55}, {4.2, 0.2, ring * 0.35}, {6.1, 0.08, ring * 0.2}},
              0.0008);
}

// Small brass or steel part: bar-like inharmonic modes.
void metalTick(Samples& s, int start, double hz, double amp, double ring = 0.25) {
    // The ratios 2.76, 5.40 and 8.93 are not whole multiples of the fundamental, which keeps the
    // tick metallic rather than pitched.
    addStrike(s, start, hz, amp,
              {{1.0, 1.0, ring}, {2.76, 0.5, ring * 0.6}, {5.40, 0.25, ring * 0.4}, {8.93, 0.1, ring * 0.25}},
              0.0005);
}

// Celesta-like chime: a round fundamental with soft upper partials.
void chime(Samples& s, int start, double hz, double amp, double ring = 1.2) {
    addStrike(s, start, hz, amp,
              {{1.0, 1.0, ring}, {2.0, 0.22, ring * 0.5}, {3.0, 0.07, ring * 0.3}, {4.16, 0.05, ring * 0.2}},
              0.0015);
}

// Music-box tine: nearly pure, with the faint high clang of a steel comb.
void tine(Samples& s, int start, double hz, double amp, double ring = 1.4) {
    // The 5.93 partial keeps a fixed 0.12 decay whatever ring is passed, so only the fundamental
    // and the third partial lengthen with ring.
    addStrike(s, start, hz, amp, {{1.0, 1.0, ring}, {5.93, 0.07, 0.12}, {3.0, 0.04, ring * 0.4}}, 0.001);
}

// Church or harbour bell: hum, prime, minor-third tierce, quint, nominal.
void bell(Samples& s, int start, double hz, double amp, double ring) {
    // The hum at half the pitch gets ring * 1.2, longer than the strike itself. With sceneEnd's
    // 196 Hz and ring 2.6, that is a 98 Hz hum with 3.12.
    addStrike(s, start, hz, amp,
              {{0.5, 0.5, ring * 1.2},
               {1.0, 1.0, ring},
               {1.19, 0.45, ring * 0.7},
               {1.5, 0.3, ring * 0.6},
               {2.0, 0.4, ring * 0.5},
               {2.52, 0.15, ring * 0.35},
               {3.0, 0.1, ring * 0.25}},
              0.002);
}

// A 6 ms noise tick, layered as the attack transient over most strikes below.
void click(Samples& s, Rng& rng, int start, double amp, double tone) {
    addNoiseBurst(s, rng, start, 0.006, amp, tone, 1.2, 0.0003);
}

// Paper, cloth or grit: band-limited noise chopped into random grains under an
// overall arch.
void rustle(Samples& s, Rng& rng, int start, double seconds, double amp, double lowHz, double highHz,
            double grainSeconds = 0.004) {
    // Negative starts are ignored, and length is clipped to the buffer. The arch is computed over
    // the clipped length, so it still returns to zero inside the written span.
    if (start < 0) return;
    const int length = std::min(static_cast<int>(s.size()) - start, samplesFor(seconds));
    if (length <= 0) return;
    Biquad hp = Biquad::highPass(lowHz, 0.7);
    Biquad lp = Biquad::lowPass(highHz, 0.7);
    // The grain is at least one sample, so i % grain never divides by zero for a tiny
    // grainSeconds.
    const int grain = std::max(1, samplesFor(grainSeconds));
    double target = 0.0, gate = 0.0;
    for (int i = 0; i < length; ++i) {
        // At each grain boundary a new loudness target is drawn. Cubing a uniform value makes most
        // grains quiet and a few loud (mean 0.25), which gives the crackle.
        if (i % grain == 0) {
            const double r = rng.uniform();
            target = r * r * r;
        }
        // gate moves 8% of the way to target per sample, so grain edges are smoothed instead of
        // stepping.
        gate += (target - gate) * 0.08;
        // arch goes from 0 up to 1 at the midpoint and back to 0, shaping the whole rustle.
        const double arch = std::sin(kPi * i / length);
        // The high-pass then low-pass keeps the noise between lowHz and highHz.
        const float x = lp.process(hp.process(static_cast<float>(rng.bipolar())));
        s[start + i] += static_cast<float>(x * amp * gate * arch * 2.0);
    }
}

// A sine gliding between two pitches with a quick fall: bubbles and glints.
void chirp(Samples& s, int start, double fromHz, double toHz, double seconds, double amp) {
    // Takes the same start and length guards as rustle.
    if (start < 0) return;
    const int length = std::min(static_cast<int>(s.size()) - start, samplesFor(seconds));
    if (length <= 0) return;
    double phase = 0.0;
    const int attack = std::max(1, samplesFor(0.003));
    for (int i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / length;
        // The glide is exponential. From 4000 to 5200 Hz the midpoint (t = 0.5) is 4000 *
        // sqrt(1.3), about 4561 Hz. fromHz must be nonzero.
        const double hz = fromHz * std::pow(toHz / fromHz, t);
        // Accumulating phase instead of computing sin(2π·hz·t) keeps the wave continuous while hz
        // changes.
        phase += 2.0 * kPi * hz / kSampleRate;
        // The envelope falls fast and reaches exactly zero at the last sample, so the glide ends
        // without a step.
        double env = std::exp(-4.0 * t) * (1.0 - t);
        // A 3 ms linear ramp keeps the glide from starting at full level with a click.
        if (i < attack) env *= static_cast<double>(i) / attack;
        s[start + i] += static_cast<float>(std::sin(phase) * amp * env);
    }
}

// A soft sustained sine that swells in and dies away.
void swell(Samples& s, int start, double hz, double amp, double attack, double decay) {
    // The arguments are reordered for addPartial, which takes decay before attack.
    addPartial(s, start, hz, amp, decay, attack);
}

// Teeth of a ratchet or gear passing a pawl; `slowing` > 1 lets it run down.
void ratchet(Samples& s, Rng& rng, double startSeconds, int clicks, double interval, double slowing, double hz,
             double amp, bool wooden = false) {
    // Each click starts after the sum of the earlier intervals, and the interval is multiplied by
    // slowing each time. With 20 clicks, 0.06 s and 1.04 (doorlockWheelLong), the last click
    // starts near 0.06 * (1.04^19 - 1) / 0.04 ≈ 1.66 s, inside its 2.1 s buffer. With slowing 1.0
    // the clicks are evenly spaced.
    double t = startSeconds;
    for (int k = 0; k < clicks; ++k) {
        // Small random pitch (scale 0.03) and level (0.8 + 0.2 × uniform) changes per tooth keep
        // repeated clicks from sounding identical.
        const double jitter = 1.0 + 0.03 * rng.bipolar();
        const double a = amp * (0.8 + 0.2 * rng.uniform());
        if (wooden)
            woodKnock(s, at(t), hz * jitter, a, 0.04);
        else
            metalTick(s, at(t), hz * jitter, a, 0.035);
        // The click transient is pitched lower under wooden teeth than under metal ones.
        click(s, rng, at(t), a * 0.5, wooden ? 1800.0 : 4200.0);
        t += interval;
        interval *= slowing;
    }
}

// --- The effects -----------------------------------------------------------

Samples buttonOver(int v) {
    // Each variant raises the tick by 190 Hz (2100, then 2290) and seeds its own Rng.
    Samples s = blank(0.14);
    Rng rng(101 + v);
    metalTick(s, 0, 2100.0 + v * 190.0, 0.6, 0.06);
    click(s, rng, 0, 0.25, 5200.0);
    return s;
}

Samples buttonPress(int) {
    Samples s = blank(0.22);
    Rng rng(111);
    woodKnock(s, 0, 420.0, 0.8);
    click(s, rng, 0, 0.5, 2500.0);
    metalTick(s, at(0.004), 1600.0, 0.2, 0.05);
    return s;
}

// The rustle spans 0–50 ms, and the knock and chime land at 45 and 50 ms, where its arch has
// almost faded.
Samples checkboxCheck(int) {
    Samples s = blank(0.32);
    Rng rng(121);
    rustle(s, rng, 0, 0.05, 0.5, 3000.0, 8000.0, 0.002);
    woodKnock(s, at(0.045), 700.0, 0.7);
    chime(s, at(0.05), 1760.0, 0.22, 0.18);
    return s;
}

Samples checkboxUncheck(int) {
    Samples s = blank(0.25);
    Rng rng(131);
    rustle(s, rng, 0, 0.04, 0.4, 2000.0, 6000.0, 0.002);
    woodKnock(s, at(0.035), 520.0, 0.7);
    return s;
}

// The three variants raise click, knock and tick together; variant 2 has a 4100 Hz click and a 370
// Hz knock.
Samples textInput(int v) {
    Samples s = blank(0.13);
    Rng rng(141 + v);
    click(s, rng, 0, 1.0, 3500.0 + v * 300.0);
    woodKnock(s, 0, 300.0 + v * 35.0, 0.5, 0.05);
    metalTick(s, at(0.008), 2600.0 + v * 150.0, 0.35, 0.03);
    return s;
}

Samples sceneStart(int) {
    Samples s = blank(2.4);
    Rng rng(151);
    // A page turned over, then an opening figure on the chimes (D major).
    rustle(s, rng, 0, 0.45, 0.55, 800.0, 6000.0);
    // With the +12 these pitches come out as 587.33, 880 and 1174.66 Hz. They start 130 ms apart
    // from 0.3 s, while the page rustle is still fading.
    const int notes[] = {-7, 0, 5};
    for (int i = 0; i < 3; ++i) chime(s, at(0.3 + 0.13 * i), noteHz(notes[i] + 12), 0.5, 1.5);
    return s;
}

// Quick rising arpeggio over a few glints: the magnifier finding its mark.
void sparkle(Samples& s, Rng& rng, double root, const int* steps, int count, double spacing, double amp) {
    // steps must hold at least count entries. Each note is slightly louder than the one before
    // (0.8 + 0.05·i of amp), so the arpeggio climbs in level as well as pitch.
    for (int i = 0; i < count; ++i)
        chime(s, at(0.01 + spacing * i), root * std::pow(2.0, steps[i] / 12.0), amp * (0.8 + 0.05 * i), 0.6);
    // Seven short glints, each rising by 30%, are scattered between 0.05 and 0.65 s.
    for (int i = 0; i < 7; ++i) {
        const double from = 4000.0 + 3000.0 * rng.uniform();
        chirp(s, at(0.05 + 0.6 * rng.uniform()), from, from * 1.3, 0.05, amp * 0.08);
    }
}

Samples itemCollected(int v) {
    Samples s = blank(1.4);
    Rng rng(161 + v);
    // v % 3 pairs a root with an interval shape, so each of the three variants plays its own
    // figure; a variant above 2 would repeat one of them.
    static const double roots[] = {1174.66, 1318.51, 1046.50};
    static const int shapes[][4] = {{0, 4, 7, 12}, {0, 2, 7, 12}, {0, 4, 9, 12}};
    sparkle(s, rng, roots[v % 3], shapes[v % 3], 4, 0.055, 0.5);
    return s;
}

Samples hintCollected(int) {
    Samples s = blank(1.9);
    Rng rng(171);
    const int steps[] = {0, 4, 7, 12, 16, 19};
    // A sustained chime at 587.33 Hz, an octave below the sparkle's root, lies under it.
    chime(s, 0, 587.33, 0.35, 1.4);
    sparkle(s, rng, 1174.66, steps, 6, 0.05, 0.45);
    return s;
}

Samples itemMissed(int v) {
    Samples s = blank(0.42);
    Rng rng(181 + v);
    // A soft knock on a padded table: low, short, no ring.
    addStrike(s, 0, 110.0 + v * 14.0, 1.0, {{1.0, 1.0, 0.18}, {1.6, 0.4, 0.1}, {2.3, 0.2, 0.06}}, 0.004);
    addNoiseBurst(s, rng, 0, 0.08, 0.6, 220.0, 0.7, 0.002);
    return s;
}

Samples hintUsed(int) {
    Samples s = blank(2.0);
    Rng rng(191);
    // A soft chord swelling upwards, dusted with glints.
    const int chord[] = {-5, 0, 4, 7, 12, 16, 19, 24};
    // The eight chord tones start 60 ms apart, each swelling over 0.25 s and dying over 1.3 s.
    for (int i = 0; i < 8; ++i) swell(s, at(0.06 * i), noteHz(chord[i] + 12), 0.18, 0.25, 1.3);
    // The air noise is rendered into its own buffer so it can be mixed in at a quarter level. The
    // index loop relies on both buffers being blank(2.0).
    Samples air = blank(2.0);
    addNoiseBurst(air, rng, 0, 1.6, 1.0, 6500.0, 2.0, 0.5);
    for (size_t i = 0; i < s.size(); ++i) s[i] += air[i] * 0.25f;
    // Ten faint glints land between 0.1 and 1.2 s.
    for (int i = 0; i < 10; ++i) {
        const double from = 2500.0 + 2500.0 * rng.uniform();
        chirp(s, at(0.1 + 1.1 * rng.uniform()), from, from * 1.2, 0.08, 0.06);
    }
    return s;
}

Samples sceneEnd(int) {
    Samples s = blank(3.6);
    // G major arpeggio resolving onto a low harbour bell.
    const double notes[] = {783.99, 987.77, 1174.66, 1567.98};
    // The chimes are 150 ms apart, the last at 0.45 s. The bell enters at 0.7 s, and its long ring
    // carries on into the rest of the 3.6 s buffer.
    for (int i = 0; i < 4; ++i) chime(s, at(0.15 * i), notes[i], 0.5, 1.6);
    bell(s, at(0.7), 196.0, 0.6, 2.6);
    return s;
}

Samples memoryFlip(int v) {
    Samples s = blank(0.2);
    Rng rng(201 + v);
    // The variants move the rustle's low cut up by 300 Hz and the click down by 400 Hz per step.
    // Click and knock land 2 ms apart near the end of the rustle.
    rustle(s, rng, 0, 0.07, 0.6, 1500.0 + 300.0 * v, 7000.0, 0.003);
    click(s, rng, at(0.05), 0.45, 4000.0 - 400.0 * v);
    woodKnock(s, at(0.052), 900.0 + 60.0 * v, 0.2, 0.04);
    return s;
}

Samples memoryHit(int) {
    Samples s = blank(1.5);
    // The second and third chimes start together at 90 ms; the third, at 523.25 Hz, is an octave
    // below the first and softer.
    chime(s, 0, 1046.50, 0.5, 1.0);
    chime(s, at(0.09), 1318.51, 0.5, 1.0);
    chime(s, at(0.09), 523.25, 0.2, 1.2);
    return s;
}

Samples potionsLiquid(int v) {
    Samples s = blank(1.15);
    Rng rng(211 + v);
    // A thin stream into glass: a wobbling band of noise and rising bubbles.
    Biquad band = Biquad::bandPass(900.0 + 150.0 * v, 0.8);
    const int length = at(0.95);
    // The band centre moves 150 Hz per variant. wobble runs 6.65 cycles (7 * 0.95) over the stream
    // and swings the gain between 0.4 and 1.0. Because min caps the envelope's argument at π, the
    // envelope reaches zero at t ≈ 0.91 and stays there, so the stream falls silent before
    // at(0.95).
    for (int i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / length;
        const double wobble = 0.7 + 0.3 * std::sin(2.0 * kPi * 7.0 * t * 0.95);
        s[i] += static_cast<float>(band.process(static_cast<float>(rng.bipolar())) * 0.5 * wobble *
                                   std::sin(kPi * std::min(1.0, t * 1.1)));
    }
    // Sixteen bubbles, each rising by a factor of 1.7 over 30–60 ms, start at random times between
    // 0.03 and 0.93 s.
    for (int i = 0; i < 16; ++i) {
        const double from = 300.0 + 600.0 * rng.uniform();
        chirp(s, at(0.03 + 0.9 * rng.uniform()), from, from * 1.7, 0.03 + 0.03 * rng.uniform(), 0.3);
    }
    return s;
}

Samples letterPick(int) {
    Samples s = blank(0.26);
    Rng rng(221);
    rustle(s, rng, 0, 0.18, 0.6, 1200.0, 8000.0);
    click(s, rng, at(0.01), 0.2, 5000.0);
    return s;
}

Samples letterPlace(int) {
    Samples s = blank(0.3);
    Rng rng(231);
    rustle(s, rng, 0, 0.08, 0.45, 900.0, 6000.0);
    woodKnock(s, at(0.06), 380.0, 0.6);
    return s;
}

Samples fingerprintsSlide(int) {
    Samples s = blank(0.5);
    Rng rng(241);
    rustle(s, rng, 0, 0.34, 0.6, 400.0, 3000.0, 0.0015);
    woodKnock(s, at(0.33), 300.0, 0.45);
    return s;
}

Samples dollDressSelect(int) {
    Samples s = blank(0.5);
    Rng rng(251);
    rustle(s, rng, 0, 0.25, 0.6, 300.0, 2500.0, 0.006);
    chime(s, at(0.1), 1567.98, 0.25, 0.3);
    return s;
}

Samples footprintsRotate(int) {
    Samples s = blank(0.45);
    Rng rng(261);
    rustle(s, rng, 0, 0.3, 0.3, 200.0, 1500.0, 0.003);
    // Five wooden teeth 55 ms apart with no slowing, over a low rustle.
    ratchet(s, rng, 0.0, 5, 0.055, 1.0, 650.0, 0.6, true);
    return s;
}

Samples chainPick(int v) {
    Samples s = blank(0.42);
    metalTick(s, 0, 2400.0 + 200.0 * v, 0.8, 0.25);
    metalTick(s, at(0.035), 3100.0 - 150.0 * v, 0.5, 0.2);
    return s;
}

Samples chainConnect(int) {
    Samples s = blank(0.62);
    Rng rng(271);
    metalTick(s, 0, 1300.0, 0.7, 0.35);
    metalTick(s, at(0.02), 1850.0, 0.5, 0.3);
    click(s, rng, 0, 0.4, 3000.0);
    woodKnock(s, 0, 220.0, 0.4);
    return s;
}

Samples deflectorRotate(int) {
    Samples s = blank(0.36);
    Rng rng(281);
    ratchet(s, rng, 0.0, 4, 0.05, 1.0, 3200.0, 0.5);
    woodKnock(s, 0, 500.0, 0.3);
    return s;
}

Samples deflectorRay(int) {
    Samples s = blank(1.9);
    // Glassy tones with slightly detuned twins, so the light seems to shimmer.
    const double tones[] = {1760.0, 2637.0, 3520.0};
    for (int i = 0; i < 3; ++i) {
        // Each tone has a twin 0.4% sharp, e.g. 1760 and 1767.04 Hz, which beat about seven times
        // a second. Higher tones are quieter by 1/(i+1).
        swell(s, at(0.02 * i), tones[i], 0.22 / (i + 1), 0.25, 1.5);
        swell(s, at(0.02 * i), tones[i] * 1.004, 0.18 / (i + 1), 0.3, 1.4);
    }
    // A glide from 2000 to 4000 Hz over the first 0.4 s.
    chirp(s, 0, 2000.0, 4000.0, 0.4, 0.12);
    return s;
}

Samples differencesFind(int) {
    Samples s = blank(0.95);
    Rng rng(291);
    rustle(s, rng, 0, 0.22, 0.5, 2500.0, 9000.0, 0.002);
    chime(s, at(0.18), 1760.0, 0.4, 0.5);
    chime(s, at(0.24), 2637.02, 0.3, 0.5);
    return s;
}

Samples musicboxRotate(int v) {
    Samples s = blank(0.6);
    Rng rng(301 + v);
    ratchet(s, rng, 0.0, 3, 0.04, 1.0, 4200.0, 0.35);
    static const int pitches[] = {12, 16, 19};
    // The ratchet clicks fall at 0, 0.04 and 0.08 s, and the tine follows at 0.12 s. Each variant
    // picks a different pitch; variant 0 gives noteHz(24) = 1760 Hz.
    tine(s, at(0.12), noteHz(pitches[v % 3] + 12), 0.35, 0.45);
    return s;
}

Samples musicboxWon(int) {
    Samples s = blank(4.6);
    // A little waltz phrase on the comb, from A minor to a bright A major close.
    struct Note {
        double time;
        int pitch;  // semitones from A4
        double amp;
    };
    // The entries at 2.7 s sound together as the closing chord. The +12 below lifts each pitch an
    // octave, so pitch 0 plays at 880 Hz.
    const Note tune[] = {{0.0, 0, 0.5},   {0.2, 3, 0.45},  {0.4, 7, 0.45},  {0.6, 12, 0.55}, {0.9, 11, 0.5},
                         {1.1, 7, 0.45},  {1.3, 2, 0.45},  {1.5, 7, 0.45},  {1.8, 12, 0.5},  {2.0, 15, 0.5},
                         {2.2, 14, 0.5},  {2.4, 11, 0.5},  {2.7, 12, 0.6},  {2.7, 4, 0.35},  {2.7, 7, 0.35},
                         {2.7, -12, 0.3}, {2.95, 16, 0.4}, {3.15, 24, 0.3}};
    for (const Note& n : tune) tine(s, at(n.time), noteHz(n.pitch + 12), n.amp, 1.6);
    return s;
}

Samples dollstagePlace(int) {
    Samples s = blank(0.3);
    woodKnock(s, 0, 520.0, 1.0);
    woodKnock(s, at(0.03), 780.0, 0.4);
    return s;
}

Samples facecompareConnect(int) {
    Samples s = blank(0.55);
    Rng rng(311);
    rustle(s, rng, 0, 0.2, 0.5, 2000.0, 7000.0, 0.002);
    chime(s, at(0.18), 2093.0, 0.25, 0.25);
    return s;
}

Samples pathConnect(int) {
    Samples s = blank(0.4);
    Rng rng(321);
    rustle(s, rng, 0, 0.15, 0.5, 1500.0, 6000.0, 0.002);
    metalTick(s, at(0.15), 2800.0, 0.45, 0.08);
    return s;
}

Samples doorlockUnscrew(int) {
    Samples s = blank(0.5);
    Rng rng(331);
    rustle(s, rng, 0, 0.42, 0.25, 2000.0, 5000.0, 0.002);
    // Four ticks 90 ms apart, each 200 Hz higher than the last, over a quiet rustle.
    for (int i = 0; i < 4; ++i) metalTick(s, at(0.02 + 0.09 * i), 1800.0 + 200.0 * i, 0.5, 0.04);
    return s;
}

Samples doorlockWheel(int) {
    Samples s = blank(0.66);
    Rng rng(341);
    // Eight evenly spaced teeth; the last starts at 0.42 s in a 0.66 s buffer.
    ratchet(s, rng, 0.0, 8, 0.06, 1.0, 1500.0, 0.55);
    woodKnock(s, 0, 180.0, 0.35, 0.15);
    return s;
}

Samples doorlockWheelLong(int) {
    Samples s = blank(2.1);
    Rng rng(351);
    // The same wheel as doorlockWheel with twenty teeth, each gap 4% longer than the one before,
    // so it runs down.
    ratchet(s, rng, 0.0, 20, 0.06, 1.04, 1500.0, 0.55);
    woodKnock(s, 0, 180.0, 0.35, 0.15);
    return s;
}

Samples doorlockSmallWheel(int) {
    Samples s = blank(0.36);
    Rng rng(361);
    ratchet(s, rng, 0.0, 6, 0.035, 1.0, 3000.0, 0.45);
    return s;
}

Samples doorlockLatch(int) {
    Samples s = blank(0.5);
    Rng rng(371);
    metalTick(s, 0, 900.0, 0.9, 0.15);
    woodKnock(s, 0, 160.0, 0.8, 0.12);
    click(s, rng, 0, 0.5, 2500.0);
    metalTick(s, at(0.045), 1400.0, 0.6, 0.12);
    return s;
}

}  // namespace

// The table is built once, on the first call, and returned by reference. writeEffects emits
// catalogue entries in this order. An entry's variants sets how many files effectFiles names, and
// whether writeEffects makes a RandomSound group. writeEffects passes variant indices from 0, so
// file _1 holds variant 0.
const std::vector<SoundEffect>& soundEffects() {
    static const std::vector<SoundEffect> effects = {
        {"BUTTON_OVER", "button_over", 2, 0.45f, buttonOver},
        {"BUTTON_PRESS", "button_press", 1, 0.7f, buttonPress},
        {"CHECKBOX_CHECK", "checkbox_check", 1, 0.6f, checkboxCheck},
        {"CHECKBOX_UNCHECK", "checkbox_uncheck", 1, 0.55f, checkboxUncheck},
        {"TEXT_INPUT", "text_input", 3, 0.5f, textInput},
        {"SCENE_START", "scene_start", 1, 0.8f, sceneStart},
        {"SCENE_ITEM_COLLECTED", "item_collected", 3, 0.8f, itemCollected},
        {"SCENE_HINT_COLLECTED", "hint_collected", 1, 0.85f, hintCollected},
        {"SCENE_ITEM_MISSED", "item_missed", 2, 0.55f, itemMissed},
        {"SCENE_HINT_USED", "hint_used", 1, 0.75f, hintUsed},
        {"SCENE_END", "scene_end", 1, 0.9f, sceneEnd},
        {"MG_MEMORY_FLIP", "memory_flip", 3, 0.6f, memoryFlip},
        {"MG_MEMORY_HIT", "memory_hit", 1, 0.75f, memoryHit},
        {"MG_POTIONS_LIQUID", "potions_liquid", 2, 0.7f, potionsLiquid},
        {"MG_LETTER_PICK", "letter_pick", 1, 0.55f, letterPick},
        {"MG_LETTER_PLACE", "letter_place", 1, 0.6f, letterPlace},
        {"MG_FINGERPRINTS_SLIDE", "fingerprints_slide", 1, 0.55f, fingerprintsSlide},
        {"MG_DOLL_DRESS_SELECT", "doll_dress_select", 1, 0.6f, dollDressSelect},
        {"MG_FOOTPRINTS_ROTATE", "footprints_rotate", 1, 0.6f, footprintsRotate},
        {"MG_CHAINPIECES_PICK", "chainpieces_pick", 2, 0.6f, chainPick},
        {"MG_CHAINPIECES_CONNECT", "chainpieces_connect", 1, 0.7f, chainConnect},
        {"MG_DEFLECTOR_ROTATE", "deflector_rotate", 1, 0.6f, deflectorRotate},
        {"MG_DEFLECTOR_RAY", "deflector_ray", 1, 0.7f, deflectorRay},
        {"MG_DIFFERENCES_FIND", "differences_find", 1, 0.7f, differencesFind},
        {"MG_MUSICBOX_ROTATE", "musicbox_rotate", 3, 0.55f, musicboxRotate},
        {"MG_MUSICBOX_WON", "musicbox_won", 1, 0.85f, musicboxWon},
        {"MG_DOLLSTAGE_PLACE", "dollstage_place", 1, 0.6f, dollstagePlace},
        {"MG_FACECOMPARE_CONNECT", "facecompare_connect", 1, 0.55f, facecompareConnect},
        {"MG_PATH_CONNECT", "path_connect", 1, 0.6f, pathConnect},
        {"MG_DOORLOCK_UNSCREW", "doorlock_unscrew", 1, 0.6f, doorlockUnscrew},
        {"MG_DOORLOCK_WHEEL_ROTATE", "doorlock_wheel_rotate", 1, 0.65f, doorlockWheel},
        {"MG_DOORLOCK_WHEEL_ROTATE_LONG", "doorlock_wheel_rotate_long", 1, 0.65f, doorlockWheelLong},
        {"MG_DOORLOCK_SMALL_WHEEL_ROTATE", "doorlock_small_wheel_rotate", 1, 0.55f, doorlockSmallWheel},
        {"MG_DOORLOCK_LATCH_CLICK", "doorlock_latch_click", 1, 0.8f, doorlockLatch},
    };
    return effects;
}

// text_input with 3 variants gives text_input_1.wav to text_input_3.wav. A count of 0 or below
// still yields one unnumbered file.
std::vector<std::string> effectFiles(const SoundEffect& effect) {
    std::vector<std::string> files;
    if (effect.variants <= 1) {
        files.push_back(std::string(effect.file) + ".wav");
        return files;
    }
    for (int v = 1; v <= effect.variants; ++v) files.push_back(std::string(effect.file) + "_" + std::to_string(v) + ".wav");
    return files;
}

namespace {

// The DC filter and the fades change the peak, so normalizing must come last. level is clamped to
// 0.05–1, so 1.3 becomes 1 and 0.45 gives 45% of kTargetPeak.
Samples finish(Samples s, float level) {
    // Strip DC a struck low mode may leave, then fade and set the level.
    Biquad dc = Biquad::highPass(25.0, 0.7);
    for (float& v : s) v = dc.process(v);
    fadeEnds(s, samplesFor(0.001), samplesFor(0.012));
    normalizeTo(s, kTargetPeak * std::min(1.0f, std::max(0.05f, level)));
    return s;
}

}  // namespace

// finish takes the rendered samples by value and returns the processed buffer.
Samples renderEffect(const SoundEffect& effect, int variant) { return finish(effect.render(variant), effect.level); }

// This sound is not in soundEffects, so writeEffects renders it separately; it still goes through
// finish, at level 0.5.
Samples renderMainButtonHover() {
    Samples s = blank(0.35);
    Rng rng(401);
    // Warmer than the small buttons' tick: a muted brass chime under the pointer.
    chime(s, 0, 1318.51, 0.5, 0.28);
    chime(s, at(0.03), 1975.53, 0.25, 0.22);
    click(s, rng, 0, 0.15, 4500.0);
    return finish(s, 0.5f);
}

}  // namespace synth
