// Runs a real application without a display, on the manual clock, and plays it from outside. Input goes through the
// engine's own queue, as a window's does, and a run with the same seed and the same calls repeats exactly.
// Positions are pixels of the screenshot. Every gesture steps frames until the forms have seen all of it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/bitmap.h"
#include "engine/engine.h"
#include "engine/input_event.h"
#include "engine/keys.h"
#include "engine/prompts.h"

namespace brix {
class IApplication;
}

namespace brix::lab {

struct DriverOptions {
    std::string dataFolder;  // Required, so that a run never touches the player's saves.
    int width = 1280;
    int height = 720;
    std::string language = "en";
    std::int64_t seed = 1;
    std::int64_t startTime = 1'705'320'000'000;  // 2024-01-15 12:00 UTC.
    // A real window on the real clock, for timing what a player sees: the start time is ignored, and each frame
    // waits for its turn.
    bool window = false;
};

class Driver {
public:
    using Vec2 = engine::Vec2;

    explicit Driver(const DriverOptions& options);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    // Makes the application, and runs its creation and start but no frame.
    template <class App, class... Args>
    App& Start(Args&&... args) {
        auto app = std::make_unique<App>(std::forward<Args>(args)...);
        App& started = *app;
        Adopt(std::move(app));
        return started;
    }
    // Ends the application as its own quit does. Returns once every worker has ended.
    void Stop();
    // As a quit signal, or a window that someone else destroyed: the application ends at once, and is asked nothing.
    void Close();
    // As the window's close button: the application is asked at the next frame whether it may end.
    void AskToClose();
    // False once the application has asked to quit; no frames run from then on.
    bool IsRunning() const;

    void Step(int frames = 1);
    // One frame that paints nothing.
    void StepBlind();
    // False when the frames ran out or the application ended first.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 2000);

    void Send(engine::InputEvent event);
    void Click(Vec2 position, int button = engine::key::MOUSE_LEFT);
    // Clicks the middle of a touch area of the last paint; false when there is none.
    bool ClickArea(int id, std::optional<int> value = {});
    // The middle of that touch area, in pixels of the screenshot.
    static std::optional<Vec2> FindArea(int id, std::optional<int> value = {});
    void Drag(Vec2 from, Vec2 to, int frames = 5);
    // Positive is away from the player.
    void Wheel(float notches);
    void Press(int keyCode, int frames = 1);
    void Type(const std::string& text);
    void Resize(int width, int height);

    // Answers for the dialogs and text entries to come, and the record of those shown.
    static engine::Prompts::Script& Prompts();
    static engine::Bitmap Screenshot();
    static void SaveScreenshot(const std::string& path);
    // Exceptions that were caught and ignored, or that reached the engine. A sound run has none.
    int ErrorCount() const;

private:
    void Adopt(std::unique_ptr<IApplication> app);
    void Deliver();

    engine::Engine engine_;
    std::unique_ptr<IApplication> app_;
    bool started_ = false;
};

}  // namespace brix::lab
