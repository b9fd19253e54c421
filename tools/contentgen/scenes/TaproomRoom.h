#pragma once

#include <cairo.h>

#include <cstdint>

#include "tools/contentgen/art/Palette.h"

// The Anchor's taproom as every visit paints it: walls, floor and beams, the
// fireplace, the bar and the back-room door. What the story has changed
// between visits comes in as a look; each scene adds its own furniture,
// light and clutter on top.
namespace scenes::taproom {

struct TaproomLook {
    // Closed for the night: the fire banked to embers, the glasses up-ended on
    // a wiped bar, rain on the window and the back room standing open.
    bool afterHours = false;
};

inline constexpr double kVpX = 470, kVpY = 300;
// The back wall.
inline constexpr double kBackLeft = 110, kBackRight = 900, kBackTop = 50, kBackFloor = 430;
// The doorway to the back room, in the back wall between the fire and the bar.
inline constexpr double kDoorLeft = 404, kDoorRight = 480, kDoorTop = 240;
// The firebox's floor, where the logs (or the embers) lie.
inline constexpr double kHearthX = 200, kHearthW = 150;

inline constexpr Rgb kFireGlow = rgbHex(0xff8a3a);

void paintRoom(cairo_t* cr, const TaproomLook& look);
void paintFireplace(cairo_t* cr, const TaproomLook& look);
void paintBar(cairo_t* cr, const TaproomLook& look);
// The house's name on the front beam and the dartboard over the back-room door.
void paintSigns(cairo_t* cr);
// The oil lamps hanging from the beams, lit or cold.
void paintHangingLamps(cairo_t* cr, bool lit);

// A round table with its top centred at (cx, cy), on a pedestal.
void roundTable(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t seed);
// A ladder-back chair seen from behind, its top rail at `top`.
void chairBack(cairo_t* cr, double x, double top, double w, double h, uint32_t seed);
// A chair put up for the night: seat down on a table top centred at (cx, seat),
// legs in the air and its back hanging over the table's front edge.
void upturnedChair(cairo_t* cr, double cx, double seat, double w, uint32_t seed);

}  // namespace scenes::taproom
