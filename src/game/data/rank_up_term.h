// A row of "rankUpTerm.txt": the four conditions for leaving one store rank.
// ChRankUpTerm and UpRank measure and change the store, so they are defined with it, in state/rank_up_term_checks.cpp.
#pragma once

#include "game/data/base_data.h"
#include "ids/common.h"

namespace brix::game {

class RankUpTerm final : public BaseData {
public:
    static constexpr int RANK_MIN = 0, RANK_MAX = 5;
    static constexpr int TERM_NUM = 4;
    static constexpr int TERMTYPE_MONTHSELL = 0, TERMTYPE_TENANTNUM = 1, TERMTYPE_CHARANUM = 2, TERMTYPE_TENANT = 3,
                         TERMTYPE_TOWNPOPULAR = 4, TERMTYPE_ACTIVITYLV = 5, TERMTYPE_TM_VICTORYNUM = 6,
                         TERMTYPE_HSC_ACHIEVENUM = 7, TERMTYPE_GR_NUM = 8, TERMTYPE_SPCORNER_NUM = 9,
                         TERMTYPE_DEVEL_NUM = 10, TERMTYPE_CLERK_NUM = 11, TERMTYPE_MAX = 12;

    struct TermName {
        const char* label;
        const char* unit;
    };
    // The count of people takes the clerks with the guests met, yet its label is the guests' word, as the rank's own
    // table writes it; the store's page counts guests alone under the same word.
    static constexpr Table<TermName, TERMTYPE_MAX> TERM_NAME = {{
        {"月間収入", "円"},
        {"ゲーム機の数", ""},
        {"お客数", ""},
        {"<0>を設置", ""},
        {"お店の人気", ""},
        {"お店の活動", ""},
        {"対戦勝利数", "回"},
        {"ﾊｲｽｺｱﾁｬﾚﾝｼﾞ達成", "回"},
        {"ｹﾞｰﾑｲﾍﾞﾝﾄ開催数", "回"},
        {"専門ｺｰﾅｰ種類数", ""},
        {"ｹﾞｰﾑ開発回数", ""},
        {"店員数", ""},
    }};
    // By condition: the digits in which its value and its target are drawn.
    static constexpr auto TERM_NUM_SEB = [] {
        Table<Table<int, 2>, TERMTYPE_MAX> sets{};
        sets.Fill({RESCOM_SEB_NUMBER08, RESCOM_SEB_NUMBER05});
        return sets;
    }();

    RankUpTerm() = default;
    explicit RankUpTerm(const String& line) { Load(line); }

    void Load(const String& line);
    void NewGame();

    // Whether all four hold. It leaves the details in the two arrays below.
    static bool ChRankUpTerm(int nowRank);
    static void UpRank();

    String name_;
    Array<int> terms_;
    Array<int> termValues_;

    static inline Table<int, TERM_NUM> rankUpTerm_value;
    static inline Table<bool, TERM_NUM> rankUpTerm_ch;
};

}  // namespace brix::game
