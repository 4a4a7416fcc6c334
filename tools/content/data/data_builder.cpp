/*
 * Plans two jobs: one turns the schemas, rows, texts and maps into archives and templates, the
 * other writes the language files, which need no sources. BuildData loads the catalogue and checks
 * its rules before it compiles maps and translations. Missing loads the same sources again but
 * leaves out those rule checks, so it can report on tables that do not meet them yet.
 */
#include "content/data/data_builder.h"

#include "content/core/archive.h"
#include "content/data/language_templates.h"
#include "content/data/maps.h"
#include "content/data/table_rules.h"
#include "content/data/table_writer.h"
#include "content/data/translations.h"
#include "content/data/unlocks.h"

namespace brix::content {
namespace {

struct SourceKind {
    const char* folder;
    const char* extension;

    std::vector<Path> Files(const Project& project) const { return FindFiles(project.sources / folder, extension); }
    std::vector<Statement> Read(const Project& project) const { return ReadOutlines(Files(project)); }
};

constexpr SourceKind SCHEMAS{"schema", ".schema"};
constexpr SourceKind ROWS{"data", ".rows"};
constexpr SourceKind TEXTS{"text", ".text"};
constexpr SourceKind MAPS{"maps", ".map"};

Catalogue LoadCatalogue(const Project& project, const TextReader& reader) {
    return ReadCatalogue(ROWS.Read(project), Schema::Read(SCHEMAS.Read(project)), project.index, reader);
}

Archive TextArchive(const Catalogue& catalogue, const Translations& translations) {
    Archive archive;
    for (const auto& [name, table] : catalogue) {
        // The member pointer picks the language to write. A table that comes out the same in both
        // is stored once, without a copy in the English folder.
        const std::string japanese = WriteTable(table, &BilingualText::japanese);
        const std::string english = WriteTable(table, &BilingualText::english);
        archive.Add(table.schema.file, japanese);
        if (english != japanese) archive.Add(ENGLISH_FOLDER + table.schema.file, english);
    }
    // Not at the root, where a Japanese game would find and apply them too.
    if (!translations.texts.empty()) archive.Add(ENGLISH_FOLDER + "text.txt", translations.texts);
    if (!translations.softKeys.empty()) archive.Add(ENGLISH_FOLDER + "softkey.txt", translations.softKeys);
    return archive;
}

Outputs BuildData(const Project& project) {
    // Serves both the rows and the translations, so one font decides which characters either may
    // use.
    const TextReader reader(project.fontFile);
    const Catalogue catalogue = LoadCatalogue(project, reader);
    // Each table is first checked against its own schema's rules; CheckGameRules then gets the
    // whole catalogue.
    for (const auto& [name, table] : catalogue) CheckDeclaredRules(table);
    CheckGameRules(catalogue);

    Archive maps;
    for (const auto& [name, bytes] : CompileMaps(MAPS.Read(project), catalogue)) maps.Add(name + ".gmap", bytes);
    const Translations translations = CompileTranslations(TEXTS.Read(project), reader);
    const LanguageTemplates templates = WriteLanguageTemplates(catalogue, translations);
    return {{"xls.dat", TextArchive(catalogue, translations).Serialize()},
            {"map.dat", maps.Serialize()},
            {"language_pack_template_en.txt", templates.english},
            {"language_pack_template_ja.txt", templates.japanese},
            {"language_pack_format.txt", templates.formats}};
}

// There are no language packs, but the game offers and remembers a choice of language only where these exist.
Outputs BuildLanguageFiles() {
    return {{"language.dat", Archive().Serialize()}, {"VeltoLibrary.resource.langpack.bytes", Archive().Serialize()}};
}

}  // namespace

std::vector<Job> DataBuilder::Plan(const Project& project) {
    std::vector<Path> inputs;
    for (const SourceKind& kind : {SCHEMAS, ROWS, TEXTS, MAPS}) {
        for (Path& file : kind.Files(project)) inputs.push_back(std::move(file));
    }
    // The job holds a reference to the project, which must therefore outlive it. BuildData reads
    // all four kinds of source, so the files of all four are its inputs.
    return {{.name = "data", .inputs = inputs, .run = [&project] { return BuildData(project); }},
            {.name = "language", .inputs = {}, .run = BuildLanguageFiles, .readsIndex = false}};
}

// Uses IndexEntry as a line of a report: for empty tables and absent maps, the name is a phrase
// and the number is 0.
std::vector<IndexEntry> DataBuilder::Missing(const Project& project) const {
    const Catalogue catalogue = LoadCatalogue(project, TextReader(project.fontFile));
    const IndexList& eventsOfCode = project.index.List("events", "event");
    // A copy, because answered events are struck from it while FindLocked below gets the full
    // list.
    std::vector<IndexEntry> missing = eventsOfCode.Entries();
    std::erase_if(missing, [&](const IndexEntry& event) { return catalogue.at("event").Find(event.name) != nullptr; });
    for (const auto& [name, table] : catalogue) {
        // CheckDeclaredRules lets an empty table pass, so it is reported here.
        if (table.rows.empty()) missing.push_back({"rows of the table " + name, 0, table.schema.where, {}});
    }
    // Compiled only to learn which names exist; the bytes go unused.
    const auto maps = CompileMaps(MAPS.Read(project), catalogue);
    for (const std::string& name : MAP_NAMES) {
        if (!maps.contains(name))
            missing.push_back({"the map " + name, 0, {(project.sources / MAPS.folder).string()}, {}});
    }
    for (IndexEntry& locked : FindLocked(catalogue, eventsOfCode)) missing.push_back(std::move(locked));
    return missing;
}

}  // namespace brix::content
