/*
 * Collects Japanese-English pairs from a packed archive into the shared text table, and rewrites
 * texts by an ordered list of regular expressions. Starting merges the pairs first, then loads the
 * rules and sets the atomic switch last, so that whoever sees it on finds the list complete.
 * Applying the rules does not test the switch. The list has no lock of its own, which is why
 * filling and clearing it must not overlap with its use.
 */
#include "framework/i18n/forced_translation.h"

#include <algorithm>
#include <atomic>
#include <regex>
#include <set>

#include "framework/base/exceptions.h"
#include "framework/base/j_string.h"
#include "framework/base/string_util.h"
#include "framework/i18n/language_state.h"
#include "framework/io/jar_inflater.h"

namespace brix::Language {
namespace {

constexpr int kLongestCollected = 127;

struct Rule {
    std::wregex pattern;
    String replacement;
};

// Written before the switch goes on, and only read after.
std::vector<Rule>& forceTranslateTable_() {
    static std::vector<Rule> rules;
    return rules;
}

constinit std::atomic<bool> forceTranslateEnable_ = false;

// Copies unit by unit, so a surrogate pair stays two elements even where wchar_t is wider.
// ApplyForcedRules narrows the same way, which restores the pair.
std::wstring Widened(const String& text) {
    return {text.begin(), text.end()};
}

bool IsBeyondLatin1(const String& text) {
    return std::ranges::any_of(text, [](char16_t unit) { return unit > 0xFF; });
}

// The Japanese and English copies of the data files match field for field.
TranslationTable CollectPairs(JarInflater archive) {
    std::set<String> names;
    for (const String& entry : archive.GetFiles()) {
        if (entry.Contains(u'/')) names.insert(entry.Substring(entry.LastIndexOf(u'/') + 1));
    }
    // Sets the archive's pack flag for each read: the Japanese copy comes as stored, the English
    // one through the language pack. A missing entry gives no fields and therefore no pairs.
    const auto fields = [&](const String& entry, bool throughPack) -> Array<String> {
        archive.UseLanguagePack = throughPack;
        return archive.Exist(entry) ? JString::New(archive.GetData(entry)).Split(u'\t') : Array<String>(0);
    };
    TranslationTable pairs;
    for (const String& name : names) {
        const Array<String> japanese = fields("japanese.lproj/" + name, false);
        const Array<String> english = fields("english.lproj/" + name, true);
        for (int i = 0; i < std::min(japanese.Length(), english.Length()); ++i) {
            const String& source = japanese[i];
            // The split is at tabs alone, so a line's last field runs on into the first of the
            // next line. The test for a line feed drops such joined fields.
            const bool isText =
                source.Length() <= kLongestCollected && !source.Contains(u'\n') && IsBeyondLatin1(source);
            if (isText && source != english[i]) pairs[source] = english[i];
        }
    }
    return pairs;
}

void ReadRules(const String& text) {
    for (const String& line : text.Split(u'\n')) {
        const Array<String> fields = StringUtil::Split(line, "\t");
        if (line.StartsWith("//") || fields.Length() < 2 || fields[0].IsEmpty()) continue;
        if (Japanese() && IsBeyondLatin1(fields[0])) continue;
        try {
            // The first field is the pattern and the last one the replacement; fields between them
            // are ignored. A pattern that does not compile loses just its own rule.
            forceTranslateTable_().push_back({std::wregex(Widened(fields[0])), fields[fields.Length() - 1]});
        } catch (const std::regex_error& invalid) {
            ReportIgnored(invalid);
        }
    }
}

}  // namespace

void StartForceTranslation() {
    if (const Bytes archive = Japanese() ? nullptr : ReadPackaged("xls.bytes")) {
        EditState([&](LanguageState& state) {
            // Works on a copy, so a holder of the earlier table sees no change. The merge adds
            // absent keys and leaves existing translations as they are.
            auto table = state.textTable_ ? MakeRef<TranslationTable>(*state.textTable_) : MakeRef<TranslationTable>();
            table->merge(DamagedFileException::Guard("xls.bytes",
                                                     [&] { return CollectPairs(JarInflater(archive, "xls.bytes")); }));
            state.textTable_ = table;
        });
    }
    // A second start merges the pairs again, but must not append the same rules twice.
    if (forceTranslateEnable_) return;
    if (const Bytes rules = ReadPackaged("force_translation.txt")) ReadRules(JString::New(rules));
    forceTranslateEnable_ = true;
}

bool IsTranslationForced() {
    return forceTranslateEnable_;
}

void ForgetForceTranslation() {
    forceTranslateEnable_ = false;
    forceTranslateTable_().clear();
}

String ApplyForcedRules(const String& text, String (*translate)(const String& replacement)) {
    std::wstring result = Widened(text);
    // Each rule works on the result of the one before: with A to B and then B to C, "A" ends as
    // "C". The replacement is a regex format, so "$1" in it inserts the first group.
    for (const Rule& rule : forceTranslateTable_()) {
        if (!std::regex_search(result, rule.pattern)) continue;
        result = std::regex_replace(result, rule.pattern, Widened(translate(rule.replacement)));
    }
    return std::u16string(result.begin(), result.end());
}

}  // namespace brix::Language
