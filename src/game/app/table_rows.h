// What the drawing toolkit and the notices read of the tables' rows, which stand above them: each row by its place in
// its table. The tables implement it (data/table_rows.cpp); the folders below them reach a row only through here.
#pragma once

namespace brix::game {

// The id that a guest's or a clerk's row carries.
int GetGuestRowId(int guest);
// An item's rarity, as its rank icon shows it.
int GetItemRank(int item);

}  // namespace brix::game
