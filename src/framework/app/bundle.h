// A read-only, typed view of a text of pairs such as: a=1, b="two, with \"quotes\"".
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "framework/base/string.h"

namespace brix {

class Bundle {
public:
    Bundle() = default;
    // A later equal key replaces an earlier one; a last key without a value is dropped.
    explicit Bundle(const String& data);

    std::vector<String> Keys() const;
    bool ContainsKey(const String& key) const { return data_.contains(key); }
    bool IsEmpty() const { return data_.empty(); }

    // These throw for a missing key or a value that does not parse.
    String GetString(const String& key) const;
    int GetInt(const String& key) const;
    std::int64_t GetLong(const String& key) const;
    float GetFloat(const String& key) const;

    String GetString(const String& key, const String& defaultValue) const;
    int GetInt(const String& key, int defaultValue) const;
    std::int64_t GetLong(const String& key, std::int64_t defaultValue) const;
    float GetFloat(const String& key, float defaultValue) const;

private:
    std::map<String, String> data_;
};

}  // namespace brix
