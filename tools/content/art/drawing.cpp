/*
 * Turns the steps written under a picture into pixels, one frame at a time. OpenDrawing reads the
 * optional size and returns a Drawing, whose Frame sends a new Painter through the steps in order.
 * For a drawing step the Painter reads the values into a Layer, then the effects, then makes the
 * pixels, paints them if they need it and lays them on the canvas. These stages take words out of
 * one shared Arguments, so their order decides which of them gets a word, and Finish catches what
 * nobody read.
 */
#include "content/art/drawing.h"

#include <algorithm>
#include <utility>

#include "content/art/effects.h"
#include "content/art/filters.h"
#include "content/art/grid.h"
#include "content/art/lettering.h"
#include "content/art/png.h"
#include "content/art/shapes.h"

namespace brix::content {
namespace {

// What a step has read from its values. Its pixels come last, when the options that are left can only be colours.
struct Layer {
    Offset position;
    // Has to be called while Draw still holds the step and its arguments, since several of these
    // functions refer to them.
    std::function<Picture()> pixels;
    std::string paint;  // Empty for pixels that bring their own colours.
};

Offset ReadPosition(Arguments& arguments) {
    const int x = arguments.NextInteger("x and y");
    return {x, arguments.NextInteger("x and y")};
}

Offset ReadOptionalPosition(Arguments& arguments) {
    return arguments.NumberFollows() ? ReadPosition(arguments) : Offset{};
}

Area ReadArea(Arguments& arguments) {
    const Offset corner = ReadPosition(arguments);
    const int width = arguments.NextInteger("a width and a height");
    return {corner.x, corner.y, width, arguments.NextInteger("a width and a height")};
}

std::vector<Vector2> ReadPoints(Arguments& arguments) {
    std::vector<Vector2> points;
    // Needs at least one point and stops at the first word that is no number, which leaves the
    // colour: "1,2 5,2 red" gives two points.
    do {
        const std::vector<double> point = EvaluateList(arguments.Next("points as x,y"), 2, arguments.Where());
        points.push_back({point[0], point[1]});
    } while (arguments.NumberFollows());
    return points;
}

Layer ShapeLayer(Offset position, Picture shape, Arguments& arguments) {
    return {position, [shape = std::move(shape)] { return shape; }, arguments.Next("a colour")};
}

Layer ReadBoxedShape(const std::string& verb, Arguments& arguments) {
    const auto [x, y, width, height] = ReadArea(arguments);
    if (verb == "oval") {
        return ShapeLayer({x, y}, Oval(width, height), arguments);
    }
    if (verb == "star") {
        const int points = std::max(2, arguments.Integer("points", 5));
        return ShapeLayer({x, y}, Star(width, height, points, arguments.Number("waist", 0.5)), arguments);
    }
    return ShapeLayer({x, y}, RoundedRectangle(width, height, arguments.Number("round", 0)), arguments);
}

Layer ReadPointedShape(const std::string& verb, Arguments& arguments) {
    const std::vector<Vector2> points = ReadPoints(arguments);
    Picture shape;
    if (verb == "poly") {
        shape = Polygon(points);
    } else if (verb == "line") {
        shape = Polyline(points, arguments.Integer("width", 1));
    } else {
        // Each dot is a line of one point. All of them become one shape, so a gradient runs over
        // them together.
        for (const Vector2& point : points) shape.Draw(Polyline({point}, 1));
    }
    return ShapeLayer({}, shape, arguments);
}

Gradient ReadGradient(const Scope& scope, const std::string& paint, Arguments& arguments) {
    Gradient gradient;
    for (const std::string& colour : Split(paint, ",")) {
        gradient.colours.push_back(scope.ColourOf(colour, arguments.Where()));
    }
    // Later flags win: "radial" replaces "across", and "smooth" replaces "dither". Each is asked
    // for all the same, or Finish would fail on it as unread.
    if (arguments.Flag("across")) gradient.direction = Gradient::Direction::Across;
    if (arguments.Flag("radial")) gradient.direction = Gradient::Direction::Outwards;
    if (arguments.Flag("dither")) gradient.blend = Gradient::Blend::Dither;
    if (arguments.Flag("smooth")) gradient.blend = Gradient::Blend::Smooth;
    return gradient;
}

int CountFrames(const std::vector<Statement>& steps) {
    int count = 0;
    for (const Statement& step : steps) {
        // Does not look inside a frame, so nested ones add nothing, and takes the lines below
        // "pixels" for rows of a grid, not steps. Two frames beside a group that holds one make 3.
        count += step.Verb() == "frame" ? 1 : step.Verb() == "pixels" ? 0 : CountFrames(step.children);
    }
    return count;
}

// Draws one frame.
class Painter {
public:
    Painter(const Scope& scope, const Area& page, int frame) : scope_(scope), page_(page), framesToSkip_(frame) {}

