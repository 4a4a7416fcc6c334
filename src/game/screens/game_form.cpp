#include "game/screens/game_form.h"

#include <algorithm>
#include <array>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/input.h"
#include "framework/app/application.h"
#include "framework/base/arithmetic.h"
#include "framework/base/j_system.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/touch_component.h"
#include "framework/forms/touch_event.h"
#include "framework/forms/touch_value.h"
#include "framework/graphics/offscreen.h"
#include "game/app/app_util.h"
#include "game/app/calendar.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/form_id.h"
#include "game/app/form_manager.h"
#include "game/app/game_surface.h"
#include "game/app/my_config.h"
#include "game/app/soft_label.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/item_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/tutorial_data.h"
#include "game/screens/debug_form.h"
#include "game/screens/game_form_support.h"
#include "game/screens/game_view.h"
#include "game/sim/camera.h"
#include "game/sim/game_machine.h"
#include "game/sim/human.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "game/sim/route_links.h"
#include "game/state/display_figure.h"
#include "game/state/month_end_report.h"
#include "game/tournament/tournament_manager.h"
#include "game/windows/sub_form.h"
#include "ids/events.h"
#include "ids/sound.h"

namespace brix::game {

using namespace screen;

namespace {

constexpr Point kMenuPosition(0, 33);
constexpr int kInitialPinchValue = 120;
constexpr int kFastSteps = 2;
// The steps in a frame while a developer holds a skip key.
constexpr int kSkipSteps = 10;
constexpr int kLongSkipSteps = 20;
constexpr int kQuitDelay = 2;
// The value of PARAMI_GUEST_FORCUS_ID while the camera shows the very first guest.
constexpr int kFocusOnFirstGuest = 1;

String SpeedUpOffer() {
    return ItemData::Get_gameSpeedUpItemName() + "\t" + SpeedUpMode::Get_ableMonthStr();
}

void ReceiveReviewGift() {
    if (!UserData::Is_review() || UserData::Is_review_getPrezent()) return;
    App().sysSave_->ints[SYSSAVEI_REVIEWED_GET_PREZENT] = 1;
    App().ExecEvent(EVENT_REVIEW_RECEIVE);
}

// Whether the press comes down on one of `places` drawn there within a reader's pace before `now`; one noted after
// `now`, as a clock set back leaves it, counts for nothing.
bool StoodThereWithinPace(const std::vector<std::pair<Rect, std::int64_t>>& places, const TouchEvent& e,
                          std::int64_t now) {
    return std::ranges::any_of(places, [&](const auto& place) {
        const std::int64_t since = now - place.second;
        return since >= 0 && since < SubForm::TALK_PACE_MILLIS && place.first.Contains(e.x, e.y);
    });
}

bool EndsThePress(const TouchEvent& e) {
    return e.type == TouchEvent::TYPE_UP || e.type == TouchEvent::TYPE_LOST || e.type == TouchEvent::TYPE_CANCEL;
}

}  // namespace

// While the view glides to a person or a machine, as it does by itself to the game's very first guest, the floor shows
// no soft keys and takes none: the menu key opens nothing until the glide has arrived. That is the floor's rule, kept;
// only a press made before the player could see the glide begin goes to the floor they saw (`AnswerKeysMeantForIt`).
const Table<GameForm::SoftLabelPair, GameForm::STATE_END> GameForm::softLabels_ = {{
    {SOFT_SAVE, SOFT_MENU},
    {SOFT_NONE, SOFT_MODORU},
    {SOFT_NONE, SOFT_MODORU},
    {SOFT_NONE, SOFT_NONE},
    {SOFT_NONE, SOFT_NONE},
    {SOFT_NONE, SOFT_NONE},
    {SOFT_NONE, SOFT_NONE},
    {SOFT_NONE, SOFT_MODORU},
}};

GameForm::GameForm() : MyFormBase(FORMID_GAME) {}

GameForm& GameForm::GetInstance() {
    Ref<GameForm>& form = App().frmGame_;
    if (!form) form = MakeRef<GameForm>();
    return *form;
}

GameScreen& GameScreen::Get() {
    return GameForm::GetInstance();
}

void GameScreen::MakeCurrent() {
    FormManager::GetInstance().ChangeCurrentForm(App().frmGame_);
}

void GameForm::Setting() {
    apdat_ = &App();
}

bool GameForm::Init() {
    MyFormBase::Init();
    menu_ = MakeRef<SubForm>(TYPE_MAIN_MENU, kMenuPosition.X, kMenuPosition.Y);
    ChangeState(STATE_MAIN);
    extension_ = {};
    // A report drawn in the game played before this one is no report just gone: its moment must not hold this game's
    // first keys and presses, as it did when both games' clocks stood at the same hour.
    reportDrawnAtMillis_.reset();
    reportCovers_.clear();
    detailsStood_.clear();
    detailsPressed_ = false;
    ClearScript();
    App().PlayBgmMain();
    scale_ = kPercent;
    pinchScaleValue_ = kInitialPinchValue;
    IApplication::SetOrientation(Config::ADMOB_ENABLE ? IApplication::ORIENTATION_PORTRAIT
                                                      : App().sysSave_->ints[SYSSAVEI_SCREEN_ORIENTATION]);
    IApplication::RunOnUiThread([this] { CreateOffscreen(); });
    SetAllDraw();
    AppUtil::UpdateResolutionScaleRatio();
    Init_systemButton();

    if (MyConfig::DEBUG_CHECK_BATTLE) Store().Proc_testBattle(0);
    if (MyConfig::DEBUG_CHECK_AROUNDAREA) Push(MakeRef<SubForm>(TYPE_WORLDMAP_NEWVER));
    return true;
}

bool GameForm::Finish() {
    if (offscreen_) std::exchange(offscreen_, nullptr)->Dispose();
    return true;
}

String GameForm::ToString() const {
    return Concat("GameForm:", state_, ",", errFunc_, ",", errLine_);
}

void GameForm::ChangeState(int state) {
    const SoftLabelPair labels = softLabels_[state];
    state_ = state;
    stateCnt_ = 0;
    builtTile_.reset();
    startTile_.reset();
    SetSoftLabels(labels.left, labels.right);
    TheCamera().subGameMachine_ = nullptr;

    if (state == STATE_EXTENSION) ChangeExtensionState(EXTENSIONSTATE_1_WAIT);
    if (state == STATE_USER) Set_userPlayerMode();
    if (state == STATE_BUILD) {
        // The build cursor is the player's own: it stops where the followed person stood, and no longer walks on.
        TheCamera().subPlayer_ = nullptr;
        if (TheCamera().state_ == Camera::STATE_CHASE) TheCamera().ChangeState(Camera::STATE_NORMAL);
        // Placing starts where the view's cursor rests, as the build state's step sets: after a machine was placed,
        // that is the machine's own tile, where the next cannot go. A cross marks it, and the hint line goes on asking
        // where to place it until the player moves the cursor or presses OK there (README). Nor does it start under
        // the Rotate and OK buttons, where a tile last clicked at the floor's front edge would hide the machine and
        // its cross, nor under the top bar, where a squarish view's back row lies.
        TheCamera().BringCursorTileIntoView(BuildButtonsTop(), GetTopBarOutline());
        startTile_ = Camera::ConvertScreenToAddress(Camera::Truncate(Camera::cursor_pos));
        SetAllDraw();
    }
}

bool GameForm::IsTopFormMain() const {
    const Ref<FormBase> top = FormManagerBase::FindTopForm();
    return top && top->GetId() == FORMID_GAME;
}

// The report rises to leave the two bars of notices room below its details button; only where the picked thing's strip
// and the hint leave too little for that, in a view less tall, would they run under the report and its button, and a
// notice could end there half read.
bool GameForm::AreNoticesHeld() {
    return MonthEndReport::IsShownBelow(Store().btmBar_.GetOyBtmBar(BTMBAR_OY_TUTORIAL) - POPMEG_H2 - POPMEG_H1);
}

bool GameForm::Is_existInStore() const {
    return std::ranges::any_of(App().humans_, [](const Ref<Human>& human) { return human->Is_inStore(); });
}

bool GameForm::Update() {
    MyFormBase::Update();
    ReceiveReviewGift();
    if (TakeDialogAnswer()) return true;

    const std::int64_t startTime = JSystem::CurrentTimeMillis();
    frame_ = NextCount(frame_);
    const int steps = CountSteps();
    errFunc_ = ERRFUNC_UPDATE;
    errLine_ = 0;
    RefreshGameView();
    UpdateCamera();
    // The steps of a frame read one latch of the keys. A press is a pulse, and the pulse test takes it, so the first
    // step that asks for it has it and a second step of the frame sees none: a tap counts once at any speed.
    askedInFrame_ = false;
    for (int step = 0; step < steps; ++step) {
        if (_update()) break;
    }

    ++Store().paramI_[PARAMI_MONTHUPDATE_CNT];
    if (steps >= kSkipSteps) ++Store().paramI_[PARAMI_MONTHUPDATE_SKIPCNT];
    errFunc_ = ERRFUNC_NONE;
    proc_time = JSystem::CurrentTimeMillis() - startTime;
    return true;
}

// True when the speed-up item has just been bought, which takes up this frame.
bool GameForm::TakeDialogAnswer() {
    const Ref<SubForm> dialog = std::exchange(dialog_, nullptr);
    if (!dialog || dialog->dialogId_ != DLGID_TEST_SPEEDUP || dialog->result_ != DIALOG_YES) return false;
    App().ExecEventOnce(EVENT_INIT_BUY_SPEEDUPMODE, SpeedUpOffer());
    return true;
}

int GameForm::CountSteps() {
    if (Config::DEBUG_CMD) {
        if (canvas_->CheckKeyRepeat(Canvas::KEY_1)) SHOW_DEBUGDRAW = !SHOW_DEBUGDRAW;
        if (canvas_->CheckKeyRepeat(Canvas::KEY_3)) Map::DISP_ENEMYAREA = !Map::DISP_ENEMYAREA;
    }
    if ((Config::DEBUG_CMD || Config::PTW) && !TournamentManager::GetInstance().IsRunning()) {
        if (canvas_->CheckKeyState(Canvas::KEY_4)) return kSkipSteps;
        if (canvas_->CheckKeyState(Canvas::KEY_5)) return kLongSkipSteps;
        if (canvas_->CheckKeyState(Canvas::KEY_6)) return kSkipSteps;
    }
    const bool fast = SaveInt(SAVEI_GAME_SPEED) == 1 || Store().speedUp_.Is_speedUpMode();
    return fast && state_ == STATE_MAIN ? kFastSteps : 1;
}

void GameForm::UpdateCamera() {
    if (state_ == STATE_MAIN || state_ == STATE_BUILD) {
        TheCamera().Update_pos();
    } else if (state_ == STATE_USER) {
        Camera::camera_spos = Camera::ConvertGlobalToScreen(UserData::dispHuman_->pos_);
        Camera::pos.x_ = static_cast<float>(Camera::camera_spos.X);
        Camera::pos.y_ = static_cast<float>(Camera::camera_spos.Y);
    }
}

bool GameForm::_update() {
    stateCnt_ = NextCount(stateCnt_);
    TournamentManager& fight = TournamentManager::GetInstance();
    const bool digitsFight = fight.IsRunning() && fight.operationMode == TournamentManager::OPERATIONMODE_10KEY;
    if (Config::DEBUG_CMD && !digitsFight && Pressed(Canvas::KEY_0)) {
        formMan_->Push(MakeRef<DebugForm>());
        return true;
    }

    fight.Update();
    if (fight.IsRunning()) {
        if (IsPushSoftLabel(SOFT_MENU)) fight.state_ = TournamentManager::STATE_NONE;
        return false;
    }

    UpdateEffect();
    if (const Step step = UpdateState(); step != Step::Continue) return step == Step::EndFrame;

    if (!AreNoticesHeld()) UpdatePopupMessage();
    Store().btmBar_.Update_effectBtmBar();
    if (IsPushSoftLabel(SOFT_MENU)) {
        Push(menu_);
        return true;
    }

    if (state_ == STATE_MAIN) FormManagerBase::RunByItself([this] { AdvanceClock(); });
    return false;
}

void GameForm::AdvanceClock() {
    const int addTime = Proc_hourUpdate(GetProgressTime());
    Store().paramI_[PARAMI_MONTHCNT_OLD] = Store().paramI_[PARAMI_MONTHCNT];
    Store().paramI_[PARAMI_MONTHCNT] += addTime / FRAME_TIME1;
    ProgressTime(addTime);
}

GameForm::Step GameForm::UpdateState() {
    switch (state_) {
        case STATE_MAIN: return UpdateMain();
        case STATE_BUILD: return UpdateBuild();
        case STATE_CHASE_CHARA: return ChasePerson();
        case STATE_CHASE_TENANT: return ChaseMachine();
        case STATE_USER: UpdateUserWalk(); break;
        case STATE_EXTENSION:
            if (Update_extension()) FinishExtension();
            break;
        // A request to close ends the game as the menu's Quit and the floor's Escape do, and like them saves nothing:
        // the game is kept only by the corner's Save and by the month's autosave, and the play since then is given
        // up. Closing the window instead keeps the game in the autosave row (Main::OnClose).
        case STATE_APPLI_QUIT:
            if (stateCnt_ < kQuitDelay) break;
            formMan_->RemoveAllForms();
            return Step::EndFrame;
        case STATE_CAPTURE:
            ProCapture();
            TutorialData::Update_tutorial();
            break;
        default: break;
    }
    return Step::Continue;
}

GameForm::Step GameForm::UpdateMain() {
    if (weekDrawCnt == 1 || stateCnt_ == 1) SetAllDraw();
    // A press that one step of the frame has seen holds the events back through the frame's later steps too, where
    // the key that it makes may come up only as it is let go.
    const bool asked = IsPlayerAsking() || askedInFrame_;
    askedInFrame_ = asked;
    bool started = false;
    holdsTalks_ = asked;
    const ScopeExit unhold([this] { holdsTalks_ = false; });
    // The shop runs by itself up to the player's keys: its script, its events, its people and machines.
    FormManagerBase::RunByItself([&] {
        if (!asked && App().GetMoney() < 0) App().ExecEventOnce(EVENT_MONEY_MINUS);
        Script();
        Store().UpdateGameSettingLvInfo();
        started = !asked && App().UpdateEvents();
        if (started) return;
        Update_inStoreLTAddress();
        Update_inStoreRBAddress();
        TheCamera().UpdateCameraRect();
        Store().Update_main();
    });
    if (started) return Step::End;

    // While the month's report is up, a click anywhere and Enter are its own, even as it opens and takes no tap yet:
    // they open nothing under it. So is Enter in the half second after it closes, as the back key is: a second quick
    // press on the last page would otherwise open what stands under the cursor on a floor not seen yet.
    // The cursor fades two seconds after the arrows rest and lets go of what it named, and Enter would then open
    // nothing: on a floor that shows no cursor Enter brings it back where it rested, naming what lies under it, and
    // the next Enter opens that, as the player sees it named. A player who reads the name for longer than the cursor
    // shows, and presses again once it has faded once more, asks for the same machine: while the cursor has not
    // moved and names it again, that Enter opens it, or they would only ever bring the cursor back. A click that
    // picked the machine names it as the return does, so Enter once that pick has faded opens it too.
    if (Pressed(Canvas::KEY_SELECT) && !IsReportInSight()) {
        Camera& camera = TheCamera();
        if (camera.flg_disp && !camera.IsCursorShown() && !camera.subPlayer_ && !camera.subGameMachine_) {
            return camera.ShowCursorAgain() ? SelectUnderCursor() : Step::Continue;
        }
        camera.ForgetNamed();
        return SelectUnderCursor();
    }
    return AnswerKeys([](int label) { return IsPushSoftLabel(label); });
}

// The ⏩'s key does as its button does. While the month's report is up a click on the button is the report's, as a
// click anywhere is, so the key offers no shoes over the report, nor in the half second after it closes: the
// merchant's talk would take the report's place, and the Return meant for its next page would buy a pair.
GameForm::Step GameForm::AnswerKeys(const std::function<bool(int)>& pushed) {
    if (!Pressed(Canvas::KEY_2) || IsReportInSight()) return AnswerCorners(pushed);
    PressSpeedUp();
    return Step::Continue;
}

GameForm::Step GameForm::AnswerCorners(const std::function<bool(int)>& pushed) {
    if (pushed(SOFT_MENU)) {
        formMan_->Push(menu_);
        return Step::EndFrame;
    } else if (pushed(SOFT_SAVE)) {
        formMan_->Push(MakeRef<SubForm>(TYPE_SAVE));
        return Step::EndFrame;
    }
    return Step::Continue;
}

// What they open comes up over the window, which follows once it is closed. The window shows soft keys of its own,
// which the player has not seen: the floor's are told by their places, and the menu key by its own.
// Enter is left alone: it is the key that pages through the secretary's talks, and under the cursor it would follow
// a guest or open a machine's window that the player did not look for.
// They are answered as the floor was seen, not as the window's coming has left it: the first guest's talk sets the view
// gliding to that guest as it comes up, and the glide shows no corners and no side menu, but the player pressed for the
// menu that they saw.
// Only the glide to a person is passed over so: the store's growth, which the secretary's talk starts as it comes up,
// takes no menu over its building work, as before.
bool GameForm::KeepsTheFloorSeen() const {
    return seenState_ == STATE_MAIN && (state_ == STATE_MAIN || state_ == STATE_CHASE_CHARA);
}

// The corners of the floor that the player saw, both as they are drawn and as a click on them is answered, so that
// a corner drawn live always does what it says and a blank one nothing: the floor's Save and Menu where it was seen in
// play, and none where it answers no key.
GameForm::SoftLabelPair GameForm::GetSeenCorners() const {
    return KeepsTheFloorSeen() ? softLabels_[STATE_MAIN] : SoftLabelPair{SOFT_NONE, SOFT_NONE};
}

// Only the corners' keys and m pass so. The ⏩'s key would put the merchant's window for Speedy Shoes over a window
// not yet seen, with his offer queued behind both: that key is the floor's once the floor is on top.
void GameForm::AnswerKeysMeantForIt() {
    if (!KeepsTheFloorSeen()) return;
    const SoftLabelPair labels = GetSeenCorners();
    AnswerCorners([&](int label) {
        return (labels.left == label && canvas_->CheckKeyPulse(Canvas::KEY_SOFT1)) ||
               (labels.right == label && canvas_->CheckKeyPulse(Canvas::KEY_SOFT2)) ||
               (label == SOFT_MENU && canvas_->TakeUnlabelledMenuKey());
    });
}

// The corners answer as the floor was seen too: the glide to the first guest, set going as that guest's talk comes up,
// takes the floor's Save and Menu away at once, but a click on the Menu the player saw opens the menu, as m does.
// Where the floor that the player saw answers no key, the corners show none: a talk that came up by itself as the
// view's glide to a guest arrived found the floor back in play with its Save and Menu, and the corners showed them for
// the talk's first half second while a click on them did nothing.
String GameForm::GetSeenSoftLabel(int position) const {
    switch (position) {
        case Canvas::SOFT_KEY_1: return game::softLabels_[GetSeenCorners().left];
        case Canvas::SOFT_KEY_2: return game::softLabels_[GetSeenCorners().right];
        default: return MyFormBase::GetSeenSoftLabel(position);
    }
}

GameForm::Step GameForm::SelectUnderCursor() {
    if (!Map::Get_mapchip(Camera::camera_address)) return Step::End;
    if (const Ref<Human> person = TheCamera().subPlayer_) return SelectPerson(person);
    if (const Ref<GameMachine> machine = TheCamera().subGameMachine_) return SelectMachine(machine);
    return Step::Continue;
}

// A step in which the player has pressed something for the floor lets that go first: an event that would start by
// itself waits for the next step, or its window would swallow the key or the click that was meant for what lies under
// it. The keys are only looked at here; the step takes them further on. A click is one only once it is let go, and
// a window that comes up while the button is down takes the place of what it went down on, so the click would be
// lost: while a press is down on the floor, or has come since the last step, the events wait too.
bool GameForm::IsPlayerAsking() {
    Canvas& canvas = Canvas::GetInstance();
    const GameView& view = GameView::GetInstance();
    // A press that has come since the last step; the count looked at moves on to the latest.
    const int seen = pressesSeenByEvents_;
    view.HasPressedSince(pressesSeenByEvents_);
    const bool arrived = pressesSeenByEvents_ != seen;
    // Held while the button or a finger is still down too, and in the step that reads the button's release: the
    // release reaches the view's areas only with the next frame's touches, and a window that came up in between would
    // drop it, and the click with it. A press whose release never reached the view holds no event back.
    const engine::Input& input = engine::Input::Get();
    const bool letGo = view.Last().action == MotionEvent::ACTION_UP;
    const bool held =
        view.IsPressDown() && (input.GetKey(engine::key::MOUSE_LEFT) || !input.GetTouches().empty() || letGo);
    return arrived || held ||
           std::ranges::any_of(std::array{Canvas::KEY_SELECT, Canvas::KEY_2, Canvas::KEY_SOFT1, Canvas::KEY_SOFT2},
                               [&](int key) { return canvas.GetKeyPulse(key); });
}

// The first press follows a person, the second opens the person's window.
GameForm::Step GameForm::SelectPerson(const Ref<Human>& person) {
    if (person->Is_charaType_passer()) return Step::Continue;
    if (TheCamera().state_ == Camera::STATE_NORMAL) {
        ChangeState(STATE_CHASE_CHARA);
        TheCamera().state_ = Camera::STATE_CHASE;
        Logout_script(*person);
        return Step::Continue;
    }
    const auto window = MakeRef<SubForm>(person->Is_charaType_clerk() ? TYPE_CLERK_INFO2 : TYPE_CHARA_INFO);
    window->chara_ = person;
    window->guestData_ = person->Get_guestData();
    window->charaInfoChase_ = 1;
    Push(window);
    return Step::EndFrame;
}

// A tap on the floor presses select on a machine only when it went down on the machine already picked, or on one that
// can grow (OnCameraClick holds that gate). Select is therefore not asked here whether a tap picked the machine: on the
// desktop Enter stands for that second tap and opens the machine under the cursor, as it follows a guest.
// A machine whose kind can level up levels up at select and opens nothing, as the screen's select step sets, even
// where its mark stands aside or waits under the machine's balloon; with experience for further levels each press
// levels it once more, the news lines at the foot telling each, and the cursor stays on it. That is the rule's order,
// kept; the README says so.
GameForm::Step GameForm::SelectMachine(const Ref<GameMachine>& machine) {
    if (machine->state_ == GameMachine::STATE_BUILD) return Step::Continue;
    const Ref<GameData> game = machine->Get_gameData();
    if (game->Is_lvUpAble()) {
        game->Proc_lvUp(machine);
        // Once the mark is gone the cursor ends with it, or the guest who stood behind the mark would be picked in the
        // next step, and the one press would have done two things. Experience for a further level keeps the mark, and
        // the cursor with it, for the next press.
        if (!game->Is_lvUpAble()) TheCamera().EndCursor();
        return Step::Continue;
    }

    if (game->playHow_ != GameData::PLAYHOW_UFO) {
        App().ExecEventOnce(EVENT_INIT_WIN_SETUP);
    } else if (machine->IsCreanGameLackPrize()) {
        App().ExecEventOnce(EVENT_INIT_WIN_TENANTINFO_PRIZE0, game->name_);
    }
    const auto window = MakeRef<SubForm>(TYPE_TENANT_INFO_NEWVER);
    window->gameMachine_ = machine;
    window->gameData_ = game;
    Push(window);
    return Step::EndFrame;
}

// Without a charge the button offers to sell one, at every press: the merchant's line, and his window over it. Back
// there turns down that offer alone, and the next press offers again, as the screen's rule sets; the first offer also
// tells what a pair does, and each later one says that double speed takes a pair.
void GameForm::PressSpeedUp() {
    App().PlaySe(RESSOUND_SND_06DECIDE);
    if (Store().speedUp_.Get_speedUpModeNum() != 0) return Store().speedUp_.Proc_touchButton_speedUp();

    if (!App().ExecEventOnce(EVENT_INIT_SELL_SPEEDUPMODE, SpeedUpOffer())) {
        App().ExecEvent(EVENT_SELL_SPEEDUPMODE, ItemData::Get_gameSpeedUpItemName());
    }
    dialog_ = MakeRef<SubForm>(TYPE_SHOPPING_ITEMSELECT2);
    dialog_->itemData_ = ItemData::data_gameSpeedUp;
    dialog_->dialogId_ = DLGID_TEST_SPEEDUP;
    App().Push(dialog_);
}

void GameForm::UpdateUserWalk() {
    Store().Update_main();
    Update_userPlayerMode();
    UserData::dispHuman_->Update();
    if (Pressed(Canvas::KEY_SELECT)) SHOW_MAPCHIPDEPTH = !SHOW_MAPCHIPDEPTH;
    if (IsPushSoftLabel(SOFT_MODORU)) ChangeState(STATE_MAIN);

    const int change = canvas_->CheckKeyRepeat(Canvas::KEY_7) ? -1 : canvas_->CheckKeyRepeat(Canvas::KEY_8) ? 1 : 0;
    if (const Ref<Mapchip> tile = Map::Get_mapchip(UserData::dispHuman_->address_)) {
        tile->GetMapchipData()->depth_ += change;
    }
}

GameForm::Step GameForm::ChasePerson() {
    const Ref<Human> person = TheCamera().subPlayer_;
    if (!person) {
        ChangeState(STATE_MAIN);
        return Step::End;
    }
    if (!GlideTo(person->screen_pos_)) return Step::Continue;

    ChangeState(STATE_MAIN);
    if (person->IsAura()) App().ExecEventOnce(EVENT_INIT_AURA2);
    // The lesson about the first guest gives the person reached a guest's words: it waits until the view comes to a
    // guest. A clerk picked while the view went to the first guest is followed without it, and the lesson stays due.
    if (person->Is_charaType_guest() &&
        std::exchange(Store().paramI_[PARAMI_GUEST_FORCUS_ID], 0) == kFocusOnFirstGuest) {
        App().ExecEvent(EVENT_INIT_GUEST2, nullptr, nullptr, SPEAKER_GUEST, person->Get_guestData()->id_, -1);
        App().ExecEvent(EVENT_INIT_GUEST3);
    }
    return Step::Continue;
}

GameForm::Step GameForm::ChaseMachine() {
    const Ref<GameMachine> machine = TheCamera().subGameMachine_;
    if (!machine) {
        ChangeState(STATE_MAIN);
        return Step::End;
    }
    SetAllDraw();
    if (!GlideTo(GetMachineLookGoal(*machine))) return Step::Continue;
    // The cursor comes to rest on the machine, wherever the view stops.
    const Point centre = machine->GetCenterSpos();
    SetCursorPosition(centre.X, centre.Y);
    ChangeState(STATE_MAIN);
    return Step::Continue;
}

// The view is centred on the machine. The month's report, though, is the floor's own and no window: the list that its
// Details opens closes at Move, and the report stays over the view's middle, where a machine centred stood under it and
// nothing seemed to happen. While the report is up the view stops instead where the least of the machine's picture
// lies under the report, under what else the screen lays over the floor or past the view's edge, the nearest such spot
// to the middle that the view's limits let it reach. Upright the room about the report is smaller than some cabinets,
// and the spot that shows the most of one may leave a corner of it under the report's frame.
Point GameForm::GetMachineLookGoal(const GameMachine& machine) const {
    const Point centre = machine.GetCenterSpos();
    if (!MonthEndReport::IsShown()) return centre;
    const std::optional<Rect> picture = Map::GetMachinePictureBox(machine);
    if (!picture) return centre;
    std::vector<Rect> covers = GetShownFloorCovers();
    covers.push_back(MonthEndReport::GetFootprint());
    const SurfaceBase& view = GetGameSurface();
    const Rect whole(0, 0, view.GetGameWidth(), view.GetGameHeight());
    // The picture in the view's pixels, with the view at `goal`: the map's units run up the screen.
    const Point now = Camera::Truncate(Camera::pos);
    const auto pictureAt = [&](Point goal) {
        const Rect onMap(picture->X + now.X - goal.X, picture->Y + goal.Y - now.Y, picture->Width, picture->Height);
        return Rect(Div(onMap.X * scale_, kPercent), Div(onMap.Y * scale_, kPercent),
                    Div(onMap.Width * scale_, kPercent), Div(onMap.Height * scale_, kPercent));
    };
    const auto overlap = [](const Rect& a, const Rect& b) {
        const int width = std::min(a.Right(), b.Right()) - std::max(a.X, b.X);
        const int height = std::min(a.Bottom(), b.Bottom()) - std::max(a.Y, b.Y);
        return width > 0 && height > 0 ? width * height : 0;
    };
    const auto hidden = [&](const Rect& shown) {
        int area = shown.Width * shown.Height - overlap(shown, whole);
        for (const Rect& cover : covers) area += overlap(shown, cover);
        return area;
    };
    const auto goalFor = [&](Point shift) {
        const Vector3D goal(centre.X - Div(shift.X * kPercent, scale_), centre.Y + Div(shift.Y * kPercent, scale_), 0);
        return Camera::Truncate(Camera::WithinLimits(goal));
    };
    const auto cost = [&](Point goal) { return std::pair{hidden(pictureAt(goal)), (goal - centre).Length2()}; };
    // The picture's middle is tried at every few pixels of the view.
    constexpr int kStep = 4;
    const Rect centred = pictureAt(centre);
    Point best = goalFor({0, 0});
    auto bestCost = cost(best);
    for (int y = 0; y < whole.Height; y += kStep) {
        for (int x = 0; x < whole.Width; x += kStep) {
            const Point goal = goalFor(Point(x, y) - centred.Center());
            if (const auto each = cost(goal); each < bestCost) {
                best = goal;
                bestCost = each;
            }
        }
    }
    return best;
}

void GameForm::FinishExtension() {
    ChangeState(STATE_MAIN);
    App().ExecEvent(EVENT_ACTIVITY_EXTENDCONST_FINISH);
    App().ExecEventOnce(EVENT_INIT_EXTEND_GET_MOVETENANT);
    Update_isNotRoute();
}

bool GameForm::GlideTo(Point goal) {
    const float dx = static_cast<float>(goal.X) - Camera::pos.x_;
    const float dy = static_cast<float>(goal.Y) - Camera::pos.y_;
    const float distance = std::sqrt(dx * dx + dy * dy);
    const float speed = Camera::GetGlideSpeed(distance);
    if (distance < speed) {
        SetCameraPosition(goal.X, goal.Y);
        return true;
    }
    TheCamera().v = {speed * dx / distance, speed * dy / distance, 0};
    Camera::pos.Add(TheCamera().v);
    Camera::cursor_pos.Add(TheCamera().v);
    return false;
}

int GameForm::GetTouchValue(int type, int index) {
    switch (TouchValueKind(type)) {
        case VALUE_SELECT:
        case VALUE_SCROLL: return 0;
        case VALUE_MINIMENU_STATE: return Store().miniMenu_[MINIMENU_STATE];
        case VALUE_MINIMENU_INDEX: return Store().miniMenu_[MINIMENU_INDEX];
        default: return MyFormBase::GetTouchValue(type, index);
    }
}

void GameForm::SetTouchValue(int type, int value) {
    auto& miniMenu = Store().miniMenu_;
    switch (TouchValueKind(type)) {
        case VALUE_SELECT:
        case VALUE_SCROLL: break;
        case VALUE_MINIMENU_STATE:
            miniMenu[MINIMENU_STATE] = value;
            miniMenu[MINIMENU_STATECNT] = value == MINIMENUSTATE_DISP ? 0 : -kMiniMenuSlide;
            break;
        case VALUE_MINIMENU_INDEX:
            miniMenu[MINIMENU_INDEX] = value;
            miniMenu[MINIMENU_TOUCH] = 1;
            Push(menu_);
            break;
        default: MyFormBase::SetTouchValue(type, value);
    }
}

// The report's tap is the release of a press that went down on it after its first moment: a click aimed at the floor
// as the report came up would turn its first page before it was seen.
// The report rises as the hint or the picked thing's strip comes up under it, and sinks as they go, and its Details
// button moves with it: a click aimed at the button a moment before it moved comes down beside it, on the report,
// where it would only hurry the page on. The accounts page also turns by itself, taking the button with it, and a
// click aimed at the button as it went lands on the next page, which it would hurry on unseen. A press that goes down
// within a reader's pace of where the button stood is the button's: its release opens the machines' list, over
// whichever page is up by then.
bool GameForm::AdmitReportTap(const TouchEvent& e) {
    if (e.type == TouchEvent::TYPE_DOWN) {
        detailsPressed_ = StoodThereWithinPace(detailsStood_, e, JSystem::CurrentTimeMillis());
    }
    if (detailsPressed_) {
        if (e.type == TouchEvent::TYPE_UP) {
            if (MonthEndReport::GetDetailsButton()) {
                canvas_->KeyClick(Canvas::KEY_1);
            } else {
                MonthEndReport::OpenDetails();
            }
        }
        if (EndsThePress(e)) detailsPressed_ = false;
        return false;
    }
    if (e.type == TouchEvent::TYPE_DOWN) reportPressTaken_ = MonthEndReport::TakesPressNow();
    if (e.type == TouchEvent::TYPE_LOST || e.type == TouchEvent::TYPE_CANCEL) reportPressTaken_ = false;
    return e.type != TouchEvent::TYPE_UP || std::exchange(reportPressTaken_, false);
}

// The month's report takes the back key while it is up (it answers it as a tap), and for half a second after it was
// last drawn, the moment that a window coming up by itself gives the player to take it in: a key pressed as the last
// page went, before the floor could be seen again, was meant for the report, not for the floor's question whether to
// quit. Otherwise the floor leaves the key to that question, as the rules set for the floor, even while the view
// follows a guest or a machine is picked: the corners still show Save and Menu, and neither is a Back. An arrow key
// or a drag lets the guest go, and a drag the machine.
bool GameForm::ProcessBackKey() {
    return (state_ == STATE_MAIN && IsReportInSight()) || MyFormBase::ProcessBackKey();
}

// A clock set back since the report was last drawn, as the computer's time is corrected, ends the moment after it
// rather than keep the floor shut for as long as it went back.
bool GameForm::IsReportInSight() const {
    const std::int64_t since = reportDrawnAtMillis_ ? JSystem::CurrentTimeMillis() - *reportDrawnAtMillis_ : -1;
    const bool justClosed = since >= 0 && since < SubForm::TOUCH_GUARD_MILLIS;
    return MonthEndReport::IsShown() || justClosed;
}

// The report's pages turn by themselves, and its last one closes so: a click aimed at its Details button, or at a page
// to turn it, can come down on the floor just after the report has gone, where it would pick or open the machine or
// guest under it, or slide the view, unseen. A press that goes down in the half second after the report was last
// drawn, or within a reader's pace of it where the report or its button stood, was aimed at the report: the floor
// takes nothing of it, down to its release. A press elsewhere after that half second is aimed at the floor.
// The report rises as the hint or the picked thing's strip comes up under it, and sinks as they go, so where it stood
// in that pace is not only where it was last drawn: a click aimed at it a moment before it moved lands on the floor.
bool GameForm::IsAimedAtTheReportJustGone(const TouchEvent& e) const {
    if (!reportDrawnAtMillis_) return false;
    const std::int64_t now = JSystem::CurrentTimeMillis();
    const std::int64_t since = now - *reportDrawnAtMillis_;
    if (since < 0 || since >= SubForm::TALK_PACE_MILLIS) return false;
    if (since < SubForm::TOUCH_GUARD_MILLIS) return true;
    return StoodThereWithinPace(reportCovers_, e, now);
}

void GameForm::NoteWhereTheReportStands() {
    const std::int64_t now = JSystem::CurrentTimeMillis();
    reportDrawnAtMillis_ = now;
    const auto note = [&](std::vector<std::pair<Rect, std::int64_t>>& places, const Rect& place) {
        std::erase_if(places, [&](const auto& each) {
            const std::int64_t since = now - each.second;
            return since < 0 || since >= SubForm::TALK_PACE_MILLIS;
        });
        const auto stood = std::ranges::find(places, place, [](const auto& each) { return each.first; });
        if (stood != places.end()) {
            stood->second = now;
        } else {
            places.emplace_back(place, now);
        }
    };
    for (const Rect& cover : MonthEndReport::GetCovers()) note(reportCovers_, cover);
    if (const std::optional<Rect> details = MonthEndReport::GetDetailsButton()) note(detailsStood_, *details);
}

bool GameForm::OnTouchEvent(const TouchEvent& e) {
    if (e.component && e.component->id == ID_DLGCMD && MonthEndReport::IsShown()) return AdmitReportTap(e);
    if (!e.component || e.component->id != ID_CAMERA) {
        // A press on the view's buttons, as on Rotate, shows that the player has looked at placement since the click
        // that slid the view: the next click at that click's spot is the player's own.
        if (e.type == TouchEvent::TYPE_DOWN) buildSlideClick_.reset();
        return true;
    }
    if (e.type == TouchEvent::TYPE_DOWN) floorPressDropped_ = IsAimedAtTheReportJustGone(e);
    if (floorPressDropped_) {
        if (EndsThePress(e)) floorPressDropped_ = false;
        return false;
    }
    OnTouchCamera(e);
    return false;
}

}  // namespace brix::game
