#pragma once

// The town map as the content generator paints it and writes its points file,
// and the sizes the route puzzles draw their markers at. The game itself reads
// the points from the file.
namespace TownMapArt {

struct Crossing {
    int x, y;
    const char* final;  // the label of the place, or null for a crossing of lanes
    bool start;
};

// The quay along the bottom, the old town's lanes in three rows above it, and
// the places at the lanes' ends. Point 0 is the old boathouse under the lighthouse.
constexpr Crossing kPoints[] = {
    {170, 650, nullptr, true},  // 0 the old boathouse
    {300, 640, nullptr, false},  {440, 625, nullptr, false}, {580, 640, nullptr, false},  // 1-3 the quay
    {720, 625, nullptr, false},  {850, 628, "MSG_DOCKS", false},                          // 4, 5
    {110, 470, "MSG_SHORELINE", false},                                                  // 6
    {240, 500, nullptr, false},  {380, 500, nullptr, false}, {520, 510, nullptr, false},  // 7-9
    {660, 495, nullptr, false},  {790, 510, nullptr, false},                             // 10, 11
    {888, 462, "MSG_PUB", false},                                                        // 12 the Anchor
    {200, 370, nullptr, false},  {330, 365, nullptr, false}, {470, 380, nullptr, false},  // 13-15
    {610, 365, nullptr, false},  {750, 380, nullptr, false}, {880, 350, nullptr, false},  // 16-18
    {120, 250, "MSG_DRUGSTORE", false},                                                  // 19
    {260, 240, nullptr, false},  {400, 250, nullptr, false}, {540, 235, nullptr, false},  // 20-22
    {680, 250, nullptr, false},  {810, 235, nullptr, false},                             // 23, 24
    {330, 130, "MSG_POST_OFFICE", false},                                                // 25
    {600, 125, "MSG_HARDWARE_STORE", false},                                             // 26
    {900, 130, "MSG_CORVANES_HOUSE", false},                                             // 27
};
constexpr int kPointCount = int(sizeof kPoints / sizeof kPoints[0]);

struct Lane {
    int a, b;
};

// Not every neighbour is joined: a few walls and yards make the lanes a maze.
// Each place is at the end of one lane, so no route passes through one.
constexpr Lane kLanes[] = {
    {0, 1},   {1, 2},   {2, 3},   {3, 4},   {4, 5},                        // the quay
    {6, 7},   {7, 8},   {8, 9},   {10, 11}, {11, 12},                      // the lower lanes
    {13, 14}, {15, 16}, {16, 17}, {17, 18},                                // the middle lanes
    {19, 20}, {20, 21}, {21, 22}, {23, 24},                                // the upper lanes
    {0, 7},   {1, 8},   {2, 9},   {3, 10},  {4, 11},                       // up from the quay
    {7, 13},  {8, 14},  {9, 15},  {10, 16}, {11, 17},                      // into the old town
    {13, 20}, {14, 21}, {15, 22}, {16, 23}, {17, 24}, {18, 24},            // up the hill
    {21, 25}, {22, 26}, {24, 27},                                          // to the top places
};

// Marker sizes: a crossing's frames are kMarker square, side by side in one strip.
constexpr int kMarker = 40;
constexpr int kMarkerFrames = 3;  // a dark crossing, a lit lamp, wheel tracks
constexpr int kPlaceIcon = 96;    // the docks, the Anchor and Corvane's house
constexpr int kDot = 10;

}  // namespace TownMapArt
