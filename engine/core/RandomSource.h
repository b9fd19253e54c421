#pragma once

// The process's one source of random choices (which sound of a group plays,
// which music a scene gets, puzzle shuffles). By default the C library generator,
// seeded from the clock on first use; tests seed it or put in their own sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A non-negative number.
    virtual int next() = 0;

    static RandomSource& shared();
    // Puts in another source (not owned); null brings back the C generator.
    static void replace(RandomSource* source);
    // Seeds the C generator, which then keeps that sequence instead of the clock's.
    static void seed(unsigned value);
    // One of n choices, 0..n-1. Zero for n < 1, so an empty list never divides by zero.
    static int choose(int n);
};
