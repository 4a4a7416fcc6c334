// The stack of forms and the two halves of a frame: Execute updates the top form, OnDraw paints.
// The application makes exactly one manager.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/j_thread.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/base/vector.h"
#include "framework/forms/form_base.h"
#include "framework/forms/frame_gate.h"
#include "framework/forms/frame_meter.h"
#include "framework/graphics/rectangle.h"

namespace brix {

class Font;
class SurfaceBase;
class SurfaceManagerBase;
enum class AppEventType;

class FormManagerBase {
public:
    enum class CallMethodType { Init, Update, Draw, Resume, Suspend, Finish };
    // Draws the screen during an asynchronous form change.
    using AsyncMethod = std::function<void(Graphics& g, std::int64_t elapsedMillis)>;

    FormManagerBase();
    FormManagerBase(const FormManagerBase&) = delete;
    FormManagerBase& operator=(const FormManagerBase&) = delete;
    virtual ~FormManagerBase();

    // Null until the application has made its manager.
    static FormManagerBase* GetInstance() { return instance_; }
    // Null when there is no manager or no form.
    static Ref<FormBase> FindTopForm() { return instance_ ? instance_->GetTopForm() : nullptr; }

    // --- The stack; index 0 is the bottom. Push, Pop and ChangeCurrentForm work from any thread. ---

    bool Push(const Ref<FormBase>& form) { return Push(nullptr, form); }
    bool Push(const Ref<FormBase>& position, const Ref<FormBase>& form, bool before = false);
    // Without a form, pops the top one. It stays on the stack until its Finish succeeds.
    bool Pop(const Ref<FormBase>& form = nullptr);
    // Replaces the whole stack. With `async`, Init and Finish run on a worker behind a loading screen.
    bool ChangeCurrentForm(const Ref<FormBase>& form, bool async = false);
    // Finishes every form but the dialog forms.
    bool RemoveAllForms();
    // Pops every form above the highest main window.
    bool RemoveAllDialogs();
    // For a run that follows another in the same process: this manager is the manager again, though another run's
    // came and went meanwhile, and the end of the last run is not this one's. A run of its own never clears its end.
    void ForgetLastRun();
    void MoveToTop(const Ref<FormBase>& form);
    void MoveToDown(const Ref<FormBase>& form);
    // A form outside the stack that is drawn over all surfaces.
    void SetPrintForm(const Ref<FormBase>& form);

