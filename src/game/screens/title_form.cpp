#include "game/screens/title_form.h"

#include "framework/app/application.h"
#include "framework/app/keypad.h"
#include "framework/base/exceptions.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics_constants.h"
#include "framework/io/file_failure.h"
#include "framework/io/player_prefs.h"
#include "framework/io/record_store.h"
#include "framework/io/storage.h"
#include "framework/media/resource_manager.h"
#include "framework/media/sound_player.h"
#include "framework/services/service_hooks.h"
#include "game/app/app_data.h"
#include "game/app/form_id.h"
#include "game/app/form_manager.h"
#include "game/app/my_config.h"
#include "game/app/save_slot.h"
#include "game/app/soft_label.h"
#include "game/screens/game_form.h"
#include "game/screens/game_view.h"
#include "game/screens/language_form.h"
#include "game/screens/rank_form.h"
#include "game/services/login_form.h"
#include "game/windows/sub_form.h"
#include "ids/common.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

// The updates for which the pound key must be held to open the support form.
constexpr int kSupportHold = 80;
// What a DIALOG_GAMEEND asks, by its `value1_`.
constexpr int kAskExit = 0;
constexpr int kAskSite = 1;
constexpr int kAskCarryOver = 2;

int& DateOf(const SaveSlot& save) {
    return AppData::GetInstance().sysSave_->ints[save.DateIndex()];
}

bool IsEmpty(const SaveSlot& save) {
    return DateOf(save) == SaveSlot::EMPTY_DATE;
}

// What is wrong with the file of a game that could not be loaded, and where it is.
String WhyNotLoaded(const std::exception& error, const SaveSlot& save) {
    if (const String file = FileFailure::DescribeForPlayer(error); !file.IsNull()) return "<br>" + file;
    if (!dynamic_cast<const IOException*>(&error)) return "";
    const String path =
        Storage::GetFolder(Storage::MEDIA_RECORDSTORE) + "/" + RecordStore::GetFileName(RS_SYSTEM, save.Record());
    return "<br>" + MyFormBase::LT("セーブデータが壊れています。<br><0>", FileFailure::ShownPath(path.ToShownPath()));
}

bool RepeatsEither(Canvas& canvas, int key, int other) {
    return canvas.CheckKeyRepeat(key) || canvas.CheckKeyRepeat(other);
}

// The title's two buttons and a slot's two rows: each key goes to the other one, round either end, as the title's
// rules set. A notch of the wheel stands for a finger slid over them, which moves the choice towards the side it goes
// and stops at the end, as the wheel does in every list: going round, a notch up on the first would choose the
// second. True when the wheel took the step.
bool StopAtTheEndsByWheel(int& choice, bool back, bool forward) {
    if (!Keypad::InvalidKeyRepeat) return false;
    if (back) choice = 0;
    if (forward) choice = 1;
    return true;
}

void OpenSupportForm(TitleForm& title) {
    if (const Ref<FormBase> form = ServiceHooks::GetInstance().CreateSupportForm()) title.Push(form);
}

}  // namespace

TitleForm::TitleForm() : MyFormBase(FORMID_TITLE) {}

