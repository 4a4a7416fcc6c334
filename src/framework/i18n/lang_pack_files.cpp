// Reading and writing templates, packs and the list of data-file formats.

#include <algorithm>

#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_string.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/i18n/language_state.h"
#include "framework/io/jar_inflater.h"

namespace brix::Language {
namespace {

constexpr int kRecordBlock = 512;
constexpr int kRecordDigits = 5;
constexpr const char* kBuiltInPacks = "VeltoLibrary.resource.langpack.bytes";

// Hands out the pieces of a text between separators. A comma is searched for across line ends.
class Scanner {
public:
    explicit Scanner(String text) : text_(std::move(text)) {}

    // After a last piece without a separator the position is one past the length, hence the test
    // for greater or equal.
    bool AtEnd() const { return at_ >= text_.Length(); }
    String ToComma() {
        const int comma = text_.IndexOf(u',', at_);
        if (comma < 0) throw FormatException(Concat("A comma is missing after character ", at_, "."));
        return TakeUpTo(comma);
    }
    // The last line needs no line feed; the rest of the text is then the piece.
    String ToLineEnd() {
        const int end = text_.IndexOf(u'\n', at_);
        return TakeUpTo(end < 0 ? text_.Length() : end);
    }

private:
    // Moves the position past the separator while the old one still serves as the start. In
    // "ab,cd" the first call returns "ab" and leaves the position at 3.
    String TakeUpTo(int end) { return StringEx::SubstringJ(text_, std::exchange(at_, end + 1), end); }

