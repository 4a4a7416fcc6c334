// The list files of a resource package. Every line, even a blank one, is an entry: `[index TAB] file[,option...]`.
// A line without an index takes the lowest position that is still free.
#pragma once

#include <vector>

#include "framework/base/string.h"

namespace brix {

class JarInflater;

namespace ResourceList {

struct Line {
    int position;
    String entry;
};

struct Numbering {
    std::vector<Line> lines;  // in file order
    int size = 0;
};

struct ImageEntry {
    String file;
    String paletteFile;
    bool keepBytes = false;  // "bin"
    bool readLater = false;  // "res"
    int filter = -1;
    int format = -1;
    int renderQueue = 0;
    int atlasGroup = -1;
    int standardWidth = 0;
    int standardHeight = 0;
};

struct SebEntry {
    String file;
    bool flipHorizontal = false;
    bool flipVertical = false;
    int cacheSize = 0;
};

// The lines of a list; none if it is missing. A language pack's list needs to hold only the lines that it changes.
std::vector<String> Read(JarInflater& jar, const String& file);
// The lines of a list file as read, each stripped of control characters and spaces at its ends.
std::vector<String> Lines(const Array<String>& read);
// Appends those lines of `beneath` whose positions `lines` does not hold.
void Merge(std::vector<String>& lines, const std::vector<String>& beneath);

// These throw on a number that does not parse.
Numbering Number(const std::vector<String>& lines);
// An option that no rule knows is logged, unless `tellUnknown` is off for a look ahead at an entry that is parsed
// again in its turn.
ImageEntry ParseImageEntry(const String& entry, bool tellUnknown = true);
SebEntry ParseSebEntry(const String& entry);

// An entry that starts with "../" names a file of another package's archive.
bool IsForeign(const String& entry);
// Without its options and, if foreign, without its folders.
String FileOf(const String& entry);

}  // namespace ResourceList
}  // namespace brix
