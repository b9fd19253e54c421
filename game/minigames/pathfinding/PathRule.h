#pragma once

// What the story asks of a route across the town map: where it ends, how many
// crossings burn a lamp (the cart kept to dark lanes), at how many crossings
// its wheel tracks were seen (the route must pass every one), and how many
// lanes the shortest fair route takes at least, so no deal is a few clicks.
struct PathRule {
    const char* destination;
    int lamps;
    int tracks;
    int minLanes;

    // From the boathouse to the Anchor by unlit lanes.
    static constexpr PathRule darkLanes() { return {"MSG_PUB", 7, 0, 8}; }
    // From the boathouse to Corvane's house by unlit lanes, through every crossing with wheel tracks.
    static constexpr PathRule wheelTracks() { return {"MSG_CORVANES_HOUSE", 6, 3, 10}; }
};
