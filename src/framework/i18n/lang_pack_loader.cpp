// Loading a pack, and applying it to the data files, the translation tables and the font.

#include <algorithm>

#include "framework/base/arithmetic.h"
#include "framework/base/array_util.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_string.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/i18n/language_state.h"
#include "framework/io/jar_inflater.h"
#include "framework/media/font.h"
#include "framework/media/text_layout.h"

namespace brix::Language {
namespace {

constexpr int kFullScale = 100;
// A pack may come from anywhere; a scale beyond this would ask the font for glyphs too large to draw.
constexpr int kLargestScale = 200;

// Turns an absent file into an exception, so that callers need no test for null.
Bytes Required(const String& name) {
    Bytes data = ReadPackaged(name);
    if (!data) throw FileNotFoundException(name);
    return data;
}

void ReadHeader(const String& key, const String& value, LanguageState& state) {
    if (key == "@author") state.langPackAuthor_ = value;
    if (key == "@language") state.langPackCode_ = CleanLanguageCode(value);
    if (key == "@title") state.langPackTitle_ = value;
    if (key == "@scale") {
        const String scale = value.EndsWith("%") ? value.Substring(0, value.Length() - 1) : value;
        // "90%" and "90" both give 90, "300" is cut to 200, and a value that is no number gives
        // 100. Values below 1 pass here and become 100 in ApplyScale.
        state.langPackScale_ = StringEx::EqualsIgnoreCase(scale, "auto")
                                   ? AUTOMATIC_SCALE
                                   : std::min(JInteger::TryParse(scale).value_or(kFullScale), kLargestScale);
    }
}

// A translation keeps the position tags of its source.
String PrepareLine(String line, const String& source) {
    // Strips every leading copy of the source's tag and then puts one back, so a translation may
    // repeat the tag or leave it out. An empty prefix must not enter the loop, since it would not
    // advance.
    const String prefix = LeadingPositionTag(source);
    const String suffix = source.EndsWith("</po>") ? "</po>" : "";
    int start = 0;
    while (!prefix.IsEmpty() && StringEx::StartsWith(line, prefix, start)) start += prefix.Length();
    line = line.Substring(start);
    // A source without a closing tag has an empty suffix, and nothing is added. Doubled quotes
    // become single ones last.
    return Concat(prefix, line, line.EndsWith(suffix) ? "" : suffix).Replace("\"\"", "\"");
}

void ReadPack(const Bytes& data, const Template& records, LanguageState& state) {
    Ref<LangPackRecord> current;
    for (const auto& [key, value] : ScanPack(JString::New(data))) {
        if (const auto id = RecordNumber(key)) {
            // A number within the allotted blocks but without a record is accepted; its lines are
            // then dropped, as `current` is null. A number beyond the blocks stops the load.
            if (!records.HasRoomFor(*id)) throw FormatException(Concat("The game has no text ", key, "."));
            current = records.Find(*id);
            // A pack read over another replaces a record's translation as a whole. Without the
            // clearing, its lines would follow those of the earlier pack.
            if (current) current->To.Clear();
        } else if (!key.IsEmpty()) {
            ReadHeader(key, value, state);
            continue;
        }
        // The tags come from the first source line for each line of the translation.
        if (current) current->To.Add(PrepareLine(value, current->From[0]));
    }
}

void NameFolders(LanguageState& state) {
    const Array<String> parts = state.langPackCode_.Split(u'-');
    // Makes "zh-HK" of "zh-hk" before the comparisons below, which are written in this form.
    if (parts.Length() == 2) state.langPackCode_ = Concat(parts[0].ToLower(), '-', parts[1].ToUpper());
    const String& code = state.langPackCode_;
    if (state.langPackTitle_.IsEmpty()) state.langPackTitle_ = code;

    // The pack's own code comes first and the broader ones after it: "zh-HK" is followed by
    // "zh-TW" and then by the language part.
    Vector<String> folders = {code};
    if (code == "zh-SG") folders.Add("zh-CN");
    if (code == "zh-HK" || code == "zh-MO") folders.Add("zh-TW");
    if (parts.Length() >= 2) folders.Add(LanguagePart(code));
    state.langPackFolders_ = folders.ToArray();
}

void IndexLines(LangPack& pack) {
    for (const auto& [file, records] : pack.langPackRecords_.files) {
        auto& lines = pack.langPackLines_[file];
        for (const Ref<LangPackRecord>& record : records) {
            // A record is entered once for each of its positions, so one translation can serve
            // several places.
            for (const Position& at : record->Positions) lines[at.Line].Add({at.Line, at.Segment, record});
        }
        for (auto& line : lines) {
            // RewriteLine works from the last entry back and relies on this order by field.
            ArrayUtil::Sort(line.second, [](const auto& a, const auto& b) { return a.Segment <=> b.Segment; });
        }
    }
}

// Pairs the rows of the built-in tables with the pack's records. A record serves one row for each of its positions.
class BuiltInTranslator {
public:
    explicit BuiltInTranslator(const Vector<Ref<LangPackRecord>>& records) {
        // A record with three positions serves three rows before it is taken off the list.
        for (const Ref<LangPackRecord>& record : records) unused_.Add({record, record->Positions.Size()});
        DamagedFileException::Guard(JAPANESE_TEMPLATE, [&] {
            for (const TemplateLine& line : ReadTemplateLines(DecodeLines(Required(JAPANESE_TEMPLATE)))) {
                if (line.file.ToLower() != LIBRARY_FILE || line.id.IsEmpty()) continue;
                // The pack's records carry the English source texts, so the Japanese template
                // supplies the way from a row's Japanese text to the record numbers.
                idsByJapanese_[line.text].Add(JInteger::ParseInt(line.id));
            }
        });
    }

