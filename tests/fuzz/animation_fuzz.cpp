// The sprite animations: layers of key frames, and what is asked of them while they play.
#include <algorithm>

#include "framework/media/seb.h"
#include "framework/media/seb_builder.h"
#include "fuzz.h"
#include "support/headless_engine.h"

namespace brix::fuzz {

std::vector<Bytes> Seeds() {
    using test::KeyFrame;
    return {Bytes::From(
        test::SebFile(6, {{{.frame = 1, .x = -3, .w = 10, .blend = 1, .flips = 3}, {.frame = 4, .x = 10, .w = 30}},
                          {{.texId = Seb::TEXID_HIDELINE, .w = -2, .u = 6}, {.frame = 2, .texId = Seb::TEXID_FRECT}},
                          {{.texId = Seb::TEXID_NONE}}}))};
}

}  // namespace brix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brix;
    static test::HeadlessEngine engine;
    return fuzz::Refusing([&] {
        Seb seb(fuzz::BytesOf(data, size));
        seb.GetBRect();
        seb.GetPixelRect();
        for (int frame = 0; frame < std::min(seb.GetMaxFrame(), 64); ++frame) {
            seb.GetSprites(frame);
            seb.GetSprites(Seb::GetFlipFrame(frame, 1));
            seb.GetBRect(frame);
            seb.GetDepthInfo(frame, 1);
        }
    });
}
