// settings.toml, as the game reads it at start: parsed, then taken into the hosts and keys.
#include "engine/files.h"
#include "engine/settings.h"
#include "framework/app/endpoints.h"
#include "fuzz.h"
#include "support/bytes.h"
#include "support/temp_folder.h"

namespace brix::fuzz {

// The first seed holds a flag, hosts, keys and an account. The second brings TOML forms that the
// first lacks: a quoted key, a multi-line string, a date-time, an array of tables, a dotted key
// and an inline table.
std::vector<Bytes> Seeds() {
    return {
        test::BytesOf("https = false\n[hosts]\nservice = 'example.org'\nmirrors = ['a.example', 'b.example']\n"
                      "[keys]\nrecord = [1, -2, 3]\n[account]\npassword_offset = 7\n"),
        test::BytesOf("# nothing but a comment\n\"quoted key\" = \"\"\"many\nlines\"\"\"\nt = 1979-05-27T07:32:00Z\n"
                      "[[tables]]\na.b.c = { d = 1, e = [1.5, true] }\n")};
}

}  // namespace brix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brix;
    // Folder and path are made once per process, and each input overwrites the same file.
    static const test::TempFolder folder;
    static const std::string path = folder / "settings.toml";
    engine::files::Write(path, {data, size});
    return fuzz::Refusing([] {
        engine::Settings& settings = engine::Settings::Get();
        // The settings object is shared between runs, so values of the input before would
        // otherwise mix with this one's.
        settings.Clear();
        settings.Load(path);
        Endpoints endpoints;
        endpoints.Load();
    });
}
