#include "content/data/language_templates.h"

#include <map>
#include <tuple>

#include "content/data/table_writer.h"
#include "framework/i18n/builtin_tables.h"

namespace brix::content {
namespace {

struct Record {
    std::string file;
    std::string japanese;
    std::string english;
    std::vector<std::string> positions;
};

// One record for each text of a file, however often it stands there; numbered from 1 in the order first met.
class Records {
public:
    void Add(const std::string& file, const TextPlace& place) {
        const auto key = std::tie(file, place.japanese, place.english);
        auto found = index_.find(key);
        if (found == index_.end()) {
            records_.push_back({file, place.japanese, place.english, {}});
            found = index_.emplace(std::tuple(file, place.japanese, place.english), records_.size() - 1).first;
        }
        records_[found->second].positions.push_back(std::to_string(place.line) + "-" + std::to_string(place.segment));
    }

    std::string Write(std::string Record::*language) const {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < records_.size(); ++i) {
            const Record& record = records_[i];
            lines.push_back(std::to_string(i + 1) + "," + record.file + "," + Join(record.positions, "&") + "," +
                            record.*language);
        }
        return Join(lines, "\n");
    }

private:
    std::vector<Record> records_;
    std::map<std::tuple<std::string, std::string, std::string>, std::size_t, std::less<>> index_;
};

// The name by which the game knows a file: without its folder and extension, in lower case.
std::string FileName(const std::string& file) {
    std::string name = file.substr(0, file.rfind('.'));
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

std::string Format(const std::string& name, const std::string& rowSeparator, const std::string& cellSeparator) {
    return name + "," + std::to_string(static_cast<unsigned char>(rowSeparator.at(0))) + "," +
           std::to_string(static_cast<unsigned char>(cellSeparator.at(0)));
}

// A translation is its Japanese, a tab and its English on a line of its own; packs rewrite the English.
void AddTranslations(Records& records, const std::string& file, const std::string& lines) {
    std::size_t start = 0;
    for (int line = 0; start < lines.size(); ++line) {
        const std::size_t end = std::min(lines.find('\n', start), lines.size());
        const std::string row = lines.substr(start, end - start);
        if (const std::size_t tab = row.find('\t'); tab != std::string::npos) {
            records.Add(file, {line, 1, row.substr(0, tab), row.substr(tab + 1)});
        }
        start = end + 1;
    }
}

std::string WithBreakTags(std::string text) {
    return ReplaceAll(ReplaceAll(text, "\r\n", "<br>"), "\n", "<br>");
}

// The framework's own texts, which a pack translates by their record; each row of its tables that carries a text is a
// place of it, counted through both tables.
void AddBuiltInTexts(Records& records) {
    int line = 0;
    for (const auto table : {Language::BUILTIN_TRANSLATE_TABLE, Language::BUILTIN_SOFTLABEL_TABLE}) {
        for (const Language::BuiltInRow& row : table) {
            if (row.source != nullptr && row.translation != nullptr && row.source[0] != '\0') {
                records.Add("lib.language", {line, 1, WithBreakTags(row.source), WithBreakTags(row.translation)});
            }
            ++line;
        }
    }
}

}  // namespace

LanguageTemplates WriteLanguageTemplates(const Catalogue& catalogue, const Translations& translations) {
    Records records;
    std::vector<std::string> formats;
    for (const auto& [file, lines] : {std::pair{"text", translations.texts}, {"softkey", translations.softKeys}}) {
        AddTranslations(records, file, lines);
        formats.push_back(Format(file, "\n", "\t"));
    }
    for (const auto& [name, table] : catalogue) {
        const std::string file = FileName(table.schema.file);
        for (const TextPlace& place : PlaceTexts(table)) records.Add(file, place);
        formats.push_back(Format(file, table.schema.rowSeparator, table.schema.cellSeparator));
    }
    AddBuiltInTexts(records);
    return {records.Write(&Record::english), records.Write(&Record::japanese), Join(formats, "\n")};
}

}  // namespace brix::content
