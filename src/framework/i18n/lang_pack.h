// Language packs. A template numbers every text of the game and says where it stands in the data files; a pack gives
// the translation of each number, as comma-separated records.
#pragma once

#include <map>
#include <utility>

#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "framework/i18n/translation_table.h"

namespace brix::Language {

inline constexpr const char* ENGLISH_TEMPLATE = "language_pack_template_en.txt";
inline constexpr const char* JAPANESE_TEMPLATE = "language_pack_template_ja.txt";
// The pseudo-file that holds the framework's built-in texts.
inline constexpr const char* LIBRARY_FILE = "lib.language";

// A line of a data file and a field of that line, both from 0.
struct Position {
    int Line = 0;
    int Segment = 0;
};

struct LangPackRecord {
    int Id = 0;
    String File;
    Vector<Position> Positions;
    // The source text and its translation, line by line.
    Vector<String> From;
    Vector<String> To;
    // For the optimiser: the text was taken over from another pack, or derives from another record.
    bool RefOther = false;
    Ref<LangPackRecord> RefRecord;

    void AddPosition(int line, int segment) { Positions.Add({line, segment}); }
};

using RecordsById = std::map<int, Ref<LangPackRecord>>;
using RecordsByFile = std::map<String, Vector<Ref<LangPackRecord>>>;

struct Template {
    RecordsById records;
    RecordsByFile files;

    // The record, or null.
    Ref<LangPackRecord> Find(int id) const;
    // Record numbers are allotted in blocks; a pack may name an unused one, but none beyond the last block.
    bool HasRoomFor(int id) const;
};

struct RecordPosition {
    int Line = 0;
    int Segment = 0;
    Ref<LangPackRecord> Record;
};

// A pack as loaded.
struct LangPack {
    Template langPackRecords_;
    // By data file and line, in field order.
    std::map<String, std::map<int, Vector<RecordPosition>>> langPackLines_;
    // The built-in tables in the pack's language; null if the template does not cover them.
    Ref<const TranslationTable> builtInTexts;
    Ref<const TranslationTable> builtInSoftLabels;
};

// How one data file separates its lines and fields.
struct LangPackFormat {
    String File;
    char16_t LineCode = u'\n';
    char16_t SegCode = u'\t';
};
using LangPackFormats = std::map<String, LangPackFormat>;

using TextPairs = Vector<std::pair<String, String>>;

// --- The file formats ---

struct TemplateLine {
    // Empty on a line that continues the record above.
    String id;
    String file;
    String positions;
    String text;
};

// Decodes a file of either encoding and drops its carriage returns.
String DecodeLines(const Bytes& bytes);
Vector<TemplateLine> ReadTemplateLines(const String& source);
Template ReadTemplate(const String& source);
// The keys and values of a pack, without their enclosing quotes.
TextPairs ScanPack(const String& text);
// The number of a key such as "#00012".
std::optional<int> RecordNumber(const String& key);
// "#00012"
String RecordName(int id);
// A record as a pack holds it, each line after a line feed. No id makes every line a continuation; an id that is not
// padded is written as "#12".
String WriteRecord(std::optional<int> id, const Vector<String>& lines, bool padded = true);
// The translations alone, for want of a template.
RecordsById ReadLangPackRecords(const String& text);
LangPackFormats ReadLangPackFormats(const Bytes& bytes);
// The letters and hyphens of a "@language" value.
String CleanLanguageCode(const String& value);
String TrimUnits(const String& text, std::u16string_view units);

// --- Loading ---

// Makes `array` the active pack, read over `partialData`; null means the built-in language. Throws on failure, after
// which the caller must put the earlier LanguageState back.
void LoadLanguagePack(const Bytes& array, const Bytes& partialData);
// Replaces "=#12" and "=MID(#12,1,-1)&'s'" by the texts that they stand for.
void ResolveReferences(const Template& records);

// --- For translators ---

// The framework's own translations into a language, from the Japanese or from the English texts.
TextPairs GetBuiltInLanguagePack(const String& code, bool jp);

struct OptimizedPack {
    // For the file's name; null unless a shipped pack was taken over.
    String suffix;
    String toTranslate;
    // Empty unless `separate`.
    String takenOver;
};
// Shortens a skeleton by deriving numbered names from each other and reusing the shipped pack's translations.
OptimizedPack OptimizeLanguagePack(const String& skeleton, const String& templateText, bool separate);

}  // namespace brix::Language
