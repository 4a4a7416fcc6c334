// The lists of items that concern a machine or a guest: those to use, the prizes to stock and the prizes won.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "game/windows/widgets/window_input.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class ItemData;

class ItemPickWindow : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;

protected:
    virtual bool IsListed(const SubForm& window, const ItemData& item) const = 0;
    // Before the window closes for want of rows.
    virtual void ReportEmpty(const SubForm& /*window*/) const {}
    virtual void Choose(SubForm& window, const Ref<ItemData>& item) = 0;

    Vector<Ref<ItemData>> items_;
};

// Stays open, with the same rows, under the show of each item used on `gameMachine_`.
class UseItemWindow final : public ItemPickWindow {
public:
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    bool IsListed(const SubForm& window, const ItemData& item) const override;
    void ReportEmpty(const SubForm& window) const override;
    void Choose(SubForm& window, const Ref<ItemData>& item) override;

    RowAfterPurchase afterUse_;
    int usedRow_ = 0;
};

// For the crane `gameMachine_`.
class CranePrizeWindow final : public ItemPickWindow {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    bool IsListed(const SubForm& window, const ItemData& item) const override;
    void ReportEmpty(const SubForm& window) const override;
    void Choose(SubForm& window, const Ref<ItemData>& item) override;
};

// The collection of `guestData_`.
class PrizesWonWindow final : public ItemPickWindow {
public:
    void Draw(SubForm& window, Graphics& g) override;

private:
    bool IsListed(const SubForm& window, const ItemData& item) const override;
    void Choose(SubForm& window, const Ref<ItemData>& item) override;
};

}  // namespace brix::game
