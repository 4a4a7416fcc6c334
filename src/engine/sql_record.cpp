/*
 * Turns records into bytes and back. An entry is its name, a kind byte and a payload that depends
 * on the kind; names, texts, blocks and whole rows are written as a four-byte length followed by
 * their bytes. Packing appends to a growing block, while unpacking takes from the front of a view
 * that each helper shortens for the next, so both sides must keep the same order.
 */
#include "engine/sql_record.h"

#include <algorithm>
#include <optional>

#include "engine/error.h"

namespace brix::engine {
namespace {

using Block = std::vector<std::uint8_t>;
using View = std::span<const std::uint8_t>;

// These values serve both as kind bytes and as indexes into SqlValue, so the two lists must stay
// in one order.
enum Kind { INT, TEXT, BLOCK, NONE };

void PutInt(Block& out, int value) {
    // The highest byte goes first, whatever the machine's own order: 258 becomes 0, 0, 1, 2.
    for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

template <class Run>
void PutRun(Block& out, const Run& run) {
    PutInt(out, static_cast<int>(run.size()));
    out.insert(out.end(), run.begin(), run.end());
}

View Take(View& in, std::size_t count) {
    // Checked first, because cutting a span beyond its end is undefined.
    if (count > in.size()) throw Error("a packed record ends early");
    return std::exchange(in, in.subspan(count)).first(count);
}

std::uint32_t TakeNumber(View& in) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : Take(in, sizeof value)) value = value << 8 | byte;
    return value;
}

template <class Run>
Run TakeRun(View& in) {
    const View run = Take(in, TakeNumber(in));
    return Run(run.begin(), run.end());
}

std::optional<SqlValue> TakeValue(View& in) {
    switch (Take(in, 1).front()) {
        case INT: return static_cast<int>(TakeNumber(in));
        case TEXT: return TakeRun<std::string>(in);
        case BLOCK: return TakeRun<Block>(in);
        case NONE: return std::monostate();
        default: return std::nullopt;
    }
}

}  // namespace

Block PackRecord(const SqlRecord& record) {
    Block out;
    for (const auto& [name, value] : record) {
        PutRun(out, name);
        out.push_back(static_cast<std::uint8_t>(value.index()));
        if (value.index() == INT) PutInt(out, std::get<INT>(value));
        if (value.index() == TEXT) PutRun(out, std::get<TEXT>(value));
        if (value.index() == BLOCK) PutRun(out, std::get<BLOCK>(value));
    }
    return out;
}

Block PackRows(const std::vector<SqlRecord>& rows) {
    Block out;
    // A row with no entries still leaves a length of zero, so it is not lost.
    for (const SqlRecord& row : rows) PutRun(out, PackRecord(row));
    return out;
}

SqlRecord UnpackRecord(View block) {
    SqlRecord record;
    while (!block.empty()) {
        const auto name = TakeRun<std::string>(block);
        const std::optional<SqlValue> value = TakeValue(block);
        if (!value) continue;
        const auto earlier = std::ranges::find(record, name, &SqlRecord::value_type::first);
        if (earlier == record.end()) {
            record.emplace_back(name, *value);
        } else {
            // A repeated name keeps its first place and takes the last value: a=1, b=2, a=3 gives
            // a=3, b=2.
            earlier->second = *value;
        }
    }
    return record;
}

std::vector<SqlRecord> UnpackRows(View block) {
    std::vector<SqlRecord> rows;
    while (!block.empty()) rows.push_back(UnpackRecord(TakeRun<Block>(block)));
    return rows;
}

}  // namespace brix::engine
