// The one place where pictures, animations, sounds and events get their numbers.
//
// A package's index is content/index/<package>.index, with any number of <package>.<topic>.index beside it:
//
//     [img] RESCOM_IMG       # a list and, in one of the files, the prefix of its C++ constants
//     29 wnd_bar             # a number that the game relies on: RESCOM_IMG_WND_BAR = 29
//     shop_sign              # any number will do: they count on, in line order, from the highest one given
//     alias RESCOM2_IMG_BAR wnd_bar    # a further constant for an entry
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/core/source.h"

namespace brix::content {

struct IndexEntry {
    std::string name;
    int number = 0;
    Location where;
    // What the entry's builder knows and a table would otherwise repeat, such as where a machine's player sits.
    std::map<std::string, std::vector<int>> facts;
};

class IndexList {
public:
    explicit IndexList(std::string title) : title_(std::move(title)) {}

    // In the order of their numbers.
    const std::vector<IndexEntry>& Entries() const { return entries_; }
    const IndexEntry* Find(std::string_view name) const;
    // Fails at `where` for an unknown name.
    int NumberOf(std::string_view name, const Location& where) const;

    // The entry of that name; a new one takes the next number.
    IndexEntry& Declare(const std::string& name, const Location& where);

private:
    friend class Index;

    void Add(IndexEntry entry);

    std::string title_;
    std::string constantPrefix_;
    std::vector<IndexEntry> entries_;
    std::vector<Statement> aliases_;
};

class Index {
public:
    static Index Load(const Path& folder);
    // All the lines of one package's files.
    void AddPackage(const std::string& package, const std::vector<Statement>& lines);

    std::vector<std::string> Packages() const;
    bool Has(const std::string& package, const std::string& list) const;
    // A list that no file mentions is empty.
    const IndexList& List(const std::string& package, const std::string& list) const;
    IndexList& Edit(const std::string& package, const std::string& list);

    // The C++ header that game code includes as "ids/<package>.h".
    std::string ConstantsHeader(const std::string& package) const;
    // Changes whenever a name, a number or a fact does.
    std::string Fingerprint() const;

private:
    std::map<std::string, std::map<std::string, IndexList>> packages_;
};

}  // namespace brix::content
