/*
 * Draws the wanted pictures and animations of one package as labelled cards and lays these out on
 * pages. CardMaker renders a definition into frames, sets each on a chequered tile and wraps the
 * tiles under the label; DrawContactSheets then places the finished cards in the order of the
 * library. Both levels use Flow, for tiles within a card and for cards on a page. Machines get
 * views of their own, on a floor and in use.
 */
#include "content/art/contact_sheet.h"

#include <fnmatch.h>

#include <algorithm>

#include "content/art/animation.h"
#include "content/art/filters.h"
#include "content/art/lettering.h"
#include "content/art/machine.h"
#include "content/art/model.h"

namespace brix::content {
namespace {

// PAGE_WIDTH includes the margins, which leaves 1460 for cards. PAGE_HEIGHT limits the cards
// alone, and the margin is added round them at the end.
constexpr int PAGE_WIDTH = 1480, PAGE_HEIGHT = 800, MARGIN = 10, GAP = 3;
constexpr Colour PAPER = Colour::FromRgb(0x4A4868);
constexpr Colour CHECKS[] = {Colour::FromRgb(0xC4C8DC), Colour::FromRgb(0xBABED4)};
constexpr Colour ORIGIN_MARK = Colour::FromRgb(0xFF40A0);

// Shared pictures that stand in for the store around a machine.
const std::string FLOOR_PICTURE = "preview_floor";
const std::string SEATED_PICTURE = "preview_seated";
const std::string STANDING_PICTURE = "preview_standing";

// Sets pictures side by side, wrapping like words.
class Flow {
public:
    Flow(int width, int gap) : width_(width), gap_(gap) {}

    // Only asks, so a caller can test the fit before adding. An item at the start of a row never
    // wraps, however wide it is. With a width of 1460 and the next place at 810, an item 650 wide
    // still fits, and one of 651 starts a row below the lowest edge so far.
    Offset PlaceOf(const Picture& item) const {
        const bool wraps = next_.x > 0 && next_.x + item.Bounds().width > width_;
        return wraps ? Offset{0, picture.Bounds().Bottom() + gap_} : next_;
    }

    void Add(const Picture& item) {
        const Offset place = PlaceOf(item);
        picture.Draw(item.AtTopLeft().Moved(place.x, place.y));
        next_ = {place.x + item.Bounds().width + gap_, place.y};
    }

    Picture picture;

private:
    int width_, gap_;
    Offset next_;
};

// The result starts from 0,0, and the caller moves it into position. An image uses only the alpha
// of the piece's colour, while the other types are drawn in the colour itself.
Picture DrawPiece(Sheets& sheets, const Piece& piece, const Location& where) {
    Picture box({0, 0, piece.source.width, piece.source.height}, piece.colour);
    switch (piece.type) {
        case Piece::Type::Image: {
            const Picture cut = sheets.Get(piece.sheet, where).image.Cropped(piece.source).AtTopLeft();
            return Recoloured(Flipped(cut, piece.flip & 1, piece.flip & 2),
                              [&](Colour c) { return Fade(c, piece.colour.a); });
        }
        case Piece::Type::Fill: return box;
        case Piece::Type::Outline: return Hollowed(box, 1);
        case Piece::Type::Line:
            return Silhouette(Polyline({{0, 0}, {1.0 * piece.source.width, 1.0 * piece.source.height}}, 1),
                              piece.colour);
        default: return {};
    }
}

class CardMaker {
public:
    CardMaker(const Library& library, const Path& fontFile, const ContactSheetOptions& options)
        : sheets_(library, fontFile, options.package), scale_(options.scale) {}

    Picture Make(const Definition& definition) {
        where_ = definition.statement.where;
        if (definition.kind == Kind::Animation) {
            return Card("anim " + definition.name, AnimationFrames(definition.name));
        }
        const Sheet& sheet = sheets_.Get(definition.name, where_);
        const std::string label =
            definition.name + " " + std::to_string(sheet.cell.width) + "x" + std::to_string(sheet.cell.height);
        std::vector<Picture> frames = FramesOf(sheet, sheet.image);
        Arguments none = NoArguments(where_);
        const auto facts = sheets_.GetScope().Open(definition.name, none)->Facts();
        // A picture counts as a machine when its facts hold "steps" and its sheet has a column for
        // each facing, the layout by which MachineViews finds its parts.
        if (facts.contains("steps") && sheet.columns == FACING_COUNT) {
            return Card(label, MachineViews(frames, facts));
        }
        if (sheet.englishImage) {
            for (Picture& frame : FramesOf(sheet, *sheet.englishImage)) frames.push_back(std::move(frame));
        }
        return Card(label, frames);
    }

private:
    static std::vector<Picture> FramesOf(const Sheet& sheet, const Picture& image) {
        std::vector<Picture> frames;
        frames.reserve(sheet.frameCount);
        for (int frame = 0; frame < sheet.frameCount; ++frame) {
            // The crop loses the frame's place relative to its origin, so the cell's offset puts
            // it back.
            frames.push_back(image.Cropped(sheet.Source(frame)).AtTopLeft().Moved(sheet.cell.x, sheet.cell.y));
        }
        return frames;
    }

    std::vector<Picture> AnimationFrames(const std::string& name) {
        std::vector<Picture> frames;
        for (const AnimationFrame& layers : ReadAnimation(sheets_, name, where_)) {
            Picture& frame = frames.emplace_back();
            for (const Piece& piece : layers) {
                frame.Draw(DrawPiece(sheets_, piece, where_).Moved(piece.position.x, piece.position.y));
            }
        }
        return frames;
    }

