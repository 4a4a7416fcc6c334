// Writes the files of an installation for the language tests: a plain file, or an archive of entries.
#pragma once

#include <map>
#include <string>

#include "content/core/archive.h"
#include "engine/files.h"

namespace brix::test {

inline void PackageFile(const std::string& assets, const std::string& name, const std::string& bytes) {
    engine::files::WriteText(assets + "/Data/" + name, bytes);
}

inline void PackageArchive(const std::string& assets, const std::string& name,
                           const std::map<std::string, std::string>& entries) {
    content::Archive archive;
    for (const auto& [entry, bytes] : entries) archive.Add(entry, bytes);
    PackageFile(assets, name, archive.Serialize());
}

}  // namespace brix::test
