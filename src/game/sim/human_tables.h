// The timings, weights and offsets of people's behaviour, reached as Human::NAME. Times are in game steps.
#pragma once

#include "framework/base/table.h"
#include "game/app/draw/screen_effects.h"
#include "game/sim/human_constants.h"

namespace brix::game {

// A checked row of a table whose rows differ in length.
class ShortRow {
public:
    template <class... Values>
    constexpr ShortRow(Values... values) : values_{values...}, length_(sizeof...(values)) {}

    constexpr int Length() const { return length_; }
    constexpr int operator[](int index) const { return values_[CheckIndex(index, length_)]; }
    constexpr int Last() const { return (*this)[length_ - 1]; }
    // The last entry repeats.
    constexpr int AtOrLast(int index) const { return index < length_ ? (*this)[index] : Last(); }

private:
    int values_[6];
    int length_;
};

struct HumanTables : HumanConstants {
    static constexpr Table STATE_NAME = {"GOTENANT", "GOHOME", "GAMEPLAY", "TALK"};
    static constexpr Table GOMODE_NAME = {"GOMODE_FREE",
                                          "GOMODE_GOHOME",
                                          "GOMODE_GOMEDAL_AFTER_MEDALEXCANGE",
                                          "GOMODE_MOVEONLY",
                                          "GOMODE_PASSER",
                                          "GOMODE_SHUTTER_WORK",
                                          "GOMODE_SHUTTER_POS",
                                          "GOMODE_AUTODOOR_ORDER",
                                          "GOMODE_TALKMAPCHIP",
                                          "GOMODE_TALKMAPCHIP_ADDRESS"};
    static constexpr Table SEB_NAME = {
        "歩き",        "持ち歩き",  "座る",      "座る_万歳",      "座る_ﾁｪｯｸ",       "座る_手動く", "立ち",
        "立ち_手動く", "万歳",      "喜び",      "泣く",           "手渡し",          "店員_歩き",   "店員_work",
        "店員_cheer",  "店員_泣く", "店員_座る", "店員_座る_万歳", "店員_座る_手動く"};

    // By sequence: the step at which each slot ends, and the animation frame that the slot shows.
    static constexpr int SEB_H_WALK_ASPEED = 4;
    static constexpr ShortRow kWalkCycle = {SEB_H_WALK_ASPEED, 2 * SEB_H_WALK_ASPEED, 3 * SEB_H_WALK_ASPEED,
                                            4 * SEB_H_WALK_ASPEED};
    // clang-format off
    static constexpr Table<ShortRow, SEB_H_MAX> HUMAN_ANIME = {{
        kWalkCycle, kWalkCycle,                                          // walking
        {10}, {6, 12}, {4, 8, 12, 16}, {3, 6},                           // seated
        {10}, {3, 6}, {6, 12}, {10}, {6, 12}, {6, 16, 22},               // standing
        kWalkCycle, {6, 12}, {6, 12}, {6, 12}, {10}, {6, 12}, {3, 6}}};  // clerks
    static constexpr Table<ShortRow, SEB_H_MAX> HUMAN_ANIME_SEB_F = {{
        {0, 1, 2, 3}, {0, 1, 2, 3},
        {0}, {0, 1}, {0, 1, 2, 3}, {1, 2},
        {0}, {1, 2}, {0, 1}, {0}, {0, 1}, {0, 1, 2},
        {0, 1, 2, 3}, {0, 1}, {0, 1}, {0, 1}, {0}, {0, 1}, {1, 2}}};
    // clang-format on
    static constexpr Table TALKEFF_ANIME = {4, 8, 12, 16, 20};
    static constexpr int kChatterTime = TALKEFF_ANIME[4];
    static constexpr Table FIREBAR_ANIME = EFTIME_FIREBAR;

    // Map units a step at the speed ratings 300 and 1000.
    static constexpr float MOVE_SPEED = 6.7f;
    static constexpr float MOVE_SPEED_MAX = MOVE_SPEED * 3;
    static constexpr int MOVE_SPEEDEVA_GAMEMACHINE = 120;
    static constexpr int kWalkRating = 300;
    static constexpr int kHurryRating = 650;
    static constexpr int kRunRating = 1000;

    // Chances by the number of places used so far.
    static constexpr Table<ShortRow, USE_MAX> USE_PLACEPOINT = {{{40},
                                                                 {40, 0},
                                                                 {30, 10, 5},
                                                                 {40, 20, 10},
                                                                 {20},
                                                                 {3, 5, 10, 20, 30, 50},
                                                                 {12, 14, 16, 18, 20, 22},
                                                                 {15, 17, 19, 20}}};
    static constexpr Table<ShortRow, 2> USETENANT_RATE = {{{60, 30, 10}, {80, 40, 20, 10}}};

