// A small key-value store in one file. Changes stay in memory until Save, which the engine also calls when it
// stops. Usable on any thread. A key read as another type than it was written with answers the fallback.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace brix::engine {

class Preferences {
public:
    // The running engine's store.
    static Preferences& Get();

    // A damaged file, or one far larger than any store, is set aside as "<path>.damaged", and the store starts empty.
    explicit Preferences(std::string path);

    bool HasKey(const std::string& key) const;
    std::vector<std::string> Keys() const;

    int GetInt(const std::string& key, int fallback = 0) const;
    void SetInt(const std::string& key, int value);
    // Keys and strings may hold any bytes.
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetString(const std::string& key, std::string value);

    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Atomic; throws FileError and leaves the old file when it cannot write.
    void Save();

private:
    using Value = std::variant<int, std::string>;

    bool Parse(const std::string& text);
    void Set(const std::string& key, Value value);

    std::string path_;
    mutable std::mutex mutex_;
    std::map<std::string, Value> values_;
    bool unsaved_ = false;
};

}  // namespace brix::engine
