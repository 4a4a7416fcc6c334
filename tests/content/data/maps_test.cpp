/*
 * Compiles small map sources against a few chips and checks the numbers stored or the error
 * reported. Compile reads the chips, builds the maps and turns the chosen one back from bytes into
 * 16-bit numbers.
 */
#include "content/data/maps.h"

#include <gmock/gmock.h>

#include "sample_game.h"

namespace brix::content {
namespace {

using testing::HasSubstr;

const std::string LEGEND = "legend tiles\n  . tile\n  R racer 3\n";

std::vector<int> Compile(const std::string& source, const std::string& map) {
    const Catalogue chips = ReadRows("chip tile\nchip racer\ntown_chip sea img=tile seb=tile\ntown_chip tile");
    const std::string bytes = CompileMaps(Outline(source), chips).at(map);
    std::vector<int> shorts;
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        // The high byte comes first. The cast to 16 bits restores the sign whether char is signed
        // or not: two bytes of 255 give -1.
        shorts.push_back(static_cast<std::int16_t>(bytes[at] * 256 + static_cast<unsigned char>(bytes.at(at + 1))));
    }
    return shorts;
}

TEST(Maps, AFloorPlanIsStoredAsDrawn) {
    // Width 3 and height 2, then two numbers a cell: R is chip 1 with the legend's 3. The final 2,
    // 0 is the point to appear at.
    EXPECT_EQ(Compile(LEGEND + "map game tiles\n  grid\n    .R.\n    . . .\n  appear 2 0", "game"),
              std::vector({3, 2, 0, 0, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 0}));
}

TEST(Maps, AnEmptyCellOfTheTownIsOneNumber) {
    EXPECT_EQ(Compile("legend town\n  . none\n  T tile\nmap game_rival town\n  grid\n    .T", "game_rival"),
              std::vector({2, 1, -1, 1, 0, 0}));
}

TEST(Maps, MistakesAreReported) {
    const std::pair<const char*, const char*> cases[] = {
        {"map game tiles\n  grid\n    ..\n    .", "test:7: error: every row must be 2 wide"},
        {"map game tiles\n  grid\n    .x", "test:6: error: the legend lacks the character of column 1"},
        {"map game tiles\n  grid\n    ..", "a point to appear at"},
        {"map game tiles\n  grid\n    ..\n  appear 0 1", "a row from 0 to 0"},
        {"  _ none\nmap game tiles", "test:4: error: unknown chip 'none'"},
        {"map game tiles\n  grid\n    .\n  appear 0 0\nmap game_max tiles\n  grid\n    ..", "as large as"},
    };
    for (const auto& [source, message] : cases) {
        // Bound by name: the clang that scripts/tidy runs can't capture a structured binding.
        EXPECT_THAT(ErrorOf([&source = source] { Compile(LEGEND + source, "game"); }), HasSubstr(message));
    }
}

}  // namespace
}  // namespace brix::content