    // Each facing at rest, then each in use: with the player between the still picture and the last cover part.
    std::vector<Picture> MachineViews(const std::vector<Picture>& frames,
                                      const std::map<std::string, std::vector<int>>& facts) {
        // Frames run through all facings of part 0, then of part 1, and so on. With 3 steps and 5
        // parts, part 0 is the still picture, 1 and 2 are the further steps, and 3 and 4 are
        // covers.
        const auto steps = static_cast<std::size_t>(facts.at("steps").front());
        const std::size_t parts = frames.size() / FACING_COUNT;
        const bool hasPlayer = facts.contains("offPos");
        std::vector<Picture> views;
        for (std::size_t view = 0; view < (steps > 1 || hasPlayer ? 2 : 1) * FACING_COUNT; ++view) {
            const std::size_t facing = view % FACING_COUNT;
            const bool inUse = view >= FACING_COUNT;
            const auto part = [&](std::size_t number) { return frames[facing + FACING_COUNT * number]; };
            Picture machine = part(0);
            if (parts > steps) machine.Draw(part(steps));
            // Spreads the steps over the facings: with 3 steps, facing 0 shows part 1 and facing 1
            // shows part 2. The test for more than one step also avoids a remainder by zero.
            if (inUse && steps > 1) machine.Draw(part(1 + facing % (steps - 1)));

            Picture& picture = views.emplace_back(Stand(FLOOR_PICTURE, 0));
            picture.Draw(machine);
            if (inUse && hasPlayer) {
                const std::vector<int>& feet = facts.at("offPos");
                const Picture player = Stand(parts > steps ? SEATED_PICTURE : STANDING_PICTURE, facing);
                picture.Draw(player.Moved(feet[2 * facing], feet[2 * facing + 1]));
                // Without cover parts, a player whose y is under half a tile belongs behind the
                // machine, which is then drawn a second time on top.
                const bool behindAll = parts == steps && feet[2 * facing + 1] < Model::STORE_TILE / 2;
                picture.Draw(behindAll ? machine : parts > steps ? part(parts - 1) : Picture{});
            }
        }
        return views;
    }

    Picture Stand(const std::string& name, std::size_t frame) {
        const Sheet& sheet = sheets_.Get(name, where_);
        // Throws if the picture has too few frames, so the player pictures need one for each
        // facing.
        return FramesOf(sheet, sheet.image).at(frame);
    }

    Picture Card(const std::string& label, const std::vector<Picture>& frames) {
        Area cell;
        for (const Picture& frame : frames) {
            // One cell for all frames keeps the tiles equal in size and the origin in the same
            // spot, so that frames can be compared.
            cell = cell.Union(frame.Bounds());
        }
        Flow flow(PAGE_WIDTH - 2 * MARGIN, GAP);
        for (const Picture& frame : frames) {
            // Squares of 4 by 4 pixels. The shift rounds down, so -1 falls into square -1 and the
            // pattern runs evenly through the origin.
            Picture tile = Picture::Generate(cell, [](int x, int y) { return CHECKS[((x >> 2) + (y >> 2)) & 1]; });
            tile.Draw(frame);
            tile = Scaled(tile, scale_, scale_);
            Area{-1, -1, 2, 2}.ForEach([&](int x, int y) { tile.Set(x, y, ORIGIN_MARK); });
            flow.Add(tile);
        }
        Picture card = Scaled(SetText(sheets_.GetScope(), label, {}, where_), 2, 2).Moved(0, -20);
        card.Draw(flow.picture);
        return card;
    }

    Sheets sheets_;
    int scale_;
    Location where_;
};

bool IsWanted(const Definition& definition, const std::vector<std::string>& patterns) {
    const std::string file = Path(definition.statement.where.file).filename().string();
    const auto matches = [&](const std::string& pattern) {
        // Wildcards apply to the definition's name; a source file has to be given by its exact
        // name, without its folder.
        return fnmatch(pattern.c_str(), definition.name.c_str(), 0) == 0 || pattern == file;
    };
    return (definition.kind == Kind::Picture || definition.kind == Kind::Animation) &&
           (patterns.empty() || std::any_of(patterns.begin(), patterns.end(), matches));
}

}  // namespace

std::vector<Picture> DrawContactSheets(const Library& library, const Path& fontFile,
                                       const ContactSheetOptions& options) {
    CardMaker maker(library, fontFile, options);
    std::vector<Flow> flows;
    for (const Definition& definition : library.Definitions(options.package)) {
        if (!IsWanted(definition, options.patterns)) {
            continue;
        }
        const Picture card = maker.Make(definition);
        // Only the last page is tried. A card taller than the limit still gets in, since a new
        // page takes its first card unchecked.
        if (flows.empty() || flows.back().PlaceOf(card).y + card.Bounds().height > PAGE_HEIGHT) {
            flows.emplace_back(PAGE_WIDTH - 2 * MARGIN, MARGIN);
        }
        flows.back().Add(card);
    }
    std::vector<Picture> pages;
    for (const Flow& flow : flows) {
        pages.emplace_back(flow.picture.Bounds().Grown(MARGIN), PAPER).Draw(flow.picture);
    }
    return pages;
}

}  // namespace brix::content
