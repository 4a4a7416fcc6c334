// The optional settings file (TOML), by dotted key such as "hosts.service". The process has one set, empty until
// loaded; it needs no running engine. Load and Set before workers start; read on any thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace brix::engine {

class Settings {
public:
    using Value = std::variant<bool, std::int64_t, std::string, std::vector<std::int64_t>, std::vector<std::string>>;

    static Settings& Get();

    // A missing file changes nothing. Throws Error, naming file and line, for one that cannot be understood or is no
    // file at all (a folder, a device, a loop of links).
    void Load(const std::string& path);
    void Set(const std::string& key, Value value);
    // Back to empty, for a run that follows another in the same process.
    void Clear() {
        values_.clear();
        places_.clear();
    }

    bool Has(const std::string& key) const { return values_.contains(key); }

    // Throws Error: "settings.toml:3: the setting <key> <why>", with the place where the file gave the key.
    [[noreturn]] void Refuse(const std::string& key, const std::string& why) const;

    // Each throws Error when the key holds another type.
    bool GetBool(const std::string& key, bool fallback = false) const;
    std::int64_t GetInt(const std::string& key, std::int64_t fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    std::vector<std::int64_t> GetInts(const std::string& key, const std::vector<std::int64_t>& fallback = {}) const;
    std::vector<std::string> GetStrings(const std::string& key) const;

private:
    template <typename T>
    T Find(const std::string& key, const T& fallback, const char* expected) const;

    std::map<std::string, Value> values_;
    std::map<std::string, std::string> places_;  // "settings.toml:3" for each key read from a file
};

}  // namespace brix::engine
