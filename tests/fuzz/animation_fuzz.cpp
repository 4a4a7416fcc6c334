// The sprite animations: layers of key frames, and what is asked of them while they play.
#include "framework/media/seb.h"
#include "framework/media/seb_builder.h"
#include "fuzz.h"
#include "support/headless_engine.h"

namespace brix::fuzz {

std::vector<Bytes> Seeds() {
    return {Bytes::From(test::VariedSebFile())};
}

}  // namespace brix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brix;
    static test::HeadlessEngine engine;
    return fuzz::Refusing([&] { test::ReadAndPlay(fuzz::BytesOf(data, size)); });
}
