// One season's high-score ranking on one machine kind. Rankings come from no table: three are drawn up a season ahead,
// and the store's state keeps and saves them.
#pragma once

#include "game/data/base_data.h"

namespace brix::game {

class GameData;
class RivalData;

class HighScoreRankingData final : public BaseData {
public:
    static constexpr int PARAMI_GAMEDATAID = 0, PARAMI_SEASON = 1, PARAMI_RANK = 2, PARAMI_ACTSTATE = 3, PARAMI_MAX = 4;
    static constexpr int ACTSTATE_NONE = 0, ACTSTATE_ACT = 1;
    static constexpr int RIVALDATAIDX_DATAID = 0, RIVALDATAIDX_SCORE = 1, RIVALDATAIDX_MAX = 2;
    using Entrant = Table<int, RIVALDATAIDX_MAX>;

    // By store rank: the weights of three to six entrants.
    static constexpr Table<Table<int, 4>, 6> HIGHSCORERANKING_RIVALNUM = {
        {{100, 0, 0, 0}, {80, 19, 1, 0}, {60, 35, 5, 0}, {40, 50, 10, 0}, {0, 79, 20, 1}, {0, 60, 35, 5}}};
    static constexpr Table HIGHSCORERANKING_PRIZE = {5000, 5000, 7000, 10000, 15000, 25000};
    // By repute class: the range of an entrant's form, in percent.
    static constexpr Table<Table<int, 2>, 4> CREATERIVALSCORE_REPUTE_RATE = {
        {{50, 110}, {60, 120}, {70, 130}, {20, 80}}};
    static constexpr Table GAME_AND_RIVALDATA_RATE = {0.2f, 1.0f, 0.3f, 0.9f, 0.5f, 0.7f};

    static void Setting();
    void Init();
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& stream);

    // Drops the rankings of the season before `nowSeason` and makes those of the season after it.
    static void Create_highScoreRankingData(int nowSeason);
    static Ref<HighScoreRankingData> Get_challenge_highScoreRankingData();
    void Set_challenge_highScoreRankingData() { paramI_[PARAMI_ACTSTATE] = ACTSTATE_ACT; }
    static void Reset_challenge_highScoreRankingData();

    int Get_season() const { return paramI_[PARAMI_SEASON]; }
    Ref<GameData> Get_gameData() const;
    // The class of the most popular entrant.
    int Get_dispRank() const;
    static int Get_rank(int popularity);
    static float Get_gameAndRivalDataRate(const Ref<RivalData>& rivalData, const Ref<GameData>& gameData);
    // Every entrant makes another attempt.
    void Proc_createRivalScore();
    // The score of one attempt by a store of that popularity, with its form in percent.
    static int GetAttemptScore(int playHow, int popularity, int form, float affinity);
    void Draw_topPrize(Graphics& g, int ox, int oy, int anchor) const;

    Table<int, PARAMI_MAX> paramI_{};
    Script execsScript_ = Script(0);  // the first prize
    Vector<Entrant> rivalDataList_;

    // By rank-up row: the popularity it asks for.
    static inline Array<int> RANK_BASEVALUE;
};

}  // namespace brix::game
