// Times the game on a full house. Only the figures of an optimised build mean anything.
#include <sys/mman.h>

#include <algorithm>
#include <cstdio>
#include <new>

#include "engine/engine.h"
#include "engine/error.h"
#include "engine/files.h"
#include "engine/gpu.h"
#include "engine/texture.h"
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

// Memory straight from the system and back to it. The game's heap would keep what the bench freed, resident, and
// count it in the game's peak.
template <typename T>
struct OwnMapping {
    using value_type = T;

    OwnMapping() = default;
    template <typename U>
    explicit OwnMapping(const OwnMapping<U>& /*other*/) {}

    T* allocate(std::size_t count) {
        void* memory = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::bad_alloc();
        return static_cast<T*>(memory);
    }
    void deallocate(T* memory, std::size_t count) { munmap(memory, count * sizeof(T)); }

    // Any of them frees what another took, whatever it holds.
    template <typename U>
    bool operator==(const OwnMapping<U>& /*other*/) const {
        return true;
    }
};

// The triangles of one frame as the driver drew them, with their textures and blending, to be drawn again without
// the game. A bare renderer binds those textures and switches those blend modes too, and switches between the same
// targets, so the floor draws each target's triangles in their order, with one call wherever the texture and the
// blending stay the same, the targets one after another in the order in which the frame first drew them. It leaves
// out what the game adds of its own: clears, depth, stencil, alpha tests, scissors and mix colours.
class FrameRecording {
public:
    explicit FrameRecording(Driver& driver) {
        Gpu& gpu = Gpu::Get();
        // A texture that comes or goes within the frame could not be drawn again.
        for (int tries = 0; tries < kSampleFrames; ++tries) {
            targets_.clear();
            const engine::GpuCounters before = gpu.Counters();
            gpu.onDraw = [this](const engine::DrawnTriangles& drawn) { Add(drawn); };
            driver.Step();
            gpu.Flush();
            gpu.onDraw = nullptr;
            DiscardWindows(driver);
            const engine::GpuCounters& after = gpu.Counters();
            if (after.texturesCreated == before.texturesCreated && after.texturesAlive == before.texturesAlive) return;
        }
        throw engine::Error("bench: textures came and went in every frame, so none can be drawn again");
    }

    void Replay() const {
        for (const Target& target : targets_) {
            const engine::TargetScope scope(target.target);
            for (const Run& run : target.runs) {
                Gpu::Get().Draw({.texture = run.texture, .blend = run.blend}, run.corners,
                                std::span(indices_).first(run.corners.size()));
            }
        }
    }

private:
    struct Run {
        const engine::Texture* texture;
        engine::Blend blend;
        std::vector<engine::Vertex, OwnMapping<engine::Vertex>> corners;
    };
    struct Target {
        engine::Texture* target;
        std::vector<Run> runs;
    };

    void Add(const engine::DrawnTriangles& drawn) {
        auto target = std::ranges::find(targets_, drawn.target, &Target::target);
        if (target == targets_.end()) target = targets_.insert(target, {drawn.target, {}});
        std::vector<Run>& runs = target->runs;
        if (runs.empty() || runs.back().texture != drawn.texture || runs.back().blend != drawn.blend) {
            runs.push_back({drawn.texture, drawn.blend, {}});
        }
        auto& corners = runs.back().corners;
        corners.insert(corners.end(), drawn.corners.begin(), drawn.corners.end());
        while (indices_.size() < corners.size()) indices_.push_back(std::ssize(indices_));
    }

    std::vector<Target> targets_;
    std::vector<int, OwnMapping<int>> indices_;
};

struct FrameTimes {
    double frame;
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
    return {frameSum / kSampleFrames, drawCalls / kSampleFrames};
}

// The same triangles drawn with bare GL. The recording and its replay are the bench's own, so the peak memory leaves
// them out: it is read before them, and the kernel's mark starts afresh after them, once the recording has given its
// memory back.
double TimeFloor(Driver& driver, int& peakResident) {
    peakResident = PeakResidentMib();
    double floor = 0;
    {
        const FrameRecording recording(driver);
        floor = MeanMillis(kSampleFrames, [&] {
            recording.Replay();
            Gpu::Get().Finish();
        });
    }
    ForgetPeakResident();
    return floor;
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
    BeginNewGame(driver);
    StageGame(driver, {RankUpTerm::RANK_MAX, App().extendData_.Length(), kMachines, 0});

    const double fewPeople = TimeStepWith(driver, kFewPeople);
    const double fullHouse = TimeStepWith(driver, kPeople);
    std::printf("machines=%d people=%d\n", Store().gameMachineList_.Size(), App().humans_.Size());
    const FrameTimes frames = TimeFrames(driver);
    int peakBeforeFloor = 0;
    const double floor = TimeFloor(driver, peakBeforeFloor);
    double saveSum = 0;
    for (int i = 0; i < kSampleSaves; ++i) saveSum += TimeSave();
    const double save = saveSum / kSampleSaves;

    const int nextMonth = (App().GetMonth() + 1) % MONTHS_PER_YEAR;
    const int hour = GameForm::GetInstance().GetTimeDayDispHour();
    const StepTimes steps = TimeSteps(driver, [&](const StepTimes&) {
        return App().GetMonth() == nextMonth && GameForm::GetInstance().GetTimeDayDispHour() >= hour;
    });

    fault_log::PrintNew("bench");
    const int resident = std::max(peakBeforeFloor, PeakResidentMib());
    const engine::EngineOptions& engine = engine::Engine::Get().Options();
    const std::optional<WindowFigures> windows = MeasureWindows(engine.dataFolder, engine.width, engine.height);
    std::printf(
        "step_ms=%.3f step_worst_ms=%.2f step_scale=%.2f frame_ms=%.1f floor_ms=%.1f frame_ratio=%.2f draw_calls=%d"
        " save_ms=%.1f boot_ms=%.0f rss_mib=%d",
        steps.Mean(), steps.worst, fullHouse / fewPeople, frames.frame, floor, frames.frame / floor,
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
