/*
 * Fixes the process-wide clock, seed and system language and completes the options while engine_
 * is being initialized, so the engine's constructor already runs under them.
 */
#include "support/headless_engine.h"

#include "engine/clock.h"
#include "engine/system_info.h"

namespace brix::test {
namespace {

engine::EngineOptions Prepare(engine::EngineOptions options, const TempFolder& folder) {
    engine::Clock::UseManual(HeadlessEngine::START_TIME);
    engine::Clock::FixSeed(1);
    engine::OverrideSystemLanguage("en");
    options.headless = true;
    if (options.dataFolder.empty()) options.dataFolder = folder.Path();
    return options;
}

}  // namespace

// folder_ is declared before engine_, so Prepare can read its path.
HeadlessEngine::HeadlessEngine(engine::EngineOptions options) : engine_(Prepare(std::move(options), folder_)) {}

}  // namespace brix::test
