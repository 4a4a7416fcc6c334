// The layouts of the two saves with their defaults, and the places of a game slot.
#pragma once

#include "framework/base/ref.h"
#include "game/app/record_id.h"
#include "game/app/save_index.h"

namespace brix {
class Property;
}

namespace brix::game {

// New records that hold the defaults.
Ref<Property> MakeDefaultSystemSave();
Ref<Property> MakeDefaultGameSave();

// One of the four saved games: its record, and the summary in the system save that the title screen lists.
struct SaveSlot {
    static constexpr int COUNT = 2;
    // The date stamp of a slot without a game.
    static constexpr int EMPTY_DATE = -1;
    // A date stamp is year * DATE_YEAR + month * DATE_MONTH + week.
    static constexpr int DATE_YEAR = 10000;
    static constexpr int DATE_MONTH = 100;

    int slot = 0;
    bool isAuto = false;

    constexpr int Record() const { return (isAuto ? RSSYS_AUTO1 : RSSYS_SAVE1) + slot; }
    constexpr int DateIndex() const { return (isAuto ? SYSSAVEI_AUTO1_DATE : SYSSAVEI_SAVE1_DATE) + slot; }
    constexpr int NameIndex() const { return (isAuto ? SYSSAVES_AUTO1_NAME : SYSSAVES_SAVE1_NAME) + slot; }
    constexpr int MoneyIndex() const { return (isAuto ? SYSSAVES_AUTO1_MONEY : SYSSAVES_SAVE1_MONEY) + slot; }

    // The stored game over the defaults. Throws when the record is missing or damaged.
    Ref<Property> Read() const;
    // Copies the game's date, money and store name into the system save.
    void Summarize(const Property& game, Property& system) const;
};

}  // namespace brix::game