bool TitleForm::Init() {
    MyFormBase::Init();
    canvas_->SetBackground(GraphicsConstants::WHITE);
    ChangeState(STATE_MENU);
    selMenu_ = MENU_START;
    selectSave_ = apdat_->sysSave_->ints[SYSSAVEI_CURRENT_SAVE];
    // The slots open on the last used slot's own save, the manual one, even when its autosave above it is newer or
    // it is empty: the title's rules set this start, and Up chooses the autosave.
    selectSaveType_ = SAVETYPE_MANUAL;

    if (resTitle_) resTitle_->Dispose();
    resTitle_ = MakeRef<ResourceManager>();
    resTitle_->Load(RS_RESOURCE, RSRES_TITLE);
    ApplySoundLevel(SoundPlayer::TYPE_BGM);
    ApplySoundLevel(SoundPlayer::TYPE_SE);
    apdat_->PlayBgm(RESSOUND_SND_BGM_TITLE);

    scene_.Init();
    app_->ResetOrientation();
    Canvas::SetLinearFilterEnable(false);
    ApplyDevelopmentSwitches();
    switch (std::exchange(apdat_->systemRenewal_, AppData::SystemRenewal::None)) {
        case AppData::SystemRenewal::None: break;
        case AppData::SystemRenewal::Made:
            Push(LT("設定と記録のファイルが壊れていたので<br>新しく作りました。<br>セーブデータはそのままです。"));
            break;
        case AppData::SystemRenewal::NotWritten:
            Push(
                LT("設定と記録のファイルが壊れていて、<br>新しいファイルも書けませんでした。<br>"
                   "セーブデータはそのままです。"));
            break;
        case AppData::SystemRenewal::OtherKey: Push(LT(OTHER_KEY_TEXT)); break;
    }
    if (const auto [aside, whole] = PlayerPrefs::TakeSetAside(); !aside.IsNull()) {
        Push(LT(whole ? SET_ASIDE_WHOLE_TEXT : SET_ASIDE_TEXT, aside));
    }
    if (std::exchange(apdat_->servicesUnreachable_, false)) {
        Push(LT("サーバーに接続できませんでした。<br>オンラインの機能は、使うときに<br>もう一度接続します。"));
    }
    return true;
}

void TitleForm::ApplyDevelopmentSwitches() {
    if (std::exchange(MyConfig::TITLE_SPFORM, false)) OpenSupportForm(*this);
    if (!std::exchange(MyConfig::TITLE_THROUGH, false)) return;
    apdat_->NewGame(selectSave_, newGameName_);
    if (MyConfig::DEBUG_SAVEDATA_LOADSLOT != -1) apdat_->LoadGame(MyConfig::DEBUG_SAVEDATA_LOADSLOT);
    formMan_->ChangeCurrentForm(apdat_->frmGame_);
}

bool TitleForm::Finish() {
    if (resTitle_) std::exchange(resTitle_, nullptr)->Dispose();
    return true;
}

String TitleForm::ToString() const {
    return Concat("TitleForm:", state_);
}

void TitleForm::ChangeState(int state) {
    state_ = state;
    if (state == STATE_MENU) {
        SetSoftLabels(SOFT_SITE, SOFT_END);
    } else {
        // The slots' chooser has no left label: the left key shows its blank plate, which takes a click and does
        // nothing, as an unlabelled soft key does on every screen.
        SetSoftLabels(SOFT_NONE, SOFT_MODORU);
    }
}

int TitleForm::GetTouchValue(int type, int /*index*/) {
    switch (TouchValueKind(type)) {
        case VALUE_SELECT: return selectSaveType_;
        case VALUE_SELMENU: return selMenu_;
        default: return 0;
    }
}

void TitleForm::SetTouchValue(int type, int value) {
    switch (TouchValueKind(type)) {
        case VALUE_SELECT: selectSaveType_ = value; break;
        case VALUE_SELMENU: selMenu_ = value; break;
        default: MyFormBase::SetTouchValue(type, value);
    }
}

bool TitleForm::OnTouchEvent(const TouchEvent& e) {
    return LoginForm::OnTouchEvent(e) && LanguageForm::OnButtonTouch(e);
}

SaveSlot TitleForm::SelectedSave() const {
    return {selectSave_, selectSaveType_ == SAVETYPE_SUSPEND};
}

bool TitleForm::Update() {
    MyFormBase::Update();
    if (TakeAnswers()) return true;
    frame_ = NextCount(frame_);
    scene_.Update();
    if (WatchPoundKey()) return true;
    apdat_->resCom_->GetSeb(RESCOM_SEB_FINGER_L)->Frame();

    if (state_ == STATE_SAVESLOT) {
        UpdateSaveSlots();
    } else {
        UpdateMenu();
    }
    return true;
}

