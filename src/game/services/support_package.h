// Saves on their way to or from another device: the package that support exchanges, and the checks that every arriving
// record must pass before it replaces one of ours.
#pragma once

#include "framework/base/array.h"
#include "game/app/save_slot.h"

namespace brix::game {

struct SupportPackage {
    // A kind of 0 or more is a slot; the automatic ones count from KIND_AUTO.
    static constexpr int KIND_AUTO = 10;
    static constexpr int KIND_SYSTEM = -1;
    static constexpr int KIND_SCRATCH_PADS = -2;

    static constexpr SaveSlot SlotOf(int kind) { return {kind % KIND_AUTO, kind / KIND_AUTO == 1}; }

    // Throws when a record cannot be read.
    static SupportPackage Collect(int kind);
    // Data without the package's mark is one bare saved game. Throws when it is cut short.
    static SupportPackage Parse(const Bytes& data);
    Bytes ToByteArray() const;

    // Whether it holds records that replace the whole store.
    bool IsWholeStore() const;
    // Throws unless this device can use all of it.
    void Verify() const;
    // A single game always becomes the first manual one.
    void Restore(bool withSystemRecord) const;

    int appliType = 0;
    int kind = 0;
    Array<Bytes> blocks;
};

// These throw for a record that is not what it should be.
Ref<Property> ParseGameRecord(const Bytes& record);
Ref<Property> ParseSystemRecord(const Bytes& record);
// Also takes it into memory and detaches the service from it, so that no later save writes the old one back.
void AdoptSystemRecord(const Bytes& record);

}  // namespace brix::game