    // These three are null when there is no such form.
    Ref<FormBase> GetTopForm() const;
    Ref<FormBase> GetDownForm() const;
    // The form whose life-cycle method is running, else the top form.
    Ref<FormBase> GetCurrentForm() const;
    Ref<FormBase> GetForm(int index) const { return formStack_.ElementAt(index); }
    int GetFormIndex(const Ref<FormBase>& form) const { return formStack_.IndexOf(form); }
    int GetFormsNum() const { return formStack_.Size(); }
    bool CheckUsable(const Ref<FormBase>& form) const { return form->GetProcessMode() != MODE_FINISH; }
    // Counts the forms that came up, went or moved: each changes what the player sees. 0 without a manager; read
    // from any thread.
    static int FindFormChanges() { return instance_ ? instance_->formChanges_.load() : 0; }
    // A surface has shown the forms as they stood after `changes` long enough for the player to see them.
    static void NoteFormsSeen(int changes);
    // The screen is being painted now: what it shows is judged as of this moment until the next paint.
    static void NotePainting();
    // Whether the player can have seen the form: true for every form until a surface has told what it showed.
    bool IsSeen(const FormBase& form) const;
    // Whether the window that the player saw on top, and took in, has gone, and what it left has not yet been seen. A
    // key pressed then was meant for the window that went.
    static bool HasSeenTopGone();
    // Whether a key that goes down now was meant for that window: it has gone, and it had a use for the key.
    static bool IsKeyMeantForTheTopGone(int code);
    // Whether the forms have changed since `changes` only by forms that came up by themselves and have not been taken
    // in, coming or going: the player still sees what stood then.
    static bool HasOnlyUnseenChangesSince(int changes);
    // Whether the forms have changed since a surface last showed them long enough to be seen only by forms that came
    // up by themselves and have not been taken in, coming or going.
    static bool HasOnlyUnseenChangesSinceSeen();
    // A press went down on the soft keys while the keys were passed on to the form that the player saw: the forms
    // that came up by themselves and were not yet taken in stay so until the press has been let go and answered.
    // With `whatComesUp`, a form that comes up by itself while the press is down is held so too. With `samePress`, the
    // press was judged as it arrived and is judged again as it is dispatched.
    static void HoldTakeInForPress(bool whatComesUp = false, bool samePress = false);
    // The press that held the take-in was let go; the key that it makes is answered in the frames just after.
    static void EndTakeInHoldAfterRelease(bool whatComesUp = false);
    // The player pressed or released something: a key, a button or a finger. Read from any thread.
    static void NoteInput();
    // Runs what the top form does of its own accord, such as a game's clock, events and people: the forms that it
    // pushes come up by themselves even in a frame in which the player pressed something, which was not meant for them.
    static void RunByItself(const std::function<void()>& run);
    // Whether the top form came up by itself and the player cannot have seen it yet. The keys of the frame are then
    // meant for the form that they saw under it, which answers them; the top form takes none.
    bool PassesKeysOn() const;
    // The top form that the player has seen, to which the keys go, passing over the forms that came up by themselves
    // since; null with no such form.
    Ref<FormBase> FindFormKeysAreMeantFor() const;

    // --- Life cycle and events ---

    virtual bool DoMethod(const Ref<FormBase>& form, CallMethodType method, Graphics* g = nullptr);
    void ExecuteInitAndFinish();
    bool CheckInitOrFinish() const;
    bool IsFormChanging() const { return asyncChange_ || asyncRunning_; }
    void SetAsyncMethod(AsyncMethod method) { asyncMethod_ = std::move(method); }
    void StopAsyncThread();
    // The top form is resumed in the next update.
    virtual void Resume();

    // Hands an event to the running application's manager, if there is one.
    static void ProcessEvent(AppEventType type, std::vector<String> args = {});
    void ProcessEvent(const AppEvent& event);
    // With `terminate`, a back key that no form consumes asks whether to end the game.
    void ProcessBackKey(bool terminate = true);
    void ShowTerminationDialog();
    // True from the request until the question is asked, the paint before it included.
    bool CheckShowTerminationDialog() const { return showTerminationDialog_; }
    // Meanwhile, where the question's box will stand over the picture painted before it, in the screen's pixels.
    std::optional<RectangleF> GetTerminationQuestionFrame() const;
    virtual bool DoTerminationDialog();

    // --- The frame step ---

    bool Execute();
    void DoTouchEvents();
    // The next frame starts its update accounting afresh.
    void Deactivate() { endUpdateForm_ = nullptr; }

    void SetPause(bool pause);
    bool IsPause() const { return pause_; }
    void FrameAdvance();
    void SetSlow(bool slow);
    bool IsSlow() const { return slow_; }

    // For some frames no form is updated or takes touches.
    virtual void SetWait(int frames);
    void ProcWait();
    bool IsWait() const { return wait_ > 0; }
    Ref<FormBase> GetWaitForm() const;

    int GetTargetFps() const;
    void SetTargetFps(int fps) { tagFps_ = fps; }
    int GetFps() const { return meter_.GetFps(); }
    // Differs from pass to pass.
    std::int64_t GetUpdateStartTime() const { return updateStartTime_; }
    // True during the second and later updates of one frame.
    bool IsFrameSkipped() const { return frameSkipped_; }
    void StartVibrator(int millis) { meter_.StartVibrator(millis); }
    void StopVibrator() { meter_.StopVibrator(); }

    // --- Screenshots ---

