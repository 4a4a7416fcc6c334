// Bitmaps as SDL surfaces. Private to the engine.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/bitmap.h"

namespace brix::engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Shares the bitmap's pixels, for reading only.
Surface ViewAsSurface(const Bitmap& bitmap);

}  // namespace brix::engine
