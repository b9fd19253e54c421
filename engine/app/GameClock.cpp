/*
 * Game time is source ticks minus a base, and resume adds each paused span to that base, so the
 * clock stands still while paused.
 */
#include "engine/app/GameClock.h"

#include "engine/app/SDLTickSource.h"

GameClock::GameClock(TickSource* tickSource) : source(tickSource ? tickSource : &SDLTickSource::shared()) {
    base = pauseStart = ticks();
}

void GameClock::setTickSource(TickSource* tickSource) {
    source = tickSource ? tickSource : &SDLTickSource::shared();
}

uint32_t GameClock::ticks() const { return source->ticks(); }

void GameClock::start() {
    base = pauseStart = ticks();
    paused = 0;
}

void GameClock::pause() {
    if (!paused) {
        pauseStart = ticks();
        paused = 1;
    }
}

void GameClock::resume() {
    if (paused) {
        // For example, paused at 1000 and resumed at 1500 with a base of 200: the base becomes
        // 700, so now() still reads 800.
        base += ticks() - pauseStart;
        paused = 0;
    }
}

uint32_t GameClock::now() const { return paused ? pauseStart - base : ticks() - base; }
