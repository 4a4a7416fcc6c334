// A small key-value store in one file. Changes stay in memory until Save, which the engine also calls when it
// stops. Usable on any thread. A key read as another type than it was written with answers the fallback.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brix::engine {

class Preferences {
public:
    // The running engine's store.
    static Preferences& Get();

    // Reads every line that it can. The lines that it cannot are set aside in "<path>.damaged" (or "-2" and so on
    // after it, when that is taken) and the file is written again without them; a file far larger than any store is
    // set aside whole, and the lines that can be read in it are kept.
    explicit Preferences(std::string path);

    // The lines of the file that can be read, with nothing set aside and nothing written: a look at the store of a
    // folder that another copy holds, or that cannot be written. Empty where the file cannot be read.
    static std::unique_ptr<const Preferences> Peek(const std::string& path);

    // What reading the file set aside, if anything.
    struct SetAside {
        std::string path;    // empty when nothing was
        bool whole = false;  // the whole file, rather than the lines that could not be read
    };
    // Empty from then on.
    SetAside TakeSetAside();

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
    Preferences() = default;

    using Value = std::variant<int, std::string>;

    // Reads the lines that it can and answers the others, each with a line end.
    std::string Parse(std::string_view text);
    bool ReadLine(std::string_view line);
    void SetAsideWhole();
    // The lines that can be read in a file of any size, no more of it than a store could hold.
    void ReadLinesOf(const std::string& path);
    void Set(const std::string& key, Value value);

    std::string path_;
    mutable std::mutex mutex_;
    std::map<std::string, Value> values_;
    bool unsaved_ = false;
    SetAside setAside_;
};

}  // namespace brix::engine
