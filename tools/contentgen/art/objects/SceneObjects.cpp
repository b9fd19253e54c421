// The hint token: a brass disc stamped with a magnifying glass, catching the
// light with a star-shaped glint so it stands out among the clutter.
#include "tools/contentgen/art/objects/SceneObjects.h"

#include <cmath>

#include "tools/contentgen/art/objects/ObjectFamilies.h"

using namespace ink;
namespace pal = palette;

namespace {

void drawHintToken(cairo_t* cr) {
    // Milled rim and face.
    ellipse(cr, 50, 50, 34, 34);
    shadeRound(cr, pal::kBrass, 40, 38, 44);
    outline(cr);
    for (int i = 0; i < 36; ++i) {
        const double a = i * M_PI / 18.0;
        line(cr, 50 + 31 * std::cos(a), 50 + 31 * std::sin(a), 50 + 34 * std::cos(a), 50 + 34 * std::sin(a));
    }
    stroke(cr, pal::kBrassDark, 1.2);
    ellipse(cr, 50, 50, 26, 26);
    shade(cr, pal::kBrassLight, 30, 30, 76, 76);
    outline(cr, 1.6);
    // The stamped glass: lens ring and handle.
    ellipse(cr, 45, 45, 11, 11);
    stroke(cr, pal::kBrassDark, 4.0);
    ellipse(cr, 45, 45, 7, 7);
    flat(cr, kGlass, 0.8);
    cairo_new_path(cr);
    line(cr, 53, 53, 64, 64);
    stroke(cr, pal::kBrassDark, 5.0);
    glint(cr, 26, 36, 36, 24, -2, 2.0);
    // A four-pointed glint at the upper left.
    cairo_move_to(cr, 28, 12);
    cairo_line_to(cr, 31, 25);
    cairo_line_to(cr, 44, 28);
    cairo_line_to(cr, 31, 31);
    cairo_line_to(cr, 28, 44);
    cairo_line_to(cr, 25, 31);
    cairo_line_to(cr, 12, 28);
    cairo_line_to(cr, 25, 25);
    cairo_close_path(cr);
    flat(cr, kWhite, 0.95);
    cairo_new_path(cr);
    sparkle(cr, 28, 28, 3);
}

}  // namespace

const std::vector<DrawnObject>& sceneOnlyObjects() {
    static const std::vector<DrawnObject> objects = {
        {"hint_token", "Hint token", guardedDraw<drawHintToken>},
    };
    return objects;
}
