// The drawn-object library called directly, the way the generator and any later
// room composer use it: into a context the caller owns, at any size and angle.
#include <gtest/gtest.h>
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tools/contentgen/art/ObjectLibrary.h"

namespace {

constexpr int kCanvas = 120;

// Where the caller puts the unit box on the canvas.
struct Placement {
    const char* label;
    double side;     // pixels the 100-unit box spans
    double degrees;  // turn about the canvas centre
};

void place(cairo_t* cr, const Placement& p) {
    cairo_translate(cr, kCanvas / 2.0, kCanvas / 2.0);
    cairo_rotate(cr, p.degrees * M_PI / 180.0);
    cairo_scale(cr, p.side / 100.0, p.side / 100.0);
    cairo_translate(cr, -50.0, -50.0);
}

// Premultiplied ARGB words, row by row, on a fresh canvas that is either
// transparent or painted an opaque mid grey first.
std::vector<uint32_t> render(const DrawnObject& object, const Placement& p, bool opaqueGround) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kCanvas, kCanvas);
    cairo_t* cr = cairo_create(surface);
    if (opaqueGround) {
        cairo_set_source_rgb(cr, 0.45, 0.5, 0.4);
        cairo_paint(cr);
    }
    place(cr, p);
    object.draw(cr);
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS) << object.id;
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    std::vector<uint32_t> pixels;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < kCanvas; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        pixels.insert(pixels.end(), row, row + kCanvas);
    }
    cairo_surface_destroy(surface);
    return pixels;
}

int alphaOf(uint32_t argb) { return static_cast<int>(argb >> 24); }

const Placement kPlacements[] = {
    {"upright, 120 px", 120.0, 0.0},
    {"turned 30 degrees, 60 px", 60.0, 30.0},
    {"turned -135 degrees, 90 px", 90.0, -135.0},
};

}  // namespace

TEST(ObjectLibrary, IdsAndNamesAreUniqueAndIdsAreFileSafe) {
    const std::vector<DrawnObject>& all = drawnObjects();
    ASSERT_FALSE(all.empty());
    std::set<std::string> ids, names;
    for (const DrawnObject& o : all) {
        ASSERT_NE(o.id, nullptr);
        ASSERT_NE(o.name, nullptr) << o.id;
        EXPECT_NE(o.draw, nullptr) << o.id;
        const std::string id = o.id;
        EXPECT_TRUE(ids.insert(id).second) << "id used twice: " << id;
        EXPECT_TRUE(names.insert(o.name).second) << "name used twice: " << o.name;
        EXPECT_FALSE(std::string(o.name).empty()) << id;
        bool safe = !id.empty() && id.front() >= 'a' && id.front() <= 'z' && id.back() != '_';
        for (char c : id) safe = safe && ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_');
        EXPECT_TRUE(safe) << "'" << id << "' is not a safe file name";
    }
}

// A second pass in the opposite order must match the first to the byte: no
// hidden state carried between objects, nothing random.
TEST(ObjectLibrary, DrawingIsDeterministicWhateverWasDrawnBefore) {
    const std::vector<DrawnObject>& all = drawnObjects();
    std::vector<std::vector<uint32_t>> first;
    for (const DrawnObject& o : all) first.push_back(render(o, kPlacements[1], false));
    for (size_t i = all.size(); i-- > 0;)
        EXPECT_TRUE(render(all[i], kPlacements[1], false) == first[i]) << all[i].id << " drew differently";
}

