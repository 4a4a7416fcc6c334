/*
 * Resolves the names of colours and pictures against a package, a set of replaced colours and a
 * nesting depth. Open finds a definition, enters it through Inside, stores the caller's colour
 * options in the inner scope and passes the body to the grid, drawing or model reader; another
 * verb opens a further picture by name. Render and RenderFrames build on Open and shift each frame
 * by its origin. Scopes are copied on the way in, so replacements and depth never leak back out,
 * while the Edition is shared by all copies.
 */
#include "content/art/scope.h"

#include <charconv>

#include "content/art/drawing.h"
#include "content/art/grid.h"
#include "content/art/machine.h"

namespace brix::content {
namespace {

constexpr int DEEPEST_NESTING = 40;

// For "brown-1@50" this is "brown", so a colour name cannot contain any of these three signs.
std::string ColourNameIn(std::string_view word) {
    return std::string(word.substr(0, word.find_first_of("+-@")));
}

Colour ParseHex(const std::string& word, const Location& where) {
    unsigned rgb = 0;
    const char* end = word.data() + word.size();
    // The parse must reach the end of the word: "#12345g" has the right length but stops at the g.
    if (word.size() != 7 || std::from_chars(word.data() + 1, end, rgb, 16).ptr != end) {
        Fail(where, "expected a colour as #rrggbb, not " + Quoted(word));
    }
    return Colour::FromRgb(rgb);
}

// Steps add up, so that a macro may write "$trim-1" whatever it is given.
int ShadeIn(std::string_view suffix, const Location& where) {
    // With $trim given as "brown-1", the suffix becomes "-1-1", which is two steps darker.
    return suffix.empty() ? 0 : EvaluateInteger(suffix, where);
}

}  // namespace

const Definition* Scope::Find(Kind kind, const std::string& name) const {
    return edition_->library.Find(kind, package_, name);
}

const Definition& Scope::Get(Kind kind, const std::string& name, const Location& where) const {
    return edition_->library.Get(kind, package_, name, where);
}

Colour Scope::ColourOf(std::string_view word, const Location& where) const {
    // Splitting at the last @ leaves any earlier one to the recursive call, so a word that is
    // already faded can be faded again.
    if (const std::size_t at = word.rfind('@'); at != std::string_view::npos) {
        return Fade(ColourOf(word.substr(0, at), where), EvaluateInteger(word.substr(at + 1), where));
    }
    const std::string name = ColourNameIn(word);
    return Shade(NamedColour(name, where), ShadeIn(word.substr(name.size()), where));
}

bool Scope::IsColour(std::string_view word) const {
    const std::string name = ColourNameIn(word);
    // Only the form is checked: "#xyz" passes here and fails in ColourOf.
    return name == "none" || name.starts_with('#') || Find(Kind::Colour, name);
}

Colour Scope::NamedColour(const std::string& name, const Location& where) const {
    if (name == "none") {
        return {};
    }
    if (name.starts_with('#')) {
        return ParseHex(name, where);
    }
    // Replacements come before definitions and travel with the scope. If dark is defined as red-1
    // and red is replaced by blue, dark turns into a darker blue.
    if (const auto replaced = replacements_.find(name); replaced != replacements_.end()) {
        return replaced->second;
    }
    const Definition& definition = Get(Kind::Colour, name, where);
    Arguments arguments(definition.statement);
    arguments.Next("a name");
    const std::string value = arguments.Next("a value");
    arguments.Finish();
    return Inside(definition, where).ColourOf(value, arguments.Where());
}

Scope Scope::Inside(const Definition& definition, const Location& where) const {
    // The depth counts one chain of definitions, not all that are opened, so a picture may use any
    // number of others side by side. A cycle runs into the limit.
    if (depth_ == DEEPEST_NESTING) {
        Fail(where, Quoted(definition.name) + " is made of itself");
    }
    Scope inner = *this;
    ++inner.depth_;
    // A shared picture keeps its user's package: a shared macro may have handed it that package's names.
    if (definition.package != SHARED_PACKAGE) {
        inner.package_ = definition.package;
    }
    return inner;
}

std::unique_ptr<Artwork> Scope::Open(const std::string& name, Arguments& arguments) const {
    const Definition& definition = Get(Kind::Picture, name, arguments.Where());
    Scope inner = Inside(definition, arguments.Where());
    for (const auto& [slot, colour] : arguments.TakeOptions()) {
        if (!inner.Find(Kind::Colour, slot)) {
            Fail(arguments.Where(), Quoted(slot) + " is neither an option here nor a colour to replace");
        }
        // The new colour is resolved in the user's scope, not in the inner one, so red=blue and
        // blue=red swap the two.
        inner.replacements_[slot] = ColourOf(colour, arguments.Where());
    }

    const Statement& statement = definition.statement;
    Arguments header(statement);
    // These are taken out before a further Open, which would treat each option left over as a
    // colour to replace.
    header.Next("a name");
    header.Flag("export");
    const auto columns = header.Option("columns");
    const auto origin = header.Option("origin");
    std::unique_ptr<Artwork> artwork = statement.Verb() == "grid"      ? OpenGrid(inner, header, statement.children)
                                       : statement.Verb() == "drawing" ? OpenDrawing(inner, header, statement.children)
                                       : statement.Verb() == "model"   ? OpenMachine(inner, header, statement.children)
                                                                       : inner.Open(header.Next("a picture"), header);
    header.Finish();
    // A picture that merely names another keeps that one's columns and origin unless its own
    // header sets them.
    if (columns) {
        artwork->columns = EvaluateInteger(*columns, statement.where);
    }
    if (origin) {
        const std::vector<double> point = EvaluateList(*origin, 2, statement.where);
        artwork->origin = {static_cast<int>(point[0]), static_cast<int>(point[1])};
    }
    return artwork;
}

Picture Scope::Render(const std::string& reference, Arguments& arguments) const {
    const auto [name, frame] = SplitReference(reference, arguments.Where());
    return PlacedFrame(*Open(name, arguments), frame.value_or(0), arguments.Where());
}

std::vector<Picture> Scope::RenderFrames(const std::string& reference, Arguments& arguments) const {
    const auto [name, onlyFrame] = SplitReference(reference, arguments.Where());
    // Opened once for all frames, since opening also consumes the arguments.
    const auto artwork = Open(name, arguments);
    const int count = onlyFrame ? 1 : artwork->FrameCount();
    std::vector<Picture> frames;
    frames.reserve(count);
    for (int i = 0; i < count; ++i) {
        frames.push_back(PlacedFrame(*artwork, onlyFrame.value_or(i), arguments.Where()));
    }
    return frames;
}

std::pair<std::string, std::optional<int>> SplitReference(const std::string& reference, const Location& where) {
    const std::size_t colon = reference.find(':');
    if (colon == std::string::npos) {
        return {reference, std::nullopt};
    }
    return {reference.substr(0, colon), EvaluateInteger(reference.substr(colon + 1), where)};
}

Picture PlacedFrame(const Artwork& artwork, int frame, const Location& where) {
    if (frame < 0 || frame >= artwork.FrameCount()) {
        Fail(where, "no frame " + std::to_string(frame) + " in a picture of " + std::to_string(artwork.FrameCount()));
    }
    // With an origin of (3, 5), the pixel at (3, 5) lands on (0, 0).
    return artwork.Frame(frame).Moved(-artwork.origin.x, -artwork.origin.y);
}

Arguments NoArguments(const Location& where) {
    return Arguments({where, {""}, {}});
}

}  // namespace brix::content
