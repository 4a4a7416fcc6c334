/*
 * Rates how a catalogue row plays and keeps its high score. A guest's ability becomes one weighted
 * figure, which feeds GameMachine's static clear-rate rule at the normal setting, with no machine
 * needed. Scores sit in paramI_ as a running total or as a best with its holder, as
 * HasRunningScore() decides.
 */
#include "game/data/game_data.h"

#include "framework/base/arithmetic.h"
#include "framework/i18n/language.h"
#include "game/app/game_util.h"
#include "game/data/guest_data.h"
#include "game/data/high_score_ranking_data.h"
#include "game/data/row_queries.h"
#include "game/sim/game_machine.h"

namespace brix::game {

// Mean weighted by playNeedParam_: evaluations of 400 and 700 under weights 1 and 2 give 1800 / 3
// = 600.
int GameData::GetGamePlayEva(const Ref<GuestData>& guest) const {
    int sum = 0;
    int weights = 0;
    for (int i = 0; i < playNeedParam_.Length(); ++i) {
        sum += guest->GetParamEva(i) * playNeedParam_[i];
        weights += playNeedParam_[i];
    }
    return Div(sum, weights);
}

int GameData::Get_difficultEva(int setting) const {
    return GameMachine::Get_difficultEva(GetParamEva(PARAM_DIFFICULT), setting);
}

int GameData::Get_gameClearRate(const Ref<GuestData>& guest) const {
    constexpr int kSetting = GameMachine::kNormalDifficulty;
    return GameMachine::Get_gameClearRate(playHow_, kSetting, GetGamePlayEva(guest), Get_difficultEva(kSetting));
}

int GameData::GetMedalNum(bool hit) const {
    // The product of two draws makes small sums common and large ones rare.
    const int first = GameUtil::Random(100);
    const int luck = first * GameUtil::Random(100) / 100;
    const int rate = GetParam(PARAM_PRICE);
    // A price of 100 spans 50 to 700 on a hit, 50 to 500 on a miss, which is returned negated.
    const int medals = RoundDownTo(GameUtil::RateConvert(luck, 0, 100, rate / 2, rate * (hit ? 7 : 5)), 10);
    return hit ? medals : -medals;
}

int GameData::GetHscNeedParamId() const {
    for (int i = 0; i < playNeedParam_.Length(); ++i) {
        // The first positive weight decides, in id order; PARAM_FIRE counts as PARAM_GAME.
        if (playNeedParam_[i] > 0) return i == GuestData::PARAM_FIRE ? GuestData::PARAM_GAME : i;
    }
    return GuestData::PARAM_GAME;
}

void GameData::Regist_highScore(int score, int guestId) {
    if (HasRunningScore()) {
        // The total grows only while this row is the challenge's; otherwise the score is dropped.
        // The guest is not noted.
        if (Is_highScoreChallengeData()) paramI_[PARAMI_HIGHSCORE] += score;
    } else if (score > Get_highScore()) {
        // A tie keeps the earlier holder.
        paramI_[PARAMI_HIGHSCORE] = score;
        paramI_[PARAMI_HIGHSCORE_GUESTDATAID] = guestId;
    }
}

bool GameData::Is_highScoreChallengeData() const {
    const Ref<HighScoreRankingData> challenge = HighScoreRankingData::Get_challenge_highScoreRankingData();
    return challenge && challenge->Get_gameData() == this;
}

void GameData::Reset_highScore() {
    if (HasRunningScore()) paramI_[PARAMI_HIGHSCORE] = 0;
}

int GameData::Get_highScore_ufoMedalPriData() const {
    return paramI_[HasRunningScore() ? PARAMI_HIGHSCORE_PRI_SCORE : PARAMI_HIGHSCORE];
}

String GameData::Get_highScoreUnitStr() const {
    return Language::LT(playHow_ == PLAYHOW_MEDAL ? "枚" : playHow_ == PLAYHOW_UFO ? "個" : "点");
}

}  // namespace brix::game
