// Labelled pages of a package's art, for looking at it.
#pragma once

#include "content/art/sheet.h"

namespace brix::content {

struct ContactSheetOptions {
    std::string package;
    std::vector<std::string> patterns;  // Names of pictures, animations or source files, with * and ?; none takes all.
    int scale = 3;
};

std::vector<Picture> DrawContactSheets(const Library& library, const Path& fontFile,
                                       const ContactSheetOptions& options);

}  // namespace brix::content
