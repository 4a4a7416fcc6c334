// A start-up screen that an application may show while it gets ready. Left alone it waits three seconds and gives way
// to `nextForm_`; SetState chooses one of its other steps.
#pragma once

#include <atomic>

#include "framework/base/j_thread.h"
#include "framework/forms/library_form_base.h"
#include "framework/forms/library_window.h"

namespace brix {

class DialogForm;

class SplashForm final : public LibraryFormBase {
public:
    enum State {
        STATE_NONE = -1,
        STATE_SPLASHWAIT,
        STATE_FADEIN,
        STATE_CHECKBROKEN,
        STATE_TROPHYINIT,
        STATE_CHECKSPACE,
        STATE_CHECKSPACE_C,
        STATE_RESTART,  // asks whether to delete damaged saves
        STATE_RESTORE,
        STATE_AUTOSAVE,
        STATE_READY,
        STATE_EXITGAME,
        STATE_ARCADESPLASH,
        STATE_CLOUDLOAD,
        STATE_CLOUDWAIT,
        STATE_RESUMECHECK,  // has another device changed the cloud's saves?
    };

    static constexpr const char* PREF_ARCADE_DISP = "_arcade_disp";

    SplashForm() : LibraryFormBase(FORMID_SPLASH) {}

    // Init keeps the two states that it has to start, the arcade splash and the cloud check.
    void SetState(State state) { ChangeState(state); }
    void ChangeState(State state);
    // In a debug build, -1 skips the trophy step.
    void SetTrophyData(int trophyMax);
    static void SetiCloudDataNum(int count) { iCloudDataNum_ = count; }
    void SetVeltoRating(int /*rating*/) {}
    void SetReserveSaveSize(int /*size*/) {}

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool Finish() override;
    String ToString() const override { return Concat("SplashForm:", static_cast<int>(state_)); }

    static inline int iCloudDataNum_ = 3;
    Ref<FormBase> nextForm_;
    int colorBG_ = Graphics::GetColorOfRGB(0, 0, 0);
    int colorFont_ = Graphics::GetColorOfRGB(255, 255, 255);
    int colorBold_ = LibraryWindow::INK_COLOR;

private:
    void ShowDialog(int type, const String& message, const String& commands = nullptr);
    // Nothing unless a dialog has closed since the last update.
    std::optional<bool> TakeAnswer();
    void UpdateQuestions();
    void InitTrophies();
    void LeaveArcadeSplash();
    void UpdateCloudCheck();

    int frame_ = 0;
    State state_ = STATE_NONE;
    Ref<DialogForm> dialogForm_;
    bool trophySkip_ = false;
    std::atomic<bool> tagChange_ = false;
    JThread th_;
    bool saveAutoTextLayout_ = false;
    bool isInit_ = false;
};

}  // namespace brix
