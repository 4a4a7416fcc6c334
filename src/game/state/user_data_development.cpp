// The game under development, and what guests make of it in its location test.
#include "framework/base/arithmetic.h"
#include "framework/base/string_util.h"
#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/app/game_util.h"
#include "game/data/game_data.h"
#include "game/data/generation_data.h"
#include "game/data/guest_data.h"
#include "game/data/item_data.h"
#include "game/data/location_test_tables.h"
#include "game/state/user_data.h"

namespace brix::game {
namespace {

// RollScore divides by the sum of the two weights, so they can be changed without keeping a total
// of 1.
constexpr float w_baseParam = 0.3f;
constexpr float w_subParam = 0.7f;
constexpr int kWorstGrade = 3;
// The status icon of the first aspect; the second's is the one before it.
constexpr int kFirstAspectIcon = 6;

// 0 to 100, from how good the game is in that aspect, how it suits the guest, and luck.
int RollScore(const GameData& game, int aspect, const GuestData& guest) {
    // The game decides which of the guest's parameters it is measured against. A margin of 0 lands
    // in the middle of the scale, at 500.
    const int margin = game.GetParam(aspect) - guest.GetParam(game.GetHscNeedParamId());
    const int fit = GameUtil::RateConvert(margin, -150, 150, 0, EVA_MAX);
    const int eva = ToInt((w_baseParam * game.GetParamEva(aspect) + w_subParam * fit) / (w_baseParam + w_subParam));
    // Luck spans 60 points. An eva of 530 gives 53 - 30 = 23 as the lowest score and 82 as the
    // highest; the clamp matters only near the two ends.
    return Clamp(GameUtil::Random(60) + eva / 10 - 30, 0, 100);
}

// From `near` to `far`, both on the same side of 0.
int RollAmount(int near, int far) {
    // Both ends can come up: 2 and 5 give 2 to 5, -2 and -5 give -2 to -5. `far` must not lie
    // closer to 0 than `near`, or the range passed to Random is no longer positive.
    return near >= 0 ? near + GameUtil::Random(far - near + 1) : near - GameUtil::Random(near - far + 1);
}

void LogImpression(const GuestData& guest, const LocationTestParam& impression) {
    const bool status = impression.upIconType == LocationTestParam::UPICON_STATUS;
    const String subject = status ? GameData::Get_paramName(impression.aspect)
                                  : AppData::GetInstance().generationData_[guest.generation_]->name_;
    Log::Info(guest.name_ + ": " + GetLocationTestComments(impression.aspect, impression.grade)[impression.comment]);
    Log::Info(StringUtil::Replace(status ? "ｽﾃｰﾀｽ上昇:<0>, <1>" : "世代人気上昇:<0>, <1>",
                                  subject + "\t" + impression.upIconValue));
}

}  // namespace

// Like the two getters below, looks the row up by its saved id on each call, so a change of id
// takes effect at once.
Ref<GameData> UserData::GetGameRoomGameData() const {
    return AppData::GetInstance().gameData_[grData_[GRDATA_GAMEDATAID]];
}

Ref<GameData> UserData::GetVacanceGameData() const {
    return AppData::GetInstance().gameData_[activityCapData_[ACTCAP_GAMEDATAID]];
}

Ref<GameData> UserData::GetGameDevelGameData() const {
    return AppData::GetInstance().gameData_[develParam_[DEVELPARAM_GAMEDATAID]];
}

Ref<GuestData> UserData::GetGameDevelDeveloperData() const {
    return AppData::GetInstance().guestData_[develParam_[DEVELPARAM_DEVELOPER]];
}

void UserData::AddGameData(const Ref<GameData>& game) {
    game->AddNum(1);
}

// The row stays in the table with a count of 0; removing a game that is not owned changes nothing.
void UserData::RemoveGameData(const Ref<GameData>& game) {
    game->haveNum_ = ClampMin(game->haveNum_ - 1, 0);
}

// Entering a state also drops the lists it makes stale. Once the parameter raise is finished,
// GetDevelItemList is empty and GetDevelItemCost gives 0, so read them before. Test impressions
// outlast their test and go when the next one starts.
void UserData::ChangeDevelParamState(int state) {
    develParam_[DEVELPARAM_STATE] = state;
    if (state == DEVELPARAMSTATE_DEVELPARAUP_FINISH) {
        develBtmItemList_.Clear();
        develRoadItemList.Clear();
    } else if (state == DEVELPARAMSTATE_LOCATIONTEST) {
        locationTestParamList_.Clear();
    }
}

// An item entered twice is listed twice, and GetDevelItemCost then charges it twice.
Vector<Ref<ItemData>> UserData::GetDevelItemList() const {
    Vector<Ref<ItemData>> items;
    for (const DevelBtmItem& entry : develBtmItemList_) {
        if (entry[1][DEVELBTMITEM_IS_SHOPITEM] == YES)
            items.AddElement(AppData::GetInstance().itemData_[entry[1][DEVELBTMITEM_ITEMID]]);
    }
    return items;
}

int UserData::GetDevelItemCost() const {
    int cost = 0;
    for (const Ref<ItemData>& item : GetDevelItemList()) cost += item->develGenreCost_;
    return cost;
}

void UserData::Regist_locationTestParam(const Ref<GuestData>& guest) {
    constexpr int kPointsPerGrade = 25;
    const Ref<GameData> game = GameData::Get_develGameData();
    if (!game) return;
    const Table scores = {RollScore(*game, GameData::PARAM_QUALITY, *guest),
                          RollScore(*game, GameData::PARAM_DIFFICULT, *guest)};

    // Both aspects have been scored, but the guest speaks about only one, picked with even odds.
    LocationTestParam impression{.guestDataId = guest->id_, .aspect = GameUtil::Random(scores.Length())};
    impression.score = scores[impression.aspect];
    // Scores of 0 to 24 give grade 3, 25 to 49 grade 2, 50 to 74 grade 1, and 75 upwards grade 0.
    // The clamp is for a full 100, which would come out as -1.
    impression.grade = ClampMin(kWorstGrade - impression.score / kPointsPerGrade, 0);
    impression.comment = GameUtil::Random(GetLocationTestComments(impression.aspect, impression.grade).Length());

    const auto [low, high, statusChance, statusLow, statusHigh] = LOCATIONTEST_GUEST_UPDATA[impression.grade].elements;
    // The worst grade cannot move a status; it goes to the popularity of the guest's generation.
    const bool status = impression.grade != kWorstGrade && GameUtil::Random(100) < statusChance;
    impression.upIconType = status ? LocationTestParam::UPICON_STATUS : LocationTestParam::UPICON_GENERATION;
    // What this index means depends on upIconType: a status icon, 6 or 5, or a generation.
    impression.upIconTypeIndex = status ? kFirstAspectIcon - impression.aspect : guest->generation_;
    impression.upIconValue = status ? RollAmount(statusLow, statusHigh) : RollAmount(low, high);
    // The impression is only recorded here; neither the game nor the generation is changed.
    locationTestParamList_.AddElement(impression);
    LogImpression(*guest, impression);
}

}  // namespace brix::game