// Objects are drawn one after another into a shared scene context, so anything
// an object leaves behind lands on the next thing the caller draws.
TEST(ObjectLibrary, CallersContextSurvivesADraw) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kCanvas, kCanvas);
    cairo_t* cr = cairo_create(surface);
    const double dashes[] = {3.0, 5.0};
    for (const DrawnObject& o : drawnObjects()) {
        SCOPED_TRACE(o.id);
        cairo_identity_matrix(cr);
        place(cr, kPlacements[2]);
        cairo_set_line_width(cr, 7.0);
        cairo_set_dash(cr, dashes, 2, 1.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        cairo_set_source_rgba(cr, 0.1, 0.2, 0.3, 0.4);
        cairo_new_path(cr);
        cairo_move_to(cr, 10, 10);
        cairo_line_to(cr, 40, 12);
        cairo_curve_to(cr, 50, 20, 60, 30, 70, 80);
        cairo_matrix_t before, after;
        cairo_get_matrix(cr, &before);
        cairo_pattern_t* source = cairo_get_source(cr);
        cairo_path_t* pathBefore = cairo_copy_path(cr);

        o.draw(cr);

        EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
        cairo_get_matrix(cr, &after);
        EXPECT_NEAR(after.xx, before.xx, 1e-9);
        EXPECT_NEAR(after.yx, before.yx, 1e-9);
        EXPECT_NEAR(after.xy, before.xy, 1e-9);
        EXPECT_NEAR(after.yy, before.yy, 1e-9);
        EXPECT_NEAR(after.x0, before.x0, 1e-9);
        EXPECT_NEAR(after.y0, before.y0, 1e-9);
        EXPECT_EQ(cairo_get_line_width(cr), 7.0);
        EXPECT_EQ(cairo_get_line_cap(cr), CAIRO_LINE_CAP_SQUARE);
        EXPECT_EQ(cairo_get_operator(cr), CAIRO_OPERATOR_ADD);
        EXPECT_EQ(cairo_get_source(cr), source);
        double gotDashes[8] = {0, 0}, offset = 0;
        EXPECT_EQ(cairo_get_dash_count(cr), 2);
        if (cairo_get_dash_count(cr) <= 8) cairo_get_dash(cr, gotDashes, &offset);
        EXPECT_EQ(gotDashes[0], 3.0);
        EXPECT_EQ(gotDashes[1], 5.0);
        EXPECT_EQ(offset, 1.5);

        // Paths pass through Cairo's fixed-point device space, so allow a hair.
        cairo_path_t* pathAfter = cairo_copy_path(cr);
        EXPECT_EQ(pathAfter->num_data, pathBefore->num_data) << "caller's path lost or changed";
        for (int i = 0; pathAfter->num_data == pathBefore->num_data && i < pathBefore->num_data;
             i += pathBefore->data[i].header.length) {
            EXPECT_EQ(pathAfter->data[i].header.type, pathBefore->data[i].header.type) << "path element " << i;
            for (int k = 1; k < pathBefore->data[i].header.length; ++k) {
                EXPECT_NEAR(pathAfter->data[i + k].point.x, pathBefore->data[i + k].point.x, 0.02);
                EXPECT_NEAR(pathAfter->data[i + k].point.y, pathBefore->data[i + k].point.y, 0.02);
            }
        }
        cairo_path_destroy(pathAfter);
        cairo_path_destroy(pathBefore);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// Over an opaque ground every pixel stays opaque (nothing cuts a hole through
// the room behind), and on a clear ground the object still shows as a solid
// shape at every size and angle a room may use.
TEST(ObjectLibrary, DrawsSolidlyAtAnyPlacementWithoutErasingTheGround) {
    for (const Placement& p : kPlacements)
        for (const DrawnObject& o : drawnObjects()) {
            SCOPED_TRACE(std::string(o.id) + ", " + p.label);
            int holes = 0;
            for (uint32_t px : render(o, p, true)) holes += alphaOf(px) != 255;
            EXPECT_EQ(holes, 0) << "pixels of the ground erased";
            int solid = 0;
            for (uint32_t px : render(o, p, false)) solid += alphaOf(px) > 128;
            EXPECT_GE(solid, 0.06 * p.side * p.side) << "barely visible";
        }
}

TEST(ObjectLibrary, NullContextDrawsNothing) {
    for (const DrawnObject& o : drawnObjects()) o.draw(nullptr);
}