    // Gets the names of the saved files, on a worker, once the game runs again.
    using OnCaptureCompleted = std::function<void(const Array<String>& files)>;
    // Pauses the game and saves one picture for each "width:height,suffix" entry; null gives the stores' sizes.
    // Capture asks for the storage permission first.
    void Capture(const Ref<SurfaceBase>& view, const Array<String>& captureTables, const OnCaptureCompleted& method,
                 bool saveToTmpDirectory, bool fullscreen);
    void Capture2(const Ref<SurfaceBase>& view, const Array<String>& captureTables, const OnCaptureCompleted& method,
                  bool saveToTmpDirectory, bool fullscreen);
    bool IsCapturing() const { return capturing_; }

    // --- Holding the frame step from another thread; see FrameGate ---

    void BeginSynchronize() { gate_.BeginSynchronize(); }
    void EndSynchronize() { gate_.EndSynchronize(); }
    void LockUpdate() { gate_.LockUpdate(); }
    std::int64_t UnlockUpdate() { return gate_.UnlockUpdate(); }
    bool WaitLateUpdate() { return gate_.WaitLateUpdate(); }
    // Runs a change to the stack or its labels where that is safe, and waits for it.
    static void EditStack(const std::function<void()>& edit);

    // --- The paint ---

    virtual void OnDraw();
    // Draws the forms; the game's view surface calls it.
    void Draw(Graphics& g);
    // A loading screen for forms that do long work of their own.
    void DrawLoading(Graphics& g, int screenAlpha, int screenColor, const String& text);
    void DrawPrintForm(Graphics& g);
    void DrawAllForms(bool /*flush*/ = false) { drawall_ = true; }
    void DrawSkip() { drawskip_ = true; }
    bool IsDrawSkip() const { return drawskip_; }
    void SurfaceChanged() { surfaceChanged_ = true; }

protected:
    virtual void PreUpdate();
    virtual void Updated() {}
    virtual void PreDraw() {}
    virtual void Drawn() {}
    virtual void OnProcessEvent(const AppEvent& /*event*/) {}
    virtual void OnWaitFinished() {}

    // Paces frames by waiting in the frame step, rather than leaving that to the engine.
    bool manualFpsControl_ = false;

private:
    // How a pass of the frame step ends.
    enum class Pass {
        Again,
        Done,
        Abandoned,  // without the end-of-update work
    };

    static SurfaceManagerBase* Surfaces();
    static void ClearSoftLabels();

    void InsertForm(const Ref<FormBase>& position, const Ref<FormBase>& form, bool before);
    void MoveForm(const Ref<FormBase>& form, bool toTop);
    void RestoreGameState(const Ref<FormBase>& form);
    void RunInitAndFinish();
    void RunLifeCycleStep(ProcessMode mode);
    Ref<FormBase> PickLifeCycleForm(ProcessMode mode, const Vector<Ref<FormBase>>& asked);
    void CompleteLifeCycleStep(const Ref<FormBase>& form, ProcessMode mode, bool done);
    bool IsSeenTop(const FormBase& form) const;
    void RemoveFinishedForm(const Ref<FormBase>& form);
    bool IsUnseenAndByItself(const FormBase& form) const;
    bool IsTakeInHeld(const FormBase& form) const;
    void SetAsideMarksForAnswer();
    void NoteSeenTimes();
    void StartAsyncChange();
    void CollectAsyncChange();
    void WarnFalseResult(const FormBase& form, const char* method);
    bool EmptyStackIfTerminating();
    void Terminate();

    Pass ExecutePass();
    bool PreparePass();
    Pass AdvanceForms();
    void DeliverResume();
    bool AskTermination();
    bool IdleIfHeld();
    bool UpdateService();
    bool UpdateTextEntry();
    Pass UpdateTopForm();
    bool CanUpdate() const;
    int CountUpdates(const Ref<FormBase>& form);
    int CountOwnRateUpdates(int fps, int rate);
    void RunUpdates(const Ref<FormBase>& form, int count);
    void DispatchTouches();
    void ReleaseRecorder(bool runDeferredSaves);
    void EndUpdate();
    void OnUpdated();

