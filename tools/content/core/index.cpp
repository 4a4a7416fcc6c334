/*
 * Parses index files into numbered lists of names, grouped by package, and gives them out as
 * lookups, C++ constants and a fingerprint. Load gathers the lines of all files of a package
 * before AddPackage sorts them into lists. New entries pass through IndexList::Add, which keeps
 * each list ascending by number, with no name or number twice. Other methods rely on that order
 * when they take the last entry's number as the highest.
 */
#include "content/core/index.h"

#include <algorithm>
#include <cctype>

namespace brix::content {
namespace {

std::string UpperCase(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string Constant(const std::string& name, int value) {
    return "inline constexpr int " + name + " = " + std::to_string(value) + ";\n";
}

}  // namespace

// The pointer leads into the vector, so it holds only until the next entry is added.
const IndexEntry* IndexList::Find(std::string_view name) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](auto& entry) { return entry.name == name; });
    return found == entries_.end() ? nullptr : &*found;
}

int IndexList::NumberOf(std::string_view name, const Location& where) const {
    const IndexEntry* entry = Find(name);
    if (!entry) {
        Fail(where, "unknown name " + Quoted(name) + " in " + title_);
    }
    return entry->number;
}

// A known name keeps its number and its place, and `where` is then ignored. A new one gets the
// number after the highest, or 0 in an empty list. The reference is good until the next insertion.
IndexEntry& IndexList::Declare(const std::string& name, const Location& where) {
    if (const IndexEntry* entry = Find(name)) {
        return entries_[static_cast<std::size_t>(entry - entries_.data())];
    }
    Add({name, entries_.empty() ? 0 : entries_.back().number + 1, where, {}});
    return entries_.back();
}

void IndexList::Add(IndexEntry entry) {
    // A name that reads as an integer is refused, since a line in an index file could not tell it
    // from a number.
    if (!IsName(entry.name) || ParseInteger(entry.name)) {
        Fail(entry.where, Quoted(entry.name) + " is not a name");
    }
    if (const IndexEntry* other = Find(entry.name)) {
        Fail(entry.where, Quoted(entry.name) + " is already listed at " + other->where.ToString());
    }
    // Finds the first number that is not smaller. Among 0, 2 and 5, a new 3 goes before the 5,
    // while another 5 is a clash.
    const auto place =
        std::find_if(entries_.begin(), entries_.end(), [&](auto& e) { return e.number >= entry.number; });
    if (place != entries_.end() && place->number == entry.number) {
        Fail(entry.where, "number " + std::to_string(entry.number) + " already belongs to " + Quoted(place->name) +
                              " at " + place->where.ToString());
    }
    entries_.insert(place, std::move(entry));
}

Index Index::Load(const Path& folder) {
    std::map<std::string, std::vector<Statement>> packages;
    for (const Path& file : FindFiles(folder, ".index")) {
        // The package is the file name up to its first dot, so title.index and title.extra.index
        // both add to `title`.
        std::vector<Statement>& lines = packages[Split(file.filename().string(), ".").front()];
        for (const SourceLine& line : ReadLines(file)) {
            if (std::vector<std::string> words = SplitWords(line); !words.empty()) {
                lines.push_back({line.where, std::move(words), {}});
            }
        }
    }
    Index index;
    for (const auto& [package, lines] : packages) {
        index.AddPackage(package, lines);
    }
    return index;
}

void Index::AddPackage(const std::string& package, const std::vector<Statement>& lines) {
    // Makes the package known even if its files hold no lists.
    packages_.try_emplace(package);
    // Pointers to the lists stay valid while others are added, because std::map does not move its
    // elements.
    std::vector<std::pair<IndexList*, const Statement*>> unnumbered;
    IndexList* list = nullptr;
    std::string listFile;
    for (const Statement& line : lines) {
        const std::string& first = line.Verb();
        if (first.starts_with('[') && first.ends_with(']') && line.words.size() <= 2) {
            // The heading [img] opens the list `img`, and a second word sets the prefix of its
            // constants. A repeated heading continues the same list.
            list = &Edit(package, first.substr(1, first.size() - 2));
            listFile = line.where.file;
            if (line.words.size() == 2) {
                list->constantPrefix_ = line.words[1];
            }
        } else if (!list || line.where.file != listFile) {
            // A heading does not carry over into the next file of the package.
            Fail(line.where, "expected the heading of a list, such as [img]");
        } else if (first == "alias" && line.words.size() == 3) {
            // Kept as written; its target is looked up only in ConstantsHeader, so it may be
            // listed further down.
            list->aliases_.push_back(line);
        } else if (line.words.size() == 1) {
            unnumbered.emplace_back(list, &line);
        } else if (line.words.size() == 2 && ParseInteger(first).value_or(-1) >= 0) {
            list->Add({line.words[1], *ParseInteger(first), line.where, {}});
        } else {
            Fail(line.where, "expected a name, or a number and a name");
        }
    }
    // Names without a number wait until the numbered ones are in, so they cannot take a number
    // that a later line claims. With 0 and 4 given, the first of them gets 5, wherever it stood.
    for (const auto& [owner, line] : unnumbered) {
        owner->Add({line->Verb(), owner->entries_.empty() ? 0 : owner->entries_.back().number + 1, line->where, {}});
    }
}

std::vector<std::string> Index::Packages() const {
    std::vector<std::string> names;
    for (const auto& [name, lists] : packages_) {
        names.push_back(name);
    }
    return names;
}

bool Index::Has(const std::string& package, const std::string& list) const {
    return packages_.contains(package) && packages_.at(package).contains(list);
}

// A missing list reads as an empty one, so a lookup by NumberOf fails with an ordinary message at
// the author's line.
const IndexList& Index::List(const std::string& package, const std::string& list) const {
    static const IndexList EMPTY("a list that no index file has");
    return Has(package, list) ? packages_.at(package).at(list) : EMPTY;
}

IndexList& Index::Edit(const std::string& package, const std::string& list) {
    return packages_[package].try_emplace(list, "the [" + list + "] list of " + package + ".index").first->second;
}

// The package must exist, or `at` throws. With the prefix IMG, an entry `ball` numbered 3 becomes
// IMG_BALL = 3; a list without a prefix yields only its aliases.
std::string Index::ConstantsHeader(const std::string& package) const {
    std::string text =
        "// Generated from content/index/" + package + ".index.\n#pragma once\n\nnamespace brix::game {\n";
    for (const auto& [name, list] : packages_.at(package)) {
        text += "\n";
        for (const IndexEntry& entry : list.entries_) {
            if (!list.constantPrefix_.empty()) {
                text += Constant(list.constantPrefix_ + "_" + UpperCase(entry.name), entry.number);
            }
        }
        for (const Statement& alias : list.aliases_) {
            text += Constant(alias.words[1], list.NumberOf(alias.words[2], alias.where));
        }
    }
    return text + "\n} // namespace brix::game\n";
}

// Covers titles, names, numbers and facts in a fixed order, so equal indexes give equal text.
// Prefixes, aliases and source lines are left out, so changing only those does not make jobs stale
// through the index.
std::string Index::Fingerprint() const {
    std::string text;
    for (const auto& [package, lists] : packages_) {
        for (const auto& [name, list] : lists) {
            text += list.title_;
            for (const IndexEntry& entry : list.entries_) {
                text += "\n" + entry.name + " " + std::to_string(entry.number);
                for (const auto& [fact, values] : entry.facts) {
                    text += " " + fact;
                    for (const int value : values) {
                        text += " " + std::to_string(value);
                    }
                }
            }
        }
    }
    return text;
}

}  // namespace brix::content
