/*
 * Gathers the definitions of all art files into packages and finds them by kind and name. Load
 * groups the parsed files by the first part of their path, and AddPackage expands their macros and
 * indexes the results. The shared package must go in first, because the others start from its
 * macros. Lookups try the package asked for and then fall back to the shared one.
 */
#include "content/art/library.h"

#include <array>

namespace brix::content {
namespace {

// Indexed by the value of Kind, so the order must follow that enum.
constexpr std::array KIND_NAMES{"colour", "legend", "font", "picture", "animation"};

// Grids, drawings, models and variants all count as pictures, so two of them in a package cannot
// share a name, while a colour and a grid can. The check for a second word lets AddPackage read
// the name.
Kind KindOf(const Statement& statement) {
    static const std::map<std::string, Kind> KINDS{
        {"colour", Kind::Colour},   {"legend", Kind::Legend}, {"font", Kind::Font},       {"grid", Kind::Picture},
        {"drawing", Kind::Picture}, {"model", Kind::Picture}, {"variant", Kind::Picture}, {"anim", Kind::Animation}};
    const auto kind = KINDS.find(statement.Verb());
    if (kind == KINDS.end()) {
        Fail(statement.where, "unknown form " + Quoted(statement.Verb()));
    }
    if (statement.words.size() < 2 || !IsName(statement.words[1])) {
        Fail(statement.where, Quoted(statement.Verb()) + " needs a name");
    }
    return kind->second;
}

}  // namespace

Library Library::Load(const Path& folder) {
    std::map<std::string, std::vector<std::vector<Statement>>> sources;
    for (const Path& file : FindFiles(folder, ".art")) {
        sources[file.lexically_relative(folder).begin()->string()].push_back(ParseOutline(ReadLines(file)));
    }
    Library library;
    library.AddPackage(SHARED_PACKAGE, std::move(sources[SHARED_PACKAGE]));
    // Already added above, so it must not be added again by the loop.
    sources.erase(SHARED_PACKAGE);
    for (auto& [name, files] : sources) {
        library.AddPackage(name, std::move(files));
    }
    return library;
}

void Library::AddPackage(const std::string& name, std::vector<std::vector<Statement>> files) {
    Package& package = packages_[name];
    package.macros = packages_[SHARED_PACKAGE].macros;
    // Macros are collected from all the files before any is expanded, so a file may use a macro
    // that a later one defines.
    for (std::vector<Statement>& file : files) {
        package.macros.Collect(file);
    }
    for (const std::vector<Statement>& file : files) {
        for (Statement& statement : package.macros.Expand(file)) {
            const std::pair key{KindOf(statement), statement.words.at(1)};
            // Stores the index that the definition gets when it is appended below; an index stays
            // right when the vector grows. An existing entry is left alone, so the error can name
            // the first definition.
            const auto [position, isNew] = package.positions.emplace(key, package.definitions.size());
            if (!isNew) {
                const Location& first = package.definitions[position->second].statement.where;
                Fail(statement.where, Quoted(key.second) + " is already defined at " + first.ToString());
            }
            package.definitions.push_back({key.first, name, key.second, std::move(statement)});
        }
    }
}

std::vector<std::string> Library::Packages() const {
    std::vector<std::string> names;
    for (const auto& [name, package] : packages_) {
        names.push_back(name);
    }
    return names;
}

const std::vector<Definition>& Library::Definitions(const std::string& package) const {
    // Lets an unknown package return a reference to an empty list that outlives the call.
    static const std::vector<Definition> NONE;
    return packages_.contains(package) ? packages_.at(package).definitions : NONE;
}

std::set<std::string> Library::PackagesUsedBy(const std::string& package) const {
    std::set<std::string> used{package, SHARED_PACKAGE};
    // Repeats until a pass finds no new package, so indirect uses count too. Packages that mention
    // each other do no harm, since the set only grows. Looping over the copy allows adding to
    // `used` meanwhile.
    for (std::set<std::string> searched; searched != used;) {
        searched = used;
        for (const std::string& name : searched) {
            for (const Definition& definition : Definitions(name)) NoteMentions(definition.statement, used);
        }
    }
    return used;
}

void Library::NoteMentions(const Statement& statement, std::set<std::string>& used) const {
    for (const std::string& word : statement.words) {
        if (const std::size_t slash = word.find('/'); slash != std::string::npos) {
            // Takes what stands between the last "=" and the first slash: "fill=base/red" gives
            // "base". Words whose prefix is no package are ignored.
            const std::string package = Split(word.substr(0, slash), "=").back();
            if (packages_.contains(package)) used.insert(package);
        }
    }
    for (const Statement& child : statement.children) {
        NoteMentions(child, used);
    }
}

const Definition* Library::Find(Kind kind, const std::string& package, const std::string& name) const {
    // "ui/red" looks in "ui" whatever package was passed in, and still falls back to the shared
    // package if "ui" lacks it.
    if (const std::size_t slash = name.find('/'); slash != std::string::npos) {
        return Find(kind, name.substr(0, slash), name.substr(slash + 1));
    }
    if (const auto own = packages_.find(package); own != packages_.end()) {
        if (const auto position = own->second.positions.find({kind, name}); position != own->second.positions.end()) {
            return &own->second.definitions[position->second];
        }
    }
    // Stopping at the shared package ends the recursion.
    return package == SHARED_PACKAGE ? nullptr : Find(kind, SHARED_PACKAGE, name);
}

// Like Find, but a missing definition is an error at `where`. The reference points into the
// library's own list.
const Definition& Library::Get(Kind kind, const std::string& package, const std::string& name,
                               const Location& where) const {
    const Definition* definition = Find(kind, package, name);
    if (!definition) {
        Fail(where, std::string("unknown ") + KIND_NAMES.at(static_cast<std::size_t>(kind)) + " " + Quoted(name));
    }
    return *definition;
}

}  // namespace brix::content
