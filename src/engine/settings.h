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

    // A missing file changes nothing. Throws Error, naming file and line, for one that cannot be understood.
    void Load(const std::string& path);
    void Set(const std::string& key, Value value);
    // Back to empty, for a run that follows another in the same process.
    void Clear() { values_.clear(); }

    bool Has(const std::string& key) const { return values_.contains(key); }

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
};

}  // namespace brix::engine