    TextRows Translate(std::span<const BuiltInRow> table) {
        TextRows rows = RowsOf(table);
        for (const Array<String>& row : rows) {
            const int pick = Pick(WithBreakTags(row[0]), WithBreakTags(row[1]));
            if (pick < 0) continue;
            // If the pack's translation is missing or empty, the row keeps its built-in English.
            // The record counts as used either way.
            if (const auto& to = unused_[pick].record->To; !to.IsEmpty() && !to[0].IsEmpty()) row[1] = to[0];
            if (--unused_[pick].rowsLeft == 0) unused_.RemoveElementAt(pick);
        }
        return rows;
    }

private:
    struct Candidate {
        Ref<LangPackRecord> record;
        int rowsLeft;
    };

    int Pick(const String& japanese, const String& english) const {
        int pick = -1;
        if (const auto known = idsByJapanese_.find(japanese); known != idsByJapanese_.end()) {
            // Rows with the same Japanese text take its records from the last number back. With 4
            // and 9 both unused the result is 9; once 9 is used up it is 4, and after that -1.
            for (const int id : known->second) {
                const int found =
                    ArrayUtil::Search(unused_, id, [](const Candidate& c, int key) { return c.record->Id == key; });
                if (found < 0 && pick < 0) break;
                if (found >= 0) pick = found;
            }
            return pick;
        }
        // For a Japanese text that the template does not know, the English text decides. The last
        // unused record with that source and some translation is taken.
        for (int i = 0; i < unused_.Size(); ++i) {
            if (unused_[i].record->From[0] == english && !unused_[i].record->To.IsEmpty()) pick = i;
        }
        return pick;
    }

