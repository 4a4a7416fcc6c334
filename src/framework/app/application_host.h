// Stands between the engine and the running application, so that one game can give way to another.
#pragma once

#include <functional>
#include <memory>

#include "engine/frame_listener.h"
#include "framework/app/application.h"

namespace brix {

class ApplicationHost final : public engine::FrameListener {
public:
    using Factory = std::function<std::unique_ptr<IApplication>()>;

    struct Change {
        std::function<void()> afterEnd;  // Runs while there is no application.
        Factory create;
        std::function<void()> beforeStart;
    };

    explicit ApplicationHost(Factory root);
    ~ApplicationHost() override;
    // Null when the engine drives an application directly.
    static ApplicationHost* GetCurrent() { return current_; }

    const Factory& GetRoot() const { return root_; }
    // Happens before the next frame, since the caller is usually the application that is to end.
    void Replace(Change change) { change_ = std::move(change); }

    void HandleCreate() override { app_->HandleCreate(); }
    void HandleStart() override { app_->HandleStart(); }
    void HandleUpdate() override;
    void HandleLateUpdate() override { app_->HandleLateUpdate(); }
    void HandlePreRender() override { app_->HandlePreRender(); }
    void HandleGui(engine::GuiEvent event) override { app_->HandleGui(event); }
    void HandleResize() override { app_->HandleResize(); }
    void HandleFocus(bool focused) override { app_->HandleFocus(focused); }
    void HandlePause(bool paused) override { app_->HandlePause(paused); }
    bool HandleCloseRequest() override { return app_->HandleCloseRequest(); }
    bool HandleDisplayLost() override { return app_ && app_->HandleDisplayLost(); }
    bool HandlePreferencesUnkept(const std::exception& error) override {
        return app_ && app_->HandlePreferencesUnkept(error);
    }
    bool HandlePreferencesRefused(const std::exception& error) override {
        return app_ && app_->HandlePreferencesRefused(error);
    }
    void HandleQuit() override { app_->HandleQuit(); }

private:
    static inline ApplicationHost* current_ = nullptr;

    Factory root_;
    std::unique_ptr<IApplication> app_;
    Change change_;
};

}  // namespace brix
