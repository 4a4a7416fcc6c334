// What several windows tell about a machine or its kind: name, parameters, yearly result and popularity.
#pragma once

#include <optional>

#include "framework/base/rect.h"
#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "game/data/game_data_constants.h"

namespace brix {
class Graphics;
class String;
}  // namespace brix

namespace brix::game {

class GameData;
class GameMachine;
class ItemData;

// The parameters that an item raises, in the order of its table row.
inline constexpr Table kRaisedParams = {GameDataConstants::PARAM_PRICE, GameDataConstants::PARAM_QUALITY,
                                        GameDataConstants::PARAM_DIFFICULT};

// The size for a list's column of its machines' names, each fitted into `room`: one for the whole list, the one its
// longest name needs, so that it holds as the list scrolls and a short name does not stand a size above a long one.
int MachineNamesFontSize(Graphics& g, const Vector<Ref<GameMachine>>& machines, int room, int initFontSize);

// The kind's genre icon and a translated text, as a pair in the middle of the window.
void DrawCentredGameName(Graphics& g, int y, const GameData& game, const String& text, int color);

// The kind's picture on a pale green panel; with `pictureFoot`, above that line, where a text stands on the panel.
void DrawMachinePanel(Graphics& g, const Rect& panel, const GameData& game,
                      std::optional<int> pictureFoot = std::nullopt);
// An item's icon, with the restock tag if it has that switch; `tagDrop` lowers the tag from its place over the icon.
void DrawItemWithTag(Graphics& g, int x, int y, const ItemData& item, int tagDrop = 0);

// A parameter's name at x, fitted into `width`, between its icon and the rank of `value`, which stands `rankGap`
// pixels after the name.
void DrawParamLabel(Graphics& g, int x, int y, const GameData& game, int param, int value, int width, int fontSize,
                    int rankGap = 1);
// Ends at x. A medal game's price is in medals.
void DrawParamValue(Graphics& g, int x, int y, const GameData& game, int param, int value);

// The label at dx1 and the figure ending at dx2. Facilities have no result.
void Draw_yearIncome(Graphics& g, int dx1, int dx2, int dy, const GameMachine& gameMachine);
// Where the year's English heading starts, the room it has before the figure and the size it is written at.
struct IncomeHeadingPlace {
    int x;
    int room;
    int fontSize;
};
// On a foot that the heading shares with a text before it: at dx1 and `fontSize` where it fits there; else started as
// far left as it must, but not before `leftmost`, and only then smaller. The Japanese heading is a picture at dx1.
IncomeHeadingPlace PlaceIncomeHeading(Graphics& g, int dx1, int dx2, const GameMachine& gameMachine, int leftmost,
                                      int fontSize);
// The figure ending at dx2 and the heading where `heading` places it.
void Draw_yearIncome(Graphics& g, int dx2, int dy, const GameMachine& gameMachine, const IncomeHeadingPlace& heading);

// The meters of popularity by generation and by gender, placed for a window of that type: those of a kind, or
// without one the whole store's as UserData::Get_storePopular last found them.
void Draw_gameDevelInfoInBody(Graphics& g, int type, const GameData* gameData = nullptr);
// The same meters for given values: six generations, then two genders.
using PopularityValues = Table<int, 8>;
PopularityValues GetPopularityValues(const GameData& game);
void DrawPopularityTable(Graphics& g, int type, const PopularityValues& values, bool ofOneKind);

}  // namespace brix::game