    Vector<Candidate> unused_;
    std::map<String, Vector<int>> idsByJapanese_;
};

Ref<LangPack> BuildPack(const Bytes& array, const Bytes& partialData, LanguageState& state) {
    auto pack = MakeRef<LangPack>();
    const Template& records = pack->langPackRecords_ = DamagedFileException::Guard(
        ENGLISH_TEMPLATE, [] { return ReadTemplate(DecodeLines(Required(ENGLISH_TEMPLATE))); });
    // The partial pack goes first so that the main one overrides it, in the records as well as in
    // the header values.
    if (partialData) ReadPack(partialData, records, state);
    ReadPack(array, records, state);
    // References can name a record from either pack, so both must be read by now. The tables built
    // below then take up the resolved texts.
    ResolveReferences(records);
    IndexLines(*pack);
    if (const auto library = records.files.find(LIBRARY_FILE); library != records.files.end()) {
        // One translator serves both tables, so records used up by the texts are no longer there
        // for the soft labels. Swapping the two calls could change which record a row gets.
        BuiltInTranslator translator(library->second);
        pack->builtInTexts =
            MakeRef<TranslationTable>(MakeBuiltInTextTable(translator.Translate(BUILTIN_TRANSLATE_TABLE)));
        pack->builtInSoftLabels =
            MakeRef<TranslationTable>(MakeSoftLabelTable(translator.Translate(BUILTIN_SOFTLABEL_TABLE)));
    }
    return pack;
}

// The rows of a table as the pack has them, or null. The keys whose text the pack changes go into `defines`.
TextRows ReadThroughPack(JarInflater& archive, const String& name, bool lineBreaks,
                         std::unordered_set<String>& defines) {
    const auto read = [&](bool throughPack) {
        archive.UseLanguagePack = throughPack;
        const Array<String> lines = StringUtil::LoadStringArray(archive, name);
        return lines ? RowsOf(lines, lineBreaks) : nullptr;
    };
    TextRows rows = read(true);
    if (!rows || !CurrentState()->pack) return rows;
    const TextRows stored = read(false);
    // Compares the same index in both readings, so the rows must correspond one to one. The key
    // goes in when the pack's text differs from the stored one.
    for (int i = 0; i < rows.Length(); ++i) {
        if (rows[i][1] != stored[i][1]) defines.insert(rows[i][0]);
    }
    return rows;
}

void ReloadTables() {
    const auto defines = MakeRef<std::unordered_set<String>>();
    JarInflater archive(Required(TEXT_ARCHIVE), TEXT_ARCHIVE);
    if (const TextRows rows = ReadThroughPack(archive, "softkey.txt", false, *defines)) SetSoftLabelTable(rows);
    if (const TextRows rows = ReadThroughPack(archive, "text.txt", true, *defines)) SetTextTable(rows);
    // The set is filled completely before it is put into the state, where others can see it.
    EditState([&](LanguageState& state) { state.langPackDefines_ = defines; });
}

// How much the font must shrink for the pack's sentences to take the room of the English ones.
int MeasureScale(const Vector<Ref<LangPackRecord>>& texts) {
    constexpr int kShortestSample = 50, kLongestSample = 199, kWantedSamples = 20;
    constexpr int kSmallestScale = 75, kNearlyFullScale = 96;
    Vector<Ref<LangPackRecord>> samples = texts;
    // Samples have one line on both sides and 50 to 199 units of English.
    samples.RemoveIf([](const Ref<LangPackRecord>& record) {
        const int length = record->From[0].Length();
        return record->From.Size() != 1 || record->To.Size() != 1 || length < kShortestSample ||
               length > kLongestSample;
    });
    const auto width = [](const String& line) { return Font().StringWidth(TextLayout::RemoveTag(line)); };
    int sum = 0;
    int taken = 0;
    // Spreads the samples over the whole list: 105 candidates give a step of 5 and 21 samples,
    // while fewer than 40 are all measured.
    for (int i = 0; i < samples.Size(); i += std::max(samples.Size() / kWantedSamples, 1)) {
        try {
            // English 300 wide against a translation 400 wide counts as 75. A sample that throws
            // is left out of both the sum and the count.
            sum += Div(width(samples[i]->From[0]) * kFullScale, width(samples[i]->To[0]));
            ++taken;
        } catch (const std::exception& unmeasurable) {
            ReportIgnored(unmeasurable);
        }
    }
    const int scale = taken > 0 ? sum / taken : kFullScale;
    // An average of 96 or more counts as full size, and one below 75 is raised to 75. Without
    // samples the scale is 100.
    return scale >= kNearlyFullScale ? kFullScale : std::max(scale, kSmallestScale);
}

void ApplyScale(LanguageState& state) {
    constexpr float kThaiFactor = 0.85f;
    // Clears what an earlier pack set, which is all there is to do without a pack. It must also
    // come before MeasureScale, whose widths are meant at full scale.
    Font::SetScale(kFullScale);
    Font::SetOffset(0);
    if (!state.pack) return;

    int& scale = state.langPackScale_;
    const RecordsByFile& files = state.pack->langPackRecords_.files;
    if (scale == AUTOMATIC_SCALE && files.contains("text")) scale = MeasureScale(files.at("text"));
    if (scale < 1) scale = kFullScale;
    // Thai is reduced further, whether its scale was measured or given: 80 becomes 68.
    if (CodeStartsWith({"th"})) scale = ToInt(static_cast<float>(scale) * kThaiFactor);
    Font::SetScale(scale);
}

// A separator after a backslash belongs to its field.
Vector<String> SplitFields(const String& line, char16_t separator) {
    if (!line.Contains(Concat('\\', separator))) return Vector<String>::From(line.Split(separator));
    Vector<String> fields;
    int start = 0;
    for (int i = 0; i < line.Length(); ++i) {
        // With a comma as separator, "a\,b,c" gives "a\,b" and "c". The backslash stays in the
        // field, so joining the fields restores the line.
        if (line[i] != separator || (i > 0 && line[i - 1] == u'\\')) continue;
        fields.Add(StringEx::SubstringJ(line, std::exchange(start, i + 1), i));
    }
    if (start < line.Length()) fields.Add(line.Substring(start));
    return fields;
}

template <class List>
String JoinAll(const List& pieces, char16_t separator) {
    StringBuilder text;
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) (i > 0 ? text.Append(separator) : text).Append(pieces[i]);
    return text.ToString();
}

String RewriteLine(const String& line, const Vector<RecordPosition>& entries, char16_t separator) {
    Vector<String> fields = SplitFields(line, separator);
    // From the last field back, since a translation may have more or fewer lines than its source.
    for (int i = entries.Size() - 1; i >= 0; --i) {
        const LangPackRecord& record = *entries[i].Record;
        // Without a translation the stored fields stay as they are.
        if (record.To.IsEmpty()) continue;
        int at = entries[i].Segment;
        // A record covers consecutive fields, one for each source line. In A, B, C, D a record at
        // field 1 with two source lines and the translation X gives A, X, D.
        for (int removed = 0; removed < record.From.Size(); ++removed) fields.RemoveElementAt(at);
        for (const String& translated : record.To) fields.InsertElementAt(translated, at++);
    }
    return JoinAll(fields, separator);
}

}  // namespace

