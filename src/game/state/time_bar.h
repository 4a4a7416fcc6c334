// What takes clock time: services and game events in preparation, booms and high-score challenges. Each has a meter
// in the top bar, and ends with its events.
#pragma once

#include "framework/base/rect.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/base/vector.h"

namespace brix {
class Graphics;
}

namespace brix::game {

class GuestData;
class HighScoreRankingData;

inline constexpr int TIMEBAR_TYPE_BUSINESSACTION = 0;
inline constexpr int TIMEBAR_TYPE_PRIPARE_GAMEEVENT = 1;
inline constexpr int TIMEBAR_TYPE_STOREPOPULARUP = 2;  // a boom
inline constexpr int TIMEBAR_TYPE_HIGHSCORE_CHALLENGE = 3;

inline constexpr int TIEMBARSTATE_PRIPARE = 0;
inline constexpr int TIEMBARSTATE_FINISH = 1;

// What started a boom, and how many clock minutes it lasts.
inline constexpr int TIMEBAR_STOREPOPULARUP_TYPE_POPULAR = 0;
inline constexpr int TIMEBAR_STOREPOPULARUP_TYPE_RANKUP = 1;
inline constexpr int TIMEBAR_STOREPOPULARUP_TIME = 1440;

// The hour of a game event.
inline constexpr int GAMEEVENT_BASE_HOLDTIME = 17;

struct TimeBarEntry {
    int dataType = TIMEBAR_TYPE_BUSINESSACTION;
    int dataTypeIndex = 0;
    int dataId = 0;  // the plan of a business action, which keeps its own progress
    int time = 0;
    int goal = 0;
    int state = TIEMBARSTATE_PRIPARE;
    int stateCnt = 0;
    int holdMonth = 0;
};

class TimeBar {
public:
    // The step of a frame in which the clock's minute changed.
    void Update_businessAction(int progressMinute);
    void Draw_businessActionMeter(Graphics& g, int ox, int oy) const;
    // What those meters cover, drawn at the same place; empty while none shows.
    Rect GetBusinessActionMeterRect(int ox, int oy) const;

    void Add_timeBarAry(const TimeBarEntry& entry) { timeBarList_.AddElement(entry); }
    // Marks a plan's entries as finished; they go a little later.
    void Proc_removeTimeBarElement(int dataType, int dataId);
    int Count(int dataType) const;

    void Proc_startStorePopularUp_timeBar(int dataTypeIndex);

    void Proc_pripareGameEvent_timeBar();
    bool Is_pripareGameEvent() const { return Count(TIMEBAR_TYPE_PRIPARE_GAMEEVENT) > 0; }
    void Add_pripareGameEvent_joinNum(const Ref<GuestData>& guest);
    static int Get_gameEvent_nowToHoldTime();
    static int Get_gameEvent_holdMonth();
    static String Get_gameEvent_baseHoldTimeStr();
    static void Proc_gameEventHold(int joinNum);

    void Proc_highScoreChallenge_timeBar(const Ref<HighScoreRankingData>& ranking);
    static int Get_highScoreRanking_nowToHoldTime(const Ref<HighScoreRankingData>& ranking);

    Vector<TimeBarEntry> timeBarList_;
    // The guests who signed up for the game event, by row; one may be there more than once.
    Vector<int> gameEventJoinDataList_;

private:
    void AdvancePlans(int minutes);
    void AdvanceEntries(int minutes);
    void EndBoom() const;
};

}  // namespace brix::game
