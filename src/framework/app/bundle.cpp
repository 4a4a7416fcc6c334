#include "framework/app/bundle.h"

#include <optional>

#include "framework/base/exceptions.h"
#include "framework/base/j_float.h"
#include "framework/base/j_integer.h"

namespace brix {
namespace {

constexpr std::u16string_view SEPARATORS = u" ,=\u3000";

// Takes the next token off the front of `rest`; nothing when only separators are left.
std::optional<String> TakeToken(std::u16string_view& rest) {
    rest.remove_prefix(std::min(rest.find_first_not_of(SEPARATORS), rest.size()));
    if (rest.empty()) return std::nullopt;

    std::size_t end = rest.find_first_of(SEPARATORS);
    if (rest.front() == u'"') {
        rest.remove_prefix(1);
        for (end = 0; end < rest.size() && rest[end] != u'"'; ++end) {
            if (rest[end] == u'\\') ++end;
        }
    }
    const String token = rest.substr(0, end);
    rest.remove_prefix(end < rest.size() ? end + 1 : rest.size());
    return token.Replace("\\\"", "\"").Replace("\\\\", "\\");
}

}  // namespace

Bundle::Bundle(const String& data) {
    std::u16string_view rest = data.ViewOrEmpty();
    while (const std::optional<String> key = TakeToken(rest)) {
        if (const std::optional<String> value = TakeToken(rest)) data_[*key] = *value;
    }
}

std::vector<String> Bundle::Keys() const {
    std::vector<String> keys;
    for (const auto& pair : data_) keys.push_back(pair.first);
    return keys;
}

String Bundle::GetString(const String& key) const {
    if (!ContainsKey(key)) throw KeyNotFoundException(key);
    return data_.at(key);
}

int Bundle::GetInt(const String& key) const {
    return JInteger::ParseInt(GetString(key));
}

std::int64_t Bundle::GetLong(const String& key) const {
    return JLong::ParseLong(GetString(key));
}

float Bundle::GetFloat(const String& key) const {
    return JFloat::ParseFloat(GetString(key));
}

String Bundle::GetString(const String& key, const String& defaultValue) const {
    return ContainsKey(key) ? data_.at(key) : defaultValue;
}

int Bundle::GetInt(const String& key, int defaultValue) const {
    return JInteger::TryParse(GetString(key, "")).value_or(defaultValue);
}

std::int64_t Bundle::GetLong(const String& key, std::int64_t defaultValue) const {
    return JLong::TryParse(GetString(key, "")).value_or(defaultValue);
}

float Bundle::GetFloat(const String& key, float defaultValue) const {
    try {
        return GetFloat(key);
    } catch (const Exception&) {
        return defaultValue;
    }
}

}  // namespace brix
