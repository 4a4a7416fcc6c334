/*
 * Decides when the review form is pushed, and keeps the state and frame count in the player
 * preferences across runs. Start arms the count, Update advances it once per call and shows the
 * form when the wait is over, and ChangeState saves each step. The wait and the shown flag live
 * only in memory.
 */
#include "framework/app/review_manager.h"

#include "framework/forms/form_manager_base.h"
#include "framework/forms/review_form.h"
#include "framework/forms/surface_base.h"
#include "framework/graphics/canvas.h"
#include "framework/io/player_prefs.h"

namespace brix::ReviewManager {
namespace {

constexpr int TOUCH_COMMAND = 2;

struct Progress {
    int state = STATE_NONE;
    int frame = 0;
    int wait = DEFAULT_WAIT;
    bool shown = false;
    bool initialized = false;
};

// Constant initialization makes this ready before any dynamic initializer could call in here.
constinit Progress progress;

void InitializeOnce() {
    if (!progress.initialized) Initialize();
}

}  // namespace

void Initialize() {
    progress.state = PlayerPrefs::GetInt(PREF_STATE, STATE_NONE);
    progress.frame = PlayerPrefs::GetInt(PREF_FRAME, 0);
    progress.initialized = true;
}

void Start(int wait) {
    InitializeOnce();
    if (progress.state != STATE_NONE) return;
    // Set before Show, which reads the wait to decide on fadeFrame_.
    progress.wait = wait;
    ChangeState(STATE_START);
    if (wait != SHOW_AT_ONCE) return;
    Show();
    ChangeState(STATE_FINISH);
}

bool Update() {
    InitializeOnce();
    // With a wait of 3, the third call reaches STATE_SHOW and goes on to push the form in that
    // same call. Frames counted here reach the preferences only with the next Save.
    if (progress.state == STATE_START && ++progress.frame >= progress.wait) ChangeState(STATE_SHOW);
    // Update leaves the state at STATE_SHOW, so it is the shown flag that keeps later calls from
    // pushing a second form.
    if (progress.state != STATE_SHOW || progress.shown) return false;
    Show();
    return progress.shown;
}

void ChangeState(int state, int frame) {
    progress.state = state;
    progress.frame = frame;
    Save();
}

void Show() {
    const Ref<SurfaceBase> view = Canvas::GetInstance().GetFirstSurface();
    const auto form = MakeRef<ReviewForm>(view->GetGameWidth(), view->GetGameHeight(), TOUCH_COMMAND);
    if (progress.wait >= 0) form->fadeFrame_ = 0;
    FormManagerBase::GetInstance()->Push(form);
    progress.shown = true;
}

void Reset() {
    InitializeOnce();
    // Without this, a new Start in the same run would count down and then show nothing.
    progress.shown = false;
    ChangeState(STATE_NONE);
}

void Save() {
    PlayerPrefs::SetInt(PREF_STATE, progress.state);
    PlayerPrefs::SetInt(PREF_FRAME, progress.frame);
    PlayerPrefs::Save();
}

bool IsFinish() {
    InitializeOnce();
    return progress.state == STATE_FINISH;
}

}  // namespace brix::ReviewManager
