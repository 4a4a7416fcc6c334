// Rescaling a texture in place, with its rows shared out between the processors.
#pragma once

namespace brix::engine {
class Texture;
}

namespace brix {

void ThreadedScale(engine::Texture& texture, int newWidth, int newHeight, bool bilinear);

}  // namespace brix
