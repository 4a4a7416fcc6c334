// The few framework messages that exist in several languages, and the variants of texts for players on a gamepad.

#include <mutex>

#include "framework/app/config.h"
#include "framework/app/joystick.h"
#include "framework/base/j_string.h"
#include "framework/base/string_util.h"
#include "framework/base/table.h"
#include "framework/i18n/language_state.h"
#include "framework/io/jar_inflater.h"

namespace brix::Language {
namespace {

// By column of the multi-language table.
constexpr Table kConsoleFileCodes = {"ja", "en", "zh-cn", "zh", "ko", "th"};
// Both code tables are indexed by the same column, so their orders must match. Chinese is where
// they differ: "zh-cn" and "zh" in file names are "sc" and "tc" in the archive.
constexpr Table kConsoleArchiveCodes = {"ja", "en", "sc", "tc", "ko", "th"};

// One complete set of tables. It is filled before it is published and is const from then on, so
// readers need no lock while they search it. The code tells for which language the set was built.
struct CodeTables {
    String builtInMultiLangCode_;
    TranslationTable builtInMultiLangTable_;
    TranslationTable consoleTextTable_;
};

struct Published {
    std::mutex mutex;
    Ref<const CodeTables> tables;
};

Published& ThePublished() {
    static Published published;
    return published;
}

// The caller gets a Ref of its own, so the set it searches stays valid when another thread
// publishes a newer one.
Ref<const CodeTables> CurrentTables() {
    const std::scoped_lock lock(ThePublished().mutex);
    return ThePublished().tables;
}

int CurrentColumn() {
    const auto column = [](Languages language) { return static_cast<int>(language); };
    const String code = GetLanguageCode().ToLower();
    if (CodeStartsWith({"ja"})) return JAPANESE;
    if (code == "en" || code == "en-us") return ENGLISH;
    // The longer Chinese codes must be tested before the bare "zh", which would match them too.
    if (CodeStartsWith({"zh-cn", "zh-sg"})) return column(Languages::Chinese);
    if (CodeStartsWith({"zh", "ko", "th"})) return column(GetLanguage());
    // A code with no column, such as "fr", falls back to Japanese or English.
    return Japanese() ? JAPANESE : ENGLISH;
}

// The lines pair up: a source text, then its variant.
void ReadConsoleFile(int column, TranslationTable& table) {
    const Bytes file = ReadPackaged(Concat("console_", kConsoleFileCodes[column], ".txt"));
    if (!file) return;
    String source;
    for (const String& line : StringUtil::Split(StringUtil::GetString(file).Replace("\r", ""), "\n", true)) {
        if (line.StartsWith("//")) continue;
        // A null source means that the next line starts a pair. Comment lines are skipped before
        // this test, so they may stand between a source and its variant.
        if (source.IsNull()) {
            source = WithoutLeadingPositionTag(line);
        } else {
            // The exchange empties the source again for the next pair. A source left over at the
            // end of the file is dropped.
            table[std::exchange(source, nullptr)] = WithoutLeadingPositionTag(line);
        }
    }
}

// Lines read `en: "source" => "variant"`.
void ReadConsoleArchive(int column, TranslationTable& table) {
    const Bytes archive = ReadPackaged(LANGUAGE_ARCHIVE);
    const Bytes file = archive ? JarInflater(archive, LANGUAGE_ARCHIVE).GetData("cstext.txt") : nullptr;
    if (!file) return;
    const auto cleaned = [](const String& side) { return WithoutPositionTags(TrimUnits(side.Trim(), u"\"").Trim()); };
    for (const String& line : JString::New(file).Split(u'\n')) {
        const int colon = line.IndexOf(u':');
        const int arrow = line.LastIndexOf("=>");
        // The first colon and the last arrow split the line, so a text may hold further colons. In
        // `en: "A" => "B"` the colon is at 2 and the arrow at 8, which gives A and B once cleaned.
        // A missing arrow is -1 and fails the last test.
        if (!line.StartsWith(kConsoleArchiveCodes[column]) || colon < 0 || arrow < colon) continue;
        const String variant = cleaned(line.Substring(arrow + 2));
        // An empty variant leaves an entry from an earlier source in place.
        if (!variant.IsEmpty()) table[cleaned(line.Substring(colon + 1, arrow - colon - 1))] = variant;
    }
}

// A text of nothing but returns gives an empty one: the search yields npos, and npos + 1 wraps to
// 0.
String WithoutTrailingReturns(const String& text) {
    return text.View().substr(0, text.View().find_last_not_of(u'\r') + 1);
}

}  // namespace

// Later sources overwrite earlier ones under the same key: the built-in language pack beats the
// multi-language rows, and the archive beats the console file, which beats the built-in console
// rows.
void MakeBuiltInMultiLangTable() {
    const auto tables = MakeRef<CodeTables>();
    tables->builtInMultiLangCode_ = GetLanguageCode();
    const int column = CurrentColumn();
    if (column != JAPANESE) {
        for (const MultiLangRow& row : BUILTIN_MULTI_LANG_TABLE) {
            // A row without a cell for this column falls back to English.
            tables->builtInMultiLangTable_[row[JAPANESE]] = row[column] ? row[column] : row[ENGLISH];
        }
        for (const auto& [source, translation] : GetBuiltInLanguagePack(GetLanguageCode(), true)) {
            tables->builtInMultiLangTable_[source] = translation;
        }
    }
    const Platforms platform = Config::Platform();
    if (platform == Platforms::NSwitch || platform == Platforms::PS4 || platform == Platforms::x86 ||
        IsJoystickEmulation()) {
        for (const BuiltInRow& row : BUILTIN_CONSOLE_TABLE) tables->consoleTextTable_[row.source] = row.translation;
        ReadConsoleFile(column, tables->consoleTextTable_);
        ReadConsoleArchive(column, tables->consoleTextTable_);
    }
    // The files have been read by now, so the lock is held just for the exchange of the pointer.
    const std::scoped_lock lock(ThePublished().mutex);
    ThePublished().tables = tables;
}

std::optional<String> TranslateBuiltInMultiLangText(const String& text) {
    // Before the first MakeBuiltInMultiLangTable there is no set, and none is built here.
    if (!CurrentTables()) return std::nullopt;
    // A change of language code is noticed here. The rebuild publishes a new set, so the set must
    // be fetched again afterwards.
    if (CurrentTables()->builtInMultiLangCode_ != GetLanguageCode()) MakeBuiltInMultiLangTable();
    const Ref<const CodeTables> tables = CurrentTables();
    for (const String& form : {text, WithBreakTags(text)}) {
        if (String found = Find(&tables->builtInMultiLangTable_, form); !found.IsNull()) return found;
    }
    return std::nullopt;
}

std::optional<String> TranslateConsoleText(const String& text) {
    const Ref<const CodeTables> tables = CurrentTables();
    if (!tables || tables->consoleTextTable_.empty() || !Joystick::IsShown()) return std::nullopt;
    const String position = LeadingPositionTag(text);
    const String plain = position.IsEmpty() ? text : WithoutPositionTags(text);
    const String tagged = WithBreakTags(plain);
    // The variants are stored without their leading position tag, so the search goes without it
    // and the tag is put back in front of what is found. "A\r" also finds the key "A".
    for (const String& form : {plain, WithoutTrailingReturns(plain), tagged, WithoutTrailingReturns(tagged)}) {
        if (const String found = Find(&tables->consoleTextTable_, form); !found.IsNull()) return position + found;
    }
    return std::nullopt;
}

}  // namespace brix::Language
