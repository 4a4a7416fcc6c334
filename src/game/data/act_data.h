// A row of "battleData.txt": one move, attack or reaction of a fighter, with its timing and travel.
#pragma once

#include "game/data/base_data.h"

namespace brix::game {

class AttackData;

class ActData final : public BaseData {
public:
    // A FLAG_YARARE row is a reaction that all fighters share.
    static constexpr int FLAG_YARARE = 2, FLAG_ATKGUARD_MOVEDATA = 4;
    static constexpr int MOVESPINFO_UPPERATK = 0;

    ActData() = default;
    explicit ActData(const String& line) { Load(line); }

    void Load(const String& line);
    void NewGame() { StartState(); }

    // Null when the fighter lacks the action; an action that nobody has is an error.
    static Ref<ActData> GetActData(int charaId, int actId);
    static Ref<ActData> GetActDataFromAnime(int charaId, int animeId);
    static void GenerateActDataList();
    Ref<AttackData> GetAttackData() const;
    // The sprite frame shown `frameCount` frames into the action.
    int GetSebFrame(int frameCount) const;

    String name_;
    int charaId_ = 0;
    int actId_ = 0;
    int animeId_ = 0;
    Array<int> sebFrame_;
    Array<int> animeTime_;  // where each segment ends
    int actType_ = 0;
    int attackJudge_ = 0;
    int attackData_ = 0;
    int actWay_ = 0;
    int actSelectValue_ = 0;
    int moveDisX_ = 0;
    int moveDisY_ = 0;
    int moveAnimeTime_ = 0;
    int moveTime_ = 0;
    int moveAirTime_ = 0;
    int moveSpInfo_ = 0;
    int invincibleTime_ = 0;
    int staminaSub_ = 0;

    int seb_ = 0;  // set by the store's setup
    Table<Table<int, 2>, 2> actEva_{};

    // By fighter; null until the first look-up.
    static inline Array<Vector<Ref<ActData>>> actDataList;
    static inline Vector<Ref<ActData>> actDataList_yarare;
    static inline Ref<ActData> actData_atkGuardMoveData;
};

}  // namespace brix::game
