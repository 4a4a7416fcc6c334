/*
 * Turns the text of an `anim` into frames of layered pieces. ReadAnimation makes an
 * AnimationReader, whose Read joins the frames of the model named by like= with those that
 * ReadFrames makes from each line. Pictures end in Cell, which checks the crop against the sheet,
 * while ReadLayers handles the nested lines. The methods take words and options out of a shared
 * Arguments, and Finish then refuses what is left, so whatever a line allows must be read before
 * that call. PicturesShownBy looks at the statements alone and needs no sheets.
 */
#include "content/art/animation.h"

#include "content/art/drawing.h"
#include "content/art/effects.h"
#include "content/art/filters.h"

namespace brix::content {
namespace {

// A picture is named by a second word without an equals sign: `frame hero:2 hold=3` shows one,
// `frame hold=3` does not and has only its layers.
bool ShowsPicture(const Statement& line) {
    const std::string& verb = line.Verb();
    const bool hasValue = line.words.size() > 1 && line.words[1].find('=') == std::string::npos;
    return hasValue && (verb == "frame" || verb == "frames" || verb == "piece" || verb == "box" || verb == "bar");
}

// An explicit blend wins over translucency, so alpha=128 with blend=add stays additive. Without
// blend=, any alpha other than 255 in the faded colour makes the piece translucent.
void ReadBlend(Piece& piece, Arguments& arguments) {
    piece.colour = Fade(piece.colour, arguments.Integer("alpha", 255));
    const int blend = arguments.Choice("blend", {"add", "subtract"});
    if (blend >= 0) {
        piece.blend = blend == 0 ? Piece::Blend::Add : Piece::Blend::Subtract;
    } else if (piece.colour.a != 255) {
        piece.blend = Piece::Blend::Translucent;
    }
}

void Mirror(Animation& animation) {
    for (AnimationFrame& frame : animation) {
        for (Piece& piece : frame) {
            const bool isLine = piece.type == Piece::Type::Line;
            // Column c goes to -1 - c: an image 10 wide at x 3 covers 3 to 12, and at -13 it
            // covers -13 to -4. A line's start goes from 3 to -4 and its width changes sign.
            piece.position.x = -piece.position.x - (isLine ? 1 : piece.source.width);
            piece.source.width *= isLine ? -1 : 1;
            // Toggled rather than set, so mirroring a mirrored model turns it back.
            piece.flip ^= 1;
        }
    }
}

class AnimationReader {
public:
    explicit AnimationReader(Sheets& sheets) : sheets_(sheets) {}

    Animation Read(const std::string& name, const Location& where) {
        const Definition* definition = sheets_.GetScope().Find(Kind::Animation, name);
        if (!definition) {
            // Without such an animation the name is taken for a picture, as if a line `frames
            // name` stood here.
            return ReadFrames({where, {"frames", name}, {}});
        }
        // Names stay in the set after reading. Each animation has at most one model, so the reads
        // form a chain, and a name met twice means a loop, such as a with like=b and b with
        // like=a.
        if (!open_.insert(name).second) {
            Fail(where, Quoted(name) + " is made of itself");
        }
        const Statement& statement = definition->statement;
        Arguments header(statement);
        header.Next("a name");
        const auto model = header.Option("like");
        Animation animation = model ? Read(*model, statement.where) : Animation{};
        for (const Statement& line : statement.children) {
            const Animation frames = ReadFrames(line);
            animation.insert(animation.end(), frames.begin(), frames.end());
        }
        // Done after the loop, so the model's frames are mirrored along with the animation's own.
        if (header.Flag("mirror")) {
            Mirror(animation);
        }
        header.Finish();
        return animation;
    }

private:
    Animation ReadFrames(const Statement& line) {
        Arguments arguments(line);
        const auto hold = static_cast<std::size_t>(std::max(1, arguments.Integer("hold", 1)));
        AnimationFrame pieces;
        if (line.Verb() == "frames") {
            pieces = ReadRun(arguments);
        } else if (line.Verb() == "box" || line.Verb() == "bar") {
            pieces = ReadSlices(line.Verb(), arguments, false);
        } else if (line.Verb() != "frame") {
            Fail(line.where, "an animation is made of frame, frames, box and bar, not " + Quoted(line.Verb()));
        } else if (ShowsPicture(line)) {
            pieces = {ReadImage(arguments)};
        }
        arguments.Finish();

        AnimationFrame layers;
        for (const Statement& child : line.children) {
            const AnimationFrame more = ReadLayers(child);
            layers.insert(layers.end(), more.begin(), more.end());
        }
        // A line without a picture gives `hold` frames of its layers alone; otherwise the list
        // starts empty and is filled below.
        Animation frames(pieces.empty() ? hold : 0, layers);
        // A slot at the front takes each picture in turn. Three pictures with hold=2 and one layer
        // give 6 frames of two pieces.
        layers.emplace(layers.begin());
        for (const Piece& piece : pieces) {
            layers.front() = piece;
            frames.insert(frames.end(), hold, layers);
        }
        return frames;
    }

    AnimationFrame ReadLayers(const Statement& line) {
        static const std::map<std::string, Piece::Type> SHAPES{
            {"fill", Piece::Type::Fill}, {"outline", Piece::Type::Outline}, {"line", Piece::Type::Line}};
        Arguments arguments(line);
        AnimationFrame layers(1);
        if (line.Verb() == "piece") {
            layers = {ReadImage(arguments)};
        } else if (line.Verb() == "box" || line.Verb() == "bar") {
            layers = ReadSlices(line.Verb(), arguments, true);
        } else if (SHAPES.contains(line.Verb())) {
            layers = {ReadShape(SHAPES.at(line.Verb()), arguments)};
        } else if (line.Verb() != "none") {
            Fail(line.where, "unknown layer " + Quoted(line.Verb()));
        }
        arguments.Finish();
        return layers;
    }

