// Announces what the store receives, and hands it over when the player closes the window. The window's kind says who
// gives; `getObjType_`, `getObjValue_` and, for a count, `getObjValue2_` say what.
#pragma once

#include "framework/base/table.h"
#include "game/data/icon_ref.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

// By RewardKind.
inline constexpr Table ITEMGETTYPE_NAME = {"お金",     "お客",     "店員",   "ゲーム機",  "ｱｲﾃﾑ", "ゲーム開発ｷｯﾄ",
                                           "配置移動", "人気",     "ハート", "開発P",     "活動", "ﾕﾆﾌｫｰﾑ",
                                           "専門ｺｰﾅｰ", "ｱｲﾃﾑ複数", "ﾁｹｯﾄ",   "格闘キャラ"};
inline constexpr IconRef kTicketIcon = {ICON_RESEARCH, 2};

class RewardWindow final : public WindowBehaviour {
public:
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

    // Whether the reward is an item with a count.
    static bool IsSeveralItems(const SubForm& window);
    // The window, the scene and the framed object, for windows that place their own people and text on it. A machine is
    // the window's `gameData_` when that is set.
    static void DrawStage(const SubForm& window, Graphics& g);

private:
    static void DrawMessage(const SubForm& window, Graphics& g);
};

// The save holds no windows, and a reward is handed over only as its window is read away: for the save made as the
// game ends, every reward on the screen, or waiting under another window to be given, is handed over and its window
// closed. Should that save fail and the game go
// on, the reward stays handed over and its window closed, so that nothing is given twice.
void Grant_shownRewardsForTheLastSave();

// Grants money, a machine, an item or popularity without a word.
class SilentRewardWindow final : public WindowBehaviour {
public:
    bool Update(SubForm& window) override;
    static void Grant(const SubForm& window);
};

}  // namespace brix::game
