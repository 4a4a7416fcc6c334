#include "game/windows/menus/menu_id.h"

#include "game/data/game_data.h"
#include "game/data/rival_data.h"
#include "game/state/new_marks.h"
#include "game/state/user_data.h"

namespace brix::game {

// The menus' words as the game writes them, katakana half-width in most and full-width in a few ("ゲーム一覧",
// "サービス"): the Japanese menu shows each as written.
const Table<const char*, MENU_COUNT> MENU_STR = {
    "ｹﾞｰﾑ",         "ﾗｲﾊﾞﾙ",       "行動",         "情報",         "ｼｽﾃﾑ",          "ｹﾞｰﾑ機を設置",
    "難易度を変更", "ﾊｲｽｺｱﾁｬﾚﾝｼﾞ", "周辺地域",     "対戦の練習",   "周辺地域",      "ｹﾞｰﾑｲﾍﾞﾝﾄを開く",
    "ｱｲﾃﾑを使う",   "サービス",    "ショップ",     "ﾗﾝｸｱｯﾌﾟする",  "設置",          "大会に参加",
    "ｹﾞｰﾑ",         "行動",        "お客",         "開発",         "大会",          "サービス",
    "協会",         "情報",        "ｼｽﾃﾑ",         "ﾊﾞﾄﾙﾗﾝｷﾝｸﾞ",   "ゲーム一覧",    "難易度変更",
    "ゲーム開発",   "新規開発",    "交流会を開く", "交流",         "ｸﾗｽｱｯﾌﾟ",       "装備",
    "ﾊｲｽｺｱﾁｬﾚﾝｼﾞ",  "大会",        "サービス",     "ｼｮｯﾌﾟ",        "お店のﾗﾝｸｱｯﾌﾟ", "店員編成",
    "ﾊﾞｰｼﾞｮﾝｱｯﾌﾟ",  "大会",        "イベント",     "設定変更",     "お買いもの",    "大会情報",
    "お店情報",     "ch_ｹﾞｰﾑ",     "収支情報",     "アイテム一覧", "店員一覧",      "お客一覧",
    "専門ｺｰﾅｰ辞典", "セーブ",      "設定変更",     "遊び方",       "Netﾗﾝｷﾝｸﾞ",     "ゲーム終了",
    "続きから",     "最初から",    "削除する",     "debug_win",    "debug_lose",    "debug_要素open",
};

bool Is_menuNewMark(int menuId) {
    const auto flagged = [](int flag) { return UserData::GetInstance().ChEventFlg(flag); };
    switch (menuId) {
        case MENU_GAMEMACHINE:
            return IsExistBuildNew() || Is_menuNewMark(MENU_GAMEMACHINE_HIGHSCORE) ||
                   Is_menuNewMark(MENU_ACTION_GAMEEVENT);
        case MENU_GAMEMACHINE_BUILD: return IsExistBuildNew();
        case MENU_GAMEMACHINE_HIGHSCORE: return flagged(EVENTFLG_MENU_HIGHSCORE_NEW);
        case MENU_ACTION_GAMEEVENT: return flagged(EVENTFLG_MENU_GAMEROOM_NEW);

        // A rival store found before the story opens the category marks it all the same, over its empty pane.
        case MENU_RIVAL:
        case MENU_RIVAL_TOURNAMENT: return flagged(EVENTFLG_MENU_RIVAL_NEW) || RivalData::Is_existNew();

        case MENU_ACTION:
            return IsExistNew_activity() || Is_menuNewMark(MENU_ACTION_RANKUP) ||
                   (flagged(EVENTFLG_MENU_SHOP) && Is_menuNewMark(MENU_ACTION_SHOP));
        case MENU_ACTION_SERVICE: return IsExistNew_activity();
        // The shop's mark stands for stock not yet looked at, among the items or the games on sale: a visit that
        // looks at one of the two lists leaves the mark for the other, whose door wears its own.
        case MENU_ACTION_SHOP:
            return flagged(EVENTFLG_MENU_SHOP_NEW) || IsExistNew_item() || GameData::IsExistShopGameNew();
        case MENU_ACTION_RANKUP: return flagged(EVENTFLG_MENU_ASSOCIATION_NEW);

        case MENU_INFO: return IsExistGuestNew() || IsExistClerktNew() || IsExistNew_spCornerData();
        case MENU_INFO_CLERKLIST: return IsExistClerktNew();
        case MENU_INFO_GUESTLIST: return IsExistGuestNew();
        case MENU_INFO_SPCORNER: return IsExistNew_spCornerData();

        default: return false;
    }
}

}  // namespace brix::game
