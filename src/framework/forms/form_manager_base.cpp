// The form stack: pushes and pops, the init and finish pass, events and the back key.
#include "framework/forms/form_manager_base.h"

#include <algorithm>
#include <climits>

#include "engine/keys.h"
#include "framework/app/action_replay.h"
#include "framework/app/app_event.h"
#include "framework/app/application.h"
#include "framework/base/j_system.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/dialog_form.h"
#include "framework/forms/form_hooks.h"
#include "framework/forms/surface_manager_base.h"
#include "framework/graphics/canvas.h"
#include "framework/platform/velto_plugin.h"
#include "framework/services/service_hooks.h"

namespace brix {

namespace {

// The keys that a window may have no use for, such as the menu key in a notice, and that then pass on to what lies
// under it as it closes; every other key that goes down then was the window's.
constexpr int kKeysAWindowMayNotUse[] = {'m', engine::key::ESCAPE, engine::key::BACKSPACE};

// Asks the living forms from the top down until one consumes what is offered. The list is a copy, as an answer may
// push or pop forms.
template <class Offer>
bool OfferTopDown(Vector<Ref<FormBase>> forms, Offer offer) {  // NOLINT(performance-unnecessary-value-param)
    for (int i = forms.Size() - 1; i >= 0; --i) {
        FormBase& form = *forms.ElementAt(i);
        if (form.IsAlive() && offer(form)) return true;
    }
    return false;
}

}  // namespace

FormManagerBase* FormManagerBase::instance_ = nullptr;

FormManagerBase::FormManagerBase() {
    instance_ = this;
}

FormManagerBase::~FormManagerBase() {
    if (instance_ == this) instance_ = nullptr;
}

SurfaceManagerBase* FormManagerBase::Surfaces() {
    return Canvas::GetInstance().GetSurfaceManager();
}

void FormManagerBase::ClearSoftLabels() {
    Canvas::GetInstance().SetSoftLabel("", "");
}

// A thread that has parked the frame step would wait for the main thread for ever, and need not.
void FormManagerBase::EditStack(const std::function<void()>& edit) {
    if (FrameGate::IsSynchronized()) {
        edit();
    } else {
        IApplication::RunOnUiThread(edit);
    }
}

Ref<FormBase> FormManagerBase::GetTopForm() const {
    return formStack_.LastElement();
}

Ref<FormBase> FormManagerBase::GetDownForm() const {
    return formStack_.FirstElement();
}

Ref<FormBase> FormManagerBase::GetCurrentForm() const {
    return currentForm_ ? currentForm_ : GetTopForm();
}

bool FormManagerBase::Push(const Ref<FormBase>& position, const Ref<FormBase>& form, bool before) {
    if (!termination_) EditStack([&] { InsertForm(position, form, before); });
    return true;
}

void FormManagerBase::InsertForm(const Ref<FormBase>& position, const Ref<FormBase>& form, bool before) {
    if (!formStack_.RemoveElement(form)) {
        form->SetProcessMode(MODE_INIT);
        form->updated_ = false;
    }
    // A form pushed in answer to the player's press comes up in that frame, or in the next when the press was
    // dispatched as a key. What runs by itself pushes none in answer, whatever came in the frame.
    form->cameByItself_ = runningByItself_ > 0 || IApplication::TotalFrames() - lastInputFrame_ > 1;
    if (form->cameByItself_ && takeInHeldForWhatComes_) {
        form->takeInHeldByPress_ = true;
        takeInPressDown_ = true;
    }
    const int anchor = position && position->IsAlive() ? formStack_.IndexOf(position) : -1;
    if (before) {
        formStack_.InsertElementAt(form, std::max(anchor, 0));
    } else {
        formStack_.InsertElementAt(form, anchor != -1 ? anchor + 1 : formStack_.Size());
    }
    form->formManager_ = this;
    drawall_ = true;
    GetTopForm()->ShowSoftLabels();
}

bool FormManagerBase::Pop(const Ref<FormBase>& form) {
    EditStack([&] {
        if (formStack_.IsEmpty()) return;
        (form ? form : GetTopForm())->SetProcessMode(MODE_FINISH);
        drawall_ = true;
        for (int i = formStack_.Size() - 1; i >= 0; --i) {
            FormBase& uncovered = *formStack_.ElementAt(i);
            if (uncovered.GetProcessMode() == MODE_FINISH) continue;
            uncovered.ShowSoftLabels();
            if (uncovered.GetProcessMode() == MODE_DRAW) uncovered.SetProcessMode(MODE_PREUPDATE);
            break;
        }
    });
    return true;
}

bool FormManagerBase::ChangeCurrentForm(const Ref<FormBase>& form, bool async) {
    if (termination_) return true;
    EditStack([&] {
        if (!form->GetTypeName().Contains("Boot")) ActionReplay::Start(*form);
        asyncChange_ = async;
        const bool wasCurrent = form == GetCurrentForm();
        const bool wasOnStack = formStack_.RemoveElement(form);
        for (const Ref<FormBase>& other : formStack_) other->SetProcessMode(MODE_FINISH);

        if (wasOnStack && !wasCurrent) {
            formStack_.AddElement(form);
            form->RefreshSoftLabel();
            form->ShowSoftLabels();
        } else {
            InsertForm(nullptr, form, false);
        }
        RestoreGameState(form);
    });
    return true;
}

void FormManagerBase::RestoreGameState(const Ref<FormBase>& form) {
    ServiceHooks& service = ServiceHooks::GetInstance();
    std::erase_if(formIsGame_, [](const auto& entry) { return !entry.first; });
    const auto known =
        std::find_if(formIsGame_.begin(), formIsGame_.end(), [&](const auto& entry) { return entry.first == form; });
    if (known != formIsGame_.end()) {
        service.SetGameState(known->second);
    } else {
        formIsGame_.emplace_back(form, service.IsPlaying());
    }
}

bool FormManagerBase::RemoveAllForms() {
    EditStack([this] {
        for (const Ref<FormBase>& form : formStack_) {
            if (!form.Is<DialogForm>()) form->SetProcessMode(MODE_FINISH);
        }
    });
    return true;
}

bool FormManagerBase::RemoveAllDialogs() {
    for (int i = formStack_.Size() - 1; i > 0 && !GetForm(i)->CheckMainWindow(); --i) Pop(GetForm(i));
    return true;
}

void FormManagerBase::ForgetLastRun() {
    instance_ = this;
    termination_ = false;
    notifiedExitEvent_ = false;
    showTerminationDialog_ = false;
    // The new run counts its frames from 0 again.
    lastInputFrame_ = -2;
}

void FormManagerBase::MoveToTop(const Ref<FormBase>& form) {
    MoveForm(form, true);
}

void FormManagerBase::MoveToDown(const Ref<FormBase>& form) {
    MoveForm(form, false);
}

void FormManagerBase::MoveForm(const Ref<FormBase>& form, bool toTop) {
    if (!formStack_.RemoveElement(form)) return;
    formStack_.InsertElementAt(form, toTop ? formStack_.Size() : 0);
    ++formChanges_;
    GetTopForm()->ShowSoftLabels();
    drawall_ = true;
    softlabel_ = false;
}

void FormManagerBase::SetPrintForm(const Ref<FormBase>& form) {
    if (printForm_) DoMethod(printForm_, CallMethodType::Finish);
    printForm_ = form;
    if (printForm_) DoMethod(printForm_, CallMethodType::Init);
}

bool FormManagerBase::DoMethod(const Ref<FormBase>& form, CallMethodType method, Graphics* g) {
    switch (method) {
        case CallMethodType::Init: return form->Init();
        case CallMethodType::Resume: return form->Resume();
        case CallMethodType::Finish: return form->Finish();
        case CallMethodType::Suspend: form->Suspend(); break;
        case CallMethodType::Update: {
            const ProfilerSample sample(*form, ".Update");
            form->updated_ = true;
            return form->Update();
        }
        case CallMethodType::Draw: {
            const ProfilerSample sample(*form, ".Draw");
            form->Draw(*g);
            break;
        }
    }
    return true;
}

void FormManagerBase::Resume() {
    resume_ = true;
    if (SurfaceManagerBase* surfaces = Surfaces()) surfaces->ClearTouchComponent();
    Canvas::GetInstance().ClearKeyBuffer();
}

bool FormManagerBase::CheckInitOrFinish() const {
    return std::any_of(formStack_.begin(), formStack_.end(), [](const auto& form) { return !form->IsAlive(); });
}

void FormManagerBase::ExecuteInitAndFinish() {
    if (asyncRunning_) return;
    CollectAsyncChange();
    if (asyncChange_) {
        StartAsyncChange();
    } else if (CheckInitOrFinish()) {
        const ScopeExit leave([this] { currentForm_ = nullptr; });
        RunInitAndFinish();
    }
}

void FormManagerBase::RunInitAndFinish() {
    RunLifeCycleStep(MODE_FINISH);
    RunLifeCycleStep(MODE_INIT);
}

// On the form-change worker only the bodies of Init and Finish run here; the rest is the main thread's.
void FormManagerBase::RunLifeCycleStep(ProcessMode mode) {
    Vector<Ref<FormBase>> asked;
    while (const Ref<FormBase> form = IApplication::RunOnUiThread([&] { return PickLifeCycleForm(mode, asked); })) {
        asked.AddElement(form);
        const bool done = DoMethod(form, mode == MODE_INIT ? CallMethodType::Init : CallMethodType::Finish);
        IApplication::RunOnUiThread([&] { CompleteLifeCycleStep(form, mode, done); });
    }
}

// Forms are initialised from the bottom up and finished from the top down, each once in a pass.
Ref<FormBase> FormManagerBase::PickLifeCycleForm(ProcessMode mode, const Vector<Ref<FormBase>>& asked) {
    const int count = formStack_.Size();
    for (int i = 0; i < count; ++i) {
        const Ref<FormBase> form = GetForm(mode == MODE_INIT ? i : count - 1 - i);
        if (form->GetProcessMode() == mode && !asked.Contains(form)) return currentForm_ = form;
    }
    return nullptr;
}

void FormManagerBase::CompleteLifeCycleStep(const Ref<FormBase>& form, ProcessMode mode, bool done) {
    if (!done) {
        WarnFalseResult(*form, mode == MODE_INIT ? "Init" : "Finish");
    } else if (form->GetProcessMode() == mode) {
        ++formChanges_;
        if (mode == MODE_INIT) {
            form->SetProcessMode(MODE_PREUPDATE);
            form->cameAt_ = formChanges_;
            form->seenAtMillis_ = 0;
        } else {
            RemoveFinishedForm(form);
        }
    }
    currentForm_ = nullptr;

    // After every Init and Finish the game surfaces lose their touch areas and the key buffer empties, as the life
    // cycle sets: a press under way on what a new form now covers ends there, and its release finds nothing. The
    // forms that come up by themselves are what must wait for such a press, not this.
    if (const SurfaceManagerBase* surfaces = Surfaces()) {
        for (const Ref<SurfaceBase>& surface : surfaces->GetSurfaceList()) {
            if (surface->IsGameSurface()) surface->ClearTouchComponent();
        }
    }
    Canvas::GetInstance().ClearKeyBuffer();
}

// A form that came up by itself and goes again before the player has taken it in leaves nothing that the player saw:
// the keys pressed as it goes were aimed at the form under it, and its soft labels, shown for a moment, give way to
// that form's at once, so that a soft key or the menu key pressed in the next frame finds the labels that the player
// saw there. One that the player saw on top, and took in, leaves the keys pressed as it goes to itself.
void FormManagerBase::RemoveFinishedForm(const Ref<FormBase>& form) {
    const bool takenIn = !IsUnseenAndByItself(*form);
    const bool wasTop = form == GetTopForm();
    if (takenIn && IsSeenTop(*form)) {
        unsigned unused = 0;
        for (std::size_t i = 0; i < std::size(kKeysAWindowMayNotUse); ++i) {
            if (!form->HasUseForKey(kKeysAWindowMayNotUse[i])) unused |= 1u << i;
        }
        seenTopGoneUnusedKeys_ = unused;
        seenTopGoneAt_ = formChanges_.load();
    }
    formStack_.RemoveElement(form);
    if (takenIn) return;
    constexpr std::size_t kDeparturesKept = 16;
    if (unseenDepartures_.size() == kDeparturesKept) unseenDepartures_.erase(unseenDepartures_.begin());
    unseenDepartures_.push_back({form->cameAt_, formChanges_.load()});
    if (wasTop) Canvas::GetInstance().UpdateSoftLabel();
}

void FormManagerBase::WarnFalseResult(const FormBase& form, const char* method) {
    if (std::exchange(warning_, true)) return;
    VeltoPlugin::ShowToast(form.GetTypeName() + " の " + method + "() で false が返されました。", 0);
}

void FormManagerBase::StartAsyncChange() {
    asyncChange_ = false;
    asyncBeginTime_ = 0;
    asyncRunning_ = true;
    asyncThread_ = JThread::Run([this] {
        const ScopeExit ended([this] { asyncRunning_ = false; });
        try {
            RunInitAndFinish();
        } catch (const std::exception&) {
            asyncException_ = std::current_exception();
        }
    });
}

void FormManagerBase::CollectAsyncChange() {
    if (!std::exchange(asyncThread_, {})) return;
    currentForm_ = nullptr;
    // The loading screen has been clearing the labels that Init set.
    if (const Ref<FormBase> top = GetTopForm()) top->ShowSoftLabels();
    if (asyncException_) std::rethrow_exception(std::exchange(asyncException_, nullptr));
}

void FormManagerBase::StopAsyncThread() {
    if (asyncRunning_) asyncThread_.Interrupt();
}

bool FormManagerBase::EmptyStackIfTerminating() {
    const IApplication* app = IApplication::GetCurrentApp();
    if (app == nullptr || !app->IsTermination()) return false;
    StopAsyncThread();
    formStack_.RemoveAllElements();
    return true;
}

void FormManagerBase::ProcessEvent(AppEventType type, std::vector<String> args) {
    IApplication* app = IApplication::GetCurrentApp();
    if (FormManagerBase* forms = app != nullptr ? app->GetFormManager() : nullptr) {
        forms->ProcessEvent(AppEvent(type, std::move(args)));
    }
}

void FormManagerBase::ProcessEvent(const AppEvent& event) {
    if (event.Type == AppEventType::Exit && std::exchange(notifiedExitEvent_, true)) return;
    OnProcessEvent(event);
    OfferTopDown(formStack_, [&](FormBase& form) { return form.ProcessEvent(event); });
}

void FormManagerBase::NoteFormsSeen(int changes) {
    if (instance_) instance_->formChangesSeen_ = changes;
}

bool FormManagerBase::IsSeen(const FormBase& form) const {
    const int seen = formChangesSeen_;
    return seen < 0 || form.cameAt_ <= seen;
}

bool FormManagerBase::HasSeenTopGone() {
    if (!instance_) return false;
    const int seen = instance_->formChangesSeen_;
    return seen >= 0 && instance_->seenTopGoneAt_ > seen;
}

// A window closes at a key that the player pressed for it, and the next key, pressed before what it leaves can have
// been seen, was most often meant for it too, as a second Enter for a talk that the first has closed. A key that the
// window had no use for, such as m in a notice, which has no menu, was not: the player pressed it for what they knew
// to lie under the window, and it goes there, but only while that is what now stands on top: a window that came up
// as it closed, by itself or at its answer, has not been seen, and m would open the menu over it.
bool FormManagerBase::IsKeyMeantForTheTopGone(int code) {
    if (!HasSeenTopGone()) return false;
    const auto key = std::ranges::find(kKeysAWindowMayNotUse, code);
    if (key == std::end(kKeysAWindowMayNotUse)) return true;
    const auto bit = 1u << static_cast<unsigned>(key - std::begin(kKeysAWindowMayNotUse));
    if ((instance_->seenTopGoneUnusedKeys_ & bit) == 0) return true;
    const Ref<FormBase> top = instance_->GetTopForm();
    return !top || !instance_->IsSeen(*top);
}

bool FormManagerBase::HasOnlyUnseenChangesSince(int changes) {
    if (!instance_) return false;
    int unseen = 0;
    for (int i = 0; i < instance_->formStack_.Size(); ++i) {
        const Ref<FormBase> form = instance_->formStack_.ElementAt(i);
        if (form->cameAt_ == INT_MAX || form->cameAt_ <= changes) continue;
        if (!instance_->IsUnseenAndByItself(*form)) return false;
        ++unseen;
    }
    for (const UnseenDeparture& gone : instance_->unseenDepartures_) {
        if (gone.wentAt <= changes) continue;
        unseen += gone.cameAt != INT_MAX && gone.cameAt > changes ? 2 : 1;
    }
    // Each form that came or went counts one change, so any other change leaves the count short.
    return instance_->formChanges_ - changes == unseen;
}

bool FormManagerBase::HasOnlyUnseenChangesSinceSeen() {
    const int seen = instance_ ? instance_->formChangesSeen_.load() : -1;
    return seen >= 0 && HasOnlyUnseenChangesSince(seen);
}

// A click is a press and a release, and a window that comes up by itself is taken in after its first moment, however
// long the button stays down: a press on the Menu that the player saw as the window came up, let go once the moment
// had passed, would find the window's own blank corner under it and be lost. The press keeps the keys it went down on
// until its key has been answered, as a click let go at once does. A press on a key that stands for what the player
// saw, as the corners' Save and Menu do, may go down before the window comes at all, as what the clock brings does not
// wait for it: the window has not been seen when it is let go, however long it was held, and the click is still the
// one aimed at that key.
// A press that goes down once the last one has been let go is judged afresh: the mark that the last left until its key
// was answered is not carried on to it, or quick clicks begun in a window's first moment, each within that answer of
// the last, would pass over the window for as long as they came. That mark still holds for the last press's own key,
// which may be answered only after the new press went down: a Menu held across a window's coming and let go just
// before another click still opens the menu.
void FormManagerBase::HoldTakeInForPress(bool whatComesUp, bool samePress) {
    if (!instance_) return;
    if (!samePress && !instance_->takeInPressDown_) instance_->SetAsideMarksForAnswer();
    instance_->judgingPress_ = true;
    const ScopeExit judged([] { instance_->judgingPress_ = false; });
    const bool passed = instance_->PassesKeysOn();
    // Judged for every form before any is marked, as the same press's mark, from another surface under it or from its
    // arrival, counts in the judging.
    std::vector<FormBase*> held;
    for (const Ref<FormBase>& form : instance_->formStack_) {
        if (passed && instance_->IsUnseenAndByItself(*form)) held.push_back(form.Get());
    }
    for (const Ref<FormBase>& form : instance_->formStack_) {
        form->takeInHeldByPress_ = std::ranges::find(held, form.Get()) != held.end();
    }
    instance_->takeInPressDown_ = passed;
    // Another surface under the same press, which holds nothing that comes, leaves the hold as it is.
    if (whatComesUp) instance_->takeInHeldForWhatComes_ = true;
}

void FormManagerBase::EndTakeInHoldAfterRelease(bool whatComesUp) {
    if (!instance_) return;
    if (whatComesUp) instance_->takeInHeldForWhatComes_ = false;
    if (!std::exchange(instance_->takeInPressDown_, false)) return;
    // The release's key reaches the forms in the frame after it, or in the one after that on a frame it shares.
    instance_->takeInHoldEndsAt_ = IApplication::TotalFrames() + 2;
}

bool FormManagerBase::IsTakeInHeld(const FormBase& form) const {
    const int now = IApplication::TotalFrames();
    // The marks left for the last press's key count for that key alone, in no judging of a press.
    if (!judgingPress_ && form.takeInHeldForAnswer_ && now <= takeInAnswerEndsAt_) return true;
    return form.takeInHeldByPress_ && (takeInPressDown_ || now <= takeInHoldEndsAt_);
}

// A press went down with none down while the last press's key was still to be answered: the marks that press left
// now hold for that key alone, up to the frame it is answered in. Another surface under the same new press finds none
// left to set aside, and leaves those set aside as they are.
void FormManagerBase::SetAsideMarksForAnswer() {
    const bool answering =
        IApplication::TotalFrames() <= takeInHoldEndsAt_ &&
        std::ranges::any_of(formStack_, [](const Ref<FormBase>& form) { return form->takeInHeldByPress_; });
    for (const Ref<FormBase>& form : formStack_) {
        if (answering) form->takeInHeldForAnswer_ = form->takeInHeldByPress_;
        form->takeInHeldByPress_ = false;
    }
    if (answering) takeInAnswerEndsAt_ = takeInHoldEndsAt_;
}

// Whether the form is the one that the player saw on top: seen, with no form above it that has been seen.
bool FormManagerBase::IsSeenTop(const FormBase& form) const {
    for (int i = formStack_.Size() - 1; i >= 0; --i) {
        const Ref<FormBase> above = formStack_.ElementAt(i);
        if (above.Get() == &form) return IsSeen(form);
        if (IsSeen(*above)) return false;
    }
    return false;
}

void FormManagerBase::NoteInput() {
    if (instance_) instance_->lastInputFrame_ = IApplication::TotalFrames();
}

void FormManagerBase::RunByItself(const std::function<void()>& run) {
    FormManagerBase* const forms = instance_;
    if (!forms) return run();
    ++forms->runningByItself_;
    const ScopeExit leave([forms] { --forms->runningByItself_; });
    run();
}

// A form that the player asked for takes the keys pressed after the asking at once, as they were meant for it. One
// that came up by itself takes them once seen, or once it has been seen for the time that it gives the player to
// take it in: a key pressed sooner was aimed at what the player saw before, even if the form had been drawn by then.
// That time is judged by the last paint, not by the clock: the soft keys show the labels of the form that the keys go
// to, and until a paint after the moment has shown the form's own labels, the player still sees those of the form
// under it. Judged by the clock, a key pressed between the moment and the next paint, later still on a slow frame,
// went to the form while the corners showed Menu.
bool FormManagerBase::IsUnseenAndByItself(const FormBase& form) const {
    if (!form.cameByItself_) return false;
    if (!IsSeen(form) || IsTakeInHeld(form)) return true;
    if (form.takeInMillis_ <= 0 || formChangesSeen_ < 0) return false;
    // A run that no longer paints, such as a headless one, goes by the clock once the last paint is a second old.
    constexpr std::int64_t kPaintsStoppedMillis = 1000;
    const std::int64_t clock = JSystem::CurrentTimeMillis();
    const std::int64_t painted = paintedAtMillis_;
    const std::int64_t now = painted != 0 && clock - painted < kPaintsStoppedMillis ? painted : clock;
    // A clock set back since the form was seen ends the moment, rather than pass the keys over it for as long. The
    // last paint may come before the moment it was seen, which is no setting back.
    if (form.seenAtMillis_ != 0 && clock < form.seenAtMillis_) return false;
    return form.seenAtMillis_ == 0 || now - form.seenAtMillis_ < form.takeInMillis_;
}

void FormManagerBase::NotePainting() {
    if (instance_) instance_->paintedAtMillis_ = JSystem::CurrentTimeMillis();
}

void FormManagerBase::NoteSeenTimes() {
    const std::int64_t now = JSystem::CurrentTimeMillis();
    for (const Ref<FormBase>& form : formStack_) {
        if (form->seenAtMillis_ == 0 && IsSeen(*form)) form->seenAtMillis_ = now;
    }
}

Ref<FormBase> FormManagerBase::FindFormKeysAreMeantFor() const {
    for (int i = formStack_.Size() - 1; i >= 0; --i) {
        const Ref<FormBase> form = formStack_.ElementAt(i);
        if (form->IsAlive() && !IsUnseenAndByItself(*form)) return form;
    }
    return nullptr;
}

bool FormManagerBase::PassesKeysOn() const {
    const Ref<FormBase> meantFor = FindFormKeysAreMeantFor();
    return meantFor && meantFor != GetTopForm();
}

// The back key goes to what the player saw when it was pressed: a form that has come up by itself since is passed
// over.
void FormManagerBase::ProcessBackKey(bool terminate) {
    if (FormHooks::webBoxBack && FormHooks::webBoxBack()) return;
    const bool consumed = OfferTopDown(
        formStack_, [this](FormBase& form) { return !IsUnseenAndByItself(form) && form.ProcessBackKey(); });
    if (!consumed && terminate) ShowTerminationDialog();
}

}  // namespace brix
