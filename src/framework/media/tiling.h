// Covering a rectangle with copies of a sprite.
#pragma once

#include <algorithm>

#include "framework/media/seb.h"

namespace brix {

// Calls visit(x, y, width, height) for each tile, row by row, cutting the last column and row to fit. A size may be
// Seb::OWN_SIZE. A sprite without area gives no tiles.
template <typename Visit>
void ForEachTile(int width, int height, const Sprite& sp, Visit visit) {
    const int tileWidth = sp.W();
    const int tileHeight = sp.H();
    if (tileWidth <= 0 || tileHeight <= 0) return;
    if (width == Seb::OWN_SIZE) width = tileWidth;
    if (height == Seb::OWN_SIZE) height = tileHeight;

    for (int y = 0; y < height; y += tileHeight) {
        for (int x = 0; x < width; x += tileWidth) {
            visit(x, y, std::min(tileWidth, width - x), std::min(tileHeight, height - y));
        }
    }
}

}  // namespace brix
