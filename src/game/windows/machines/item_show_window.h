// The show in which `itemData_` drops onto `gameMachine_` and raises its price, quality and difficulty.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "game/windows/widgets/count_up.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class GameMachine;
class GuestData;
class ItemData;

// What an item would add to each of kRaisedParams, by how well it suits the machine and what that has had already.
Table<int, 3> GetItemRaises(const ItemData& item, const GameMachine& machine);
// Whether those raises come to anything. An item that would raise nothing, a crane's prize on any machine or a part
// that the machine's own raises damp to nothing, is not offered, and never spent: it would only show that it has no
// use.
bool IsItemOfUse(const ItemData& item, const GameMachine& machine);
// Whether an item can be of use on some machine: it raises something of its own, and is neither bought once nor the
// speed-up. A crane's prize is not. The Use an Item list on a machine offers only these, and the menu's count of items
// to use counts only these, so that the count never holds items that no machine's list offers.
bool IsItemForMachines(const ItemData& item);

class ItemShowWindow final : public WindowBehaviour {
public:
    enum Page { PAGE_TENANTITEM_ITEM, PAGE_TENANTITEM_PUP };

    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

    // Price, quality and difficulty: where each starts, where it ends, and the raise shown beside it.
    const Vector<CountUp::Row>& GetRows() const { return countUp_.effValue_; }

private:
    void Apply(const SubForm& window) const;
    void DrawStage(const SubForm& window, Graphics& g) const;
    void DrawOnlookers(const SubForm& window, Graphics& g) const;
    void DrawVerdict(Graphics& g) const;

    CountUp countUp_;
    // One of ItemData's TICOMBI_ classes.
    int combination_ = 0;
    int reputeStart_ = 0;
    int reputeGoal_ = 0;
    Vector<Ref<GuestData>> clerks_;
};

}  // namespace brix::game
