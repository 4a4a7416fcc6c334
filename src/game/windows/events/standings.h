// The table in which contests and awards list their results, five rows at a time.
#pragma once

#include <functional>

#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/base/vector.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class RivalData;

struct Standing {
    Ref<RivalData> store;
    int score = 0;
};

// From 1; 0 when the player's store is not listed.
int FindPlayerStanding(const Vector<Standing>& standings);

// Up and down move the view.
void ScrollStandings(SubForm& window, int count);
// The window, its box, and the visible rows, each by `drawRow` with y at the top of its text.
void DrawStandingsTable(const SubForm& window, Graphics& g, const String& title, int count,
                        const std::function<void(int index, int y)>& drawRow);

struct StandingsStyle {
    int nameWidth;
    int nameFontSize;  // the largest: the column takes the one at which its longest name fits
    // The score ends at x.
    std::function<void(int x, int y, int score)> drawScore;
    // How far left of x it starts.
    std::function<int(int score)> scoreWidth;
};
// The room for a store's name set at `nameX`, at most `nameWidth`, that leaves the repute face after it clear of the
// sum or score that starts at `resultLeft`.
int StoreNameRoom(int nameX, int nameWidth, int resultLeft);
// The face after a store's name that is `nameWidth` wide, set at `nameX`.
void DrawStoreFace(Graphics& g, int nameX, int nameWidth, int y, int face);
// A store's sales of the year in a table of stores, ending at x, each comma in a column of its own: laid in the gap
// between two figures it read as nothing, "2597790G".
void Draw_yearSales(Graphics& g, int x, int y, int sales);
// A whole window of stores under a translated caption, with its OK button.
void DrawStoreStandings(const SubForm& window, Graphics& g, const String& title, const String& caption,
                        const Vector<Standing>& standings, const StandingsStyle& style);

}  // namespace brix::game
