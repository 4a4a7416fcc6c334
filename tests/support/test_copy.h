// For a test that starts a copy of its own program to run one test of it.
#pragma once

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace brix::test {

// The settings of a run split over several processes. A copy that kept them would run only its share of the one test
// that it is asked for, which is most often none, and a test that waits for it could pass on nothing.
inline constexpr std::array<const char*, 3> SHARD_SETTINGS = {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX",
                                                              "GTEST_SHARD_STATUS_FILE"};

// Whether an entry of the environment, "NAME=value", is one of them.
inline bool IsShardSetting(std::string_view entry) {
    for (const std::string_view name : SHARD_SETTINGS) {
        if (entry.starts_with(name) && entry.substr(name.size()).starts_with('=')) return true;
    }
    return false;
}

// Takes the shard settings out of the environment while it lives, for the copies started meanwhile.
class WithoutShardSettings {
public:
    WithoutShardSettings() {
        for (std::size_t i = 0; i < SHARD_SETTINGS.size(); ++i) {
            if (const char* value = std::getenv(SHARD_SETTINGS[i])) kept_[i] = value;
            unsetenv(SHARD_SETTINGS[i]);
        }
    }
    WithoutShardSettings(const WithoutShardSettings&) = delete;
    WithoutShardSettings& operator=(const WithoutShardSettings&) = delete;
    ~WithoutShardSettings() {
        for (std::size_t i = 0; i < SHARD_SETTINGS.size(); ++i) {
            if (kept_[i]) setenv(SHARD_SETTINGS[i], kept_[i]->c_str(), 1);
        }
    }

private:
    std::array<std::optional<std::string>, SHARD_SETTINGS.size()> kept_;
};

}  // namespace brix::test
