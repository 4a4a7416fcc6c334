/*
 * Works out how a guest's row grows and what it earns. Experience raises the level, from which
 * UpdateParam rebuilds the parameters; friendship points lead through Proc_goodFriendEvent to
 * marks, money and a bonus registered with the store. Visitors on the floor carry their own fire
 * and experience, so AddParam and LvUp change those alongside the row. The rest derives money,
 * medals, favourite machines and scores from what the row has gathered.
 */
#include "game/data/guest_data.h"

#include "framework/base/arithmetic.h"
#include "game/app/app_data.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/game_util.h"
#include "game/app/window_request.h"
#include "game/data/game_data.h"
#include "game/data/generation_data.h"
#include "game/data/row_queries.h"
#include "game/data/store.h"
#include "game/data/store_params.h"
#include "game/sim/human.h"
#include "ids/common.h"

namespace brix::game {
namespace {

constexpr int kMoneyPerPrize = 50;
constexpr int kFriendMoneySameGender = 100;
constexpr int kFriendMoneyOtherGender = 200;

// A popular character may be on the floor several times over.
void ForEachVisitor(const GuestData& row, auto visit) {
    for (const Ref<Human>& person : AppData::GetInstance().humans_) {
        if (person->Is_charaType_guest() && person->charaDataId_ == row.id_) visit(*person);
    }
}

// One direction of a friendship: the suitor's points must reach what the other guest asks, raised
// for a different gender and scaled by the rate between their generations. The division truncates,
// so a need of 15 at a rate of 50 percent is met by 7 points.
bool HasWonOver(const GuestData& suitor, const GuestData& other) {
    const GenerationData& generation = *AppData::GetInstance().generationData_[other.generation_];
    const int points =
        other.needFriendHeart_ * (suitor.gender_ == other.gender_ ? 1 : GuestData::DIFFERENTGENDER_MULTI);
    return suitor.goodFriend_[other.id_] >= points * generation.generationFriendRate_[suitor.generation_] / 100;
}

// Acts at exactly 1, 5 and 10 friends; other counts pass without effect. The first friend runs a
// script but opens no window.
void RewardFriendCount(const Ref<GuestData>& guest, int friends) {
    AppData& app = AppData::GetInstance();
    const auto congratulate = [&](int windowKind) { OpenWindow({.type = windowKind, .guestData = guest}); };
    if (friends == 1) {
        app.ExecuteScript(guest->execsScript_goodFriend1_, app.GetStoreName());
    } else if (friends == 5) {
        congratulate(TYPE_BEFRIEND5);
        app.ExecuteScript(guest->execsScript_goodFriend2_, app.GetStoreName());
    } else if (friends == 10) {
        congratulate(TYPE_BEFRIEND10);
        app.ExecuteScript(guest->execsScript_goodFriend3_, app.GetStoreName());
    }
}

int CountTrue(const Array<bool>& marks) {
    int count = 0;
    for (bool mark : marks) count += mark ? 1 : 0;
    return count;
}

}  // namespace

void GuestData::UpdateParam() {
    for (int i = 0; i < PARAM_MAX; ++i) {
        const auto [first, last] = xlsInit_param_[i].elements;
        // Fire gathers in param_ itself, so working it out from the level would wipe what AddParam
        // put there. The other parameters are rebuilt from level and bonus on each call.
        if (i != PARAM_FIRE)
            param_[i] = GameUtil::RateConvert(gameLv_, GAMELV_MIN, GAMELV_MAX, first, last) + addParam_[i];
        // The cap applies to the sum, while addParam_ keeps the whole bonus.
        param_[i] = Min(param_[i], PARAM_VALUE_MAX2[i]);
    }
}

void GuestData::AddParam(int index, int amount) {
    if (index == PARAM_FIRE) {
        param_[PARAM_FIRE] = Min(param_[PARAM_FIRE] + amount, PARAM_VALUE_MAX2[PARAM_FIRE]);
        ForEachVisitor(*this, [=](Human& person) { person.AddFireParam(amount); });
    } else {
        // The bonus is stored apart from the level's share, so it survives the rebuild at the next
        // level.
        addParam_[index] += amount;
    }
    UpdateParam();
}

int GuestData::GetParamEva(int index) const {
    return index == PARAM_FIRE ? GetParam(index) * 10 : GameUtil::ConvertGameEva(GetParam(index));
}

// The cost grows with the square of the level up to 25 and then stays level: level 1 costs 1 * 7 +
// 5 = 12, level 2 costs 25, and from level 25 on it is 25 * 79 + 5 = 1980.
int GuestData::GetNextLvUpExp(int level) {
    constexpr int kSteepestLevel = 25;
    if (level < GAMELV_MIN) return 0;
    const int capped = Min(level, kSteepestLevel);
    return capped * (3 * capped + 4) + 5;
}

bool GuestData::IsLvUp(const Ref<Human>& person) const {
    // With a visitor given, that person's own points decide; otherwise the row's do.
    return (person ? person->exp_.points : exp_[EXP_VALUE_NOW]) >= GetNextLvUpExp(gameLv_);
}

void GuestData::LvUp() {
    // Read before the level rises, or the next level's higher price would be charged. What is left
    // carries over: 15 points at level 1 leave 3, and a visitor with 10 drops to 0, not below.
    const int need = GetNextLvUpExp(gameLv_);
    exp_[EXP_VALUE_NOW] = Max(exp_[EXP_VALUE_NOW] - need, 0);
    ForEachVisitor(*this, [=](Human& person) { person.exp_.points = Max(person.exp_.points - need, 0); });
    gameLv_ = Min(gameLv_ + 1, GAMELV_MAX);
    store::Add_storePopularCommon(ADD_STOREPOPULAR_LVUP_GUEST, ADD_STOREPOPULAR_LVUP_WAIT);
    UpdateParam();
}

void GuestData::AddGoodFriendPoint(int otherId, int points) {
    // Points run one way, from this guest to the other; the event then tests both directions.
    goodFriend_[otherId] += points;
    Proc_goodFriendEvent(RefOf(this), AppData::GetInstance().guestData_[otherId]);
}

bool GuestData::IsBeGoodFriend(const Ref<GuestData>& a, const Ref<GuestData>& b) {
    return HasWonOver(*a, *b) && HasWonOver(*b, *a);
}

void GuestData::Proc_goodFriendEvent(const Ref<GuestData>& a, const Ref<GuestData>& b) {
    if (a->goodFriend_appearWin_[b->id_] || a == b || !IsBeGoodFriend(a, b)) return;
    // Both rows are marked, so the pair is not paid again whichever way round it is passed. The
    // marks must also be set before the bonus is registered, because GetGoodFriendNum counts them
    // and the numbers handed over should include this friendship.
    a->goodFriend_appearWin_[b->id_] = true;
    b->goodFriend_appearWin_[a->id_] = true;
    const int money = a->gender_ == b->gender_ ? kFriendMoneySameGender : kFriendMoneyOtherGender;
    a->Add_playMoney(money, ADDPLAYMONEY_TYPE_GOODFRIEND);
    b->Add_playMoney(money, ADDPLAYMONEY_TYPE_GOODFRIEND);
    store::Regist_friendBonus(FRIENDBONUSTYPE_BEFRIEND, a->id_, b->id_, a->GetGoodFriendNum(), b->GetGoodFriendNum(),
                              money);
}

// Rewards go by the counts passed in, even if a guest has made more friends since they were taken.
void GuestData::Proc_goodFriend_event(const Ref<GuestData>& a, int friendsOfA, const Ref<GuestData>& b,
                                      int friendsOfB) {
    RewardFriendCount(a, friendsOfA);
    RewardFriendCount(b, friendsOfB);
}

int GuestData::GetGoodFriendNum() const {
    return CountTrue(goodFriend_appearWin_);
}

namespace {
constexpr int kFriendsForBadge = 5;
}  // namespace

// For x = 100 the badge starts at 58, or at 66 when Jp() holds; GetFriendStarLeft gives 66 in both
// cases.
int GuestData::GetFriendBadgeLeft(int x) const {
    return GetGoodFriendNum() >= kFriendsForBadge ? x - 42 + (Jp() ? 8 : 0) : x;
}

// The English picture stamps its star eight columns in, so that in either language the star starts here.
int GuestData::GetFriendStarLeft(int x) const {
    constexpr int kStarBeforeCount = 34;
    return GetGoodFriendNum() >= kFriendsForBadge ? x - kStarBeforeCount : x;
}

void GuestData::Draw_goodFriendNum(Graphics& g, int x, int y, bool withEffect) const {
    constexpr int kFriendsForSparkle = 43;

    const int friends = GetGoodFriendNum();
    // The badge marks a guest of five friends or more, as the layout sets it; a row of fewer shows its count alone.
    if (friends >= kFriendsForBadge) DrawCommonImage(g, GetFriendBadgeLeft(x), y, RESCOM_IMG_FRIEND_BADGE);
    Draw_count4(g, x, y, friends, friends == 0 ? RESCOM_SEB_NUMBER08 : RESCOM_SEB_NUMBER05);
    if (withEffect && friends >= kFriendsForSparkle) DrawCommonImage(g, x - 1, y - 1, RESCOM_IMG_FRIEND_COMPLETE);
}

// Counts the steps needed to use up the value, where each step takes the next table entry and the
// last entry repeats. If the entries began 1, 2, 3, a value of 4 would go to 3, 1 and -2, giving 3
// steps. Zero or less gives 0. The last entry must stay positive, or a large value would never run
// out.
int GuestData::Get_convertAddFriendPoint(int value) {
    int steps = 0;
    for (; value > 0; ++steps)
        value -= CONVERT_ADDFRIENDPOINT_DATA[Min(steps, CONVERT_ADDFRIENDPOINT_DATA.Length() - 1)];
    return steps;
}

int GuestData::Get_haveMoney() const {
    // The first number is the money at the lowest level and the second is added per level above
    // it: 500 and 20 give 580 four levels up.
    const int byLevel = xlsInit_haveMoney_[0] + xlsInit_haveMoney_[1] * (gameLv_ - GAMELV_MIN);
    return byLevel + playMoneyAdd_goodFriend_ + playMoneyAdd_else_ + GetUfoGetParam()[UFOGETPARAM_BONUS];
}

Table<int, 2> GuestData::GetUfoGetParam() const {
    const int prizes = CountTrue(ufoGetItem_);
    return {prizes, prizes * kMoneyPerPrize};
}

void GuestData::Add_playMoney(int amount, int type) {
    (type == ADDPLAYMONEY_TYPE_GOODFRIEND ? playMoneyAdd_goodFriend_ : playMoneyAdd_else_) += amount;
}

int GuestData::GetBuyMedalNum() const {
    constexpr int kLeast = 100, kMost = 3000;
    int experience = 0;
    for (const auto& kind : AppData::GetInstance().gameData_) {
        if (kind->playHow_ == GameData::PLAYHOW_MEDAL) experience += GetGameFavor(kind->id_);
    }
    // Capped before rounding: 45 experience gives 3 * 45 + 100 = 235, rounded down to 230, and
    // very large sums stop at 3000.
    return RoundDownTo(Min(3 * experience + kLeast, kMost), 10);
}

void GuestData::Add_repute(int reason, const Ref<GameData>& kind, const Ref<Human>& person) {
    const int change = GameData::ADDREPUTE_DATA[reason];
    repute_[kind->id_] = GameData::ClampRepute(repute_[kind->id_] + change);
    // The visitor's tally takes the full change even where the row's repute was held at its limit.
    if (person) person->paramI_[Human::PARAMI_ADD_GAMEREPUTE] += change;
}

void GuestData::Progress_month_repute() {
    constexpr int kKeptPercent = 80;
    // Integer division pulls small values to zero from either side: 100 becomes 80, -5 becomes -4,
    // and 1 becomes 0.
    for (int& repute : repute_) repute = repute * kKeptPercent / 100;
}

// Stores its answer for Get_mostReputeHighGameData, which does not search again, so it must be
// rerun after reputes or machines change. A kind at REPUTE_MIN is not chosen, a tie goes to the
// earlier kind, and with no candidate the id stays DATA_NONE.
void GuestData::Set_mostReputeHighGameData() {
    mostReputeHighGameDataId = DATA_NONE;
    int best = GameData::REPUTE_MIN;
    for (const auto& kind : AppData::GetInstance().gameData_) {
        if (!kind->Is_playInfo_gameMachine() || kind->Get_inStore_buildNum_fast() <= 0) continue;
        if (repute_[kind->id_] <= best) continue;
        best = repute_[kind->id_];
        mostReputeHighGameDataId = kind->id_;
    }
}

Ref<GameData> GuestData::Get_mostReputeHighGameData() const {
    return RowOrNone(AppData::GetInstance().gameData_, mostReputeHighGameDataId);
}

int GuestData::GetTmCharaRankIndex(int evaluation) {
    return RankByThresholds(RANK_VALUE, evaluation);
}

int GuestData::Get_highScoreValue(const Ref<GameData>& kind, bool cleared, const Ref<Human>& person) const {
    if (kind->playHow_ == GameData::PLAYHOW_UFO) return cleared ? 1 : 0;
    if (kind->playHow_ == GameData::PLAYHOW_MEDAL) return person ? person->medal_.wonThisPlay : 0;

    constexpr int kUnclearedPercent = 30;
    const int experience = GetGameFavor(kind->id_);
    if (experience == 0) return 0;
    // With 22 experience, 22 * 1.15 gives 25, plus 60 makes 85 when cleared and 85 * 30 / 100 = 25
    // when not. Kinds outside the high score challenge get half, 42 or 12.
    const int full = ToInt(static_cast<float>(experience) * 1.15f) + 60;
    const int score = cleared ? full : full * kUnclearedPercent / 100;
    return kind->Is_highScoreChallengeData() ? score : score / 2;
}

}  // namespace brix::game
