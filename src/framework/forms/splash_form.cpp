/*
 * Runs the start-up screen as a state machine that takes one step per update and ends by handing
 * over to nextForm_. The same form also checks for a newer cloud save when it is opened in
 * STATE_RESUMECHECK. frame_ counts the updates spent in the current state, which the timed states
 * and the fade rely on. Questions do not block: a state pushes a dialog, and a later update
 * collects the answer through TakeAnswer. Init turns automatic text layout off and Finish puts it
 * back.
 */
#include "framework/forms/splash_form.h"

#include "framework/app/config.h"
#include "framework/app/dialog.h"
#include "framework/base/graph.h"
#include "framework/forms/dialog_form.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/surface_base.h"
#include "framework/io/player_prefs.h"
#include "framework/media/text_layout.h"
#include "framework/media/veltolib.h"
#include "framework/platform/log.h"
#include "framework/platform/trophy.h"
#include "framework/platform/velto_plugin.h"

namespace brix {
namespace {

using ui::Dialog;

constexpr int WAIT_FRAMES = 60;
constexpr int BLANK_FRAMES = 3;
constexpr int FADE_MAX = 8;
constexpr int AUTOSAVE_FRAMES = 120;
constexpr int NOTICE_FONT_SIZE = 10;
constexpr float OUTLINE_WIDTH = 0.5F;
constexpr int ARCADE_COLOR = Graphics::GetColorOfRGB(41, 49, 57);

constexpr const char* AUTOSAVE_NOTICE =
    "このゲームはオートセーブに対応しています。<br><br>このアイコンが表示されている間は<br>電源を切らないでください。";
constexpr const char* ICLOUD_UPDATE_MESSAGE =
    "別の端末でiCloudのセーブデータが更新されました。<br>iCloudから受信すると現在のこの端末のデータに上書きされます。<"
    "br><br>"
    "このまま続けてプレイした後にセーブをすると、現在のデータがサーバーに上書きされます。";
constexpr const char* ICLOUD_YES_RECEIVE = "データを受信してこの端末に上書きする";
constexpr const char* ICLOUD_NO_CONTINUE = "このまま続けてプレイする";

}  // namespace

// Resetting the counter here lets each timed state compare frame_ with its own length.
void SplashForm::ChangeState(State state) {
    state_ = state;
    frame_ = 0;
}

void SplashForm::SetTrophyData(int trophyMax) {
    Trophy::SetData(trophyMax);
    // A trophyMax of -1 asks for the skip, which later calls then keep. Outside debug it comes out
    // false whatever was passed.
    trophySkip_ = Config::DEBUG && (trophySkip_ || trophyMax == -1);
}

bool SplashForm::Init() {
    LibraryFormBase::Init();
    SetSoftLabel(nullptr, nullptr);
    frame_ = 0;
    // The state has to be set before Init to pick the cloud check or the arcade splash. Anything
    // else is replaced by the normal splash wait.
    if (state_ == STATE_RESUMECHECK) {
        SetSoftLabel("", LibraryWindow::CANCEL_LABEL);
        // The worker holds a reference to the form, so the form still exists when the check ends
        // after a cancel. UpdateCloudCheck reads tagChange_ only once the thread has finished.
        th_ = JThread::Run([self = RefOf(this)] { self->tagChange_ = VeltoPlugin::iCloudCheckUpdateSync(); });
    } else if (state_ == STATE_ARCADESPLASH) {
        // The last argument tells whether this splash has been completed before: LeaveArcadeSplash
        // writes the key.
        VeltoPlugin::StartArcadeSplash(0, ARCADE_COLOR, ARCADE_COLOR, PlayerPrefs::HasKey(PREF_ARCADE_DISP));
    } else {
        state_ = STATE_SPLASHWAIT;
    }
    saveAutoTextLayout_ = Graphics::IsAutoTextLayout();
    Graphics::SetAutoTextLayout(false);
    isInit_ = true;
    return true;
}

bool SplashForm::Finish() {
    LibraryFormBase::Finish();
    SetSoftLabel("", "");
    // Without a completed Init there is no saved setting to put back.
    if (isInit_) Graphics::SetAutoTextLayout(saveAutoTextLayout_);
    return true;
}

bool SplashForm::Update() {
    LibraryFormBase::Update();
    ++frame_;
    switch (state_) {
        case STATE_SPLASHWAIT:
            // The wait lasts through update 60, and the state changes on the 61st.
            if (frame_ <= WAIT_FRAMES) break;
            Graphics::SetOutlineWidth(OUTLINE_WIDTH);
            ChangeState(STATE_READY);
            break;
        case STATE_FADEIN:
            if (frame_ > FADE_MAX) ChangeState(STATE_TROPHYINIT);
            break;
        case STATE_AUTOSAVE:
            if (frame_ > AUTOSAVE_FRAMES) ChangeState(STATE_READY);
            break;
        case STATE_TROPHYINIT: InitTrophies(); break;
        case STATE_ARCADESPLASH: LeaveArcadeSplash(); break;
        case STATE_RESUMECHECK: UpdateCloudCheck(); break;
        case STATE_CHECKSPACE_C: break;
        // These states have no work of their own here and pass on to ready at the next update.
        case STATE_CHECKSPACE:
        case STATE_CLOUDLOAD:
        case STATE_CLOUDWAIT: ChangeState(STATE_READY); break;
        case STATE_READY:
            // The next form is set before this one is popped, so there is a form to take over.
            formManager_->ChangeCurrentForm(nextForm_);
            Pop();
            break;
        default: UpdateQuestions();
    }
    return true;
}

void SplashForm::ShowDialog(int type, const String& message, const String& commands) {
    dialogForm_ = MakeRef<DialogForm>(type, LT("メッセージ"), LT(message), commands, !commands.IsNull());
    Push(dialogForm_);
}

// Tells three cases apart: no value when no dialog was pending, true for yes, and false for any
// other result. The dialog is cleared on the way, so an answer is used just once.
std::optional<bool> SplashForm::TakeAnswer() {
    if (!std::exchange(dialogForm_, nullptr)) return std::nullopt;
    return DialogForm::GetResult() == Dialog::BUTTON_YES;
}

void SplashForm::UpdateQuestions() {
    const std::optional<bool> yes = TakeAnswer();
    switch (state_) {
        // Without an answered dialog the save counts as usable and the game goes on. Yes leads to
        // the restore, and no to the offer to delete the save.
        case STATE_CHECKBROKEN: return ChangeState(!yes ? STATE_READY : *yes ? STATE_RESTORE : STATE_RESTART);
        // This tests whether there was an answer at all, not whether it was yes.
        case STATE_RESTORE: return ChangeState(yes ? STATE_RESTART : STATE_READY);
        case STATE_RESTART:
            // The first update in this state finds no answer and asks. The update after the dialog
            // closes finds one and moves on.
            if (yes) return ChangeState(*yes ? STATE_READY : STATE_EXITGAME);
            return ShowDialog(Dialog::DIALOG_YESNO, "破損したセーブデータを削除して<br>ゲームを開始しますか？");
        case STATE_EXITGAME:
            // Closing the notice leads back to the delete question, so a player who declines goes
            // round these two states and does not get into the game.
            if (yes) return ChangeState(STATE_RESTART);
            return ShowDialog(Dialog::DIALOG_INFO, "ゲームを終了してください。");
        default: return;
    }
}

void SplashForm::InitTrophies() {
    Log::Println(Concat("trophySkip_(", trophySkip_, ")"));
    if (!trophySkip_) {
        Log::Println("VeltoPlugin.TrophyInitialise[Start]");
        Trophy::Initialise();
        Log::Println("VeltoPlugin.TrophyInitialise[End]");
    }
    // The broken save check follows whether or not the trophies were skipped.
    ChangeState(STATE_CHECKBROKEN);
}

void SplashForm::LeaveArcadeSplash() {
    if (!VeltoPlugin::IsEndArcadeSplash()) return;
    ChangeState(STATE_CLOUDLOAD);
    Graphics::SetOutlineWidth(OUTLINE_WIDTH);
    PlayerPrefs::SetInt(PREF_ARCADE_DISP, 1);
    // Saved at once, so the next launch already finds the key.
    PlayerPrefs::Save();
}

void SplashForm::UpdateCloudCheck() {
    // The answer has to be looked for first. tagChange_ is still true after the dialog closes, so
    // the branches below would ask the same question again. Yes removes all forms, while no closes
    // just this one.
    if (const std::optional<bool> receive = TakeAnswer()) {
        *receive ? formManager_->RemoveAllForms() : Pop();
    } else if (th_.IsAlive()) {
        // Cancel is read only while the check is running.
        if (IsPushSoftLabel(LibraryWindow::CANCEL_LABEL)) Pop();
    } else if (tagChange_) {
        Log::Println("STATE_RESUMECHECK    Change Dialog");
        ShowDialog(Dialog::DIALOG_YESNO, ICLOUD_UPDATE_MESSAGE, LT(ICLOUD_YES_RECEIVE) + "," + LT(ICLOUD_NO_CONTINUE));
        dialogForm_->SetDrawBG(false);
    } else {
        Log::Println("STATE_RESUMECHECK    No Change Pop");
        Pop();
    }
}

void SplashForm::Draw(Graphics& g) {
    const int w = view_->GetGameWidth();
    const int h = view_->GetGameHeight();
    g.FillRect(0, 0, w + 1, h + 1, colorBG_);
    if (state_ == STATE_RESUMECHECK) return Veltolib::DrawConnectingAnim(g, w / 2, h / 2 + 12, true);
    // The first frames of the splash show just the background.
    if (state_ == STATE_SPLASHWAIT && frame_ < BLANK_FRAMES) return;

    // Soft keys over the bottom corners would hide the mascot and the words.
    const int right = w - view_->GetSideSoftWidth();
    Veltolib::Ravuvava()->Draw(g, right - 24, h - 8);
    g.SetColor(colorFont_);
    g.DrawStringBold(LT("システム準備中"), right - 48, h - 14, colorBold_,
                     Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM);
    if (state_ == STATE_AUTOSAVE) {
        g.PushFont(NOTICE_FONT_SIZE);
        TextLayout::Draw(g, LT(AUTOSAVE_NOTICE), w / 2, h / 2 - 12, colorFont_,
                         Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM);
        g.PopFont();
    }
    // Drawn last so that it covers everything above. The darkness goes from 255 to 0 over 8
    // frames, the same length after which Update leaves the state.
    if (state_ == STATE_FADEIN) LibraryWindow::DarkenScreen(g, Graph::Easing(255, 0, FADE_MAX, frame_, 0));
}

}  // namespace brix
