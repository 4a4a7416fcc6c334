// The packages of pictures and animations: an archive with its lists, each entry made into its object.
#include <string>

#include "content/core/archive.h"
#include "engine/bitmap.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb_builder.h"
#include "fuzz.h"
#include "support/bytes.h"
#include "support/headless_engine.h"
#include "support/released_media.h"

namespace brix::fuzz {

// The lists hold more than the plain case: c.png is named but has no entry in the archive, and
// walk.seb is listed twice, once with a flag.
std::vector<Bytes> Seeds() {
    // Built from the whole range, so zero bytes inside a picture do not cut it short.
    const auto text = [](const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); };
    content::Archive archive;
    archive.Add("img.inf", "a.png\n3\tb.png,bin\nc.png,res\n");
    archive.Add("seb.inf", "walk.seb\nwalk.seb,u\n");
    archive.Add("a.png", text(engine::EncodePng(engine::Bitmap(2, 2))));
    archive.Add("b.png", text(engine::EncodePng(engine::Bitmap(3, 1))));
    archive.Add("walk.seb", text(test::SebFile(2, {{{.x = 4, .w = 2}, {.frame = 1, .x = 6, .w = 2}}})));
    return {test::BytesOf(archive.Serialize())};
}

}  // namespace brix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brix;
    static test::HeadlessEngine engine;
    ResourceManager::YieldTime = 0;
    const auto package = MakeRef<ResourceManager>();
    // Only loading and use are guarded. The package is made outside, so that after a refusal it is
    // still disposed of and the media are released before the next input.
    fuzz::Refusing([&] {
        package->Load(fuzz::BytesOf(data, size));
        package->UseAllImages();
    });
    package->Dispose();
    test::ReleaseMedia();
    return 0;
}
