/*
 * Builds display strings for the current language and currency setting. The text helpers forward
 * to the translation and StringUtil functions, while the money methods take their digits from Unit
 * and then pick sign, scale and suffix by Jp() and ShowsDollars(). The only state kept between
 * calls is the saved font size.
 */
#include "game/app/form_text.h"

#include "framework/base/string_util.h"
#include "framework/graphics/graphics.h"
#include "framework/i18n/language.h"
#include "game/app/app_data.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/translate.h"

namespace brix::game {
namespace {

constexpr int kDollars = 1;
constexpr int kYenPerDollar = 100;
// Ten thousand yen are so many thousand yen, and a thousand dollars are so many ten thousand yen.
constexpr int kThousandsPerMan = 10;
// Japanese fonts show the backslash as the yen sign.
constexpr const char* kJapaneseYenSign = "\\";

// Shared by every caller: a second PushFontSize before BackFontSize overwrites the outer size. It
// is 0 until the first push.
int fontSize_ = 0;

void SetFontSize(Graphics& g, int size) {
    Font font = g.GetFont();
    font.SetSize(size);
    g.SetFont(font);
}

bool ShowsDollars() {
    return AppData::GetInstance().sysSave_->ints[SYSSAVEI_CURRENCY] == kDollars;
}

// One man is a tenth of a thousand dollars, so 25 gives 2 and 5, "$2.5K". For -5 the whole part is
// 0 and would lose the minus, so the sign is added by hand: "$-0.5K".
String ManInDollars(std::int64_t man, bool comma) {
    const std::int64_t thousands = man / kThousandsPerMan;
    const std::int64_t tenths = man % kThousandsPerMan;
    const char* signOfZero = thousands == 0 && tenths < 0 ? "-" : "";
    return Concat("$", signOfZero, FormText::Unit(thousands, comma), ".", tenths < 0 ? -tenths : tenths, "K");
}

}  // namespace

String FormText::LT(const String& text) {
    return game::LT(text);
}

String FormText::LT(const String& text, const String& arg) {
    return game::LT(text, arg);
}

String FormText::LT(const String& text, std::int64_t arg) {
    return game::LT(text, arg);
}

String FormText::Replace(const String& text, const String& arg) {
    return StringUtil::Replace(text, arg);
}

String FormText::Replace(const String& text, const String& oldStr, const String& newStr) {
    return StringUtil::Replace(text, oldStr, newStr);
}

TextFormat FormText::LF(const String& format) {
    return TextFormat(format);
}

String FormText::Format(const String& str, int len, char16_t padding) {
    return StringUtil::FormatString(str, len, padding);
}

String FormText::Format(std::int64_t v, int len, char16_t padding) {
    return StringUtil::FormatString(v, len, padding);
}

bool FormText::Jp() {
    return Language::Japanese();
}

bool FormText::En() {
    return Language::GetLanguageCode() == "en-US";
}

bool FormText::Korea() {
    return Language::GetLanguageCode() == "ko";
}

// Compares the whole code, so this is false for "zh-CN"; code meant for both must ask both
// methods.
bool FormText::Zh() {
    return Language::GetLanguageCode() == "zh";
}

bool FormText::Zh_CN() {
    return Language::GetLanguageCode() == "zh-CN";
}

void FormText::PushFontSize(Graphics& g, int size) {
    fontSize_ = g.GetFont().GetSize();
    SetFontSize(g, size);
}

void FormText::BackFontSize(Graphics& g) {
    SetFontSize(g, fontSize_);
}

String FormText::Unit(std::int64_t value, bool cs) {
    return cs ? CommaSeparate(value) : Concat(value);
}

String FormText::Yen(std::int64_t value, bool cs) {
    return LT("<0>円", Unit(value, cs));
}

String FormText::Manyen(std::int64_t value, bool omit, bool cs) {
    return LT(omit ? "<0>万" : "<0>万円", Unit(value, cs));
}

// The order of the tests matters: G returns before the currency setting is read, and the
// ten-thousand units are handled before plain yen because they scale differently.
String FormText::YEN(const String& text, std::int64_t value, bool comma) {
    const String amount = Unit(value, comma);
    if (text == LT("Ｇ") || text == "G") return amount + text;

    if (text == LT("万円") || text == LT("万")) {
        // With 5 man, dollars give "$0.5K", and yen outside Japanese give "¥50K".
        if (ShowsDollars()) return ManInDollars(value, comma);
        return Jp() ? amount + text : "¥" + Unit(value * kThousandsPerMan, comma) + "K";
    }

    const bool isSign = text == kJapaneseYenSign;
    const bool isYen = isSign || text == LT("円");
    if (ShowsDollars()) {
        // Integer division drops the cents: 199 yen show as 1 dollar, 99 as 0.
        const String dollars = Unit(value / kYenPerDollar, comma);
        return isYen ? "$" + dollars : dollars + text;
    }
    if (isYen && !Jp()) return "¥" + amount;
    // The yen sign stands before the amount, a unit such as 円 after it.
    return isSign ? text + amount : amount + text;
}

// Outside Japanese the G makes YEN skip the currency setting.
String FormText::GetStrMoney(std::int64_t money) {
    return YEN(Jp() ? "円" : "G", money);
}

String FormText::UNI(const String& text, std::int64_t value, bool comma) {
    if (Jp()) return Unit(value, comma) + text;
    // Outside Japanese the unit text itself is dropped: 3 with a text containing 万 becomes "30k",
    // with other texts "3".
    return text.Contains(LT("万")) ? Unit(value * kThousandsPerMan, comma) + "k" : Unit(value, comma);
}

}  // namespace brix::game
