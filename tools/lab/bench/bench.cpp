// Times the game on a full house. Only the figures of an optimised build mean anything.
#include <algorithm>
#include <cstdio>
#include <map>

#include "engine/engine.h"
#include "engine/files.h"
#include "engine/gpu.h"
#include "game/data/extend_data.h"
#include "game/data/rank_up_term.h"
#include "game/screens/game_form.h"
#include "game/sim/human.h"
#include "lab/bench/window_figures.h"
#include "lab/commands.h"
#include "lab/play/controls.h"
#include "lab/play/fault_log.h"
#include "lab/play/process_figures.h"
#include "lab/play/shorthands.h"
#include "lab/play/staged_game.h"

namespace brix::lab {
namespace {

using namespace game;
using engine::Gpu;

constexpr int kMachines = 200;
constexpr int kPeople = 260;
constexpr int kFewPeople = 65;
constexpr int kSampleSteps = 100;
constexpr int kSampleFrames = 30;
constexpr int kSampleSaves = 5;

double Millis(const auto& work) {
    const double start = WallSeconds();
    work();
    return 1000 * (WallSeconds() - start);
}

double MeanMillis(int times, const auto& work) {
    double sum = 0;
    for (int i = 0; i < times; ++i) sum += Millis(work);
    return sum / times;
}

struct StepTimes {
    double sum = 0;
    double worst = 0;
    int count = 0;

    double Mean() const { return sum / count; }
};

// The time of a save that a step makes, as at the turn of the month, is left out: saving is timed by itself.
StepTimes TimeSteps(Driver& driver, const auto& isOver) {
    StepTimes times;
    while (!isOver(times)) {
        const double savedBefore = App().SaveSeconds();
        const double millis =
            Millis([] { GameForm::GetInstance()._update(); }) - 1000 * (App().SaveSeconds() - savedBefore);
        DiscardWindows(driver);
        times.sum += millis;
        times.worst = std::max(times.worst, millis);
        ++times.count;
    }
    return times;
}

double TimeStepWith(Driver& driver, int people) {
    LetGuestsIn(people - App().humans_.Size());
    const auto isSampled = [](const StepTimes& times) { return times.count == kSampleSteps; };
    TimeSteps(driver, isSampled);  // Until the newcomers have spread out.
    return TimeSteps(driver, isSampled).Mean();
}

// The triangles of one frame by render target, to be drawn again without the game and in one call each.
class FrameRecording {
public:
    explicit FrameRecording(Driver& driver) {
        Gpu::Get().onDraw = [this](engine::Texture* target, std::span<const engine::Vertex> corners) {
            auto& batch = batches_[target];
            batch.corners.insert(batch.corners.end(), corners.begin(), corners.end());
            while (batch.indices.size() < batch.corners.size()) batch.indices.push_back(std::ssize(batch.indices));
        };
        driver.Step();
        Gpu::Get().Flush();
        Gpu::Get().onDraw = nullptr;
    }

    void Replay() const {
        for (const auto& [target, batch] : batches_) {
            const engine::TargetScope scope(target);
            Gpu::Get().Draw({}, batch.corners, batch.indices);
        }
    }

private:
    struct Batch {
        std::vector<engine::Vertex> corners;
        std::vector<int> indices;
    };

    std::map<engine::Texture*, Batch> batches_;
};

struct FrameTimes {
    double frame;
    double floor;
    std::int64_t drawCalls;
};

FrameTimes TimeFrames(Driver& driver) {
    Gpu& gpu = Gpu::Get();
    driver.Step(2);
    gpu.Finish();
    double frameSum = 0;
    std::int64_t drawCalls = 0;
    for (int i = 0; i < kSampleFrames; ++i) {
        const std::int64_t callsBefore = gpu.Counters().drawCalls;
        frameSum += Millis([&] {
            driver.Step();
            gpu.Finish();
        });
        drawCalls += gpu.Counters().drawCalls - callsBefore;
        DiscardWindows(driver);
    }

    const FrameRecording recording(driver);
    const double floor = MeanMillis(kSampleFrames, [&] {
        recording.Replay();
        gpu.Finish();
    });
    return {frameSum / kSampleFrames, floor, drawCalls / kSampleFrames};
}

// Saving and loading again, the disk's sync aside.
double TimeSave() {
    const double syncedBefore = engine::files::SyncSeconds();
    const double millis = Millis([] { App().SaveGame(false, true); });
    return millis - 1000 * (engine::files::SyncSeconds() - syncedBefore);
}

}  // namespace

bool RunBench(Driver& driver) {
    BootToTitle(driver);
    const double boot = 1000 * SecondsSinceStart();
    fault_log::Watch();
    BeginNewGame(driver);
    StageGame(driver, {RankUpTerm::RANK_MAX, App().extendData_.Length(), kMachines, 0});

    const double fewPeople = TimeStepWith(driver, kFewPeople);
    const double fullHouse = TimeStepWith(driver, kPeople);
    std::printf("machines=%d people=%d\n", Store().gameMachineList_.Size(), App().humans_.Size());
    const FrameTimes frames = TimeFrames(driver);
    double saveSum = 0;
    for (int i = 0; i < kSampleSaves; ++i) saveSum += TimeSave();
    const double save = saveSum / kSampleSaves;

    const int nextMonth = (App().GetMonth() + 1) % MONTHS_PER_YEAR;
    const int hour = GameForm::GetInstance().GetTimeDayDispHour();
    const StepTimes steps = TimeSteps(driver, [&](const StepTimes&) {
        return App().GetMonth() == nextMonth && GameForm::GetInstance().GetTimeDayDispHour() >= hour;
    });

    fault_log::PrintNew("bench");
    const int resident = PeakResidentMib();
    const engine::EngineOptions& engine = engine::Engine::Get().Options();
    const std::optional<WindowFigures> windows = MeasureWindows(engine.dataFolder, engine.width, engine.height);
    std::printf(
        "step_ms=%.3f step_worst_ms=%.2f step_scale=%.2f frame_ms=%.1f floor_ms=%.1f frame_ratio=%.2f draw_calls=%d"
        " save_ms=%.1f boot_ms=%.0f rss_mib=%d",
        steps.Mean(), steps.worst, fullHouse / fewPeople, frames.frame, frames.floor, frames.frame / frames.floor,
        static_cast<int>(frames.drawCalls), save, boot, resident);
    if (windows) {
        std::printf(
            " bare_rss_mib=%d rss_over_bare_mib=%d window_start_ms=%.0f bare_window_ms=%.0f start_ratio=%.2f"
            " new_game_ms=%.0f click_ms=%.0f",
            windows->bareResidentMib, resident - windows->bareResidentMib, windows->start, windows->bareStart,
            windows->start / windows->bareStart, windows->newGame, windows->click);
    } else {
        std::fprintf(stderr, "bench: no display and no Xvfb, so the window's figures are left out\n");
    }
    std::printf("\n");
    return driver.ErrorCount() == 0;
}

}  // namespace brix::lab
