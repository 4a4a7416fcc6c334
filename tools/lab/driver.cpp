/*
 * Plays the part of the user for an application: it posts input, runs the engine's frames one by
 * one and looks up what is on screen. Posting only queues an event and frames take it in, so
 * clicks, drags, keys, text and the wheel finish with Deliver(), which empties the queue and then
 * runs the frames their effects need. Adopt() must come before any stepping, since frames run only
 * between a start and a stop or a request to quit.
 */
#include "lab/driver.h"

#include "engine/clock.h"
#include "engine/error.h"
#include "engine/files.h"
#include "engine/gpu.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/system_info.h"
#include "framework/app/application.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_thread.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/surface_base.h"
#include "framework/forms/surface_manager_base.h"
#include "framework/graphics/canvas.h"
#include "framework/platform/velto_plugin.h"

namespace brix::lab {
namespace {

using engine::Input;

// A release is queued for the surfaces in the frame that reads it and dispatched in the next; what that sets off
// is on the screen one frame later.
constexpr int DELIVERY_FRAMES = 2;

// Called while engine_ is being constructed, so clock, seed and language are settled before the
// engine exists. The manual clock is for runs without a window; with one, the clock is left as it
// is.
engine::EngineOptions Prepare(const DriverOptions& options) {
    if (options.dataFolder.empty()) throw engine::Error("a driven run needs a data folder of its own");
    if (!options.window) engine::Clock::UseManual(options.startTime);
    engine::Clock::FixSeed(options.seed);
    engine::OverrideSystemLanguage(options.language);
    return {.width = options.width,
            .height = options.height,
            .headless = !options.window,
            .dataFolder = options.dataFolder};
}

}  // namespace

// Gives the middle of the first match in the order of the surface list, and nothing when no
// surface has such an area. Without a value, the id alone decides.
std::optional<engine::Vec2> Driver::FindArea(int id, std::optional<int> value) {
    const SurfaceManagerBase* surfaces = Canvas::GetInstance().GetSurfaceManager();
    if (!surfaces) return std::nullopt;
    for (const Ref<SurfaceBase>& surface : surfaces->GetSurfaceList()) {
        const Ref<TouchComponent> area = value ? surface->GetComponent(id, *value) : surface->GetComponentId(id);
        if (!area) continue;
        // The scale is a percentage, and the doubled sum avoids halving an odd size in integers.
        // Origin 10, start 20, size 30 and scale 200 give 10 + 70 * 200 / 200 = 80.
        const auto middle = [&](int origin, int start, int size) {
            return static_cast<float>(origin) + static_cast<float>(2 * start + size) * surface->GetScaleRatio() / 200;
        };
        return engine::Vec2{middle(surface->GetX(), area->x, area->width),
                            middle(surface->GetY(), area->y, area->height)};
    }
    return std::nullopt;
}

Driver::Driver(const DriverOptions& options) : engine_(Prepare(options)) {}

Driver::~Driver() {
    Stop();
}

void Driver::Adopt(std::unique_ptr<IApplication> app) {
    // Every worker of an application that ran before has ended; this one needs its own, and a forms manager that
    // outlived it must not keep its end. Its window may have had another size.
    JThread::abort_ = false;
    VeltoPlugin::ResetResolution();
    app_ = std::move(app);
    if (FormManagerBase* forms = app_->GetFormManager()) forms->ForgetLastRun();
    // Set before the start, so that Stop() still stops the engine if Start throws.
    started_ = true;
    engine_.Start(*app_);
}

void Driver::Stop() {
    // The flag is cleared first, so a second call, such as the destructor's after Close(), does
    // nothing.
    if (std::exchange(started_, false)) engine_.Stop();
}

void Driver::Close() {
    engine_.RequestClose();
    Stop();
}

// Unlike Close(), this doesn't stop the engine itself; it runs one frame after asking.
void Driver::AskToClose() {
    engine_.AskToClose();
    Step();
}

bool Driver::IsRunning() const {
    return started_ && !engine_.IsQuitRequested();
}

void Driver::Step(int frames) {
    // Checked before each frame, so a quit cuts the count short without telling the caller.
    for (int i = 0; i < frames && IsRunning(); ++i) engine_.RunFrame();
}

void Driver::StepBlind() {
    if (IsRunning()) engine_.RunBlindFrame();
}

bool Driver::StepUntil(const std::function<bool()>& done, int maxFrames) {
    // The condition is tested before the first frame and again after the last: a limit of 3 allows
    // three frames and four tests. It also goes before the check for quitting, so a condition met
    // in the frame that quits still counts as met.
    for (int i = 0; !done(); ++i) {
        if (i == maxFrames || !IsRunning()) return false;
        Step();
    }
    return true;
}

void Driver::Deliver() {
    // The result is ignored: if the queue doesn't empty within the default limit, the delivery
    // frames run all the same.
    StepUntil([] { return !Input::Get().HasPendingEvents(); });
    Step(DELIVERY_FRAMES);
}

void Driver::Send(engine::InputEvent event) {
    Input::Get().Post(std::move(event));
}

void Driver::Click(Vec2 position, int button) {
    Input::Get().PostClick(position, button);
    Deliver();
}

// Answers false, and clicks nothing, when the area isn't on screen.
bool Driver::ClickArea(int id, std::optional<int> value) {
    const std::optional<Vec2> middle = FindArea(id, value);
    if (middle) Click(*middle);
    return middle.has_value();
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
    // The pointer moves first, so that the press lands on the starting point.
    Send(engine::MouseMoveInput{from});
    Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
    for (int i = 1; i <= frames; ++i) {
        // Stepping before each move gives the press and every position a frame of their own. From
        // 0 to 100 in 4 frames, the moves go to 25, 50, 75 and 100.
        Step();
        const float part = static_cast<float>(i) / static_cast<float>(frames);
        Send(engine::MouseMoveInput{{from.x + (to.x - from.x) * part, from.y + (to.y - from.y) * part}});
    }
    // Lets the last position be taken in before the release is posted.
    Step();
    Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
    Deliver();
}

void Driver::Wheel(float notches) {
    Send(engine::WheelInput{notches});
    Deliver();
}

void Driver::Press(int keyCode, int frames) {
    Send(engine::KeyInput{.code = keyCode, .down = true});
    // The key stays down for this many frames before its release is queued.
    Step(frames);
    Send(engine::KeyInput{.code = keyCode, .down = false});
    Deliver();
}

void Driver::Type(const std::string& text) {
    Send(engine::TextInput{text});
    Deliver();
}

void Driver::Resize(int width, int height) {
    engine::screen::ResizeWindow(width, height);
    Deliver();
}

engine::Prompts::Script& Driver::Prompts() {
    return engine::Prompts::Get().GetScript();
}

engine::Bitmap Driver::Screenshot() {
    return engine::Gpu::Get().Screenshot();
}

void Driver::SaveScreenshot(const std::string& path) {
    engine::files::Write(path, engine::EncodePng(Screenshot()));
}

// Adds the exceptions counted as ignored to the errors the engine counted as uncaught; the benches
// call a run sound only when the sum is 0.
int Driver::ErrorCount() const {
    return IgnoredExceptionCount() + engine_.UncaughtErrors();
}

}  // namespace brix::lab