    void Paint(Graphics& g);
    void DrawForms(Graphics& g);
    std::pair<int, int> GetDrawRange() const;
    bool IsFormVisible(int index, int highest) const;
    void DrawForm(Graphics& g, const Ref<FormBase>& form, const Font& font);
    void DrawFloatingComponents(Graphics& g);

    static FormManagerBase* instance_;

    Vector<Ref<FormBase>> formStack_;
    Ref<FormBase> currentForm_;
    Ref<FormBase> printForm_;
    std::atomic<int> formChanges_ = 0;
    std::atomic<int> formChangesSeen_ = -1;
    std::atomic<int> seenTopGoneAt_ = -1;
    // Of the keys in kKeysAWindowMayNotUse, those that the window that the player saw on top, and that went last, had
    // no use for, one bit each.
    std::atomic<unsigned> seenTopGoneUnusedKeys_ = 0;
    // When the screen was last painted; 0 before the first paint.
    std::atomic<std::int64_t> paintedAtMillis_ = 0;
    // The last forms that came up by themselves and went before they were taken in: the changes at which each came
    // (INT_MAX for one that went before its start) and went. Older ones are forgotten, and a press held across more of
    // them then ends as a press across any other change does.
    struct UnseenDeparture {
        int cameAt;
        int wentAt;
    };
    std::vector<UnseenDeparture> unseenDepartures_;
    // The frame in which the player's last input came.
    std::atomic<int> lastInputFrame_ = -2;
    int runningByItself_ = 0;
    // A press on the soft keys holds the take-in of the forms it went down over (HoldTakeInForPress), while it is
    // down and up to this frame after its release.
    bool takeInPressDown_ = false;
    int takeInHoldEndsAt_ = -1;
    // The frame up to which the marks that the last press left for its key hold, once another press went down.
    int takeInAnswerEndsAt_ = -1;
    // A press is being judged (HoldTakeInForPress): the marks left for the last press's key do not count.
    bool judgingPress_ = false;
    // The press down holds the take-in of a form that comes up by itself meanwhile too.
    bool takeInHeldForWhatComes_ = false;
    // For each form that has been made current: whether the service counted it as playing.
    std::vector<std::pair<WeakRef<FormBase>, bool>> formIsGame_;
    bool resume_ = false;
    bool warning_ = false;
    bool showTerminationDialog_ = false;
    // The forms have painted since the question was asked for.
    bool terminationPainted_ = false;
    std::atomic<bool> termination_ = false;
    bool notifiedExitEvent_ = false;

    bool asyncChange_ = false;
    std::atomic<bool> asyncRunning_ = false;
    JThread asyncThread_;
    // Belongs to the worker while `asyncRunning_` is set.
    std::exception_ptr asyncException_;
    std::int64_t asyncBeginTime_ = 0;
    AsyncMethod asyncMethod_;

    FrameGate gate_;
    FrameMeter meter_;
    int tagFps_ = 0;
    std::atomic<bool> pause_ = false;
    bool frameAdvance_ = false;
    bool slow_ = false;
    int slowCount_ = 0;
    bool capturing_ = false;
    int captureCount_ = 0;
    int wait_ = 0;
    Ref<FormBase> waitForm_;
    bool surfaceInitialized_ = false;
    bool serviceUpdate_ = false;
    bool recorderLocked_ = false;
    bool softlabel_ = true;
    bool frameSkipped_ = false;
    int frameRateBuf_ = 0;
    std::atomic<std::int64_t> updateStartTime_ = 0;
    std::int64_t endUpdateTime_ = 0;
    Ref<FormBase> endUpdateForm_;
    std::int64_t profilerTime_ = 0;

    std::atomic<bool> drawall_ = true;
    bool drawskip_ = false;
    bool surfaceChanged_ = false;
};

}  // namespace brix
