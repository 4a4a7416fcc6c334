// Everything that the art files define, by package and name. Nothing is drawn until it is asked for.
#pragma once

#include <map>
#include <set>

#include "content/art/macros.h"

namespace brix::content {

// The package that every other one can draw on. It makes no archive.
inline const std::string SHARED_PACKAGE = "shared";

// Each kind has names of its own.
enum class Kind { Colour, Legend, Font, Picture, Animation };

struct Definition {
    Kind kind;
    std::string package;
    std::string name;
    Statement statement;
};

class Library {
public:
    // Each folder within is a package, made of all the .art files below it.
    static Library Load(const Path& folder);
    // The shared package must come first.
    void AddPackage(const std::string& name, std::vector<std::vector<Statement>> files);

    std::vector<std::string> Packages() const;
    // In the order of their files and lines.
    const std::vector<Definition>& Definitions(const std::string& package) const;
    // The package itself, and all that its pictures may be drawn from.
    std::set<std::string> PackagesUsedBy(const std::string& package) const;

    // Looks in `package`, then in the shared one. "other/name" looks in another package.
    const Definition* Find(Kind kind, const std::string& package, const std::string& name) const;
    const Definition& Get(Kind kind, const std::string& package, const std::string& name, const Location& where) const;

private:
    struct Package {
        Macros macros;
        std::vector<Definition> definitions;
        std::map<std::pair<Kind, std::string>, std::size_t> positions;
    };

    void NoteMentions(const Statement& statement, std::set<std::string>& used) const;

    std::map<std::string, Package> packages_;
};

}  // namespace brix::content
