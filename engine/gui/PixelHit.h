#pragma once

class Texture;

// Whether the picture of `texture` is opaque at the local point (lx, ly): the
// hit test of widgets whose transparent parts let the pointer through. A texture
// without kept pixels, or a point outside the picture, is never hit.
bool isOpaqueAt(const Texture* texture, int lx, int ly);
