// Event scripts, and the rest of a script that waits to be resumed.
#pragma once

#include "framework/base/array.h"
#include "framework/base/string.h"
#include "framework/base/vector.h"
#include "framework/io/serializable.h"

namespace brix::game {

// An opcode and its arguments.
using ScriptLine = Array<int>;
// A handle: a waiting script is found again by its identity, so a table's script must never be cloned.
using Script = Array<ScriptLine>;

struct DelayEvent final : ISerializable {
    DelayEvent() = default;
    DelayEvent(int scriptId, int resumeLine, int wait, int waitHour, int talkChara, const String& text,
               const Array<int>& numbers);

    void Serialize(OutputStream& stream) const override;
    void Deserialize(InputStream& stream) override;

    int delayId = -1;  // see AppData::GetDelayId
    int line = 0;
    int wait_ = 0;  // game steps
    int hour = -1;  // only kept
    int rideChara = -1;
    String args = "";
    Array<int> argi;
};

void SerializeScripts(OutputStream& stream, const Vector<ScriptLine>& scripts);
Vector<ScriptLine> DeserializeScripts(InputStream& stream);

}  // namespace brix::game
