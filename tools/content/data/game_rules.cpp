/*
 * Tests rules that reach across the rows and tables of a catalogue. CheckGameRules is the way in:
 * it fetches each table by name and hands its rows to checks that share no state and change
 * nothing. They read cells by column name and end in Require, which calls Fail with a place and
 * the text of the rule. Where a rule asks that some row exist, RequireSome applies it and lets an
 * empty table pass.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <set>

#include "content/data/table_rules.h"

namespace brix::content {
namespace {

using Rows = std::vector<Row>;

// CheckFighters wants an action for each act from 0 to 17 and each anime from 0 to 12, so a number
// added to either column must be counted here.
constexpr int ACT_COUNT = 18;
constexpr int ACT_ANIME_COUNT = 13;
// Indexed by a town chip's pattern: how many rows in sequence the building takes, its own
// included. Pattern 1 takes 4, so a building at row 20 fills rows 20 to 23. A new pattern needs an
// entry, since at() throws past the end.
constexpr std::array BUILDING_PIECES{1, 4, 2, 3, 9, 2};

// The code that starts these events writes the speaker into the window of their last line.
constexpr std::array<std::string_view, 5> SPOKEN_EVENT_RUNS{
    "clerkdismissal_msg", "clerkemploy_msg", "init_gameroom_addmsg", "rival_challenge_yes", "rival_challenge_no"};

void Require(bool holds, const Location& where, const std::string& rule) {
    if (!holds) Fail(where, rule);
}

void RequireSome(const Rows& rows, const std::string& what, const std::function<bool(const Row&)>& test) {
    // The guard also keeps front() off an empty table, as the arguments are evaluated even when
    // the rule holds. No single row is to blame, so the failure points at the first.
    if (!rows.empty()) Require(std::ranges::any_of(rows, test), rows.front().where, "the game needs " + what);
}

const Row& RowAt(const Rows& rows, int number) {
    return rows.at(static_cast<std::size_t>(number));
}

void CheckEvents(const Rows& events) {
    for (const Row& event : events) {
        const auto isOfRun = [&](std::string_view run) { return event.name.starts_with(run); };
        // rival_challenge is compared whole, while the runs match by their beginning; as a run it
        // would draw in every event whose name merely starts with it.
        if (event.name != "rival_challenge" && std::ranges::none_of(SPOKEN_EVENT_RUNS, isOfRun)) continue;
        const std::vector<Command>& script = event["do"].commands;
        Require(!script.empty() && script.back().words.front().text == "talk", event.where,
                "this event must end in a talk, whose speaker the game fills in");
    }
}

// Half-width kana (U+FF61 to U+FF9F) take three bytes in UTF-8, the first EF and the second BD or BE.
bool HasHalfWidthKana(std::string_view text) {
    // The half-width ｱ (U+FF71) is EF BD B1 and matches; the full-width Ａ (U+FF21) is EF BC A1 and
    // does not, so the search goes on from the byte after EF.
    for (std::size_t at = text.find('\xEF'); at != text.npos && at + 2 < text.size(); at = text.find('\xEF', at + 1)) {
        // char may be signed, and a byte above 7F would then be negative and never equal 0xBD.
        const auto second = static_cast<unsigned char>(text[at + 1]);
        const auto third = static_cast<unsigned char>(text[at + 2]);
        if ((second == 0xBD && third >= 0xA1) || (second == 0xBE && third <= 0x9F)) return true;
    }
    return false;
}

// The windows and talks set a name, a person's, a shop's, a tournament's, a machine's, an item's, an extension's, a
// corner's or a service's, among texts of full-width letters and at their size, where half-width kana stand a size
// smaller.
void RequireFullWidthName(const Value& name) {
    for (const BilingualText& text : name.texts)
        Require(!HasHalfWidthKana(text.japanese), text.where, "a name in full-width kana, as the texts around it");
}

void CheckMachines(const Rows& machines, const Rows& items) {
    RequireSome(machines, "a game machine to start with", [](const Row& machine) {
        return machine["kind"].Has("game") && (machine["flags"].Has("init") || machine["start_stock"].Number() > 0);
    });
    for (const Row& machine : machines) {
        RequireFullWidthName(machine["name"]);
        Require(!machine["flags"].Has("buildable") || machine["chip"].Number() != NONE, machine.where,
                "what can be built needs a chip");
        if (!machine["kind"].Has("game")) continue;
        for (const Row& item : items) {
            // The machine's item_class is an index into 'strengths', so class 2 needs at least
            // three of them. Items whose boosts are all 0 are exempt. ssize is signed, so a class
            // of NONE (-1) compares as below the length instead of wrapping round.
            const bool boosts = std::ranges::any_of(item["boost"].numbers, [](int gain) { return gain != 0; });
            Require(!boosts || machine["item_class"].Number() < std::ssize(item["strengths"].numbers),
                    item["strengths"].where, "'strengths' does not reach the item_class of " + Quoted(machine.name));
        }
        if (!machine["use"].Has("ufo")) continue;
        // A machine with ufo_sweet needs a first prize that is food, one without it a first prize
        // that is not. One item may serve several machines.
        const bool sweet = machine["flags"].Has("ufo_sweet");
        RequireSome(items, "a first prize (flag ufo_init) for " + Quoted(machine.name), [&](const Row& item) {
            return item["flags"].Has("ufo_init") && item["category"].Has("food") == sweet;
        });
    }
}

void CheckSeasonRuns(const Rows& chips) {
    for (const Row& chip : chips) {
        const Value& season = chip["season"];
        const int variants = season.Has("year") ? 4 : season.Has("spring_winter") ? 2 : 1;
        // The second number of season is the chip's place in its run. Chip 12 at place 2 of a year
        // run gives a first of 10, and rows 10 to 13 must then hold the same kind with places 0 to
        // 3. Each member tests the whole run, and the bounds are tested before RowAt is called.
        const int first = chip.number - season.numbers[1];
        for (int i = 0; i < variants; ++i) {
            const bool inPlace = first >= 0 && first + i < std::ssize(chips) &&
                                 RowAt(chips, first + i)["season"].numbers == std::vector{season.Number(), i};
            Require(inPlace, season.where, "the variants of a season run must follow one another, from 0");
        }
    }
}

// The store's floor colours index both lists, which are as long as the highest floor index.
void CheckFloorColours(const Rows& chips) {
    // One more than the highest floor_index, or 0 if every chip has NONE. With floor indexes 0 and
    // 2 there are 3 colours: a build_area_index may go up to 2, and the loop below fails at colour
    // 1, which no floor has.
    int colours = 0;
    for (const Row& chip : chips) colours = std::max(colours, chip["floor_index"].Number() + 1);
    for (const Row& chip : chips) {
        Require(chip["build_area_index"].Number() < colours, chip["build_area_index"].where,
                "there is no floor_index as high as this build_area_index");
    }
    for (int colour = 0; colour < colours; ++colour) {
        for (const char* column : {"floor_index", "build_area_index"}) {
            RequireSome(chips, "a chip whose " + std::string(column) + " is " + std::to_string(colour),
                        [&](const Row& chip) { return chip[column].Number() == colour; });
        }
    }
}

void CheckChips(const Rows& chips) {
    CheckSeasonRuns(chips);
    CheckFloorColours(chips);
    for (const Row& chip : chips) {
        if (!chip["flags"].Has("gm_coverdraw")) continue;
        for (const char* column : {"cover_depth_0", "cover_depth_1", "cover_depth_2", "cover_depth_3"}) {
            // The base takes the first depth, so a chip with 2 covers needs at least 3 numbers in
            // each of the four columns.
            Require(std::ssize(chip[column].numbers) > chip["covers"].Number(), chip[column].where,
                    Quoted(column) + " needs a depth for the base and for each cover");
        }
    }
}

void CheckCorners(const Rows& corners) {
    std::set<std::multiset<int>> seen;
    for (const Row& corner : corners) {
        RequireFullWidthName(corner["name"]);
        const std::vector<int>& machines = corner["machines"].numbers;
        // A multiset ignores the order but keeps repeats: 3, 3, 5 equals 5, 3, 3 but not 3, 5.
        Require(seen.emplace(machines.begin(), machines.end()).second, corner.where,
                "another corner is made of the same machines");
    }
}

void CheckGuests(const Rows& guests) {
    if (!guests.empty())
        Require(guests.front()["role"].Has("guest"), guests.front().where, "the first person must be a guest");
    for (const Row& guest : guests) {
        Require(!guest["flags"].Has("hero") || guest["role"].Has("clerk"), guest.where, "the hero must be a clerk");
        // A recruitment draws applicants weighted by this rank plus one.
        const Value& clerk = guest["clerk"];
        // The lowest value allowed, NONE, gives a weight of 0; anything lower would make the
        // weight negative.
        Require(clerk.numbers.back() >= NONE, clerk.where, "the rank to apply at is 0 or more, or none");
        // The Japanese windows put さん after every name ("<0>さんのﾌﾟﾛﾌｨｰﾙ"), so a name may not carry it.
        for (const BilingualText& name : guest["name"].texts)
            Require(!name.japanese.ends_with("さん"), name.where, "a name without さん, which the windows add");
        RequireFullWidthName(guest["name"]);
    }
}

void CheckItems(const Rows& items) {
    int rarest = 0;
    for (const Row& item : items) {
        RequireFullWidthName(item["name"]);
        rarest = std::max(rarest, item["rarity"].Number());
        Require(!item["category"].Has("spcorner") || item["corner"].Number() != NONE, item.where,
                "name the item's corner");
        Require(!item["category"].Has("actchara") || item["fighter"].Number() != NONE, item.where,
                "name the item's fighter");
    }
    // The rarest are never drawn, so there must be a rarity below them.
    for (int rarity = 0; rarity <= std::max(rarest, 1); ++rarity) {
        // Every rarity up to the highest must occur: with only 0 and 3 the check fails at 1. With
        // only 0 it still asks for 1, so a single rarity is not enough.
        RequireSome(items, "an item of rarity " + std::to_string(rarity),
                    [&](const Row& item) { return item["rarity"].Number() == rarity; });
    }
}

// The extension takes its price from the extension table by its type, and its work by its effect.
void CheckActivities(const Rows& activities) {
    for (const Row& activity : activities) {
        RequireFullWidthName(activity["name"]);
        // Fails when just one of the two is set; an activity with neither passes.
        Require(activity["type"].Has("shop_extension") == activity["effect"].Has("extension"), activity.where,
                "an extension needs both the type shop_extension and the effect extension");
    }
}

void CheckRankGoals(const Rows& ranks) {
    int before = 0;
    for (const Row& rank : ranks) {
        const Value& goals = rank["goals"];
        // The goal's value is the number after the word. In "popularity 500" the word is at 0 and
        // 500 at 1. This holds as long as each word before it gives exactly one number. A rank
        // without the word gets 0 and fails, since the first target must already be above 0.
        const auto goal = std::ranges::find(goals.words, "popularity", &Word::text);
        const int target =
            goal == goals.words.end() ? 0 : goals.numbers.at(static_cast<std::size_t>(goal - goals.words.begin()) + 1);
        Require(target > before, goals.where,
                "each rank needs a popularity goal above the one before: they grade the contests");
        before = target;
    }
}

void CheckRivals(const Rows& rivals, const Rows& townChips) {
    for (const Row& rival : rivals) {
        RequireFullWidthName(rival["name"]);
        if (rival["flags"].Has("mystore")) {
            Require(rival["flags"].Has("init"), rival.where, "the player's store must be there from the start");
        } else {
            Require(rival["tournament"].Number() != NONE && rival["fighters"].numbers.size() == 2, rival.where,
                    "a rival needs a tournament and two fighters");
            Require(rival["flags"].Has("init") || rival["on_appear"].Has("rival_appear"), rival["on_appear"].where,
                    "without rival_appear the rival is announced again every month");
        }
        RequireSome(townChips, "a town chip that marks " + Quoted(rival.name),
                    [&](const Row& chip) { return chip["marks"].Number() == rival.number; });
    }
    std::set<int> marked{NONE};
    for (const Row& chip : townChips) {
        const int pattern = chip["pattern"].Number();
        // Starting with NONE in the set skips chips that mark nothing, and a failed insert skips
        // later chips for the same rival, so room is checked from the first marking chip alone.
        // Its number plus its pieces may equal the table's length: 4 pieces from row 20 need 24
        // rows.
        if (!marked.insert(chip["marks"].Number()).second || pattern == NONE) continue;
        Require(chip.number + BUILDING_PIECES.at(static_cast<std::size_t>(pattern)) <= std::ssize(townChips),
                chip.where, "the building's other pieces must follow this row");
    }
}

// Looks a row up as the game does: the first with that value serves everybody when it is a shared reaction.
void CheckRepertoire(const Row& fighter, const Rows& actions, const std::string& column, int count) {
    for (int number = 0; number < count; ++number) {
        // If the first action with the number has the flag yarare, it serves whichever fighter it
        // belongs to. Otherwise the fighter needs an action of its own, even if a shared one comes
        // further down, so the order of the rows matters.
        const auto matches = [&](const Row& action) { return action[column].Number() == number; };
        const auto isOwn = [&](const Row& action) {
            return matches(action) && action["fighter"].Number() == fighter.number;
        };
        const auto first = std::ranges::find_if(actions, matches);
        Require(first != actions.end() && ((*first)["flags"].Has("yarare") || std::ranges::any_of(actions, isOwn)),
                fighter.where, "the fighter has no action whose " + column + " is number " + std::to_string(number));
    }
}

// The fight divides by these, or waits for them.
void CheckActionTimes(const Row& action) {
    const auto requirePositive = [&](bool applies, const std::string& column) {
        // The last number of the cell is the one tested, so in a list such as frame_ends only the
        // final entry must be above 0.
        Require(!applies || action[column].numbers.back() > 0, action[column].where,
                "this action needs a " + Quoted(column) + " above 0");
    };
    requirePositive(action["attack"].Has("with"), "move_time");
    requirePositive(action["type"].Has("yarare_blown"), "air_time");
    requirePositive(action["act"].Has("yarare_air") || action["type"].Has("yarare_air"), "frame_ends");
    requirePositive(action["type"].Has("base") || action["flags"].Has("atkguard_movedata"), "duration");
    Require(!action["type"].Has("down") || action["duration"].Number() == NONE, action["duration"].where,
            "lying down lasts for ever: its duration is -1");
}

void CheckFighters(const Rows& fighters, const Rows& actions) {
    for (const Row& fighter : fighters) {
        RequireFullWidthName(fighter["name"]);
        CheckRepertoire(fighter, actions, "act", ACT_COUNT);
        CheckRepertoire(fighter, actions, "anime", ACT_ANIME_COUNT);
    }
    for (const Row& action : actions) CheckActionTimes(action);
}

}  // namespace

void CheckGameRules(const Catalogue& catalogue) {
    // Without the declared return type the lambda would return a copy of the rows. at() throws for
    // an unknown name, so each table named below must be in the catalogue, even if it is empty.
    const auto rows = [&](const std::string& table) -> const Rows& { return catalogue.at(table).rows; };
    CheckEvents(rows("event"));
    CheckMachines(rows("machine"), rows("item"));
    CheckChips(rows("chip"));
    CheckCorners(rows("corner"));
    CheckGuests(rows("guest"));
    CheckItems(rows("item"));
    CheckActivities(rows("activity"));
    CheckRankGoals(rows("rank_up"));
    CheckRivals(rows("rival"), rows("town_chip"));
    CheckFighters(rows("fighter"), rows("action"));
    for (const Row& tournament : rows("tournament")) {
        RequireFullWidthName(tournament["name"]);
        RequireFullWidthName(tournament["opponent_names"]);
    }
    for (const Row& extension : rows("extension")) RequireFullWidthName(extension["name"]);
}

}  // namespace brix::content
