/*
 * Keeps the state of a move to another device in a small record and holds the host screen while
 * the move lasts. Begin opens the move with a data code, and Update then pushes a MigrationForm
 * now and then to ask the server how it stands. That form reports back through SetState, which
 * saves the system record when something has changed. Update and Draw both read the same state, so
 * the host is held and the code is shown over the same span.
 */
#include "game/services/migration.h"

#include "framework/base/j_system.h"
#include "framework/forms/touch_event.h"
#include "framework/graphics/graphics.h"
#include "framework/io/masked_property.h"
#include "framework/media/text_layout.h"
#include "framework/media/veltolib.h"
#include "framework/services/feature_requests.h"
#include "game/app/app_data.h"
#include "game/app/colors.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/form_manager.h"
#include "game/app/game_constants.h"
#include "game/screens/game_view.h"
#include "game/services/migration_form.h"
#include "game/services/service_drawing.h"
#include "game/services/velto_service.h"
#include "game/windows/sub_form.h"

namespace brix::game {
namespace {

using FeatureRequests::MIGRATION_COMPLETE;
using FeatureRequests::MIGRATION_NONE;
using FeatureRequests::MIGRATION_START;

// These index the record's integers and, below, its strings. The initial values in
// MakeDefaultRecord stand in the same order, so a new entry needs its value there as well.
enum { MIGSAVEI_MIGRATION_VER, MIGSAVEI_MIGRATION_STATE, MIGSAVEI_FORCE_MIGRATION, MIGSAVEI_END };
enum { MIGSAVES_MIGRATION_CODE, MIGSAVES_END };

constexpr int FIRST_VERSION = 100;
constexpr int DLGID_MIG_CANCEL = 900;
constexpr int CHECK_INTERVAL_MILLIS = 10'000;
constexpr LibraryButton BUTTON{20180622};

Ref<SecureProperty> MakeDefaultRecord() {
    return MakeRef<SecureProperty>(Array<Ref<SecureProperty>>(0), Array<int>{FIRST_VERSION, MIGRATION_NONE, 0},
                                   Array<std::int64_t>(0), Array<String>(MIGSAVES_END, ""), Array<Bytes>(0));
}

void Order(MigrationForm::Mode mode, const String& code) {
    FormManager::GetInstance().Push(MigrationForm::CreateMigrationThread(mode, code));
}

}  // namespace

Migration::Migration() : migSave_(MakeDefaultRecord()) {}

Migration& Migration::GetInstance() {
    // The object is a MyMigration, made at the first call and handed out as its base, so that the
    // virtual Init can change the cancel key.
    static MyMigration instance_;
    return instance_;
}

// The single object cannot be made anew within a process, so its fields are set back one by one.
void Migration::Forget() {
    Migration& migration = GetInstance();
    migration.migSave_ = MakeDefaultRecord();
    migration.dialog_ = nullptr;
    migration.migrationCheckTime_ = 0;
    migration.CANCEL_SOFT_KEY = SOFT_MODORU;
}

bool Migration::IsMigrationStarted() {
    const int state = GetInstance().GetState();
    // A completed move counts as started too, so the old device goes on showing its notice instead
    // of returning to play.
    return state == MIGRATION_START || state == MIGRATION_COMPLETE;
}

Bytes Migration::Write() {
    migSave_->ints[MIGSAVEI_MIGRATION_VER] = APPLI_VERSION;
    VeltoBase::GetInstance().On(VeltoService::FLAG_MIGRATION_SYSTEM_SAVE_DATA);
    return migSave_->ToByteArray();
}

void Migration::Load(const Bytes& data) {
    // Starting from a fresh record keeps values of the previous one from lingering.
    migSave_ = MakeDefaultRecord();
    migSave_->Load(data);
}

int Migration::GetState() const {
    return migSave_->ints[MIGSAVEI_MIGRATION_STATE];
}

String Migration::GetCode() const {
    return migSave_->strs[MIGSAVES_MIGRATION_CODE];
}

void Migration::Begin(const String& code) {
    migSave_->ints[MIGSAVEI_MIGRATION_STATE] = MIGRATION_START;
    // State and code are both in place before the save, so the stored record never has a started
    // move with the code of an earlier one.
    migSave_->strs[MIGSAVES_MIGRATION_CODE] = code;
    AppData::GetInstance().SaveSystem();
}

void Migration::SetState(int state) {
    // The regular check mostly brings back the state already held, and this spares a save each
    // time.
    if (state == GetState()) return;
    migSave_->ints[MIGSAVEI_MIGRATION_STATE] = state;
    // Cleared before the save, because SetForced does not save by itself.
    if (state != MIGRATION_START) SetForced(false);
    AppData::GetInstance().SaveSystem();
}

void Migration::SetForced(bool forced) {
    migSave_->ints[MIGSAVEI_FORCE_MIGRATION] = forced ? 1 : 0;
}

bool Migration::Update(MyFormBase& host) {
    // The exchange lets go of the closed dialog within the test, so its answer counts once. Result
    // 0 is the first choice, "はい"; any other answer just drops the dialog.
    if (dialog_ && !dialog_->CheckUsable() && std::exchange(dialog_, nullptr)->result_ == 0) {
        Order(MigrationForm::THMODE_MIG_CANCEL, GetCode());
    }
    if (!IsMigrationStarted()) return true;

    host.SetSoftLabels(SOFT_NONE, CANCEL_SOFT_KEY);
    if (IsPushSoftLabel(CANCEL_SOFT_KEY)) {
        AskToCancel();
        return true;
    }
    // Zero means that the clock has not started, so the first check comes a full interval after
    // the first update and not at once.
    if (migrationCheckTime_ == 0) migrationCheckTime_ = JSystem::CurrentTimeMillis();
    // Requests wait until the host is on top, so none is pushed over a dialog or over a request
    // still under way.
    if (AppData::GetInstance().IsTopForm(&host) && JSystem::MillisSince(migrationCheckTime_) > CHECK_INTERVAL_MILLIS) {
        migrationCheckTime_ = JSystem::CurrentTimeMillis();
        Order(MigrationForm::THMODE_MIG_STATE, GetCode());
    }
    return false;
}

void Migration::AskToCancel() {
    if (migSave_->ints[MIGSAVEI_FORCE_MIGRATION].Get() == 1) return Order(MigrationForm::THMODE_MIG_CANCEL, GetCode());
    dialog_ = SubForm::MakeDialog(MyFormBase::LT("データ移行を中止します"), MyFormBase::LT("はい\tいいえ"), 1);
    dialog_->dialogId_ = DLGID_MIG_CANCEL;
    AppData::GetInstance().Push(dialog_);
}

bool Migration::Draw(Graphics& g) const {
    if (!IsMigrationStarted()) return true;
    const GameView& view = GameView::GetInstance();
    const int x = view.GetGameWidth() / 2 - 105;
    // A view of 240 by 320 puts the box at 15, 200. The second, smaller fill leaves a white border
    // 2 units wide.
    const int y = (view.GetGameHeight() - 160) / 2 + 120;
    g.SetColor(COLOR_WHITE);
    FillArcRect(g, x, y, 210, 80, 3);
    g.SetColor(0, 60, 120);
    FillArcRect(g, x + 2, y + 2, 206, 76, 2);
    const char* text =
        GetState() == MIGRATION_START
            ? "移行先の端末を起動して、\nﾃﾞｰﾀｺｰﾄﾞを入力してください。\n\nﾃﾞｰﾀｺｰﾄﾞ『<co=255,255,0><0></co>』"
            : "データの移行が完了しました。\nこちらのアプリは削除して下さい。\nﾃﾞｰﾀｺｰﾄﾞ『<0>』";
    // LT puts the data code in place of <0> in either text.
    TextLayout::Draw(g, MyFormBase::LT(text, GetCode()), x + 5, y + 5, 200, 70, COLOR_WHITE, 6,
                     Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    return false;
}

void Migration::DrawButton(Graphics& g, int x, int y) {
    BUTTON.Draw(g, Veltolib::ButtonMigration(), x, y);
}

bool Migration::OnTouchEvent(const TouchEvent& e) {
    if (!BUTTON.Owns(e)) return true;
    if (LibraryButton::IsTap(e)) FormManager::GetInstance().Push(MigrationForm::CreateMigration());
    // Every event that belongs to the button is used up here, though only a tap opens the menu.
    return false;
}

}  // namespace brix::game
