// Language packs, as a player installs one: its heading read, then every line with its formulas, over a small
// installation that has a template, a format and the texts that a pack rewrites.
#include <map>
#include <string>

#include "framework/app/config.h"
#include "framework/i18n/lang_pack.h"
#include "framework/i18n/language.h"
#include "framework/i18n/packaged_files.h"
#include "framework/io/asset_reader.h"
#include "fuzz.h"
#include "support/bytes.h"
#include "support/headless_engine.h"

namespace brix::fuzz {
namespace {

// Doubled quotes stand for one, so text 2 reads Kart 2 "GT". Texts 5 and 6 refer to each other, a
// circle that the formulas must get out of, and the last line has no number before its formula.
constexpr const char* kFrench =
    "\"@language\",\"fr-fr\"\n@scale,85%\n#1,Nom\n#2,Kart 2 \"\"GT\"\"\n#3,=MID(#2,1,-6)&'3'\n"
    "#4,Oui\n#5,=#6\n#6,=#5\n#7,<po=c>Non<br>x\n,=MID(#00002,2,-1)&'x'";

class Installation {
public:
    Installation() {
        PackArchive("xls.dat",
                    {{"shop.txt", "1\tカート2\n2\tカート3"},
                     {"English.lproj/shop.txt", "1\tKart2\n2\tKart3"},
                     {"English.lproj/text.txt", "名前\tName\n<0>の店\t<0>'s shop\n一\\n二\t<po=c>One<br>two\n"}});
        Package("language_pack_format.txt", "text,10,9\nshop,10,9");
        // The pair after the file's name is a row and a column from 0: text 2 is shop 0-1, the
        // Kart2 in the first line of the English shop.txt.
        Package(Language::ENGLISH_TEMPLATE,
                "1,text,0-1,Name\n2,shop,0-1,Kart2\n3,shop,1-1,Kart3\n4,lib.language,0-0&1-0,Yes\n"
                "5,none,0-0,A\n6,none,1-0,B\n7,lib.language,2-0,No");
        Package(Language::JAPANESE_TEMPLATE, "4,lib.language,0-0&1-0,はい\n7,lib.language,2-0,いいえ");
        Config::ENGINE_EDITOR = false;
        Config::Create(nullptr);
        // Set after Create, so that nothing it does can change them back.
        Config::DEBUG = Config::PRINT = false;
        AssetReader::SetSecurity(nullptr, false);
        Language::Init();
    }

private:
    void Package(const std::string& name, const std::string& bytes) { test::PackageFile(assets_.Path(), name, bytes); }
    void PackArchive(const std::string& name, const std::map<std::string, std::string>& entries) {
        test::PackageArchive(assets_.Path(), name, entries);
    }

    // Must stay above engine_, whose initializer takes the path of this folder; it is also removed
    // only after the engine is gone.
    test::TempFolder assets_;
    test::HeadlessEngine engine_{{.assetFolder = assets_.Path()}};
};

}  // namespace

std::vector<Bytes> Seeds() {
    // The second pack has a number that no template above has, a text whose formula refers to
    // itself, and a quoted comma.
    return {test::BytesOf(kFrench), test::BytesOf("@language,de\n#9999,x\n#1,=MID(#1,1,2)\n#2,\"a,\"\"b\"\n")};
}

}  // namespace brix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brix;
    static const fuzz::Installation installation;
    const Bytes pack = fuzz::BytesOf(data, size);
    // A pack refused while its heading is read is not installed.
    return fuzz::Refusing([&] {
        Language::GetLanguagePackInfo(pack);
        Language::SetLanguagePack("fuzzed.csv", pack, false);
    });
}
