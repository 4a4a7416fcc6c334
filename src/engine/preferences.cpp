// The file has a line for each key: "i" or "s", the key and the value, separated by blanks. Blanks, control
// characters and "%" inside a key or a value are percent-coded.
#include "engine/preferences.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/console.h"
#include "engine/files.h"

namespace brix::engine {
namespace {

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > ' ' && c != '%') {
            escaped += c;
        } else {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", byte);
            escaped += code;
        }
    }
    return escaped;
}

template <typename T>
std::optional<T> ParseWhole(std::string_view digits, int base) {
    T value{};
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value, base);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

std::optional<std::string> Unescape(std::string_view escaped) {
    std::string text;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '%') {
            text += escaped[i];
            continue;
        }
        const auto byte = ParseWhole<unsigned char>(escaped.substr(i + 1, 2), 16);
        if (!byte) return std::nullopt;
        text += static_cast<char>(*byte);
        i += 2;
    }
    return text;
}

// Cuts the text up to the next `end` off `rest`.
std::optional<std::string_view> TakeField(std::string_view& rest, char end) {
    const std::size_t length = rest.find(end);
    if (length == std::string_view::npos) return std::nullopt;
    const std::string_view field = rest.substr(0, length);
    rest.remove_prefix(length + 1);
    return field;
}

template <typename T, typename Map>
T Find(const Map& values, const std::string& key, const T& fallback) {
    const auto entry = values.find(key);
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

// Far more than the game ever keeps here. A larger file is damage, and reading it whole would take memory by the
// gigabyte before the game could start.
constexpr std::int64_t kMostBytes = 16 << 20;

// The file's text, or nothing when it is too large to be one.
std::optional<std::string> ReadAtMost(const std::string& path) {
    try {
        const std::vector<std::uint8_t> bytes = files::Read(path, kMostBytes);
        return std::string(bytes.begin(), bytes.end());
    } catch (const FileError& error) {
        if (error.GetReason() != FileError::Reason::TooLarge) throw;
        return std::nullopt;
    }
}

}  // namespace

Preferences::Preferences(std::string path) : path_(std::move(path)) {
    if (!files::IsFile(path_)) return;
    if (const std::optional<std::string> text = ReadAtMost(path_); text && Parse(*text)) return;
    values_.clear();
    files::Rename(path_, path_ + ".damaged");
    console::Warning(path_ + " is damaged and has been set aside");
}

bool Preferences::Parse(const std::string& text) {
    for (std::string_view rest = text; !rest.empty();) {
        auto line = TakeField(rest, '\n');
        const auto type = line ? TakeField(*line, ' ') : std::nullopt;
        const auto escapedKey = type ? TakeField(*line, ' ') : std::nullopt;
        const auto key = escapedKey ? Unescape(*escapedKey) : std::nullopt;
        if (!key) return false;

        if (const auto number = ParseWhole<int>(*line, 10); type == "i" && number) {
            values_[*key] = *number;
        } else if (const auto string = Unescape(*line); type == "s" && string) {
            values_[*key] = *string;
        } else {
            return false;
        }
    }
    return true;
}

bool Preferences::HasKey(const std::string& key) const {
    const std::scoped_lock lock(mutex_);
    return values_.contains(key);
}

std::vector<std::string> Preferences::Keys() const {
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> keys;
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    const std::scoped_lock lock(mutex_);
    return Find(values_, key, fallback);
}

void Preferences::SetInt(const std::string& key, int value) {
    Set(key, value);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    const std::scoped_lock lock(mutex_);
    return Find(values_, key, fallback);
}

void Preferences::SetString(const std::string& key, std::string value) {
    Set(key, std::move(value));
}

void Preferences::Set(const std::string& key, Value value) {
    const std::scoped_lock lock(mutex_);
    const auto [entry, isNew] = values_.try_emplace(key);
    unsaved_ |= isNew || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::DeleteKey(const std::string& key) {
    const std::scoped_lock lock(mutex_);
    unsaved_ |= values_.erase(key) > 0;
}

void Preferences::DeleteAll() {
    const std::scoped_lock lock(mutex_);
    unsaved_ |= !values_.empty();
    values_.clear();
}

void Preferences::Save() {
    const std::scoped_lock lock(mutex_);
    if (!unsaved_) return;
    std::string text;
    for (const auto& [key, value] : values_) {
        const int* number = std::get_if<int>(&value);
        text += (number ? "i " : "s ") + Escape(key) + " ";
        text += (number ? std::to_string(*number) : Escape(std::get<std::string>(value))) + "\n";
    }
    files::WriteText(path_, text);
    unsaved_ = false;
}

}  // namespace brix::engine