    void Run(const std::vector<Statement>& steps, Picture& canvas) {
        for (const Statement& step : steps) {
            if (step.Verb() == "frame") {
                Arguments(step).Finish();
                // The block that finds the counter at 0 is drawn: for frame 1 the first block sees
                // 1, the second sees 0, and later ones see negative numbers. Steps outside such
                // blocks are drawn in every frame. One pass uses the counter up, so a Painter
                // serves a single frame.
                if (framesToSkip_-- == 0) Run(step.children, canvas);
            } else if (step.Verb() == "japanese" || step.Verb() == "english") {
                RunInLanguage(step, steps, canvas);
            } else {
                Draw(step, canvas);
            }
        }
    }

private:
    void RunInLanguage(const Statement& block, const std::vector<Statement>& siblings, Picture& canvas) {
        const bool english = block.Verb() == "english";
        const std::string other = english ? "japanese" : "english";
        if (std::none_of(siblings.begin(), siblings.end(), [&](auto& step) { return step.Verb() == other; })) {
            Fail(block.where, "a language is missing: add an " + Quoted(other) + " block");
        }
        // Recorded even when this block is in the other language, so the edition learns of its
        // words whichever one is being drawn.
        scope_.GetEdition().hasWords = true;
        if (english == scope_.GetEdition().english) {
            inLanguageBlock_ = true;
            Run(block.children, canvas);
            inLanguageBlock_ = false;
        }
    }

    void Draw(const Statement& step, Picture& canvas) {
        if (!step.children.empty() && step.Verb() != "group" && step.Verb() != "pixels") {
            Fail(step.children.front().where, Quoted(step.Verb()) + " takes no lines below it");
        }
        Arguments arguments(step);
        const Layer layer = ReadLayer(step, arguments);
        // The effects take their options before the pixels are made, because a stamped picture or
        // a grid is handed the arguments next. Reshaping comes before painting, so a gradient
        // spans the new shape; Finish then works on painted pixels.
        const Effects effects(scope_, arguments);
        Picture pixels = effects.Reshape(layer.pixels());
        if (!layer.paint.empty()) {
            pixels = Painted(pixels, ReadGradient(scope_, layer.paint, arguments));
        }
        arguments.Finish();
        effects.LayOn(canvas, effects.Finish(pixels).Moved(layer.position.x, layer.position.y));
    }

    Layer ReadLayer(const Statement& step, Arguments& arguments) {
        const std::string& verb = step.Verb();
        if (verb == "rect" || verb == "oval" || verb == "star") return ReadBoxedShape(verb, arguments);
        if (verb == "poly" || verb == "line" || verb == "dot") return ReadPointedShape(verb, arguments);
        if (verb == "fill") return ShapeLayer({}, Picture(page_, WHITE), arguments);
        if (verb == "text") return ReadText(arguments);
        if (verb == "stamp" || verb == "tile" || verb == "nine") return ReadStamp(verb, arguments);
        if (verb == "png") {
            // A relative file name starts from the folder of the file that holds the step.
            const Path file = Path(step.where.file).parent_path() / Unquote(arguments.Next("a file name"));
            return {ReadOptionalPosition(arguments), [file, &step] { return DecodePng(ReadFile(file), step.where); }};
        }
        if (verb == "pixels") {
            return {ReadOptionalPosition(arguments),
                    [&] { return ReadGrid(scope_, arguments, step.children).front(); }};
        }
        // The group gets a canvas of its own, so that effects act on its parts as a whole. The
        // same Painter runs it, which keeps one count of frames through all groups.
        if (verb == "group") {
            return {ReadOptionalPosition(arguments), [&] {
                        Picture group;
                        Run(step.children, group);
                        return group;
                    }};
        }
        Fail(step.where, "unknown drawing step " + Quoted(verb));
    }

