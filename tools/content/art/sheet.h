// A sheet: all frames of a picture in equal cells of one image, as the game loads it.
#pragma once

#include "content/art/scope.h"

namespace brix::content {

struct Sheet {
    Picture image;
    std::optional<Picture> englishImage;  // Laid out alike.
    Area cell;                            // Around the picture's origin.
    int frameCount = 1;
    int columns = 1;

    // Where a frame lies in the image.
    Area Source(int frame) const;
};

// The sheets of one package, each drawn when it is first asked for.
class Sheets {
public:
    Sheets(const Library& library, Path fontFile, std::string package);

    const Sheet& Get(const std::string& name, const Location& where);
    Scope GetScope() { return Scope(edition_, package_); }

private:
    std::vector<Picture> RenderFrames(const std::string& name, const Location& where, int& columns);
    Sheet Draw(const std::string& name, const Location& where);

    Edition edition_;
    std::string package_;
    std::map<std::string, Sheet> sheets_;
};

}  // namespace brix::content
