// One person's choice among the machines and facilities of the store.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/vector.h"

namespace brix::game {

class GameMachine;
class Human;

class MachineChoice {
public:
    explicit MachineChoice(Human& human);

    bool IsEmpty() const { return nextUseList.IsEmpty(); }
    // Null when nothing appeals.
    Ref<GameMachine> Pick(bool prefersMedalGame) const;

private:
    using Machines = Vector<Ref<GameMachine>>;

    void SetWeights() const;
    Ref<GameMachine> FindRepairJob() const;
    Ref<GameMachine> SpreadOverCopies(const Ref<GameMachine>& drawn) const;
    bool NeedsMedalsFor(const GameMachine& machine) const;

    Human& human_;
    Machines nextUseList;
    Machines nextMedalList;
    Machines nextMedalExchangeList;
};

}  // namespace brix::game
