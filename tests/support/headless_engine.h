// A running headless engine for one test: an empty data folder that is removed afterwards, English as the system's
// language, a fixed seed, and a clock that moves only when the test or a frame moves it.
#pragma once

#include <cstdint>

#include "engine/engine.h"
#include "support/temp_folder.h"

namespace brix::test {

class HeadlessEngine {
public:
    // 2024-01-15 12:00:00 UTC.
    static constexpr std::int64_t START_TIME = 1'705'320'000'000;

    // Options that are left empty are filled in.
    explicit HeadlessEngine(engine::EngineOptions options = {});
    HeadlessEngine(int width, int height) : HeadlessEngine({.width = width, .height = height}) {}

    engine::Engine& operator*() { return engine_; }
    engine::Engine* operator->() { return &engine_; }

private:
    TempFolder folder_;
    engine::Engine engine_;
};

}  // namespace brix::test
