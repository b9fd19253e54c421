#pragma once

// Pictures, and the texture storage a software GL keeps in process memory,
// come and go by the megabyte with every screen. By default the C library
// gives blocks that large back to the system when they are freed and maps
// fresh ones for the next, so every page of a scene's textures is faulted in
// and zeroed again on each entry (about a sixth of entering a scene here).
// Keeping freed blocks in the heap lets the next screen reuse them; the
// process stays at its largest screen's size instead of shrinking between.
class HeapPolicy final {
public:
    // Safe to call more than once; does nothing where the C library has no
    // such setting.
    static void keepLargeFreedBlocks();
};
