#pragma once

// Where text sits in its rectangle. The values are the codes the fonts take and
// content files store, so they convert to int.
enum HorizontalAlignment : int { AlignLeft = 0, AlignRight = 1, AlignCentre = 2 };
enum VerticalAlignment : int { AlignTop = 0, AlignMiddle = 2, AlignBottom = 4 };
