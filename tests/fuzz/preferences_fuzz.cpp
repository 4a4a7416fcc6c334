// The preferences file, as the game reads it at start: each key with its value, or the whole file set aside. What was
// read must come back the same from the file that it saves.
#include <string>

#include "engine/files.h"
#include "engine/preferences.h"
#include "fuzz.h"
#include "support/bytes.h"
#include "support/temp_folder.h"

namespace brix::fuzz {

std::vector<Bytes> Seeds() {
    return {test::BytesOf("s KEY ddaced99639b\ns _language_pack *English\ni _language_pack_match 1\n"),
            test::BytesOf("s a%20b%0A c%25d\ni count -7\ns empty \n")};
}

}  // namespace brix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brix;
    static const test::TempFolder folder;
    static const std::string path = folder / "preferences";
    static const std::string copyPath = folder / "copy";
    engine::files::Write(path, {data, size});
    if (engine::files::IsFile(copyPath)) engine::files::Remove(copyPath);
    return fuzz::Refusing([] {
        const engine::Preferences read(path);
        const auto isNumber = [&](const std::string& key) { return read.GetInt(key, 1) == read.GetInt(key, 2); };
        engine::Preferences copy(copyPath);
        for (const std::string& key : read.Keys()) {
            isNumber(key) ? copy.SetInt(key, read.GetInt(key)) : copy.SetString(key, read.GetString(key));
        }
        copy.Save();
        const engine::Preferences again(copyPath);
        if (again.Keys() != read.Keys()) __builtin_trap();
        for (const std::string& key : read.Keys()) {
            if (again.GetString(key) != read.GetString(key) || again.GetInt(key) != read.GetInt(key)) __builtin_trap();
        }
    });
}
