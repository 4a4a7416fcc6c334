// The base of every table row: its id and flags, and how far the current game has got with it.
#pragma once

#include "framework/base/array.h"
#include "framework/base/object.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/base/table.h"
#include "framework/base/vector.h"
#include "game/app/delay_event.h"
#include "game/app/game_constants.h"

namespace brix {
class Graphics;
}

namespace brix::game {

class BaseData : public Object {
public:
    static constexpr int STATE_UNFINDED = 0;
    static constexpr int STATE_FINDED = 1;
    // Available from the start of a game. The map-chip and tutorial tables give this bit another meaning.
    static constexpr int FLAG_INIT = 1;

    bool Check(int bit) const { return (flag_ & bit) != 0; }

    int id_ = 0;
    int flag_ = 0;
    int state_ = STATE_UNFINDED;
    int stateCnt_ = 0;
    // Set when the entry becomes available, cleared once the player has seen it in a list.
    bool new_ = false;

protected:
    void ResetState();
    // Available or not as FLAG_INIT says, and not new.
    void StartState();
    void EnterState(int state);
    // EnterState, marking the row new if it had not been found.
    void Reveal(int state);
    // The same, but only when the row is found by this very change.
    void MarkNewIfFound(int nextState);

    // Most save blocks begin with the state and the new mark, some with the counter between them.
    enum class Counter { Omitted, Saved };
    void WriteState(OutputStream& os, Counter counter = Counter::Omitted) const;
    void ReadState(InputStream& stream, Counter counter = Counter::Omitted);
};

}  // namespace brix::game
