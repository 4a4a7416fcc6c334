/*
 * Maps a window's kind to the pair of soft-key labels it starts with, left and right. GetSoftKeys
 * first looks the kind up in a list of kinds that get no keys at all, then in a switch for those
 * with labels of their own, and gives the rest a blank left key and Back. It keeps no state and
 * accepts any int, so a new kind needs an entry only when that default does not suit it.
 */
#include "game/windows/window_soft_keys.h"

#include <algorithm>

#include "game/app/soft_label.h"
#include "game/app/window_kind.h"

namespace brix::game {
namespace {

// Scenes and announcements, which cannot be backed out of.
constexpr Table kKindsWithoutKeys = {
    TYPE_TALK,
    TYPE_EVENT,
    TYPE_CLEARPOINT,
    TYPE_CLEARPOINT_NEW,
    TYPE_ENDING,
    TYPE_DIALOG_SYSTEM,
    TYPE_TM_BATTLESCORE,
    TYPE_TM_RESULT,
    TYPE_VACATION_P2_CAP_FINISH,
    TYPE_DEVEL_NV_ANIME,
    TYPE_DEVEL_NV_ANIME_ITEM,
    TYPE_DEVEL_NV_DEVELSTART,
    TYPE_DEVEL_NV_PARAMUP,
    TYPE_DEVEL_NV_PARAMUP2,
    TYPE_DEVEL_NV_LOCATIONTEST,
    TYPE_DEVEL_NV_COMPLETE,
    TYPE_APLAN_TOP_FINISH,
    TYPE_ASSO_CHALLENGE_ANIME_NEWVER,
    TYPE_ASSO_CHALLENGE_BONUS,
    TYPE_AS_RANKUP_TOWN_ANIME,
    TYPE_GAMEROOM2_FINISH,
    TYPE_GAMEROOM2_FINISH_BONUS,
    TYPE_GAMEROOM2_FINISH_FRIEND,
    TYPE_GAMEROOM2_FINISH_HIGHSCORECHALLENGE,
    TYPE_MANYAPPEAHUMAN,
    TYPE_GETGUEST_CAP_FINISH,
    TYPE_GETGUEST_POPULAR_BUILD,
    TYPE_TENANT_ITEM_ANIME,
    TYPE_GET_OBJ,
    TYPE_GET_OBJ_FROM_CHARA,
    TYPE_GET_OBJ_FROM_AWARD,
    TYPE_GET_OBJ_FROM_AWARD_MANY,
    TYPE_GET_OBJ_FROM_TMAWARD,
    TYPE_GET_OBJ_FROM_HSC,
    TYPE_GET_OBJ_TOGATHER,
    TYPE_GET_OBJ_CHARA4,
    TYPE_GET_OBJ_WIN,
    TYPE_BEFRIEND_ACTIVITY,
    TYPE_BEFRIEND5,
    TYPE_BEFRIEND10,
    TYPE_GENERATION_BONUSUP,
    TYPE_GENERATION_ALLINFO,
    TYPE_CHANGE_MAINFORM,
    TYPE_CHANGE_WORLDMAPFORM,
    TYPE_WORLDMAP_RIVALAPPEAR,
    TYPE_WORLDMAP_RIVALDAMAGE,
    TYPE_TP_LOCKOFF,
    TYPE_START_BOOM,
    TYPE_YEAR_AWARDS,
    TYPE_GET_INSTALL_BONUS,
    TYPE_REVIEW,
};

}  // namespace

SoftKeys GetSoftKeys(int type) {
    // This runs before the switch, so a kind that stood in both places would get no keys and its
    // case would never be reached. The list need not be sorted, since the whole of it is scanned.
    if (std::count(kKindsWithoutKeys.begin(), kKindsWithoutKeys.end(), type) > 0) return {SOFT_NONE, SOFT_NONE};
    switch (type) {
        case TYPE_MAIN_MENU: return {SOFT_SAVE, SOFT_MODORU};
        case TYPE_SYSTEM_MENU: return {SOFT_SITE, SOFT_MODORU};
        // These four kinds share the one return below: a kind taken out of the group needs a
        // return of its own.
        case TYPE_BUILD:
        case TYPE_VACATION_P2_CAP_SELE_GADD:
        case TYPE_DEVEL_NV_SELE_GAME:
        case TYPE_GAMEROOM2_SELE_GUESTADD: return {SOFT_INFO, SOFT_MODORU};
        case TYPE_INFO_GAMEMACHINE_NEW: return {SOFT_MOVE, SOFT_MODORU};
        case TYPE_INFO_GAMEMACHINE_SETUP: return {SOFT_ALLCHANGE, SOFT_MODORU};
        case TYPE_TM_P3_GAMECHARA_SELECT_NEW:
        case TYPE_TM_TOP: return {SOFT_BONUS, SOFT_MODORU};
        case TYPE_VACATION_P2_CAP: return {SOFT_SHUFFLE, SOFT_MODORU};
        case TYPE_VACATION_P2_CAP_SELE_G:
        case TYPE_GAMEROOM2_SELE_GUEST: return {SOFT_REMOVE, SOFT_MODORU};
        case TYPE_ASSO_CHALLENGE_P2: return {SOFT_CHANGE, SOFT_MODORU};
        case TYPE_CLERK_INFO2: return {SOFT_DISMISSAL, SOFT_MODORU};
        case TYPE_TENANT_INFO_ITEMSELECT_UFO:
        case TYPE_SHOPPING_ITEMSELECT: return {SOFT_AUTOSTOCK, SOFT_MODORU};
        // The one kind whose right key is neither Back nor empty. Without this case the default
        // would put Back there.
        case TYPE_TM: return {SOFT_NONE, SOFT_HINT};
        // Most windows, the ticket shop among them, have only Back: the left key shows its blank plate, which takes
        // a click and does nothing, as an unlabelled soft key does everywhere.
        default: return {SOFT_NONE, SOFT_MODORU};
    }
}

}  // namespace brix::game