void LoadLanguagePack(const Bytes& array, const Bytes& partialData) {
    EditState([&](LanguageState& state) {
        // The built-in language is Japanese or English; with a pack, English values are the
        // starting point.
        const bool japanese = !array && Japanese();
        state.langPackAuthor_ = PACK_AUTHOR;
        state.langPackCode_ = japanese ? "ja-JP" : "en-US";
        state.langPackTitle_ = GetTitle(state.langPackCode_);
        state.langPackScale_ = AUTOMATIC_SCALE;
        state.langPackFolders_ = nullptr;
        // The defaults above must be set by now, because the pack's header overwrites them.
        // NameFolders needs the code from that header and so comes after.
        state.pack = array ? BuildPack(array, partialData, state) : nullptr;
        if (array) NameFolders(state);
    });
    // Must wait until the edit above is done, since ReadThroughPack asks CurrentState for the
    // pack.
    ReloadTables();
    EditState(ApplyScale);
}

Bytes ConvertLanguagePack(const String& file, const Bytes& data) {
    constexpr std::u16string_view kExtension = u".txt";
    // Holds on to one state for the whole conversion, so the pack and the formats belong together.
    const Ref<const LanguageState> state = CurrentState();
    if (!state->pack || !state->langPackFormats_ || !data) return data;
    const String path = file.Replace("\r", "");
    if (!path.EndsWith(kExtension)) return data;

    const int nameEnd = path.Length() - static_cast<int>(kExtension.size());
    // "data/Text.txt" gives "text", the lower-case form under which the template and the formats
    // are stored. Without a slash the name starts at 0.
    const String name = StringEx::SubstringJ(path, path.LastIndexOf(u'/') + 1, nameEnd).ToLower();
    if (!state->pack->langPackLines_.contains(name) || !state->langPackFormats_->contains(name)) return data;

    const LangPackFormat& format = state->langPackFormats_->at(name);
    const Array<String> lines = StringUtil::GetString(data).Split(format.LineCode);
    for (const auto& [number, entries] : state->pack->langPackLines_.at(name)) {
        // Positions past the end of the data are ignored. Lines without an entry go back
        // unchanged.
        if (number < lines.Length()) lines[number] = RewriteLine(lines[number], entries, format.SegCode);
    }
    return StringEx::GetBytes(JoinAll(lines, format.LineCode));
}

}  // namespace brix::Language
