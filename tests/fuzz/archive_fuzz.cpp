// The packaged archives: the table of entries, then each entry.
#include "content/core/archive.h"
#include "framework/io/jar_inflater.h"
#include "fuzz.h"
#include "support/bytes.h"
#include "support/headless_engine.h"

namespace brix::fuzz {

// A plain name, a name with a folder and an entry with no bytes.
std::vector<Bytes> Seeds() {
    content::Archive archive;
    archive.Add("a.txt", "first");
    archive.Add("b/c.png", "second entry");
    archive.Add("e", "");
    return {test::BytesOf(archive.Serialize())};
}

}  // namespace brix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brix;
    static test::HeadlessEngine engine;
    // The archive is opened inside the guard, since its table may already be refused. An entry
    // that throws ends the input, and the entries after it are not read.
    return fuzz::Refusing([&] {
        const JarInflater jar(fuzz::BytesOf(data, size));
        for (const String& name : jar.GetFiles()) jar.GetData(name);
    });
}
