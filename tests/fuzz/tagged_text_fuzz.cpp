// Tagged text, as the translations and the language packs bring it: laid out, shrunk to fit and drawn. The input is
// the text's UTF-16 units, high byte first.
#include <string>

#include "framework/graphics/graphics.h"
#include "framework/media/language_choice.h"
#include "framework/media/text_layout.h"
#include "fuzz.h"
#include "support/headless_engine.h"

namespace brix::fuzz {
namespace {

Bytes UnitsAsBytes(const std::u16string& units) {
    std::vector<std::uint8_t> bytes;
    for (const char16_t unit : units) bytes.insert(bytes.end(), {std::uint8_t(unit >> 8), std::uint8_t(unit)});
    return Bytes::From(bytes);
}

}  // namespace

std::vector<Bytes> Seeds() {
    return {UnitsAsBytes(u"<si=24><co=FF0000>あ<ruby=かな>漢</ruby></co><br><st=3>b</st><kr=9>을"
                         u"<pic=none,1,2,3,4><bo=1>x</bo><bl=2>y</bl><em>z</em><po=10><btn=1>ok<ff>"
                         u"<co=1,2,3>\U0001F600</co></si>"),
            UnitsAsBytes(u"<po=cb><co=255,0,0>あ</co><si=24>い</si>う one two three <co=FF0000>four</co>")};
}

}  // namespace brix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brix;
    static const bool japanese = [] {
        test::UseJapanese();
        return true;
    }();
    (void)japanese;
    static test::HeadlessEngine engine(480, 480);
    static Graphics g;
    std::u16string units;
    for (std::size_t i = 0; i + 1 < size; i += 2) units.push_back(char16_t(data[i] << 8 | data[i + 1]));
    return fuzz::Refusing([&] {
        const auto layout = MakeRef<TextLayout>(true, true);
        layout->SetColor(Graphics::WHITE);
        layout->SetSize(60, 60);
        layout->SetText(String(units));
        layout->Draw(g, 0, 0);
    });
}
