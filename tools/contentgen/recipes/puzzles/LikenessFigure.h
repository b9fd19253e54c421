#pragma once

#include <cairo.h>

// The likeness puzzle's figure and the garments it is dressed in, drawn in
// screen coordinates: the figure stands centred on x 480 from the crown at
// y 157 to the feet at y 707, and each garment lies where the description file
// places its category (dolldressing/1_4.xml), so pictures and file agree.
namespace likeness {

struct Box {
    double x, y, w, h;
};

// The boxes of the categories, as the description file gives their x and y.
inline constexpr Box kHatBox{390, 70, 180, 130};
inline constexpr Box kHairBox{430, 140, 100, 110};
inline constexpr Box kFaceBox{430, 186, 100, 80};
inline constexpr Box kCoatBox{360, 240, 240, 380};
inline constexpr Box kBootsBox{390, 560, 180, 152};

enum class Hat { Bowler, TopHat, FlatCap, KnitCap };
enum class Hair { Black, Red, Grey, Fair };
enum class Face { Shaven, Moustache, Beard, Whiskers };
enum class Coat { Oilskin, PeaCoat, Tweed, FrockCoat };
enum class Boots { SeaBoots, Hobnails, Shoes, Clogs };

// The undressed figure in shirt and trousers, in pencil and a light wash.
void paintBareFigure(cairo_t* cr);
void paintHat(cairo_t* cr, Hat hat);
void paintHair(cairo_t* cr, Hair hair);
void paintFace(cairo_t* cr, Face face);
void paintCoat(cairo_t* cr, Coat coat);
void paintBoots(cairo_t* cr, Boots boots);

}  // namespace likeness
