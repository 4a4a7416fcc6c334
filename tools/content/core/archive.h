// Writes the resource archives that the game opens with JarInflater.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace brix::content {

// Put in front of an entry's name, this makes it the variant that an English game finds first.
inline const std::string ENGLISH_FOLDER = "English.lproj/";

class Archive {
public:
    // The reader ignores case, so two names that differ only in case are refused like equal ones.
    void Add(const std::string& name, std::string bytes);

    // Entries are stored in name order, however they were added.
    std::string Serialize() const;

private:
    struct Entry {
        std::string name;
        std::string bytes;
    };

    std::map<std::string, Entry> entries_;
};

}  // namespace brix::content
