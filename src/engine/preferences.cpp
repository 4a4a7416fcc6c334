// The file has a line for each key: "i" or "s", the key and the value, separated by blanks. Blanks, control
// characters and "%" inside a key or a value are percent-coded. Lines end with a line feed, a carriage return or both;
// lines that begin with "#" and blank lines say nothing.
#include "engine/preferences.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/charset.h"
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

bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

// A line as Save writes it: the type, one blank, the key, one blank and the value. An empty key or value is nothing
// between its blanks, so this form is read first, as it always was.
std::optional<std::vector<std::string_view>> WrittenFields(std::string_view line) {
    if (line.size() < 3 || (line[0] != 'i' && line[0] != 's') || line[1] != ' ') return std::nullopt;
    const std::string_view rest = line.substr(2);
    const std::size_t blank = rest.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const std::string_view key = rest.substr(0, blank);
    const std::string_view value = rest.substr(blank + 1);
    if (std::ranges::any_of(key, IsBlank) || std::ranges::any_of(value, IsBlank)) return std::nullopt;
    return std::vector{line.substr(0, 1), key, value};
}

// The fields of a line. What is written escapes every byte up to the blank, so any run of them parts two fields,
// a carriage return or a tab that an editor put there included.
std::vector<std::string_view> Fields(std::string_view line) {
    if (auto written = WrittenFields(line)) return std::move(*written);
    std::vector<std::string_view> fields;
    for (auto start = line.begin(); start != line.end();) {
        if (IsBlank(*start)) {
            ++start;
            continue;
        }
        const auto end = std::find_if(start, line.end(), IsBlank);
        fields.emplace_back(start, end);
        start = end;
    }
    return fields;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The first of "<path>.damaged", "<path>.damaged-2" and so on that is free, so that what was set aside before stays.
std::string FreeAsideName(const std::string& path) {
    std::string name = path + ".damaged";
    std::error_code unknown;
    for (int copy = 2; std::filesystem::exists(std::filesystem::symlink_status(name, unknown)); ++copy) {
        name = path + ".damaged-" + std::to_string(copy);
    }
    return name;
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
    if (!files::IsFile(path_)) {
        // A folder in its place would lose every change made in the game when the game stops, so it is told now.
        // A link or a pipe there is replaced by the first save.
        std::error_code error;
        if (std::filesystem::is_directory(std::filesystem::symlink_status(path_, error))) {
            throw FileError("read", path_, EISDIR);
        }
        return;
    }
    const std::optional<std::string> text = ReadAtMost(path_);
    if (!text) {
        SetAsideWhole();
        return;
    }
    const std::string unread = Parse(*text);
    if (unread.empty()) return;
    // The lines that were read are written back without the others, so that the next start does not set them aside
    // again. Until then the file stays as it was.
    try {
        setAside_.path = FreeAsideName(path_);
        files::WriteText(setAside_.path, unread);
        unsaved_ = true;
        Save();
        console::Warning("lines of " + ShowableText(path_) + " that could not be read have been set aside in " +
                             ShowableText(setAside_.path),
                         ShowableText(path_) + " の読めなかった行を " + ShowableText(setAside_.path) + " に移しました");
    } catch (const FileError& error) {
        if (!unsaved_) setAside_.path.clear();
        console::Warning("lines of " + ShowableText(path_) +
                             " that could not be read are not set aside: " + ShowableText(error.what()),
                         ShowableText(path_) + " の読めなかった行を、別のファイルに移せませんでした");
    }
}

std::unique_ptr<const Preferences> Preferences::Peek(const std::string& path) {
    std::unique_ptr<Preferences> peeked(new Preferences());
    peeked->path_ = path;
    try {
        if (!files::IsFile(path)) return peeked;
        if (const std::optional<std::string> text = ReadAtMost(path)) peeked->Parse(*text);
    } catch (const FileError&) {
        peeked->values_.clear();
    }
    return peeked;
}

// Moved rather than copied, for it may fill much of the disk; what can be read in it is then written back.
void Preferences::SetAsideWhole() {
    setAside_ = {FreeAsideName(path_), true};
    files::Rename(path_, setAside_.path);
    console::Warning(ShowableText(path_) + " is far too large to be preferences, and has been set aside as " +
                         ShowableText(setAside_.path),
                     ShowableText(path_) + " は設定のファイルにしては大きすぎるので、" + ShowableText(setAside_.path) +
                         " に移しました");
    try {
        ReadLinesOf(setAside_.path);
        unsaved_ = true;
        Save();
    } catch (const FileError& error) {
        console::Warning("the preferences that could be read in " + ShowableText(setAside_.path) +
                             " are not kept: " + ShowableText(error.what()),
                         ShowableText(setAside_.path) + " の読めた設定を残せませんでした");
    }
}

void Preferences::ReadLinesOf(const std::string& path) {
    // A line longer than a whole store is damage, and so is what lies past many stores' worth of the file.
    constexpr std::size_t kLongest = kMostBytes;
    constexpr std::int64_t kMostScanned = 16 * kMostBytes;
    std::string line;
    bool tooLong = false;
    bool first = true;
    std::int64_t kept = 0;
    const auto endLine = [&] {
        if (std::exchange(first, false) && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
        if (!tooLong && ReadLine(line)) kept += static_cast<std::int64_t>(line.size());
        line.clear();
        tooLong = false;
    };
    const bool whole = files::ReadInBlocks(path, kMostScanned, [&](std::string_view block) {
        for (;;) {
            const std::size_t end = block.find_first_of("\r\n");
            const std::string_view piece = block.substr(0, end);
            if (!tooLong) {
                tooLong = line.size() + piece.size() > kLongest;
                if (tooLong) {
                    line.clear();
                } else {
                    line.append(piece);
                }
            }
            if (end == std::string_view::npos) return true;
            endLine();
            if (kept > kMostBytes) return false;
            block.remove_prefix(end + 1);
        }
    });
    // A line cut short by the end of what was read may say another thing than the file.
    if (whole) endLine();
}

std::string Preferences::Parse(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::string unread;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!ReadLine(line)) unread.append(line).append(1, '\n');
    }
    return unread;
}

bool Preferences::ReadLine(std::string_view line) {
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.empty() || fields[0].starts_with('#')) return true;
    if (fields.size() < 2 || fields.size() > 3) return false;
    const std::optional<std::string> key = Unescape(fields[1]);
    const std::string_view value = fields.size() == 3 ? fields[2] : std::string_view();
    if (!key) return false;
    if (fields[0] == "i") {
        const auto number = ParseWhole<int>(value, 10);
        if (number) values_[*key] = *number;
        return number.has_value();
    }
    const auto string = fields[0] == "s" ? Unescape(value) : std::nullopt;
    if (string) values_[*key] = *string;
    return string.has_value();
}

Preferences::SetAside Preferences::TakeSetAside() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(setAside_, {});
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
    // A link in the file's place, read through at the start, is replaced here by a plain file, as every file of the
    // data folder is at its write, the saves' too: the new file is written whole beside the old and takes its name,
    // which keeps the old whole through a crash, and no write leaves the folder along a link.
    files::WriteText(path_, text);
    unsaved_ = false;
}

}  // namespace brix::engine
