// Reads the lines of a `model` into its elements.
#include <algorithm>
#include <cmath>

#include "content/art/model.h"

namespace brix::content {
namespace {

using Elements = std::vector<Element>;
using Box = std::array<Range, 3>;

// A sitting figure is drawn for a seat of this height.
constexpr double SITTING_HEIGHT = 5;
constexpr Vector3 X_AXIS{1, 0, 0}, Y_AXIS{0, 1, 0}, Z_AXIS{0, 0, 1};
// The axes of a solid that lies along x, y or z.
constexpr std::array<Vector3, 3> ALONG[] = {
    {Y_AXIS, Z_AXIS, X_AXIS}, {X_AXIS, Z_AXIS, Y_AXIS}, {X_AXIS, Y_AXIS, Z_AXIS}};

Vector3 ToPoint(const std::string& word, const Location& where) {
    const std::vector<double> values = EvaluateList(word, 3, where);
    return {values[0], values[1], values[2]};
}

Range ReadRange(Arguments& arguments) {
    return EvaluateRange(arguments.Next("a range such as 3..12"), arguments.Where());
}

std::size_t ReadAxis(Arguments& arguments, std::size_t otherwise) {
    const int axis = arguments.Choice("axis", {"x", "y", "z"});
    return axis < 0 ? otherwise : static_cast<std::size_t>(axis);
}

// Needs at least one point, as the lowest and highest are read straight from the list.
Box Enclose(const std::vector<Vector3>& points) {
    const auto span = [&](double Vector3::*axis) {
        const auto [low, high] =
            std::minmax_element(points.begin(), points.end(), [&](auto& a, auto& b) { return a.*axis < b.*axis; });
        return Range{(*low).*axis, (*high).*axis};
    };
    return {span(&Vector3::x), span(&Vector3::y), span(&Vector3::z)};
}

Box BoundsOf(const Elements& elements) {
    std::vector<Vector3> points;
    for (const Element& element : elements) {
        for (const Vector3& corner : element.solid.Corners()) points.push_back(element.pose.Point(corner));
    }
    return Enclose(points);
}

Vector3 MiddleOf(const Box& box) {
    return {box[0].Middle(), box[1].Middle(), box[2].Middle()};
}

// Builds a solid around its own origin, with its own z along the chosen axis; `rest` carries it to
// the box. The sizes are brought into that space through `rest`, so it has to be set first. A box
// of 10 by 4 by 6 along x gets the half sizes 2, 3 and 5.
Element Filling(const Box& box, std::size_t axis, Solid::Shape shape) {
    Element element;
    element.rest = {ALONG[axis], MiddleOf(box)};
    element.solid.shape = shape;
    element.solid.halfSize = element.rest.InverseDirection({box[0].Length(), box[1].Length(), box[2].Length()}) * 0.5;
    return element;
}

// The corners run round in one direction. With half sizes 5 and 3 and a cut of 1 they begin -4,-3,
// then 4,-3, then 5,-2. Without a cut they would fall together in pairs, so four are returned
// instead.
std::vector<Vector2> ChamferedRectangle(double x, double y, double cut) {
    if (cut <= 0) {
        return {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
    }
    return {{cut - x, -y}, {x - cut, -y}, {x, cut - y},  {x, y - cut},
            {x - cut, y},  {cut - x, y},  {-x, y - cut}, {-x, cut - y}};
}

Element ReadBoxed(const std::string& verb, Arguments& arguments) {
    // Braces read their values from left to right, so the ranges are taken as x, y and z.
    const Box box{ReadRange(arguments), ReadRange(arguments), ReadRange(arguments)};
    if (verb == "ball") {
        return Filling(box, 2, Solid::Shape::Ball);
    }
    if (verb == "cylinder") {
        Element cylinder = Filling(box, ReadAxis(arguments, 2), Solid::Shape::Cylinder);
        cylinder.solid.taper = arguments.Number("taper", 1);
        return cylinder;
    }
    if (verb == "wedge") {
        // The order of the names matters: half the number is the axis that the wedge runs along,
        // and an even number puts the tall edge at the low end of the other one. `right` is 2, so
        // the wedge runs along y and is tallest at the left. With no choice the front is low.
        const int low = std::max(0, arguments.Choice("low", {"front", "back", "right", "left"}));
        Element wedge = Filling(box, static_cast<std::size_t>(low / 2), Solid::Shape::Prism);
        const Vector3 half = wedge.solid.halfSize;
        wedge.solid.profile = {{-half.x, -half.y}, {half.x, -half.y}, {low % 2 == 0 ? -half.x : half.x, half.y}};
        return wedge;
    }
    Element block = Filling(box, ReadAxis(arguments, 2), Solid::Shape::Prism);
    block.solid.profile =
        ChamferedRectangle(block.solid.halfSize.x, block.solid.halfSize.y, arguments.Number("round", 0));
    return block;
}

// The corners are written in the model's coordinates. They are gathered at both ends of the length
// to find the box, then moved so that its middle is the origin: 0,0 10,0 0,6 becomes -5,-3 5,-3
// -5,3.
Element ReadPrism(Arguments& arguments) {
    const std::size_t axis = ReadAxis(arguments, 0);
    const Pose lying{ALONG[axis], {}};
    const Range length = ReadRange(arguments);
    std::vector<Vector2> profile;
    std::vector<Vector3> corners;
    while (arguments.NumberFollows() || profile.size() < 3) {
        const std::vector<double> point = EvaluateList(arguments.Next("three corners or more"), 2, arguments.Where());
        profile.push_back({point[0], point[1]});
        for (const double end : {length.low, length.high}) corners.push_back(lying.Point({point[0], point[1], end}));
    }
    Element prism = Filling(Enclose(corners), axis, Solid::Shape::Prism);
    const Vector3 middle = lying.InverseDirection(prism.rest.shift);
    for (const Vector2& corner : profile) {
        prism.solid.profile.push_back({corner.x - middle.x, corner.y - middle.y});
    }
    return prism;
}

Element ReadRod(Arguments& arguments) {
    const Vector3 from = ToPoint(arguments.Next("two ends as x,y,z"), arguments.Where());
    const Vector3 span = ToPoint(arguments.Next("two ends as x,y,z"), arguments.Where()) - from;
    const double radius = arguments.Number("width", 2) / 2;
    if (span.Length() == 0 || radius <= 0) {
        Fail(arguments.Where(), "a rod needs a length and a width");
    }
    const Vector3 along = span.Unit();
    // The product with z vanishes for an upright rod, so one that is nearly upright is crossed
    // with x. Any direction square to the rod will do, as its section is round.
    const Vector3 across = along.Cross(std::abs(along.z) < 0.9 ? Z_AXIS : X_AXIS).Unit();
    Element rod;
    rod.rest = {{across, along.Cross(across), along}, from + span * 0.5};
    rod.solid = {Solid::Shape::Cylinder, {radius, radius, span.Length() / 2}, {}, arguments.Number("taper", 1)};
    return rod;
}

// Reads lines into elements, and writes what it learns of the player straight into the model. The
// model's width must be set before reading, as mirror images depend on it.
class ModelReader {
public:
    ModelReader(const Scope& scope, Model& model) : scope_(scope), model_(model) {}

    // Also reads the lines of a group, by way of ReadPlaced. A player's point within a group is
    // taken as written, and a later one replaces an earlier one.
    Elements Read(const std::vector<Statement>& lines) {
        Elements elements;
        for (const Statement& line : lines) {
            Arguments arguments(line);
            if (line.Verb() == "player" || line.Verb() == "seat") {
                model_.player = ToPoint(arguments.Next("a point as x,y,z"), line.where);
                // A seat at height 12 gives a rise of 7.
                model_.playerRise = model_.player->z - (line.Verb() == "seat" ? SITTING_HEIGHT : 0);
                model_.playerIsCovered = arguments.Flag("cover") || line.Verb() == "seat";
            } else {
                const Elements added = ReadPlaced(line, arguments);
                elements.insert(elements.end(), added.begin(), added.end());
            }
            arguments.Finish();
        }
        return elements;
    }

    int StepsUsed() const { return stepsUsed_; }

private:
    // Reads a solid or a whole group, then moves it as one: tilt about x, roll about y, turn about
    // z and last the shift, which is therefore not turned itself. A box of 0..10 by 0..4 given a
    // quarter turn goes round 5,2 and covers 3..7 by -3..7.
    Elements ReadPlaced(const Statement& line, Arguments& arguments) {
        const Vector3 shift = ToPoint(arguments.Option("at").value_or("0,0,0"), line.where);
        const auto pivotOption = arguments.Option("pivot");
        const auto stepOption = arguments.Option("step");
        const std::vector<int> steps = stepOption ? EvaluateSequence(*stepOption, line.where) : std::vector<int>{};
        const Vector3 angles{arguments.Number("tilt", 0), arguments.Number("roll", 0), arguments.Number("turn", 0)};

        Elements elements = line.Verb() == "group" ? Read(line.children) : Elements{ReadElement(line, arguments)};
        // An empty group has no middle to turn about.
        if (elements.empty()) {
            return elements;
        }
        const Vector3 pivot = pivotOption ? ToPoint(*pivotOption, line.where) : MiddleOf(BoundsOf(elements));
        const Pose move = Pose::Turn(X_AXIS, angles.x, pivot)
                              .Then(Pose::Turn(Y_AXIS, angles.y, pivot))
                              .Then(Pose::Turn(Z_AXIS, angles.z, pivot))
                              .Then({.shift = shift});
        const bool moves = arguments.Flag("moving");
        for (Element& element : elements) {
            // Only `pose` changes; `rest` keeps the place where the decals were laid. Inner groups
            // have been moved already, so the outer move comes after theirs.
            element.pose = element.pose.Then(move);
            element.moves |= moves;
            // A group's steps are added to those that its elements have, not put in their place.
            element.steps.insert(element.steps.end(), steps.begin(), steps.end());
        }
        for (const int step : steps) {
            // Steps count from 0, so step 2 needs three of them.
            stepsUsed_ = std::max(stepsUsed_, step + 1);
        }
        if (arguments.Flag("mirror")) {
            AddMirrorImages(elements);
        }
        return elements;
    }

    void AddMirrorImages(Elements& elements) const {
        // Reflects the finished position in the middle of the whole footprint. On a width of 30, a
        // solid at 3..8 gets a twin at 22..27.
        const Pose mirror{{X_AXIS * -1, Y_AXIS, Z_AXIS}, X_AXIS * model_.width};
        // Walks over a copy, since adding to the list may move it in memory.
        for (Element twin : Elements(elements)) {
            twin.pose = twin.pose.Then(mirror);
            elements.push_back(std::move(twin));
        }
    }

    Element ReadElement(const Statement& line, Arguments& arguments) {
        const std::string& verb = line.Verb();
        if (verb == "sprite") {
            Element sprite;
            const std::string picture = arguments.Next("a picture");
            sprite.pose.shift = ToPoint(arguments.Next("a point as x,y,z"), line.where);
            sprite.sprite = ReadFrames(picture, arguments);
            return sprite;
        }
        const bool boxed = verb == "box" || verb == "wedge" || verb == "cylinder" || verb == "ball";
        if (!boxed && verb != "prism" && verb != "rod") {
            Fail(line.where, "unknown solid " + Quoted(verb));
        }
        Element element = boxed           ? ReadBoxed(verb, arguments)
                          : verb == "rod" ? ReadRod(arguments)
                                          : ReadPrism(arguments);
        // BoundsOf reads `pose`, so this must come before the decals get their bounds. They are
        // laid on the solid as built, ahead of any move.
        element.pose = element.rest;
        element.surface = {scope_.ColourOf(arguments.Next("a colour"), line.where), arguments.Flag("glow")};
        element.isGlass = arguments.Flag("glass");
        element.isRough = arguments.Flag("rough");
        const Box bounds = BoundsOf({element});
        for (const Statement& decal : line.children) {
            element.decals.push_back(ReadDecal(decal, bounds));
        }
        return element;
    }

    Decal ReadDecal(const Statement& line, const Box& bounds) {
        // In the order of Decal::Face, as the position found here is cast to it.
        static const std::vector<std::string> FACES{"front", "back", "left", "right", "sides", "top", "around", "all"};
        const auto face = std::find(FACES.begin(), FACES.end(), line.Verb());
        if (face == FACES.end()) {
            Fail(line.where, "unknown face " + Quoted(line.Verb()));
        }
        Arguments arguments(line);
        const auto range = [&](const char* key, const Range& whole) {
            const auto option = arguments.Option(key);
            return option ? EvaluateRange(*option, line.where) : whole;
        };
        const std::string content = arguments.Next("a colour or a picture");
        Decal decal{static_cast<Decal::Face>(face - FACES.begin()), range("x", bounds[0]), range("y", bounds[1]),
                    range("z", bounds[2])};
        decal.glows = arguments.Flag("glow");
        if (scope_.IsColour(content)) {
            decal.fit = Decal::Fit::Tiled;
            decal.frames = {Picture({0, 0, 1, 1}, scope_.ColourOf(content, line.where))};
        } else {
            if (arguments.Flag("fit")) decal.fit = Decal::Fit::Stretched;
            // Looked at last, so `tile` wins when both flags are given.
            if (arguments.Flag("tile")) decal.fit = Decal::Fit::Tiled;
            decal.frames = ReadFrames(content, arguments);
        }
        arguments.Finish();
        return decal;
    }

    // Cuts the frames to one cell that holds them all, so that they keep their places against each
    // other; cut one by one, they could jump from step to step. Where one fills columns 2 to 5 and
    // another 4 to 8, the cell is 2 to 8.
    std::vector<Picture> ReadFrames(const std::string& reference, Arguments& arguments) {
        std::vector<Picture> frames = scope_.RenderFrames(reference, arguments);
        Area cell;
        for (const Picture& frame : frames) {
            cell = cell.Union(frame.Bounds());
        }
        for (Picture& frame : frames) {
            frame = frame.Cropped(cell).AtTopLeft();
        }
        // Pictures of 2 and 3 frames make three steps, in which the shorter one shows its frames
        // 0, 1 and 0.
        stepsUsed_ = std::max(stepsUsed_, static_cast<int>(frames.size()));
        return frames;
    }

    const Scope& scope_;
    Model& model_;
    int stepsUsed_ = 1;
};

}  // namespace

// The order counts: `tile` is the default for `size`, and the number of steps is known only after
// the lines are read. A `steps` option takes the place of that number, even when it is smaller.
Model ReadModel(const Scope& scope, Arguments& header, const std::vector<Statement>& lines) {
    Model model;
    model.tile = header.Integer("tile", model.tile);
    const std::vector<int> size = header.Integers("size", {model.tile, model.tile});
    model.width = size[0];
    model.depth = size[1];
    model.zoom = header.Number("zoom", 1);
    model.outline = scope.ColourOf(header.Option("outline").value_or("ink"), header.Where());
    ModelReader reader(scope, model);
    model.elements = reader.Read(lines);
    model.stepCount = header.Integer("steps", reader.StepsUsed());
    if (model.elements.empty() || model.zoom <= 0 || model.stepCount < 1) {
        Fail(header.Where(), "a model needs a solid, a zoom above 0 and at least one step");
    }
    return model;
}

}  // namespace brix::content
