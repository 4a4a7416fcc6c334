/*
 * Looks for rows that nothing in the game leads to. FindLocked starts from the events of code and
 * from the rows that IsOpen accepts, and Campaign follows from each the rows that its scripts and
 * prizes hand over, and so on from those. What is still unreached at the end is returned, together
 * with unreached menus.
 */
#include "content/data/unlocks.h"

#include <algorithm>
#include <array>
#include <set>

namespace brix::content {
namespace {

// Checked by name: Reach records a name before it looks for a row, so a menu counts as reached
// without having one.
constexpr std::array MENUS{"rankup", "contests", "rivals", "game_events", "shop"};

// The commands that hand over a row, with its table.
const std::multimap<std::string, std::string> GRANTS = {
    {"event", "event"},
    {"menuopen", "menu"},
    {"rival_appear", "rival"},
    {"guest_appear_populargame", "guest"},
    {"guest_appear_storepopular", "guest"},
    {"get_gamedata", "machine"},
    {"hsc_game", "machine"},
    {"guest_gf_game", "machine"},
    {"asso_game", "machine"},
    {"prize_game", "machine"},
    {"get_item", "item"},
    {"hsc_item", "item"},
    {"guest_gf_item", "item"},
    {"asso_item_many", "item"},
    {"prize_item_many", "item"},
    {"get_activity", "activity"},
    {"get_extend", "activity"},
    {"guest_gf_activity", "activity"},
    {"prize_activity", "activity"},
    {"asso_present", "machine"},
    {"asso_present", "item"},
    {"asso_present", "activity"},
};

// Columns whose rows the game hands over by itself.
struct PrizeColumn {
    const char* table;
    const char* column;
    const char* prizeTable;
};
// Reaching a rival, for example, also reaches the machines that its first_prize names.
constexpr PrizeColumn PRIZE_COLUMNS[] = {{"rival", "first_prize", "machine"},
                                         {"activity", "discovers", "item"},
                                         {"year_award", "items", "item"},
                                         {"tournament_bonus", "prize", "item"}};

// One "never" or "ng" among the terms is enough to rule a row out. All other terms are taken as
// possible to meet, and no terms at all can hold.
bool CanHold(const Value& terms) {
    return std::ranges::none_of(terms.commands, [](const Command& term) {
        return term.words.front().text == "never" || term.words.front().text == "ng";
    });
}

// Whether the game offers the row without any script.
bool IsOpen(const std::string& table, const Row& row) {
    const auto has = [&](const char* column) { return row[column].Number() != NONE; };
    if (table == "event") return CanHold(row["when"]);
    if (table == "machine") return row["flags"].Has("init") || !row["flags"].Has("buildable") || has("shop_rank");
    if (table == "guest") return row["flags"].Has("init") || !row["role"].Has("guest");
    if (table == "rival") return row["flags"].Has("init") || CanHold(row["appear_when"]);
    if (table == "activity") return row["flags"].Has("init") || has("rank") || !row["season"].Has("all_year");
    if (table == "item") {
        return row["known"].Number() != 0 || has("shop_rank") || CanHold(row["shop_when"]) ||
               row["flags"].Has("init") || row["flags"].Has("ufo_init") || row["flags"].Has("trophy") ||
               row["flags"].Has("gamespeedup");
    }
    // Rows of other tables count as open: they are not reported as locked, but what they hand over
    // is still followed.
    return true;
}

// Keeps a reference to the catalogue, which has to outlive it. The set of reached rows only grows,
// so the order of the calls to Reach does not change the outcome.
class Campaign {
public:
    explicit Campaign(const Catalogue& catalogue) : catalogue_(catalogue) {}

    bool Has(const std::string& table, const std::string& name) const { return reached_.contains({table, name}); }

    void Reach(const std::string& table, const std::string& name) {
        // Recording the row before following it ends the recursion where two events start each
        // other. The row's own terms are not asked, so an event that is never due still counts
        // once a script starts it.
        if (!reached_.emplace(table, name).second || !catalogue_.contains(table)) return;
        const Row* row = catalogue_.at(table).Find(name);
        if (row == nullptr) return;
        for (const auto& [column, value] : row->values) {
            // Columns whose names end in "when" hold conditions, and a row named in a condition is
            // not handed over by it.
            if (!column.ends_with("when")) Run(value.commands);
        }
        for (const PrizeColumn& prizes : PRIZE_COLUMNS) {
            if (table == prizes.table) ReachAll(prizes.prizeTable, (*row)[prizes.column].words);
        }
    }

private:
    void Run(const std::vector<Command>& script) {
        for (const Command& command : script) {
            const auto [first, last] = GRANTS.equal_range(command.words.front().text);
            // A command may have several entries, as asso_present does, so its words are tried
            // against each table in turn.
            for (auto grant = first; grant != last; ++grant) ReachAll(grant->second, command.words);
        }
    }

    // A word that names no row of the table does no harm.
    void ReachAll(const std::string& table, const Words& words) {
        for (const Word& word : words) Reach(table, word.text);
    }

    const Catalogue& catalogue_;
    std::set<std::pair<std::string, std::string>> reached_;
};

}  // namespace

std::vector<IndexEntry> FindLocked(const Catalogue& catalogue, const IndexList& eventsOfCode) {
    Campaign campaign(catalogue);
    for (const IndexEntry& event : eventsOfCode.Entries()) campaign.Reach("event", event.name);
    for (const auto& [name, table] : catalogue) {
        for (const Row& row : table.rows) {
            if (IsOpen(name, row)) campaign.Reach(name, row.name);
        }
    }

    // Listing waits until everything is followed, since a row late in the catalogue may hand over
    // an early one.
    std::vector<IndexEntry> locked;
    for (const auto& [name, table] : catalogue) {
        for (const Row& row : table.rows) {
            if (campaign.Has(name, row.name)) continue;
            locked.push_back({"a way to the " + name + " " + row.name, row.number, row.where, {}});
        }
    }
    // A menu has no row to point at, so its entry carries the number 0 and the place where the
    // event table is declared, which has to be in the catalogue.
    for (const std::string menu : MENUS) {
        if (campaign.Has("menu", menu)) continue;
        locked.push_back({"a way to the menu " + menu, 0, catalogue.at("event").schema.where, {}});
    }
    return locked;
}

}  // namespace brix::content
