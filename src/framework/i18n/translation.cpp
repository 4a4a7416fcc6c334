// The run-time translation of Japanese source texts.

#include <algorithm>
#include <atomic>

#include "framework/base/exceptions.h"
#include "framework/base/string_util.h"
#include "framework/i18n/forced_translation.h"
#include "framework/i18n/language_state.h"
#include "framework/media/text_layout.h"

namespace brix::Language {
namespace {

// A backspace in a text keeps it from being translated.
constexpr char16_t kKeepMark = u'\b';
// Stands in the cache for the arguments of a text whose tabs were not looked behind. No real argument is like it.
constexpr const char* kWholeTextOnly = "\b\t";

// While this is off, CallTranslateText looks in no table but the gamepad's, and soft labels stay
// as they are.
constinit std::atomic<bool> translateEnable_ = true;
constinit std::atomic<bool> internalTranslateEnable = true;

String ForGamepad(const String& text) {
    return TranslateConsoleText(text).value_or(text);
}

// A pack's own built-in texts replace the shared table as a whole; the two are not merged. The
// result may point into the pack, so the caller must hold the state for as long as it uses the
// table.
const TranslationTable& BuiltInTexts(const LanguageState& state) {
    static const TranslationTable builtInTextTable_ = MakeBuiltInTextTable(RowsOf(BUILTIN_TRANSLATE_TABLE));
    return state.pack && state.pack->builtInTexts ? *state.pack->builtInTexts : builtInTextTable_;
}

const TranslationTable& BuiltInSoftLabels(const LanguageState& state) {
    static const TranslationTable english = MakeSoftLabelTable(RowsOf(BUILTIN_SOFTLABEL_TABLE));
    return state.pack && state.pack->builtInSoftLabels ? *state.pack->builtInSoftLabels : english;
}

// Gives the text back unchanged if nothing matches, which the callers test by comparing. The order
// is the text table, the built-in texts unless the language is Japanese, the soft labels, and last
// the forced rules.
String _translateText2(const String& text, bool forced = true) {
    const String position = LeadingPositionTag(text);
    // The tables hold no leading position tags, so the tag is set aside and put back. A tag
    // without its ">" counts as none, which ends the recursion.
    if (!position.IsEmpty()) return position + _translateText2(text.Substring(position.Length()), forced);

    const Ref<const LanguageState> state = CurrentState();
    String found = Find(state->textTable_.Get(), text);
    if (found.IsNull() && !Japanese()) found = Find(&BuiltInTexts(*state), text);
    if (!found.IsNull()) return ForGamepad(WithoutLeadingPositionTag(found));

    String label = ForGamepad(TranslateSoftLabel(text));
    if (!forced || !IsTranslationForced()) return label;
    // Replacements are translated with `forced` off, so that the rules are not applied again to
    // their own output.
    return ApplyForcedRules(label, [](const String& replacement) { return _translateText2(replacement, false); });
}

// Where a closing tag such as "</co>" at the very end begins, or -1.
int TrailingCloser(const String& text) {
    const std::u16string_view units = text.View();
    const std::size_t start = units.rfind(u"</");
    if (start == units.npos || !units.ends_with(u'>')) return -1;
    // In "abc</co>" the closer starts at 3 and the size is 8, so the name is the 2 units from 5,
    // "co". The test for ">" above ensures that the length cannot go below zero.
    const std::u16string_view name = units.substr(start + 2, units.size() - start - 3);
    const auto isLetter = [](char16_t unit) { return unit >= u'a' && unit <= u'z'; };
    return !name.empty() && std::ranges::all_of(name, isLetter) ? static_cast<int>(start) : -1;
}

// Keys may leave off the closing tags at their end.
String _translateText(const String& text) {
    // The whole text is tried first, then the text with one more closing tag cut off each time:
    // "A</st></co>", "A</st>", "A". What was cut is appended to the translation. The -1 of
    // TrailingCloser ends the loop.
    for (int length = text.Length(); length >= 0; length = TrailingCloser(text.Substring(0, length))) {
        const String head = text.Substring(0, length);
        if (const String found = _translateText2(head); found != head) return found + text.Substring(length);
    }
    return text;
}

// The text's translation as it stands or with its line breaks as tags; null if it has none.
String TranslateEitherForm(const String& text) {
    if (String found = _translateText(text); found != text) return found;
    if (!text.Contains(u'\n')) return nullptr;
    const String tagged = WithBreakTags(text);
    const String found = _translateText(tagged);
    return found != tagged ? found : nullptr;
}

String TranslateTabbed(const String& text, bool tabCheck) {
    // A table cell cannot hold a real tab, because tabs separate the columns. A tab written there
    // as a backslash and a "t" reads "¥t" once the yen signs are in, so the text is looked up in
    // that form and its tabs are restored afterwards.
    if (const String whole = TranslateEitherForm(text.Replace("\t", "¥t")); !whole.IsNull()) {
        return whole.Replace("¥t", "\t");
    }
    if (!tabCheck) return text;
    StringBuilder joined;
    const char* separator = "";
    // With no entry for the whole, each piece is translated by itself. The separator is empty for
    // the first piece and a tab from then on.
    for (const String& piece : StringUtil::Split(text, "\t")) {
        joined.Append(std::exchange(separator, "\t")).Append(_translateText(piece));
    }
    return joined.ToString();
}

// True if a pack is loaded that does not list the text among its defines. The built-in
// multi-language text may then replace even a translation that was found.
bool PackLeavesOpen(const String& text) {
    const Ref<const LanguageState> state = CurrentState();
    return state->pack && !(state->langPackDefines_ && state->langPackDefines_->contains(text));
}

}  // namespace

String LT(const String& text, const String& arg) {
    if (arg.IsNullOrEmpty()) return TranslateText(text);
    if (String cached = GetTranslateCache(text, arg); !cached.IsNull()) return cached;
    // The argument goes in after the translation, so one table row serves all arguments. The
    // finished text is cached under the pair, beside the entry that TranslateText keeps for the
    // text alone.
    String result = StringUtil::Replace(TranslateText(text), arg);
    SetTranslateCache(text, arg, result);
    return result;
}

String LT(const String& text, std::int64_t arg) {
    return LT(text, Concat(arg));
}

String LT(const String& text, const std::exception& e) {
    return LT(text, Describe(e));
}

String TranslateText(const String& text, bool tabCheck) {
    if (text.IsNullOrEmpty()) return text;
    // A tabbed text gives different results with and without tabCheck, so the two need separate
    // cache entries. Without a tab the flag makes no difference, and one entry serves both.
    const String variant = tabCheck || !text.Contains(u'\t') ? nullptr : kWholeTextOnly;
    if (String cached = GetTranslateCache(text, variant); !cached.IsNull()) return cached;

    String result = CallTranslateText(text, tabCheck);
    if (result == text || PackLeavesOpen(text)) {
        if (const auto builtIn = TranslateBuiltInMultiLangText(text)) result = ForGamepad(*builtIn);
    }
    SetTranslateCache(text, variant, result);
    return result;
}

String CallTranslateText(const String& source, bool tabCheck) {
    if (source.View() == u"電源キーを押さないでください。") return "";
    String text = WithYenSigns(source);
    if (text.Contains(kKeepMark)) {
        // Unless translation is forced, a marked text is returned as it is, less its marks. If
        // forced, the marks at its ends are trimmed and it is translated like any other.
        if (!IsTranslationForced()) return text.Replace(String(kKeepMark, 1), "");
        text = TrimUnits(text, {&kKeepMark, 1});
    }
    if (!translateEnable_) return ForGamepad(text);

    // MakeTextTable stores hexadecimal colors in lower case, so "<co=FF0000>" must become
    // "<co=ff0000>" to match.
    text = WithLowerCaseColors(text);
    if (text.Contains(u'\t')) return TranslateTabbed(text, tabCheck);
    const String found = TranslateEitherForm(text);
    return found.IsNull() ? text : found;
}

// The loaded label table comes first, and Japanese stops there. With a pack loaded, the
// multi-language texts come before the built-in labels. A label found nowhere is returned
// unchanged.
String TranslateSoftLabel(const String& label) {
    if (label.IsNullOrEmpty() || !translateEnable_) return label;
    const Ref<const LanguageState> state = CurrentState();
    if (String own = Find(state->softlabelTable_.Get(), label); !own.IsNull()) return own;
    if (Japanese()) return label;
    if (state->pack) {
        if (const auto builtIn = TranslateBuiltInMultiLangText(label)) return ForGamepad(*builtIn);
    }
    const String builtIn = Find(&BuiltInSoftLabels(*state), label);
    return builtIn.IsNull() ? label : builtIn;
}

bool TranslateEnable() {
    return translateEnable_;
}

void SetTranslateEnable(bool enable) {
    // The cache key does not hold this setting, so a real change must empty the caches. Setting
    // the same value again keeps them.
    if (translateEnable_.exchange(enable) == enable) return;
    TextLayout::ClearCache();
    ClearCache();
}

bool InternalTranslateEnable() {
    return internalTranslateEnable;
}

void SetInternalTranslateEnable(bool enable) {
    internalTranslateEnable = enable;
}

// The old table goes first, so null rows leave none. Translations made with it may still be
// cached; SwitchPack calls ClearCache once its tables are in place.
void SetTextTable(const TextRows& rows) {
    ClearTextTable();
    if (rows)
        EditState([&](LanguageState& state) { state.textTable_ = MakeRef<TranslationTable>(MakeTextTable(rows)); });
}

void ClearTextTable() {
    EditState([](LanguageState& state) { state.textTable_ = nullptr; });
}

void SetSoftLabelTable(const TextRows& rows) {
    EditState([&](LanguageState& state) {
        state.softlabelTable_ = rows ? MakeRef<TranslationTable>(MakeSoftLabelTable(rows)) : nullptr;
    });
}

void ClearSoftLabelTable() {
    SetSoftLabelTable(nullptr);
}

}  // namespace brix::Language
