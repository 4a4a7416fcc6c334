/*
 * Loads an event's row and turns script text into lists of integer commands, splitting at "&"
 * first and at commas within each command.
 */
#include "game/data/event_data.h"

#include "framework/base/j_integer.h"
#include "framework/base/string_util.h"
#include "game/data/row_reader.h"

namespace brix::game {

void EventData::Load(const String& line) {
    RowReader(line).Read(id_, name_, type_, termsScript_, execsScript_);
}

Script EventData::ReadScript(const String& text) {
    const Array<String> commands = StringUtil::Split(text, "&");
    Script script(commands.Length());
    for (int i = 0; i < commands.Length(); ++i) {
        const Array<String> numbers = StringUtil::Split(commands[i], ",");
        // Each line has its own length, so commands may differ in their number of arguments.
        script[i] = ScriptLine(numbers.Length());
        for (int j = 0; j < numbers.Length(); ++j) script[i][j] = JInteger::ParseInt(numbers[j]);
    }
    return script;
}

}  // namespace brix::game
