// What names mean while a picture is drawn: its package, the colours that its user has replaced, and the language.
#pragma once

#include <memory>

#include "content/art/arguments.h"
#include "content/art/library.h"
#include "content/art/picture.h"

namespace brix::content {

// One pass over a picture, in one language.
struct Edition {
    const Library& library;
    Path fontFile;
    bool english = false;
    bool hasWords = false;  // Set when the other language would look different.
};

// A picture definition, read and ready to draw. It has one frame or more.
class Artwork {
public:
    virtual ~Artwork() = default;

    virtual int FrameCount() const = 0;
    virtual Picture Frame(int frame) const = 0;
    // See IndexEntry::facts.
    virtual std::map<std::string, std::vector<int>> Facts() const { return {}; }

    Offset origin;    // Which of a frame's pixels lands on the drawing position.
    int columns = 0;  // Frames in a row of its sheet; 0 leaves it open.
};

class Scope {
public:
    Scope(Edition& edition, std::string package) : edition_(&edition), package_(std::move(package)) {}

    Edition& GetEdition() const { return *edition_; }
    const Definition* Find(Kind kind, const std::string& name) const;
    const Definition& Get(Kind kind, const std::string& name, const Location& where) const;

    // A name, "#rrggbb" or "none"; then "+n" or "-n" to shade it; then "@alpha".
    Colour ColourOf(std::string_view word, const Location& where) const;
    bool IsColour(std::string_view word) const;

    // Opens a picture by name. The options left in `arguments` replace its colours: red=blue, hair=brown-1.
    std::unique_ptr<Artwork> Open(const std::string& name, Arguments& arguments) const;
    // One frame, "name" or "name:frame", placed around its origin.
    Picture Render(const std::string& reference, Arguments& arguments) const;
    // All frames of "name", or the one of "name:frame".
    std::vector<Picture> RenderFrames(const std::string& reference, Arguments& arguments) const;

private:
    Scope Inside(const Definition& definition, const Location& where) const;
    Colour NamedColour(const std::string& name, const Location& where) const;

    Edition* edition_;
    std::string package_;
    std::map<std::string, Colour> replacements_;
    int depth_ = 0;
};

// Splits "name:frame"; the frame is absent without a colon.
std::pair<std::string, std::optional<int>> SplitReference(const std::string& reference, const Location& where);
Picture PlacedFrame(const Artwork& artwork, int frame, const Location& where);
// Arguments with nothing in them, for opening a picture as it is.
Arguments NoArguments(const Location& where);

}  // namespace brix::content
