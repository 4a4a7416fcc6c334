/*
 * Finds a fighter's action by its number or its animation, and the picture frame that an action
 * shows at a given time. The lookups share per-fighter lists, which are built from the loaded
 * tables on the first search.
 */
#include "game/data/act_data.h"

#include "framework/base/arithmetic.h"
#include "framework/base/exceptions.h"
#include "game/app/app_data.h"
#include "game/data/attack_data.h"
#include "game/data/row_queries.h"
#include "game/data/row_reader.h"

namespace brix::game {
namespace {

// The first match among all fighters decides. If it carries FLAG_YARARE it serves every fighter;
// otherwise the search is repeated among the actions of `charaId`. It throws only when no fighter
// at all has the value.
Ref<ActData> FindAction(int charaId, int ActData::*key, int value) {
    if (ActData::actDataList.IsNull()) ActData::GenerateActDataList();
    const auto matches = [=](const ActData& action) { return action.*key == value; };
    const Ref<ActData> first = FindRow(AppData::GetInstance().actData_, matches);
    if (!first) throw InvalidOperationException(Concat("no fighter has the action or animation ", value));
    return first->Check(ActData::FLAG_YARARE) ? first : FindRow(ActData::actDataList[charaId], matches);
}

}  // namespace

void ActData::Load(const String& line) {
    RowReader(line).Read(id_, name_, charaId_, actId_, animeId_, sebFrame_, animeTime_, actType_, attackJudge_,
                         attackData_, actWay_, actSelectValue_, moveDisX_, moveDisY_, moveAnimeTime_, moveTime_,
                         moveAirTime_, moveSpInfo_, invincibleTime_, staminaSub_, flag_);
}

Ref<ActData> ActData::GetActData(int charaId, int actId) {
    return FindAction(charaId, &ActData::actId_, actId);
}

Ref<ActData> ActData::GetActDataFromAnime(int charaId, int animeId) {
    return FindAction(charaId, &ActData::animeId_, animeId);
}

void ActData::GenerateActDataList() {
    const AppData& app = AppData::GetInstance();
    // Indexed by charaId_, so each action's fighter must have a row in actCharaData_.
    actDataList = Array<Vector<Ref<ActData>>>(app.actCharaData_.Length());
    // Cleared so that building the lists again does not enter the actions twice.
    actDataList_yarare.Clear();
    for (const auto& action : app.actData_) {
        actDataList[action->charaId_].Add(action);
        if (action->Check(FLAG_YARARE)) actDataList_yarare.Add(action);
    }
}

Ref<AttackData> ActData::GetAttackData() const {
    return AppData::GetInstance().attackData_[attackData_];
}

int ActData::GetSebFrame(int frameCount) const {
    // A cycle of 0 never repeats, and one of -1 never moves on.
    const int time = Mod(frameCount, animeTime_[animeTime_.Length() - 1]);
    for (int segment = 0; segment < animeTime_.Length(); ++segment) {
        // The times are the ends of the segments, counted from the cycle's start. With 5, 10 and
        // 20, frame 23 wraps to 3 and shows segment 0, while frame 12 shows segment 2.
        if (animeTime_[segment] > time) return sebFrame_[segment];
    }
    // Reached when no end lies above the time, as with a single entry of 0 or -1.
    return sebFrame_[0];
}

}  // namespace brix::game