    Layer ReadStamp(const std::string& verb, Arguments& arguments) {
        // The name is read at once, ahead of the position, while rendering waits until the effects
        // have taken their options.
        const auto render = [this, &arguments, name = arguments.Next("a picture")] {
            return scope_.Render(name, arguments);
        };
        if (verb == "stamp") {
            return {ReadOptionalPosition(arguments), render};
        }
        const Area area = ReadArea(arguments);
        if (verb == "tile") {
            return {{area.x, area.y}, [=] { return Tiled(render(), area.width, area.height); }};
        }
        // The margins are read now, in their turn after the area, but can be checked against the
        // frame only once it is rendered.
        return {{area.x, area.y}, [=, margins = arguments.Next("margins"), where = arguments.Where()] {
                    const Picture frame = render();
                    return NineSliced(frame, ReadMargins(margins, frame.Bounds(), where), area.width, area.height);
                }};
    }

    Layer ReadText(Arguments& arguments) {
        const Offset position = ReadPosition(arguments);
        std::string text = Unquote(arguments.Next("a text"));
        const std::string paint = arguments.Next("a colour");
        // Text without Japanese may do without en= and is then the same in both editions. Japanese
        // text needs it, unless a language block already provides for the other language.
        if (const auto english = arguments.Option("en")) {
            scope_.GetEdition().hasWords = true;
            text = scope_.GetEdition().english ? Unquote(*english) : text;
        } else if (!inLanguageBlock_ && IsJapanese(DecodeUtf8(arguments.Where(), text))) {
            Fail(arguments.Where(), "a language is missing: add en=\"...\"");
        }
        TextStyle style;
        style.font = arguments.Option("font").value_or(style.font);
        style.size = arguments.Integer("size", style.size);
        style.spacing = arguments.Integer("spacing", style.spacing);
        style.leading = arguments.Integer("leading", style.leading);
        style.bold = arguments.Flag("bold");
        // The choices must stand in the order of Alignment's values, as their position is cast to
        // it. Without the option Choice gives -1, which is raised to 0, the position of "left".
        style.alignment = static_cast<Alignment>(std::max(0, arguments.Choice("align", {"left", "centre", "right"})));
        return {position, [shape = SetText(scope_, text, style, arguments.Where())] { return shape; }, paint};
    }

    const Scope& scope_;
    Area page_;
    int framesToSkip_;
    bool inLanguageBlock_ = false;
};

class Drawing final : public Artwork {
public:
    Drawing(const Scope& scope, const Area& page, const std::vector<Statement>& steps)
        : scope_(scope), page_(page), steps_(steps) {}

    int FrameCount() const override { return std::max(1, CountFrames(steps_)); }

    Picture Frame(int frame) const override {
        // A fresh canvas and Painter for each call let frames be asked for in any order. With a
        // page, the crop cuts off what was drawn past its edges.
        Picture canvas(page_);
        Painter(scope_, page_, frame).Run(steps_, canvas);
        return page_.IsEmpty() ? canvas : canvas.Cropped(page_);
    }

private:
    Scope scope_;
    Area page_;  // Empty for a drawing that is as large as what it draws.
    // Refers to the caller's statements, which must outlive the drawing.
    const std::vector<Statement>& steps_;
};

}  // namespace

std::unique_ptr<Artwork> OpenDrawing(const Scope& scope, Arguments& header, const std::vector<Statement>& steps) {
    const Offset size = ReadOptionalPosition(header);
    return std::make_unique<Drawing>(scope, Area{0, 0, size.x, size.y}, steps);
}

Margins ReadMargins(const std::string& word, const Area& area, const Location& where) {
    const bool uniform = word.find(',') == std::string::npos;
    const std::vector<double> values = EvaluateList(word, uniform ? 1 : 4, where);
    const auto side = [&](std::size_t i) { return static_cast<int>(values[uniform ? 0 : i]); };
    const Margins margins{side(0), side(1), side(2), side(3)};
    // At least one pixel has to remain each way: on an area 16 wide, 7 and 7 leave 2, while 8 and
    // 8 fail. The sign is tested on the numbers as written, so -0.5 fails although its margin
    // would be 0.
    if (*std::min_element(values.begin(), values.end()) < 0 || margins.left + margins.right >= area.width ||
        margins.top + margins.bottom >= area.height) {
        Fail(where, "the margins " + Quoted(word) + " leave no middle");
    }
    return margins;
}

}  // namespace brix::content
