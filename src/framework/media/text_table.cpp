/*
 * Keeps two tables in one shared state and answers for both through a single range of numbers.
 * Load fills the system table from the jar, while Regist fills the user table under whatever tag
 * SetTag last chose, so the tag must be set before Regist or Clear. Get tells the tables apart by
 * comparing the number with USERHEAD. Only the user table is saved and restored, with its slots,
 * so numbers handed out earlier still name the same strings afterwards.
 */
#include "framework/media/text_table.h"

#include <map>

#include "framework/base/j_integer.h"
#include "framework/base/streams.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/stream_util.h"

namespace brix::TextTable {
namespace {

constexpr const char* FILE_NAME = "strtbl.txt";

// Equality covers the tag as well, so the same text under two tags takes two slots and clearing
// one tag leaves the other's number valid.
struct TextData {
    String tag;
    String text;

    bool operator==(const TextData&) const = default;
};

struct State {
    // By slot.
    std::map<int, TextData> systemTable;
    std::map<int, TextData> userTable;
    String tag = "";
};

State& GetState() {
    static State state;
    return state;
}

String Unescaped(const String& text) {
    return text.Replace("\\n", "\n");
}

// id TAB tag TAB text; any other line is skipped.
void AddSystemLine(const String& line) {
    const int firstTab = line.IndexOf(u'\t');
    const int secondTab = firstTab < 0 ? -1 : line.IndexOf(u'\t', firstTab + 1);
    if (secondTab < 0) return;
    // Text that is not a number becomes -1 and is dropped together with the negative ids.
    const int id = JInteger::TryParse(line.Substring(0, firstTab)).value_or(-1);
    if (id < 0) return;
    GetState().systemTable[id] = {Unescaped(line.Substring(firstTab + 1, secondTab - firstTab - 1)),
                                  Unescaped(line.Substring(secondTab + 1))};
}

}  // namespace

void Load(JarInflater& jar) {
    // Cleared before the file is looked for, so a jar without it leaves an empty table and not the
    // previous one.
    GetState().systemTable.clear();
    if (!jar.Exist(FILE_NAME)) return;
    const Bytes data = jar.GetData(FILE_NAME);
    for (const String& line : String(AsChars(data.Span())).Split(u'\n')) AddSystemLine(line);
}

String Get(int id) {
    const auto& table = id < USERHEAD ? GetState().systemTable : GetState().userTable;
    const auto entry = table.find(id < USERHEAD ? id : id - USERHEAD);
    return entry == table.end() ? nullptr : entry->second.text;
}

void SetTag(const String& tag) {
    GetState().tag = tag;
}

int Regist(const String& text) {
    State& state = GetState();
    const TextData wanted{state.tag, text};
    int freeSlot = 0;
    for (const auto& [slot, data] : state.userTable) {
        if (data == wanted) return USERHEAD + slot;
        // The map runs in ascending slot order, so freeSlot stops at the first gap: with slots 0,
        // 1 and 3 taken it ends at 2, and the new string gets 1000002.
        if (slot == freeSlot) ++freeSlot;
    }
    state.userTable[freeSlot] = wanted;
    return USERHEAD + freeSlot;
}

void Clear() {
    std::erase_if(GetState().userTable, [](const auto& entry) { return entry.second.tag == GetState().tag; });
}

void Serialize(OutputStream& out) {
    StreamUtil::WriteInt(out, static_cast<int>(GetState().userTable.size()));
    for (const auto& [slot, data] : GetState().userTable) {
        StreamUtil::WriteInt(out, slot);
        StreamUtil::WriteString(out, data.tag);
        StreamUtil::WriteString(out, data.text);
    }
}

void Deserialize(InputStream& in) {
    GetState().userTable.clear();
    if (in.Available() == 0) return;
    for (int count = StreamUtil::ReadInt(in); count > 0; --count) {
        // The bound is the one under which USERHEAD + slot still fits in an int.
        const int slot = CheckIndex(StreamUtil::ReadInt(in), JInteger::MAX_VALUE - USERHEAD);
        const String tag = StreamUtil::ReadString(in);
        GetState().userTable[slot] = {tag, StreamUtil::ReadString(in)};
    }
}

}  // namespace brix::TextTable