    Piece ReadShape(Piece::Type type, Arguments& arguments) {
        const auto next = [&] { return arguments.NextInteger("x, y, a width and a height"); };
        // Braces evaluate from left to right, so the four numbers are taken in the order written;
        // a call's parentheses would not promise that.
        Piece piece{type, "", {next(), next()}, {0, 0, next(), next()}};
        piece.colour = sheets_.GetScope().ColourOf(arguments.Next("a colour"), arguments.Where());
        ReadBlend(piece, arguments);
        return piece;
    }

    Piece ReadImage(Arguments& arguments) {
        const auto [name, frame] = SplitReference(arguments.Next("a picture"), arguments.Where());
        return Cell(name, frame.value_or(0), arguments);
    }

    AnimationFrame ReadRun(Arguments& arguments) {
        const std::string name = arguments.Next("a picture");
        const std::string all = "0.." + std::to_string(sheets_.Get(name, arguments.Where()).frameCount - 1);
        const std::string run = arguments.NumberFollows() ? arguments.Next("frame numbers") : all;
        // Cell takes the options out as it reads them, so every frame starts from a fresh copy.
        // What the last one leaves stays in `arguments` for Finish to check.
        const Arguments options = arguments;
        AnimationFrame pieces;
        for (const int frame : EvaluateSequence(run, arguments.Where())) {
            arguments = options;
            pieces.push_back(Cell(name, frame, arguments));
        }
        return pieces;
    }

    Piece Cell(const std::string& name, int frame, Arguments& arguments) {
        const Sheet& sheet = sheets_.Get(name, arguments.Where());
        const std::vector<int> at = arguments.Integers("at", {0, 0});
        const std::vector<int> crop = arguments.Integers("crop", {0, 0, sheet.cell.width, sheet.cell.height});
        const Area part{crop[0], crop[1], crop[2], crop[3]};
        const Area whole{0, 0, sheet.cell.width, sheet.cell.height};
        // The part lies within the cell if joining the two adds nothing: in a cell of 16 x 16,
        // crop=4,4,12,12 passes and crop=8,0,12,16 fails, as it reaches to 20.
        if (frame < 0 || frame >= sheet.frameCount || part.IsEmpty() || whole.Union(part) != whole) {
            Fail(arguments.Where(), "the source lies outside " + Quoted(name) + ", which has " +
                                        std::to_string(sheet.frameCount) + " frames of " + std::to_string(whole.width) +
                                        " x " + std::to_string(whole.height));
        }
        const Area source = sheet.Source(frame);
        // The crop does not move the piece: its corner lands at the cell's offset plus at=,
        // wherever the part was cut.
        Piece piece{Piece::Type::Image,
                    name,
                    {sheet.cell.x + at[0], sheet.cell.y + at[1]},
                    {source.x + part.x, source.y + part.y, part.width, part.height},
                    ReadFlip(arguments)};
        ReadBlend(piece, arguments);
        return piece;
    }

    // The game expects slices that are layers to lie where they belong, and slices that are frames at the origin.
    AnimationFrame ReadSlices(const std::string& verb, Arguments& arguments, bool inPlace) {
        const Piece whole = ReadImage(arguments);
        std::string margins = arguments.Next("margins");
        if (verb == "bar") {
            const std::vector<std::string> caps = Split(margins, ",");
            // A bar's caps are its left and right margins: `4,6` becomes `4,0,6,0`, and a single
            // `4` serves both ends.
            margins = caps.front() + ",0," + caps.back() + ",0";
        }
        const auto [left, top, right, bottom] = ReadMargins(margins, whole.source, arguments.Where());
        const int xs[] = {0, left, whole.source.width - right, whole.source.width};
        // For a bar these are 0, 0, height and height, so only the middle row, row 1, has any
        // height and is cut.
        const int ys[] = {0, top, whole.source.height - bottom, whole.source.height};
        AnimationFrame slices;
        (verb == "bar" ? Area{0, 1, 3, 1} : Area{0, 0, 3, 3}).ForEach([&](int column, int row) {
            Piece& slice = slices.emplace_back(whole);
            slice.source = {whole.source.x + xs[column], whole.source.y + ys[row], xs[column + 1] - xs[column],
                            ys[row + 1] - ys[row]};
            slice.position.x += inPlace ? xs[column] : 0;
            slice.position.y += inPlace ? ys[row] : 0;
            // Opposite margins that meet end here too, as the middle slice is then empty.
            if (slice.source.IsEmpty()) Fail(arguments.Where(), "every margin must be at least 1");
        });
        return slices;
    }

    Sheets& sheets_;
    std::set<std::string> open_;
};

}  // namespace

Animation ReadAnimation(Sheets& sheets, const std::string& name, const Location& where) {
    return AnimationReader(sheets).Read(name, where);
}

// Names may repeat, and frame numbers are cut off: `hero:2` gives `hero`. Only nested lines are
// searched, not the header, so a like= model adds nothing.
std::vector<std::string> PicturesShownBy(const Statement& animation) {
    std::vector<std::string> names;
    for (const Statement& line : animation.children) {
        if (ShowsPicture(line)) names.push_back(Split(line.words[1], ":").front());
        for (std::string& name : PicturesShownBy(line)) names.push_back(std::move(name));
    }
    return names;
}

}  // namespace brix::content
