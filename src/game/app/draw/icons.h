// The small pictures of windows, bars and balloons, by mode and index. Some of them show an item, a person or a
// fighter, so the drawing lives above the store, in pictures/icons.cpp; every floor reaches it through this header.
#pragma once

namespace brix {
class Graphics;
}

namespace brix::game {

enum IconMode : int {
    ICON_MENU,
    ICON_ITEM,
    ICON_ITEM_BACK,
    ICON_ITEM_DATA,
    ICON_ITEM_DATA2,
    ICON_BACK,
    ICON_PRIZE,
    ICON_GENRE,
    ICON_GAMEROOT,
    ICON_GENERATION,
    ICON_GENDER,
    ICON_INSPIRE,
    ICON_NICO,
    ICON_TM_PLAYER_1P_ALL,
    ICON_TM_PLAYER_2P_ALL,
    ICON_TM_PLAYER_1P,
    ICON_TM_PLAYER_1P_FRAME,
    ICON_TM_PLAYER_2P,
    ICON_TM_PLAYER_2P_FRAME,
    ICON_TM_PLAYERYARARE_1P,
    ICON_TM_PLAYERYARARE_2P,
    ICON_STATUS,
    ICON_GUESTPARAM,
    ICON_CHECK,
    ICON_ACTIVITYSET,
    ICON_ACTIVITY_EVENT,
    ICON_RANK,
    ICON_RANK_MINI,
    ICON_CHARA,
    ICON_CHARA_LEFT,
    ICON_CHARA_QUESTION,
    ICON_EVENTCHARA,
    ICON_HEART,
    ICON_SECRET,
    ICON_ACTIVITY,
    ICON_MONEY,
    ICON_TROPHY,
    ICON_TROPHY01,
    ICON_SIGN_MINI,
    ICON_SIGN_MINI2,
    ICON_SIGN_MINI3,
    ICON_SIGN_MINI4,
    ICON_BUILD_TAB02,
    ICON_STOREPOPULAR,
    ICON_DEVEL,
    ICON_OKNG,
    ICON_QUESTION,
    ICON_SEASON,
    ICON_BUSINESSACTION,
    ICON_RESEARCH,
    ICON_CLERKPARAM,
    ICON_COOPERATE,
    ICON_COOPERATE2,
    ICON_AREA,
    ICON_DIFFICULT_SMALL,
    ICON_DIFFICULT,
};

// (dx, dy) is the top left corner. Only the whole fighters are animated, by `cnt`. An unknown mode draws nothing.
void Draw_icon(Graphics& g, int dx, int dy, int iconMode, int iconIndex, int cnt = 0);

}  // namespace brix::game
