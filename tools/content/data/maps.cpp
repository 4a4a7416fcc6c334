/*
 * Turns maps drawn in characters into the bytes of the map files. CompileMaps reads each map
 * statement into a Plan through ReadPlan, which looks up the named legend among all the
 * statements, so a legend may stand before or after its map. CheckPlans runs once every plan is
 * read, because it compares maps with each other and with the tables. Only then does Write lay
 * each plan out as a run of Int16 values.
 */
#include "content/data/maps.h"

#include <algorithm>

#include "content/core/byte_writer.h"

namespace brix::content {
namespace {

// The roles come from the positions in MAP_NAMES, so reordering that array would change which
// rules and which layout a map gets.
const std::string& STORE_MAP = MAP_NAMES[0];
const std::string& EXTENDED_MAP = MAP_NAMES[1];
const std::string& TOWN_MAP = MAP_NAMES[2];

struct Tile {
    // The row number in the chip table, or in town_chip for the town; NONE is an empty square.
    int chip = NONE;
    int frame = 0;
};

using Legend = std::map<char32_t, Tile>;

// Rows and points run from the top of the grid as drawn, which is also the order of the file.
struct Plan {
    Location where;
    int width = 0;
    int height = 0;
    // Row after row without gaps, so the tile at column x and row y is at y * width + x.
    std::vector<Tile> tiles;
    std::vector<std::pair<int, int>> appearPoints;
};

// The limit itself is excluded: a limit of 4 accepts 0 to 3. A word that is no number becomes -1
// and fails the same test.
int NumberAt(const Statement& line, std::size_t position, const std::string& what, int limit) {
    const std::string expected = what + " from 0 to " + std::to_string(limit - 1);
    const int number = ParseInteger(WordAt(line, position, expected)).value_or(-1);
    if (number < 0 || number >= limit) Fail(line.where, "expected " + expected);
    return number;
}

Legend ReadLegend(const Statement& statement, const DataTable& chips, bool allowsNone) {
    constexpr int FACINGS = 4;
    Legend legend;
    for (const Statement& line : statement.children) {
        const std::u32string mark = DecodeUtf8(line.where, line.Verb());
        const std::string& name = WordAt(line, 1, "a character and a chip");
        const Row* chip = chips.Find(name);
        // Find is asked first, so a chip named none would win over the keyword. Only the town may
        // have empty squares.
        if (!chip && !(allowsNone && name == "none"))
            Fail(line.where, "unknown " + chips.schema.name + " " + Quoted(name));
        const Tile tile{chip ? chip->number : NONE, line.words.size() > 2 ? NumberAt(line, 2, "a frame", FACINGS) : 0};
        // The size is tested first, as front() needs a character, and emplace returns false for
        // one already taken. The mark is decoded, so a kana of three bytes counts as one
        // character.
        if (mark.size() != 1 || !legend.emplace(mark.front(), tile).second) {
            Fail(line.where, Quoted(line.Verb()) + " must be one character that stands for nothing else");
        }
    }
    return legend;
}

void ReadGridRow(const Statement& line, const Legend& legend, Plan& plan) {
    // The words are joined without a separator, so a row may be written in groups: "##" and ".."
    // make 4 columns.
    const std::u32string marks = DecodeUtf8(line.where, Join(line.words, ""));
    // The first row fixes the width for all the others; height counts the rows as they are read.
    if (plan.height++ == 0) plan.width = static_cast<int>(marks.size());
    if (std::ssize(marks) != plan.width) Fail(line.where, "every row must be " + std::to_string(plan.width) + " wide");
    for (std::size_t x = 0; x < marks.size(); ++x) {
        if (!legend.contains(marks[x]))
            Fail(line.where, "the legend lacks the character of column " + std::to_string(x));
        plan.tiles.push_back(legend.at(marks[x]));
    }
}

Plan ReadPlan(const Statement& statement, const std::vector<Statement>& all, const Catalogue& catalogue) {
    // words[1] exists, since CompileMaps has already read the name through WordAt.
    const bool isTown = statement.words[1] == TOWN_MAP;
    const std::string& legendName = WordAt(statement, 2, "the name of the map's legend");
    const auto source = std::ranges::find(all, std::vector<std::string>{"legend", legendName}, &Statement::words);
    // The next line dereferences source, so Fail must not return here.
    if (source == all.end()) Fail(statement.where, "unknown legend " + Quoted(legendName));
    const Legend legend = ReadLegend(*source, catalogue.at(isTown ? "town_chip" : "chip"), isTown);

    Plan plan;
    plan.where = statement.where;
    for (const Statement& part : statement.children) {
        if (part.Verb() == "grid") {
            for (const Statement& line : part.children) ReadGridRow(line, legend, plan);
        } else if (part.Verb() == "appear" && plan.height > 0) {
            // An appear point is bounded by the grid read so far, which is why one that comes
            // before any row is refused.
            const int x = NumberAt(part, 1, "a column", plan.width);
            plan.appearPoints.emplace_back(x, NumberAt(part, 2, "a row", plan.height));
        } else {
            Fail(part.where, "expected the grid, then its appear points");
        }
    }
    if (plan.tiles.empty()) Fail(statement.where, "the map has no grid");
    return plan;
}

void CheckPlans(const std::map<std::string, Plan>& plans, const Catalogue& catalogue) {
    if (const auto store = plans.find(STORE_MAP); store != plans.end()) {
        if (store->second.appearPoints.empty()) Fail(store->second.where, "people need a point to appear at");
        const auto extended = plans.find(EXTENDED_MAP);
        if (extended != plans.end() &&
            (extended->second.width != store->second.width || extended->second.height != store->second.height)) {
            Fail(extended->second.where, "the map must be as large as " + Quoted(STORE_MAP));
        }
    }
    if (const auto town = plans.find(TOWN_MAP); town != plans.end()) {
        const std::vector<Row>& chips = catalogue.at("town_chip").rows;
        for (const Row& rival : catalogue.at("rival").rows) {
            // Only the first chip that marks the rival counts; a later one on the map does not
            // satisfy the rule.
            const auto chip =
                std::ranges::find(chips, rival.number, [](const Row& row) { return row["marks"].Number(); });
            if (chip == chips.end() || std::ranges::count(town->second.tiles, chip->number, &Tile::chip) == 0) {
                Fail(town->second.where, "the store " + Quoted(rival.name) + " is not on the map");
            }
        }
    }
}

std::string Write(const Plan& plan, bool isTown) {
    ByteWriter out;
    out.Int16(plan.width);
    out.Int16(plan.height);
    for (const Tile& tile : plan.tiles) {
        out.Int16(tile.chip);
        // An empty square is the chip value alone, without a frame, so tiles differ in length. A
        // town of 2 by 1 with chip 5 in frame 1 and an empty square is written as 2, 1, 5, 1, 0,
        // NONE.
        if (tile.chip == NONE) continue;
        out.Int16(tile.frame);
        if (isTown) out.Int16(0);
    }
    if (isTown) return out.Bytes();

    // The two lists of areas, which nothing in the game reads.
    out.Int16(0);
    out.Int16(0);
    // The count comes before the points, each of which is a column and then a row.
    out.Int16(static_cast<int>(plan.appearPoints.size()));
    for (const auto& [x, y] : plan.appearPoints) {
        out.Int16(x);
        out.Int16(y);
    }
    return out.Bytes();
}

}  // namespace

std::map<std::string, std::string> CompileMaps(const std::vector<Statement>& statements, const Catalogue& catalogue) {
    std::map<std::string, Plan> plans;
    for (const Statement& statement : statements) {
        if (statement.Verb() == "legend") continue;
        if (statement.Verb() != "map") Fail(statement.where, "expected a legend or a map");
        const std::string& name = WordAt(statement, 1, "the map's name");
        if (std::ranges::count(MAP_NAMES, name) == 0 || plans.contains(name)) {
            Fail(statement.where, "the maps are game, game_max and game_rival, each once");
        }
        plans[name] = ReadPlan(statement, statements, catalogue);
    }
    CheckPlans(plans, catalogue);

    std::map<std::string, std::string> files;
    // A map that is not among the statements gives no file and no error.
    for (const auto& [name, plan] : plans) files[name] = Write(plan, name == TOWN_MAP);
    return files;
}

}  // namespace brix::content
