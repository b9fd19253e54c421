#pragma once

// Whether SDL_mixer has an open audio device. Once the device closes the mixer
// still counts its old channels and would reach them through freed memory, so
// channel calls are made only while this holds.
bool mixDeviceOpen();