    // The length of each play state and bench state; -1 where something else ends it.
    static constexpr Table GAMEPLAY_ANIME = {0, -1, -1, 29, 24, -1, 0, 35};
    static constexpr Table BP_TALK_ANIME = {20, 70, 140, 190, 240};
    static constexpr Table BP_ANIME = {0, 1000, -1, BP_TALK_ANIME[4], -1, 180};
    static constexpr Table GAMEPLAY_HANDMOTION_RATE = {0, 40, 10, 10};
    static constexpr Table GAMEPLAY_HANDMOTION_FRAME = {12, 12, 8, 4};

    // Timelines of the facilities: the step at which each phase ends.
    enum { ME_00_WAIT, ME_01_HAND, ME_02_WAIT, ME_03_INCOME, ME_04_MEDAL, ME_05_WAIT };
    static constexpr Table MEDALEXCHANGE_TIME = {3, 25, 30, 74, 134, 144};
    enum { UT_00_WAIT, UT_01_HAND, UT_02_WAIT, UT_03_INCOME, UT_04_RECOVER };
    static constexpr Table USETENANT_TIME = {3, 25, 25, 69, 94};
    static constexpr Table USETENANT_EAT_TIME = {3, 25, 25, 69, 164};
    enum { VT_00_WAIT, VT_01_FUKIDASHI, VT_02_WAIT, VT_03_GETHEART, VT_04_END };
    static constexpr Table VIEWTENANT_TIME = {30, 60, 70, 110, 120};

    static constexpr Table LINE_OX = {0.0f, 20.0f, -20.0f, 40.0f, -40.0f};
    // The player's facing by the machine's frame.
    static constexpr Table GAPLAYDIRECT = {0, 3, 2, 1};

    // Weights of the kinds of work, by work policy.
    static constexpr Table<Table<int, CLERKWORK_MAX>, 5> CLERKWORKARY_BASERATE = {
        {{10, 10, 20, 10, 0}, {10, 20, 20, 10, 0}, {10, 10, 40, 10, 0}, {10, 30, 10, 10, 0}, {10, 10, 20, 10, 0}}};
    static constexpr Table<Table<int, 2>, 3> CLERKWORKARY_TALKRATE_PLUS = {{{30, 45}, {20, 40}, {10, 30}}};
    static constexpr Table CLERK_MAINTENANCE_TIME = {25, 55, 95};
    static constexpr Table CLERKWORK_SHUTTER_ANIME = {1, 6, 46, 51};
    static constexpr Table<Table<int, 2>, FACING_COUNT> EFFKIRAKIRA_OFF = {{{12, -8}, {12, 8}, {-12, 8}, {-12, -8}}};

    // Bands of the play evaluation, and for each the weights of 1, 2, 3... plays in a row.
    static constexpr Table PLAYGAME_ROOPDATA_EVA = {100, 200, 300, 400, 500};
    static constexpr Table<Table<int, 6>, 5> PLAYGAME_ROOPDATA = {{{40, 10, 0, 0, 0, 0},
                                                                   {30, 15, 5, 0, 0, 0},
                                                                   {25, 15, 10, 5, 0, 0},
                                                                   {20, 20, 10, 7, 2, 0},
                                                                   {15, 20, 15, 0, 5, 2}}};
    static constexpr Table<Table<int, 8>, 5> PLAYGAME_ROOPDATA_MEDAL = {{{0, 10, 20, 30, 20, 10, 0, 0},
                                                                         {0, 10, 25, 35, 25, 15, 0, 0},
                                                                         {0, 10, 20, 40, 30, 20, 10, 0},
                                                                         {0, 10, 20, 30, 30, 20, 10, 10},
                                                                         {0, 10, 20, 30, 40, 30, 20, 20}}};
    static constexpr Table DIFFICULT_GETCHANCE = {10, 7, 5, 3, 1};
    static constexpr float w_abilitySub = 0.3f;
    static constexpr float w_gameDifficult = 0.5f;
    static constexpr float w_upF_generation = 0.1f;
    static constexpr float w_upF_generationGender = 0.1f;

    // Start and end of the first line, of the reply, then the end of the talk and of the pause after it.
    static constexpr Table GUEST_TALK_TIME2 = {5, 30, 40, 65, 75, 105};
    static constexpr Table CLERK_TALK_CLERK_TIME = {5, 30, 40, 65, 85};
    static constexpr Table TALKDIRECT_TIME = {54, 150};
    static constexpr int TALK_WAIT = 400;

    static constexpr int TM_AFTER_GET_HEART = 30;
    static constexpr int MEDALEXCHANGE_ADDVALUE = 100;
    static constexpr int MEDAL_BASEPLAY_PRICE = -50;
    static constexpr int MU = 100;  // map units a tile
    static constexpr int CHEER_MA = 17;
};

}  // namespace brix::game
