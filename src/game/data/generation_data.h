// A row of "generationData.txt": one age group of the guests.
#pragma once

#include "game/data/base_data.h"

namespace brix::game {

class GenerationData final : public BaseData {
public:
    static constexpr Table GENDER_NAME = {"男性", "女性"};
    // The popularity with a generation at which its guests start to bring more money, and how much more.
    static constexpr int EVENTOCCURIDX_TERMVALUE = 0, EVENTOCCURIDX_PLUSVALUE = 1;
    static constexpr Table<Table<int, 2>, 5> EVENTOCCUR_DATA = {{{50, 50}, {100, 50}, {200, 50}, {400, 50}, {700, 50}}};

    GenerationData() = default;
    explicit GenerationData(const String& line) { Load(line); }

    void Load(const String& line);
    void Init();
    void NewGame();
    void ChangeState(int state) { Reveal(state); }
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& stream);

    // The store's popularity with a generation or a gender, at most 1000.
    static int GetGenerationEva(int generationId);
    static int GetGenerationGenderEva(int gender);
    int GetUpPriceBonus() const;

    String name_;
    Array<int> generationFriendRate_;  // by generation: the percentage of points that a friendship needs

    int eventOccurIndex_ = 0;
};

}  // namespace brix::game