bool TitleForm::TakeAnswers() {
    if (const Ref<SubForm> setup = std::exchange(newGame_form, nullptr); setup && setup->result_ == NEWGAME_START) {
        NewGame();
        return true;
    }
    const Ref<SubForm> dialog = std::exchange(dialog_, nullptr);
    if (!dialog) return false;

    const bool yes = dialog->result_ == DIALOG_YES;
    switch (dialog->dialogId_) {
        case DIALOG_SAVEMENU: return AnswerSaveMenu(dialog->result_);
        case DIALOG_GAMEEND:
            if (yes && dialog->value1_ == kAskExit) formMan_->RemoveAllForms();
            if (yes && dialog->value1_ == kAskSite) Canvas::OpenBrowser(Config::URL_SITE);
            return yes;
        case DIALOG_CHCONTINUE:
            // Either answer goes on to the new game's set-up; leaving the question by Back answers neither, and the
            // player is back at the slots, as Back does in every other window.
            if (dialog->result_ != DIALOG_YES && dialog->result_ != DIALOG_NO) return false;
            isContinueData_ = yes;
            Proc_gameStartSetting(false);
            return true;
        default: return false;
    }
}

bool TitleForm::AnswerSaveMenu(int result) {
    switch (result) {
        case SAVEMENU_CONTINUE: ContinueGame(); return true;
        case SAVEMENU_NEWGAME: Proc_gameStartSetting(); return true;
        case SAVEMENU_DELETE: DeleteSave(); return false;
        default: return false;
    }
}

// The record must go too, or the next boot would restore the summary from it.
void TitleForm::DeleteSave() {
    try {
        RecordStore::WriteRecord(RS_SYSTEM, SelectedSave().Record(), Bytes(0));
    } catch (const std::exception& error) {
        ReportIgnored(error);
        Push(LT("削除に失敗しました"));
        return;
    }
    DateOf(SelectedSave()) = SaveSlot::EMPTY_DATE;
    apdat_->SaveSystem();
}

bool TitleForm::WatchPoundKey() {
    POUND_PRESS_CNT = canvas_->CheckKeyState(Canvas::KEY_POUND) ? POUND_PRESS_CNT + 1 : 0;
    if (POUND_PRESS_CNT <= kSupportHold) return false;
    POUND_PRESS_CNT = 0;
    OpenSupportForm(*this);
    return true;
}

void TitleForm::UpdateMenu() {
    const auto repeats = [&](int key, int other) { return RepeatsEither(*canvas_, key, other); };
    const bool back = repeats(Canvas::KEY_LEFT, Canvas::KEY_UP);
    const bool forward = repeats(Canvas::KEY_RIGHT, Canvas::KEY_DOWN);
    if (!StopAtTheEndsByWheel(selMenu_, back, forward)) {
        if (back) selMenu_ = (selMenu_ + 1) % MENU_END;
        if (forward) selMenu_ = (selMenu_ + MENU_END + 1) % MENU_END;
    }
    if (IsPushSoftLabel(SOFT_END)) {
        // Asked in the game's message box, as the title's Quit asks it; Escape, which no form here takes, brings the
        // framework's question of the same words in the platform's dialog instead.
        Push(LT("ゲームを終了します"), LT(BUTTONSTR_HAI_IIE), DIALOG_NO);
        dialog_->dialogId_ = DIALOG_GAMEEND;
        dialog_->value1_ = kAskExit;
    } else if (IsPushSoftLabel(SOFT_SITE)) {
        if (!Canvas::OpenBrowser(Config::URL_SITE)) Push(LT("通信に失敗しました"));
    } else if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
        if (selMenu_ == MENU_START) return ChangeState(STATE_SAVESLOT);
        Push(MakeRef<RankForm>());
    }
}

