// Blurs a render target in place: four taps down to a quarter of its size, a four-tap cone there, and back up.
#pragma once

#include <array>
#include <memory>

namespace brix::engine {
class Texture;
}

namespace brix {

class Blur {
public:
    Blur();
    ~Blur();

    void Apply(engine::Texture& picture);

    bool enabled = false;
    int iterations = 1;
    float blurSpread = 1;  // By how many texels each further iteration reaches wider.

private:
    std::array<std::unique_ptr<engine::Texture>, 2> buffers_;
};

}  // namespace brix
