// A tournament as a stage show: the curtain rises, the two sides walk in and sit down at their machines, the fight
// runs on the big screen, and a won final ends on the podium. What is saved of it lies in UserData::tm_.
#pragma once

#include "framework/base/point.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/base/table.h"
#include "framework/base/vector.h"
#include "game/tournament/show_state.h"

namespace brix {
class Graphics;
}

namespace brix::game {

class GuestData;
class TournamentData;

// Somebody on the stage.
struct ShowPlayer {
    static constexpr int kSubpixels = 100;

    // Sets the motion, and the picture that it has reached.
    void Pose(int motion, int count);
    Point GetPixel() const { return {pos.X / kSubpixels, pos.Y / kSubpixels}; }

    Ref<GuestData> data;
    int index = 0;  // in UserData::tHoldList_
    int playSide = 0;
    Point pos{};  // in subpixels; Y is the depth
    int ay = 0;   // negative in the air
    int seb = 0;
    int frame = 0;
    int animeIndex = 0;
    int direct = 0;
    int handMotion = 0;
    int handMotionCnt = 0;
};

class TournamentShow {
public:
    using Team = Vector<ShowPlayer>;
    enum TeamIndex { TEAM_OWN, TEAM_FIRST_OPPONENTS, TEAM_FINAL_OPPONENTS, TEAM_MAX };

    static TournamentShow& GetInstance();

    // Starts the show that UserData::tHold_ and tHoldList_ describe.
    void Init_tm();
    void ChangeTmState(int tmState);
    // One step. True once the show has ended, in the state that it ended in.
    bool Update_tm();
    void Draw_tm(Graphics& g);

    static int GetState();
    static int GetStateCnt();
    static int GetAwardState();
    static Ref<TournamentData> GetTournament();
    // Whether the show stands at the closing curtain of its last match (a one-match cup's, a lost first match's or
    // the final's), with that match's score up or granted, or at the award after a won final: the booking is all
    // that is left. The walk back and the cheering before that curtain are not yet decided, as no score has come up.
    static bool IsDecided();
    // The entry of the tournament's opponents that plays the current match.
    static int GetOpponentEntry();
    const Ref<GuestData>& GetLeader() const { return playerList_[TEAM_OWN][0].data; }

    Table<Team, TEAM_MAX> playerList_{};

private:
    TournamentShow() = default;

    static int GetOpponentTeam() { return IsFinalState(GetState()) ? TEAM_FINAL_OPPONENTS : TEAM_FIRST_OPPONENTS; }
    void EnterState(int state);
    // These three answer whether the state ends at once.
    bool StepState(int state);
    bool StepMatch();
    bool StepAward();
    void BuildTeams();
    void PlaceTeams();
    void PlaceOnPodium();
    void PoseResult();
    void TmGameAppearSetInitPos(int teamIndex);
    void TmGameAppearSetPos(int teamIndex);
    void TmGamePlay(bool isPrepare, bool isFinal);

    void _Draw_tm(Graphics& g);
    void DrawPlayers(Graphics& g, Point stage) const;
    void DrawCeremony(Graphics& g, Point stage) const;

    int veiledFrame_ = -1;
};

}  // namespace brix::game
