#pragma once

#include <cairo.h>

#include <string>

// A light that lives: one glow sprite looped through uneven steps of
// brightness and height, so a fire or a lamp flame never looks like a pulse.
namespace scenes {

// Writes the sprite as `<name>.png` and its looping keyframe file as
// `fileName` into the scene folder.
bool writeFlickerAnimation(const std::string& folder, const std::string& fileName, const std::string& name,
                           cairo_surface_t* sprite);

}  // namespace scenes
