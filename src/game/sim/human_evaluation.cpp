// How well and how long a person plays, and the fire (enthusiasm) that playing kindles.
#include <cstdlib>

#include "game/app/game_util.h"
#include "game/data/game_data.h"
#include "game/data/generation_data.h"
#include "game/data/guest_data.h"
#include "game/sim/game_machine.h"
#include "game/sim/human.h"
#include "game/sim/human_util.h"

namespace brix::game {
namespace {

using GameUtil::RateConvert;
using people::Chance;

constexpr int kBestEva = 1000;
// A game this far above or below a person's skill is no fun at all.
constexpr int kWidestSkillGap = 200;

}  // namespace

// Rates the person at this title. GetPlayGameEva, with nearly the same name, rates the machine's
// quality instead.
int Human::GetGamePlayEva(const Ref<GameMachine>& gameMachine) const {
    return gameMachine->Get_gameData()->GetGamePlayEva(Get_guestData());
}

int Human::GetPlayGameEva(const Ref<GameMachine>& gameMachine) const {
    return IsAura() ? kBestEva : gameMachine->GetParamEva(GameData::PARAM_QUALITY);
}

// Draws the number of plays for one visit. For a video game it also adds to the machine's
// counters, so a second call would count a second user.
int Human::GetPlayGameRoopNum(const Ref<GameMachine>& gameMachine) const {
    const Ref<GameData> title = gameMachine->Get_gameData();
    if (title->IsLocationTestGameData()) return 0;
    const int eva = GetPlayGameEva(gameMachine);
    // Counts the thresholds reached, but stops at the last index: with thresholds of 300, 600 and
    // 1000, say, both 700 and 1000 give band 2.
    int band = 0;
    while (band + 1 < PLAYGAME_ROOPDATA_EVA.Length() && eva >= PLAYGAME_ROOPDATA_EVA[band]) ++band;

    const bool isVideo = title->playHow_ == GameData::PLAYHOW_GAMEPLAY;
    int plays = 1;
    if (isVideo) plays += GameUtil::GetAryRateIndex2(PLAYGAME_ROOPDATA[band]);
    if (title->playHow_ == GameData::PLAYHOW_MEDAL) plays += GameUtil::GetAryRateIndex2(PLAYGAME_ROOPDATA_MEDAL[band]);
    const int price = gameMachine->GetParam(GameData::PARAM_PRICE);
    // One play more than the money covers is allowed: 250 at a price of 100 gives at most 3, and
    // an empty purse still gives 1. The test for a price above 0 also prevents a division by zero.
    if (price > 0) plays = Clamp(plays, 1, Get_haveMoney() / price + 1);
    if (isVideo) {
        gameMachine->calP_[GameMachine::CALP_GAME_CONTINUENUM] += plays;
        ++gameMachine->calP_[GameMachine::CALP_GAME_USERNUM];
    }
    return plays;
}

int Human::GetMedalHitRate(const Ref<GameMachine>& gameMachine) {
    return gameMachine->Get_gameClearRate(RefOf(this));
}

int Human::GetMedalNum(const Ref<GameMachine>& gameMachine, bool isHit) {
    const int firstDraw = GameUtil::Random(100);
    // Multiplying two draws makes small results common and large ones rare: 50 and 50 give 25, and
    // the most is 98.
    const int luck = firstDraw * GameUtil::Random(100) / 100;
    const int stake = gameMachine->GetParam(GameData::PARAM_PRICE);
    // Rounded down to tens: a stake of 100 and a luck of 50 give 375, so 370, on a hit, and 275,
    // so -270, on a miss.
    const int medals = RateConvert(luck, 0, 100, stake / 2, stake * (isHit ? 7 : 5)) / 10 * 10;
    return isHit ? medals : -medals;
}

// Rolls dice on each call, so ask once per match and derive the enemy's result from the answer.
bool Human::Is_fightPlayWin(const Ref<GameMachine>& gameMachine, const Ref<Human>& enemy) const {
    const int own = GetGamePlayEva(gameMachine);
    const int other = enemy->GetGamePlayEva(gameMachine);
    if (own == other) return Chance(50);
    // The better both are, the greater the lead that decides a match.
    const float decisiveLead = RateConvert(static_cast<float>((own + other) / 2), 0, kBestEva, 50, 400);
    const int advantage = ToInt(RateConvert(std::abs(own - other), 0, decisiveLead, 0, kBestEva));
    // The roll says whether the better player wins; the comparison turns that into this person's
    // result. With 500 against 400 the decisive lead is 207.5 and the advantage 481, so the better
    // one wins about 75 times in 100.
    return Chance(RateConvert(advantage, 0, kBestEva, 55, 98)) == (own > other);
}

bool Human::GetAfterPlayHeart(const Ref<GameMachine>& gameMachine) const {
    const auto evaOf = [&](int param) { return GameUtil::ConvertGameEva(gameMachine->GetParam(param)); };
    const bool isWithinReach = evaOf(GameData::PARAM_DIFFICULT) < GetGamePlayEva(gameMachine);
    // A game below the person's skill gives an extra roll that grows with its quality. If it
    // fails, or the game is too hard, the machine's difficulty setting still gives a chance.
    if (isWithinReach && Chance(RateConvert(evaOf(GameData::PARAM_QUALITY), 0, kBestEva, 10, 30))) return true;
    return Chance(DIFFICULT_GETCHANCE[gameMachine->difficultSetting_]);
}

// Stores the value unchecked; the callers keep it in range.
void Human::SetFireParam(int value) {
    param_[GuestData::PARAM_FIRE] = value;
}

void Human::AddFireParam(int add) {
    SetFireParam(Clamp(GetParam(GuestData::PARAM_FIRE) + add, 0, people::GetMaxFire()));
}

void Human::SubFireParam(int sub) {
    // Only the lower end is guarded, so sub must not be negative.
    SetFireParam(Max(GetParam(GuestData::PARAM_FIRE) - sub, 0));
}

int Human::GetUpFireValue(const Ref<GameMachine>& gameMachine) const {
    const Ref<GameData> title = gameMachine->Get_gameData();
    const Ref<GuestData> row = Get_guestData();
    const int gap = std::abs(row->GetParam(GuestData::PARAM_GAME) - title->GetParam(GameData::PARAM_DIFFICULT));
    // The gap's range is reversed: equal skill and difficulty give 1000, a gap of 100 gives 500
    // and one of 200 gives 0.
    const float sum = w_abilitySub * RateConvert(gap, kWidestSkillGap, 0, 0, kBestEva) +
                      w_gameDifficult * title->GetParamEva(GameData::PARAM_DIFFICULT) +
                      w_upF_generation * GenerationData::GetGenerationEva(row->generation_) +
                      w_upF_generationGender * GenerationData::GetGenerationGenderEva(row->gender_);
    // Dividing by the sum of the weights keeps the mean on the scale of its terms whatever the
    // weights are, as long as they do not add up to 0.
    const int fun = ToInt(sum / (w_abilitySub + w_gameDifficult + w_upF_generation + w_upF_generationGender));
    return RateConvert(fun, 0, kBestEva, GuestData::FIRE_PLAYUP_VALUE[0], GuestData::FIRE_PLAYUP_VALUE[1]);
}

void Human::ReflectFireParam() const {
    const Ref<GuestData> row = Get_guestData();
    // Takes the mean of the person's fire and the stored one: 80 and 41 give 60. Each call moves
    // the stored value nearer to the person's, so repeating it changes the result.
    row->SetFireParam(Max((GetParam(GuestData::PARAM_FIRE) + row->GetParam(GuestData::PARAM_FIRE)) / 2, 0));
}

}  // namespace brix::game