    String text_;
    int at_ = 0;
};

// Takes off one pair of quotes, and that only if both are there, so a lone quote stays. Doubled
// quotes inside are left for PrepareLine to reduce.
String Unquoted(const String& text) {
    const bool quoted = text.Length() >= 2 && text.StartsWith("\"") && text.EndsWith("\"");
    return quoted ? text.Substring(1, text.Length() - 2) : text;
}

// From "v1.20b" the digits and the dot give "1.20". Null if no unit of the alphabet occurs.
String FirstRunOf(const String& text, std::u16string_view alphabet) {
    const std::u16string_view units = text.View();
    const std::size_t start = units.find_first_of(alphabet);
    return start == units.npos ? nullptr
                               : String(units.substr(start, units.find_first_not_of(alphabet, start) - start));
}

std::map<int, String> ReadNumberedLines(JarInflater& archive, const String& entry) {
    std::map<int, String> texts;
    for (const String& line : StringUtil::LoadStringArray(archive, entry)) {
        Scanner scanner(line);
        const int number = JInteger::ParseInt(TrimUnits(scanner.ToComma(), u"\""));
        // Everything after the first comma is the text, further commas included. Of two lines with
        // the same number the later one wins.
        texts[number] = TrimUnits(scanner.ToLineEnd(), u"\"");
    }
    return texts;
}

}  // namespace

Ref<LangPackRecord> Template::Find(int id) const {
    const auto found = records.find(id);
    return found == records.end() ? nullptr : found->second;
}

bool Template::HasRoomFor(int id) const {
    // With 700 as the highest number the last block is 1, so numbers up to 1023 pass. Negative
    // ones need their own test, because -1 / 512 is 0.
    return id >= 0 && !records.empty() && id / kRecordBlock <= records.rbegin()->first / kRecordBlock;
}

String TrimUnits(const String& text, std::u16string_view units) {
    const std::u16string_view view = text.View();
    const std::size_t first = view.find_first_not_of(units);
    // A text made up of nothing but these units gives an empty string.
    return first == view.npos ? u"" : view.substr(first, view.find_last_not_of(units) + 1 - first);
}

String DecodeLines(const Bytes& bytes) {
    return StringUtil::GetString(bytes).Replace("\r", "");
}

Vector<TemplateLine> ReadTemplateLines(const String& source) {
    Vector<TemplateLine> lines;
    for (Scanner scanner(source); !scanner.AtEnd();) {
        TemplateLine line;
        line.id = scanner.ToComma().Trim();
        line.file = scanner.ToComma();
        line.positions = scanner.ToComma().Trim();
        // Only the first three commas of a line separate fields, so the text may hold commas of
        // its own.
        line.text = scanner.ToLineEnd();
        lines.Add(line);
    }
    return lines;
}

Template ReadTemplate(const String& source) {
    Template result;
    Ref<LangPackRecord> current;
    for (const TemplateLine& line : ReadTemplateLines(source)) {
        if (!line.id.IsEmpty()) {
            current = MakeRef<LangPackRecord>(LangPackRecord{JInteger::ParseInt(line.id), line.file.ToLower()});
            for (const String& position : line.positions.Split(u'&')) {
                const Array<String> numbers = position.Split(u'-');
                current->AddPosition(JInteger::ParseInt(numbers[0]), JInteger::ParseInt(numbers[1]));
            }
            // Both maps hold the same record object, so a translation filled in through one is
            // seen through the other.
            result.records[CheckSize(current->Id)] = current;
            result.files[current->File].Add(current);
        }
        // A record's own line adds its text here too, so `From` has at least one element and
        // readers may take `From[0]`.
        if (current) current->From.Add(line.text);
    }
    return result;
}

TextPairs ScanPack(const String& text) {
    TextPairs records;
    for (Scanner scanner(text.Replace("\r", "")); !scanner.AtEnd();) {
        // The key ends at the first comma and the value at the line end, so a value may hold
        // commas but no line feed. Further lines of a translation follow under empty keys.
        const String key = Unquoted(scanner.ToComma());
        records.Add({key, Unquoted(scanner.ToLineEnd())});
    }
    return records;
}

std::optional<int> RecordNumber(const String& key) {
    return key.StartsWith("#") ? JInteger::TryParse(key.Substring(1)) : std::nullopt;
}

String RecordName(int id) {
    return "#" + StringUtil::Format(id, kRecordDigits, u'0');
}

// For id 12 and the lines A and B this gives "#00012","A" and then ,"B" on the next line. The
// lines are written as they stand, so quotes inside them must already be doubled.
String WriteRecord(std::optional<int> id, const Vector<String>& lines, bool padded) {
    StringBuilder text;
    for (const String& line : lines) {
        text.Append('\n');
        if (id) {
            // Emptying the id after its first use turns the remaining lines into continuations.
            const int number = *std::exchange(id, std::nullopt);
            text.Append('"').Append(padded ? RecordName(number) : Concat('#', number)).Append('"');
        }
        text.Append(",\"").Append(line).Append('"');
    }
    return text.ToString();
}

RecordsById ReadLangPackRecords(const String& text) {
    RecordsById records;
    Ref<LangPackRecord> current;
    for (const auto& [key, value] : ScanPack(text)) {
        if (const auto id = RecordNumber(key)) {
            // A number that occurs again keeps its first record and adds to its lines, whereas
            // ReadPack starts the translation afresh. A header key is skipped without ending the
            // current record.
            current = records.try_emplace(CheckSize(*id), MakeRef<LangPackRecord>(LangPackRecord{*id})).first->second;
        } else if (!key.IsEmpty()) {
            continue;
        }
        if (current) current->To.Add(value);
    }
    return records;
}

LangPackFormats ReadLangPackFormats(const Bytes& bytes) {
    LangPackFormats formats;
    for (const String& line : DecodeLines(bytes).Split(u'\n')) {
        const Array<String> fields = line.Split(u',');
        // One line with fewer than three fields fails the whole list.
        if (fields.Length() < 3) throw Exception("language_pack_format.txt の解析に失敗");
        // The separators are given as decimal character codes: 10 is a line feed and 9 a tab.
        const auto code = [&](int field) { return static_cast<char16_t>(JInteger::ParseInt(fields[field])); };
        formats[fields[0].ToLower()] = {fields[0], code(1), code(2)};
    }
    return formats;
}

String CleanLanguageCode(const String& value) {
    std::u16string code(value.View());
    // Keeps "zh-TW" whole, but makes "enUS" of "en_US".
    std::erase_if(code, [](char16_t c) { return c != u'-' && (c < u'a' || c > u'z') && (c < u'A' || c > u'Z'); });
    return code;
}

LanguagePackInfo GetLanguagePackInfo(const Bytes& data) {
    LanguagePackInfo info;
    if (!data) return info;
    const auto unquoted = [](const String& text) {
        const String inner = Unquoted(text.Trim());
        // Quotes are taken off along with the blanks around them; a value without quotes keeps its
        // blanks.
        return inner == text.Trim() ? text : inner;
    };
    for (const String& line : StringUtil::Split(JString::New(data), "\n", false, false, false)) {
        const int comma = line.IndexOf(u',');
        if (comma < 0) break;
        const String key = unquoted(line.Substring(0, comma)).Trim().ToLower();
        const String value = unquoted(line.Substring(comma + 1));
        // The header must come first. Reading stops at the first key without "@", so the records
        // are not gone through.
        if (!key.StartsWith("@")) break;
        if (key == "@title") info.Title = value;
        if (key == "@language") info.Code = CleanLanguageCode(value);
        if (key == "@scale") info.Scale = value;
        if (key == "@appli") info.Appli = value;
        if (const String version = FirstRunOf(value, u"0123456789."); key == "@version" && !version.IsNull()) {
            info.Version = version;
        }
    }
    // The title known for the code takes precedence over the one that the pack gives itself.
    if (const String title = GetTitle(info.Code); !title.IsNull()) info.Title = title;
    // Every pack is credited to the maker, whatever its "@author" says.
    info.Author = PACK_AUTHOR;
    return info;
}

String GetTitle(const String& code) {
    const std::string lower = code.IsNull() ? "" : code.ToLower().ToUtf8();
    if (lower.starts_with("ja")) return "日本語";
    if (lower == "en" || lower == "en-us") return "English";
    // The regional codes must be tested before plain "zh", which takes the rest, such as "zh-MO".
    if (lower.starts_with("zh-cn") || lower.starts_with("zh-sg")) return "中文(简体)";
    if (lower.starts_with("zh-hk")) return "中文(香港繁體)";
    if (lower.starts_with("zh")) return "中文(繁體)";
    if (lower.starts_with("ko")) return "한국어";
    return nullptr;
}

TextPairs GetBuiltInLanguagePack(const String& code, bool jp) {
    if (!JarInflater::CheckResourceAsStream(kBuiltInPacks)) return {};
    JarInflater archive(*JarInflater::GetResourceAsStream(kBuiltInPacks), kBuiltInPacks);
    const String lower = code.ToLower();
    // Plain "zh" is read as "zh-tw". A code without an entry of its own falls back to its language
    // part.
    String entry = (lower == "zh" ? "zh-tw" : lower) + ".csv";
    if (!archive.Exist(entry)) entry = LanguagePart(lower) + ".csv";
    if (!archive.Exist(entry)) return {};

    TextPairs pairs;
    const auto read = [&](const String& name) {
        return DamagedFileException::Guard(kBuiltInPacks + ("/" + name),
                                           [&] { return ReadNumberedLines(archive, name); });
    };
    const std::map<int, String> translations = read(entry);
    for (const auto& row : read(jp ? "ja.csv" : "en.csv")) {
        if (!translations.contains(row.first)) continue;
        // The numbers link the source text with its translation. When two numbers share a source
        // text, the later row replaces the earlier one, so each source occurs once.
        pairs.RemoveIf([&](const auto& earlier) { return earlier.first == row.second; });
        pairs.Add({row.second, translations.at(row.first)});
    }
    return pairs;
}

}  // namespace brix::Language
