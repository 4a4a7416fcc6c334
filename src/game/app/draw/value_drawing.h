// Numbers with their signs, units and icons. `set` is a digit set; the forms without an anchor end at x.
#pragma once

#include "game/app/draw/number_drawing.h"

namespace brix::game {

// `commaRoom` widens the gap before each comma's figure, where the comma stands.
void Draw_money(Graphics& g, int x, int y, std::int64_t value, int set, int anchor = GraphicsConstants::ANCHOR_RIGHT,
                int padding = 0, int commaRoom = 0);
// Answers the width drawn.
int Draw_plusMoney(Graphics& g, int x, int y, std::int64_t value, int set, int anchor, int commaRoom = 0);
void Draw_minusMoney(Graphics& g, int x, int y, std::int64_t value, int set, int anchor, int commaRoom = 0);
void Draw_parsent(Graphics& g, int x, int y, std::int64_t value, int set, int anchor);

// Counts, each with another counting mark.
void Draw_count(Graphics& g, int x, int y, std::int64_t value, int set);
void Draw_count2(Graphics& g, int x, int y, std::int64_t value, int set);
void Draw_count3(Graphics& g, int x, int y, std::int64_t value, int set);
void Draw_count4(Graphics& g, int x, int y, std::int64_t value, int set);
void Draw_count5(Graphics& g, int x, int y, std::int64_t value, int set, int anchor);
void Draw_count_objNum(Graphics& g, int x, int y, std::int64_t value, int set, int anchor);

// "value1 / value2"
void Draw_div(Graphics& g, int x, int y, std::int64_t value1, std::int64_t value2, int set);
void Draw_divValue(Graphics& g, int x, int y, std::int64_t value1, std::int64_t value2, int set, int anchor,
                   int space = 3);

// A frame of the set before the digits, and one after them.
void Draw_multiValue(Graphics& g, int x, int y, std::int64_t value, int set, int anchor, int padding, int frame);
void Draw_scoreValue(Graphics& g, int x, int y, std::int64_t value, int set, int anchor, int frame);

// A place in a ranking.
void Draw_orderValue(Graphics& g, int x, int y, std::int64_t value, int set, int anchor, int orderPadding);
void Draw_ptValue(Graphics& g, int x, int y, std::int64_t value, int set, int anchor, int ptPadding);
// The width that Draw_ptValue aligns by.
int Get_ptValueWidth(std::int64_t value, int set, int ptPadding);
void Draw_medalValue(Graphics& g, int x, int y, std::int64_t value, int set, int anchor);
// The width of the medal and the figure after it.
int Get_medalValueWidth(std::int64_t value, int set);
void Draw_humanNum(Graphics& g, int x, int y, std::int64_t value, int set, int anchor, int padding);

void Draw_heartPlusNum_heart01(Graphics& g, int x, int y, std::int64_t value, int set, int anchor, int heartIndex,
                               int heartPadding, int plusFrame);
void Draw_heartNum(Graphics& g, int x, int y, std::int64_t value, int set, int anchor);
void Draw_heartNumMini(Graphics& g, int x, int y, std::int64_t value, int anchor);
void Draw_ticketNum(Graphics& g, int x, int y, std::int64_t value, int set, int anchor);
void Draw_minusTicketNum(Graphics& g, int x, int y, std::int64_t value, int set, int anchor);

// Rows of `num` signs, and of stars of which the first `starNum` are filled.
void Draw_plus(Graphics& g, int x, int y, int num, int set, int anchor);
void Draw_minus(Graphics& g, int x, int y, int num, int set, int anchor);
void Draw_star(Graphics& g, int x, int y, int starNum, int starMax, int anchor);

}  // namespace brix::game