void TitleForm::UpdateSaveSlots() {
    const auto repeats = [&](int key, int other) { return RepeatsEither(*canvas_, key, other); };
    if (repeats(Canvas::KEY_LEFT, Canvas::KEY_RIGHT)) selectSave_ = (selectSave_ + 1) % SaveSlot::COUNT;
    // Up and Down each toggle between the slot's two rows, as the slots' rule sets, so Down from the slot's own save
    // goes round to its autosave above it. The wheel stops there.
    const bool up = canvas_->CheckKeyRepeat(Canvas::KEY_UP);
    const bool down = canvas_->CheckKeyRepeat(Canvas::KEY_DOWN);
    if (!StopAtTheEndsByWheel(selectSaveType_, up, down) && (up || down)) {
        selectSaveType_ = (selectSaveType_ + 1) % SAVETYPE_END;
    }
    if (IsEmpty(SelectedSave())) selectSaveType_ = SAVETYPE_MANUAL;

    if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
        ChooseSave();
    } else if (IsPushSoftLabel(SOFT_MODORU)) {
        ChangeState(STATE_MENU);
    }
}

void TitleForm::ChooseSave() {
    if (IsEmpty(SelectedSave())) return Proc_gameStartSetting();
    // An autosave loads at once, with no menu and no question, as the slots' rule sets: loading throws nothing away,
    // for the title holds no game, and the slot's own save stays as it was.
    if (selectSaveType_ == SAVETYPE_SUSPEND) return ContinueGame();
    const Point place = SaveMenuPlace();
    dialog_ = MakeRef<SubForm>(TYPE_SAVE_MENU, place.X, place.Y);
    dialog_->dialogId_ = DIALOG_SAVEMENU;
    dialog_->value1_ = selectSave_;
    Push(dialog_);
}

void TitleForm::Proc_gameStartSetting(bool chUseContinueData) {
    if (chUseContinueData && apdat_->sysSave_->ints[SYSSAVEI_CONTINUEDATA_CREATE] == 1) {
        // Asked on Yes, the question's first answer, as its rule sets: neither answer throws anything away, for the
        // carry-over data stays for the next new game either way, and both go on to the new game's set-up.
        Push(LT("引き継ぎデータを利用しますか"), LT(BUTTONSTR_HAI_IIE));
        dialog_->dialogId_ = DIALOG_CHCONTINUE;
        dialog_->value1_ = kAskCarryOver;
        return;
    }
    newGame_form = MakeRef<SubForm>(TYPE_NEWGAME);
    Push(newGame_form);
}

// A new game would be saved over the slot's game, which only the key that wrote it can read.
void TitleForm::NewGame() {
    const Ref<RecordStore> store = RecordStore::OpenRecordStore(RS_SYSTEM);
    if (store->IsOfAnotherKey(SaveSlot{selectSave_, false}.Record()) ||
        store->IsOfAnotherKey(SaveSlot{selectSave_, true}.Record())) {
        Push(LT(OTHER_KEY_TEXT));
        return;
    }
    try {
        apdat_->NewGame(selectSave_, newGameName_);
        formMan_->ChangeCurrentForm(apdat_->frmGame_);
    } catch (const std::exception& error) {
        FailToStart(error, LT("ゲーム開始に失敗しました"));
    }
}

void TitleForm::ContinueGame() {
    const SaveSlot save = SelectedSave();
    if (IsEmpty(save)) {
        Push(LT("セーブデータがありません"));
        return;
    }
    try {
        canvas_->SetSoftLabel("", "");
        apdat_->LoadGame(save.slot, save.isAuto);
        formMan_->ChangeCurrentForm(apdat_->frmGame_);
    } catch (const std::exception& error) {
        FailToStart(error, LT("ロードに失敗しました") + WhyNotLoaded(error, save));
    }
}

void TitleForm::FailToStart(const std::exception& error, const String& message) {
    apdat_->save_ = nullptr;
    ReportIgnored(error);
    Push(message);
}

NewGameChoices& GetNewGameChoices() {
    return *AppData::GetInstance().frmTitle_;
}

}  // namespace brix::game
