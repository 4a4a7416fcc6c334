// The first form. A worker loads the game's data and starts the services behind its loading screen; then the title
// takes over, or an error is shown and the application ends. A change of language boots again.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "game/screens/loading_screen.h"
#include "game/screens/my_form_base.h"

namespace brix {
class HttpObject;
}

namespace brix::game {

class BootForm final : public MyFormBase {
public:
    enum State {
        STATE_BOOT = 0,
        STATE_LOAD = 1,
        STATE_ERROR = 3,
        STATE_FINISH = 4,
        STATE_LOAD_VELTOSERVICE = 6,
        STATE_LOAD_ADVERTISE = 7,
    };

    BootForm();

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool Finish() override;
    int GetTouchValue(int /*type*/, int /*index*/) override { return 0; }
    void SetTouchValue(int /*type*/, int /*value*/) override {}
    String ToString() const override;

    void ChangeState(int state);
    // Whether the loading screen offers to go on without the servers, and going on.
    bool OffersToSkip() const;
    void Skip();

    std::atomic<int> state_ = STATE_BOOT;
    std::atomic<int> loadCnt_ = 0;
    std::atomic<int> loadMax_ = 0;

private:
    // The worker.
    void Run();
    void RunServices(bool firstBoot);
    void StartServices();
    void Fail(const std::exception& error, const String& text);

    void ShowError();
    // Notes when the worker began to wait for what it waits for now.
    void WatchTheWait(int state);
    String WaitLabel(int state) const;

    std::optional<LoadingScreen> screen_;
    // Set by the first boot, which loads the system save or makes it: a boot after a change of language finds it in
    // memory.
    bool booted_ = false;
    // Belongs to the worker until it has changed to STATE_ERROR.
    String error_;
    // The player chose to go on without the servers.
    std::atomic<bool> skipped_ = false;
    // The state as the main thread last saw it, and since when.
    int waitedState_ = STATE_BOOT;
    std::int64_t waitSince_ = 0;
    // The connection of the worker's requests to the servers, while they run.
    std::mutex connectionLock_;
    HttpObject* connection_ = nullptr;
};

}  // namespace brix::game
