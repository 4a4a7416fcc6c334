// Reads typed values one after another from a text that is cut into fields. An array is a count and its elements; a
// negative count stands for null.
#pragma once

#include <cstdint>

#include "framework/base/string.h"

namespace brix::game {

class StringArrayStream {
public:
    static constexpr const char* DEF_SPLIT = "\t";

    explicit StringArrayStream(const String& str, const String& split = DEF_SPLIT) { Init(str, split); }

    void Init(const String& str, const String& split);
    void Close();
    bool IsRead() const { return stream_ && pos_ < stream_.Length(); }
    // Logs the fields in a debug build.
    void Show() const;

    String GetString() { return stream_[pos_++]; }
    int GetInt();
    std::int16_t GetShort();
    // The low eight bits of an int.
    std::int8_t GetByte() { return static_cast<std::int8_t>(GetInt()); }
    StringArrayStream GetStringArrayStream(const String& split = DEF_SPLIT) {
        return StringArrayStream(GetString(), split);
    }

    Array<int> GetIntArray();
    Array<std::int16_t> GetShortArray();
    Array<std::int8_t> GetByteArray();
    Array<String> GetStringArray();
    // Of ints. No row may be null.
    Array<Array<int>> GetDoubleArray();
    Array<Array<std::int16_t>> GetShortDoubleArray();
    Array<Array<std::int8_t>> GetByteDoubleArray();

private:
    Array<String> stream_;
    int pos_ = 0;
};

}  // namespace brix::game
