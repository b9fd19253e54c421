#pragma once

// Xvfb resets when its last client disconnects and then refuses connections for a
// moment, so a test opening a window right after another closed one could find no
// display. Holding one X connection for the whole run keeps the server up.
// Call once from a static initialiser in a test executable that opens windows.
bool keepDisplayOpenDuringTests();
