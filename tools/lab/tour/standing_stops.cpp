// The store's information, services, rank and score, and every kind of reward.
#include "game/app/reward_kind.h"
#include "game/data/activity_data.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/row_queries.h"
#include "game/sim/game_machine.h"
#include "game/sim/human.h"
#include "lab/tour/itinerary.h"

namespace brix::lab {
namespace {

using namespace game;

// Pictures the windows about the store's standing, mostly through two makers of visits, Pages and
// TwoStages, which turn a window kind and a few numbers into a function for the table at the end.
// Rewards and service results need fields filled in first, so their visits build each window by
// hand and pass it to ShootAndClose, one after another within a single stop. This count is the
// usual wait before a picture.
constexpr int kTextFrames = 45;

// The window must be filled in before the call, as it opens at once. Popping it, with two frames
// after, keeps it from lying under the next one.
void ShootAndClose(Visit& visit, const Ref<SubForm>& window, const std::string& name) {
    visit.Open(window);
    visit.Wait(kTextFrames);
    visit.Shoot(name);
    window->Pop();
    visit.Wait(2);
}

void VisitRewards(Visit& visit) {
    struct Reward {
        const char* name;
        WindowKind from;
        RewardKind kind;
        int value;
    };
    // The staged store must have a machine of this kind, for the result is used unchecked.
    const int machine = MachinePlayed(GameData::PLAYHOW_UFO)->gameDataId_;
    const Reward rewards[] = {
        {"money", TYPE_GET_OBJ_FROM_TMAWARD, ITEMGETTYPE_MONEY, 25000},
        {"clerk", TYPE_GET_OBJ, ITEMGETTYPE_CLERK, SomeClerk()->charaDataId_},
        {"machine", TYPE_GET_OBJ, ITEMGETTYPE_GAMEMACHINE, machine},
        {"item", TYPE_GET_OBJ_FROM_HSC, ITEMGETTYPE_ITEM, 1},
        {"items", TYPE_GET_OBJ_FROM_AWARD_MANY, ITEMGETTYPE_ITEM, 2},
        {"kit", TYPE_GET_OBJ_FROM_AWARD, ITEMGETTYPE_GAMEDEVELKIT, 0},
        {"move", TYPE_GET_OBJ_FROM_AWARD, ITEMGETTYPE_GAMEMACHINEMOVE, 0},
        {"hearts", TYPE_GET_OBJ_FROM_CHARA, ITEMGETTYPE_HEART, 30},
        {"tickets", TYPE_GET_OBJ_TOGATHER, ITEMGETTYPE_TICKET, 5},
        {"development", TYPE_GET_OBJ_FROM_CHARA, ITEMGETTYPE_DEVEL, 10},
        {"service", TYPE_GET_OBJ_CHARA4, ITEMGETTYPE_ACTIVITY, 1},
        {"corner", TYPE_GET_OBJ, ITEMGETTYPE_SPCORNER, 0},
        {"fighter", TYPE_GET_OBJ, ITEMGETTYPE_ACTCHARA, 1},
    };
    for (const Reward& reward : rewards) {
        const auto window = MakeRef<SubForm>(reward.from);
        window->getObjType_ = reward.kind;
        window->getObjValue_ = reward.value;
        // The second value and the guest are the same for every reward; a row varies only the
        // window, the kind and the first value.
        window->getObjValue2_ = 3;
        window->guestData_ = SomeGuest()->Get_guestData();
        ShootAndClose(visit, window, reward.name);
    }
}

void VisitServiceResults(Visit& visit) {
    for (const int effect :
         {ActivityData::EFFECTROOT_POPULAR, ActivityData::EFFECTROOT_HEART, ActivityData::EFFECTROOT_FIRE}) {
        const auto window = MakeRef<SubForm>(TYPE_APLAN_TOP_FINISH);
        window->activityData_ = FindRow(App().activityData_, [&](const ActivityData& service) {
            return service.effect_[ActivityData::EFFECTIDX_ROOT] == effect;
        });
        // The effect's number names the picture, so renumbering the constants renames the files.
        ShootAndClose(visit, window, std::to_string(effect));
    }
}

// Two pictures, with a wait before each and a press between them.
auto TwoStages(WindowKind kind, int firstWait, int secondWait) {
    // Copies the arguments, because the visit runs long after this call has returned, and may run
    // again in a replay. With 40 and 200, the rank ceremony is shot as "start" after 40 frames,
    // gets its press, and is shot as "end" 200 frames later.
    return [=](Visit& visit) {
        visit.Open(kind);
        visit.Wait(firstWait);
        visit.Shoot("start");
        visit.Press({kSelect});
        visit.Wait(secondWait);
        visit.Shoot("end");
    };
}

auto Pages(WindowKind kind, int pages) {
    return [=](Visit& visit) {
        visit.Open(kind);
        visit.ShootPages(pages);
    };
}

// A prefix chooses stops by name: "standing/rank" runs the preview, the terms and the ceremony,
// but not "standing/top-rank".
const Family kStanding([] {
    return Stops{
        {"standing/info", Pages(TYPE_INFO_TOWN, 6)},
        {"standing/popularity", Pages(TYPE_GENERATION_ALLINFO, 1)},
        {"standing/generation", TwoStages(TYPE_GENERATION_BONUSUP, kTextFrames, kTextFrames)},
        {"standing/services", Pages(TYPE_APLAN_TOP_NEWVER, 1)},
        {"standing/service-result", VisitServiceResults},
        {"standing/rank-preview", Pages(TYPE_AS_RANKUP_TOWN_AUTO, 1)},
        {"standing/rank-terms", Pages(TYPE_AS_RANKUP_TOWN, 1)},
        {"standing/rank-ceremony", TwoStages(TYPE_AS_RANKUP_TOWN_ANIME, 40, 200)},
        {"standing/top-rank", Pages(TYPE_AS_RANKUP_TOWN_RANKMAX, 1)},
        {"standing/play-points", TwoStages(TYPE_CLEARPOINT_NEW, 20, 260)},
        {"standing/rewards", VisitRewards},
    };
});

}  // namespace
}  // namespace brix::lab
