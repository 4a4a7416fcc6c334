/*
 * Turns waiting scripts and lists of script lines into a stream and back. The stream carries no
 * field names, so each reader must take the values in exactly the order in which its writer put
 * them; arrays and lists go as a count followed by their contents.
 */
#include "game/app/delay_event.h"

#include "framework/io/stream_util_arrays.h"

namespace brix::game {
namespace {

// A count and the values; null counts as empty.
void WriteInts(OutputStream& stream, const Array<int>& values) {
    StreamUtil::WriteArray(stream, values ? values : Array<int>(0));
}

Array<int> ReadInts(InputStream& stream) {
    Vector<int> values;
    // A count of zero or below reads no values, and a null array is written with count zero, so
    // after reading it can no longer be told from an empty one.
    for (int left = StreamUtil::ReadInt(stream); left > 0; --left) values.Add(StreamUtil::ReadInt(stream));
    return values.ToArray();
}

}  // namespace

// The numbers are cloned, so later changes to the caller's array do not reach the waiting script.
DelayEvent::DelayEvent(int scriptId, int resumeLine, int wait, int waitHour, int talkChara, const String& text,
                       const Array<int>& numbers)
    : delayId(scriptId),
      line(resumeLine),
      wait_(wait),
      hour(waitHour),
      rideChara(talkChara),
      args(text),
      argi(numbers.Clone()) {}

void DelayEvent::Serialize(OutputStream& stream) const {
    for (const int field : {delayId, line, wait_, hour, rideChara}) StreamUtil::WriteInt(stream, field);
    StreamUtil::WriteString(stream, args.IsNull() ? "" : args);
    WriteInts(stream, argi);
}

void DelayEvent::Deserialize(InputStream& stream) {
    for (int* field : {&delayId, &line, &wait_, &hour, &rideChara}) *field = StreamUtil::ReadInt(stream);
    args = StreamUtil::ReadString(stream);
    argi = ReadInts(stream);
}

void SerializeScripts(OutputStream& stream, const Vector<ScriptLine>& scripts) {
    StreamUtil::WriteInt(stream, scripts.Size());
    for (const ScriptLine& script : scripts) WriteInts(stream, script);
}

Vector<ScriptLine> DeserializeScripts(InputStream& stream) {
    Vector<ScriptLine> scripts;
    for (int left = StreamUtil::ReadInt(stream); left > 0; --left) scripts.Add(ReadInts(stream));
    return scripts;
}

}  // namespace brix::game
