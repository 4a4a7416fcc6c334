// A row of "battleChara.txt": one fighter of the tournaments.
#pragma once

#include "game/data/base_data.h"

namespace brix::game {

class ActCharaData final : public BaseData {
public:
    static constexpr int FLAG_ATK02_TO_SP = 2, FLAG_BIG_AURA = 4;
    static constexpr Table DISPRANK_NAME = {"攻撃", "防御", "ｽﾋﾟｰﾄﾞ"};

    ActCharaData() = default;
    explicit ActCharaData(const String& line) { Load(line); }

    void Load(const String& line);
    void NewGame();
    void ChangeState(int state) { Reveal(state); }
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& stream);
    static Ref<ActCharaData> GetActChara(int charaId);

    String name_;
    int attack_ = 0;    // percent
    int deffence_ = 0;  // percent; 0 takes no damage
    Array<int> dispRank_;
    int backImg_ = 0;
    int nameLogoIndex_ = 0;
    int height_ = 0;
    int width_ = 0;
    int sweat_height_ = 0;
    int sweat_width_ = 0;
    Array<String> assistFukidashi_;
    Array<int> costParsent_;  // of the assist gauge, for each call
    int shadowSize_ = 0;
    Array<int> actRate_lenFar_;
    Array<int> actRate_lenNear_;

    int winNum_ = 0;
    bool isAchivePerfect_ = false;
};

}  // namespace brix::game
