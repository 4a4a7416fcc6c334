#include "game/windows/events/game_event_window.h"

#include <algorithm>

#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/resource_manager.h"
#include "framework/media/text_layout.h"
#include "game/app/app_data.h"
#include "game/app/draw/effect_ids.h"
#include "game/app/draw/frames.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/game_util.h"
#include "game/app/touch_ids.h"
#include "game/app/translate.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/store.h"
#include "game/pictures/portraits.h"
#include "game/screens/game_view.h"
#include "game/state/user_data.h"
#include "game/windows/events/event_widgets.h"
#include "game/windows/events/game_event.h"
#include "game/windows/sub_form.h"
#include "game/windows/tables/event_tables.h"
#include "game/windows/widgets/window_input.h"
#include "game/windows/window_effects.h"
#include "ids/common.h"
#include "ids/events.h"
#include "ids/sound.h"

namespace brix::game {

namespace {

using enum GameEventWindow::Page;
using GameUtil::RateConvert;

enum GainRow { kExpRow, kReputeRow };

constexpr int kTakeOff = CAP_JUMP_TIME[0];
constexpr int kTouchDown = CAP_JUMP_TIME[1];
constexpr int kJumpEnd = CAP_JUMP_TIME[2];
constexpr int kJumpHeight = 10;

constexpr int kTextFrames = GAMEROOM_ANIME_START[1];
constexpr int kExpFrame = 100;
constexpr int kShowFrames = 120;
constexpr int kShowTimeout = 140;

constexpr int kMostMachines = 4;
constexpr int kFloorY = 140;
constexpr int kPopUpY = 110;

int CountMachines(const GameData& game) {
    return Clamp(game.Get_inStore_buildNum(), 1, kMostMachines);
}

// The ends of a row widen from three people on the stage to ten.
int ByStageSize(int onStage, const Table<int, 2>& range) {
    return RateConvert(onStage, 3, 10, range[0], range[1]);
}

int GetStageX(int index, int onStage) {
    return RateConvert(index, 0, onStage - 1, ByStageSize(onStage, YOKOLINE_POS_L2),
                       ByStageSize(onStage, YOKOLINE_POS_R2));
}

int GetFacingShift(const GuestData& person, int direct) {
    if (direct == FACING_RIGHT) return -2;
    return person.Is_charaType_clerk() ? 0 : 2;
}

Ref<TextLayout> MakeMessageLayout() {
    auto layout = MakeRef<TextLayout>();
    layout->SetSize(173, 35);
    layout->SetLineSpace(6);
    layout->SetColor(SC_WINDOW_BLACK);
    return layout;
}

void TurnTo(SubForm& window, GameEventWindow::Page page) {
    window.page_ = page;
    window.frame_ = 0;
}

void PlayPopUpSound() {
    AppData::GetInstance().PlaySe(RESSOUND_SND_SE_KIRAN2);
}

void PopUpExp(SubForm& window, int x, int exp, int wait = 0) {
    window.effect_.AddEffectVStop(EFID_GETVALUE_EXP, x, kPopUpY, wait, exp);
    if (wait == 0) PlayPopUpSound();
}

// Where the gifts and the experience of a person on the stage rise.
int GetPopUpX(int index, int onStage) {
    return GetStageX(index, onStage) + (index < onStage / 2 ? -2 : 2);
}

// Whether the experience of two neighbours on the stage, rising at once, would stand less than a digit apart.
bool ExperienceCrowds(const GameEventRecord& event) {
    const int onStage = event.participants.Size();
    for (int i = 1; i < onStage; ++i) {
        const int reach = (GetExperienceWidth(event.bonuses[i - 1].exp) + GetExperienceWidth(event.bonuses[i].exp)) / 2;
        if (GetPopUpX(i, onStage) - GetPopUpX(i - 1, onStage) - reach < GetDigitWidth(RESCOM_SEB_NUMBER_BADGE)) {
            return true;
        }
    }
    return false;
}

// Whether a person's experience that waited for the others' to go rises this step. The wait counts the plate's own
// steps, which the show's fast-forward does not hasten, so its sound follows the plate rather than the show's frame.
bool WaitingExperienceRises(const SubForm& window) {
    return std::ranges::any_of(window.effect_.GetEffects(), [](const WindowEffect& effect) {
        return effect.id == EFID_GETVALUE_EXP && effect.count == 0;
    });
}

void PopUpGift(SubForm& window, int x, const GameEventBonus& bonus) {
    const auto popUp = [&](int iconMode, int iconIndex) {
        window.effect_.AddEffectVStop(EFID_GETVALUE_ICON, x, kPopUpY, 0, iconMode, iconIndex, bonus.num);
        PlayPopUpSound();
    };
    switch (bonus.type) {
        case GAMEROOM_BONUSTYPE_ITEM: return popUp(ICON_ITEM, bonus.itemId);
        case GAMEROOM_BONUSTYPE_HEART: return popUp(ICON_STATUS, kHeartPicture);
        case GAMEROOM_BONUSTYPE_TICKET: return popUp(ICON_RESEARCH, kTicketPicture);
        default: return PopUpExp(window, x, bonus.num);
    }
}

void UpdateShow(SubForm& window) {
    const GameEventRecord& event = *window.gameEvent_;
    const int before = window.frame_;
    if (Canvas::GetInstance().CheckKeyState(Canvas::KEY_SELECT)) ++window.frame_;
    const auto passes = [&](int frame) { return before <= frame && frame <= window.frame_; };

    const int onStage = event.participants.Size();
    // Everyone's experience rises at one frame, each over its own place on the stage, as the show sets. On a full
    // stage the places stand closer than the experience is wide, and side by side it read as one ("EXPEXPEXP" over
    // "+63+61+65"): there every second person's rises once the others' has gone, a place apart from the next.
    const bool crowded = ExperienceCrowds(event);
    const int secondRise = EFFECT_DATA[EFID_GETVALUE_EXP].end;
    // Before this step's plates are added: those added at no wait have counted a step by now.
    if (WaitingExperienceRises(window)) PlayPopUpSound();
    for (int i = 0; i < onStage; ++i) {
        GuestData& person = *event.participants[i];
        const GameEventBonus& bonus = event.bonuses[i];
        const int x = GetPopUpX(i, onStage);
        if (passes(bonus.jumpStart + kJumpEnd / 2)) PopUpGift(window, x, bonus);
        if (passes(bonus.jumpStart + kJumpEnd) && person.IsAura()) person.SetFireParam(GameData::GAMEROOM_GUEST_FIREUP);
        if (passes(kExpFrame)) PopUpExp(window, x, bonus.exp, crowded && i % 2 == 1 ? secondRise : 0);
    }

    if (before >= kShowTimeout || (IsMoveOnPressed() && window.frame_ >= kShowFrames)) {
        TurnTo(window, PAGE_GAMEROOM_P02_ACTIVITY);
        for (int i = 0; i < onStage; ++i)
            event.participants[i]->AddParam(GuestData::PARAM_FIRE, event.bonuses[i].fireUp);
    }
}

// Every event closes on "a great success", as its rule has it, whatever its crowd: the event raises its own game's
// reputation and, with its bonuses, the store's popularity. The game's reputation may still be Poor after that rise,
// which this talk tells once; and the store's Buzz, the average over all its games with its tournaments' gains and
// losses, may read Poor too.
void WarnOfBadRepute(const GameData& game) {
    if (GameData::Get_reputeIconIndex(game.Get_repute()) != GameData::REPUTEICON_BAD) return;
    const String face = MyFormBase::Zh() ? "" : "<pic=pic_icon_nico3>";
    AppData::GetInstance().ExecEventOnce(
        EVENT_GAMEEVENTAFTER_REPUTEBAD,
        GenreIcon(game) + game.Get_name() + "\t" + face + LT(GameData::REPUTE_NAME[GameData::REPUTEICON_BAD]));
}

void DrawMachines(Graphics& g, int frame) {
    const Ref<GameData> game = UserData::GetInstance().GetGameRoomGameData();
    const int count = CountMachines(*game);
    const int spacing = count == kMostMachines ? 50 : 60;
    const int left = (count == kMostMachines ? 93 : 88) - spacing * (count - 1) / 2;
    for (int i = 0; i < count; ++i) {
        const bool mirrored = (game->playHow_ != GameData::PLAYHOW_UFO) != (i < count / 2);
        DrawPlayingMachine(g, left + spacing * i, 107, game, frame, mirrored);
    }
}

void DrawPerformer(const SubForm& window, Graphics& g, int index) {
    const GameEventRecord& event = *window.gameEvent_;
    const Ref<GuestData> person = event.participants[index];
    const int onStage = event.bonuses.Size();
    const int direct = index < onStage / 2 ? FACING_RIGHT : FACING_LEFT;
    const int x = GetStageX(index, onStage) + GetFacingShift(*person, direct);
    const bool inShow = window.page_ == PAGE_GAMEROOM_P01_METER;
    const int jump = window.frame_ - event.bonuses[index].jumpStart;

    if (inShow && jump >= kTakeOff && jump < kTouchDown) {
        const int y = kFloorY - ToInt(GameUtil::GetParabolaValue(kJumpHeight, kTouchDown - kTakeOff, jump - kTakeOff));
        DrawFloorMark(g, x, kFloorY);
        DrawAura(g, x, y, *person, window.frame2_);
        return DrawFigureInMidAir(g, x, y, person, direct);
    }
    DrawAura(g, x, kFloorY, *person, window.frame2_);
    if (window.page_ >= PAGE_GAMEROOM_P02_ACTIVITY)
        return DrawFigureCheering(g, x, kFloorY, person, direct, window.frame_);
    const bool still = inShow && ((jump >= 0 && jump < kJumpEnd) || window.frame_ >= kShowFrames);
    DrawPerson(g, x, kFloorY, person, direct, Pose::Walk, still ? 0 : window.frame_);
}

void DrawProgress(Graphics& g, int frame, const GameData& game) {
    const Ref<Image> bar = AppData::GetInstance().resCom_->GetImage(RESCOM_IMG_EVENT_PROGRESS);
    DrawFittedString(g, LT("<0>を開催中", game.Get_gameEventName()), kStageCentreX, 167, 210, SC_WINDOW_BLACK,
                     Graphics::ANCHOR_CENTER);
    g.DrawImage(bar, 45, 184, 0, 0, 150, 12);
    g.DrawImage(bar, 47, 186, 0, 12, RateConvert(frame, 0, kShowFrames, 0, 148), 8);
}

void DrawSpeech(Graphics& g, TextLayout& text) {
    constexpr int kNamePlate = 8;
    DrawBox(g, 26, 142, 214, 188);
    DrawCommonFrame(g, 179, 197, RESCOM_SEB_WND_OBJ04, kNamePlate);
    DrawCommonFrame(g, 199, 215, RESCOM_SEB_EVENT_ORNAMENT, 0);
    text.Draw(g, 36, 162);
}

}  // namespace

void GameEventWindow::Init(SubForm& window) {
    const UserData& user = UserData::GetInstance();
    // The hosts may all have left since the event was planned.
    if (user.activityCapList_.IsEmpty()) Proc_activityCapListSuffle();
    window.gameEvent_ = MakeRef<GameEventRecord>();
    GameEventRecord& event = *window.gameEvent_;
    Proc_gameEvent_listUpChara(event);
    Init_gameEvent_gallery(window);

    const Ref<GameData> game = user.GetGameRoomGameData();
    const int expGain = Max(RateConvert(event.participants.Size() + event.spectators.Size(), 5, 60, 10, 60, false), 10);
    const int reputeGain = 5 * CountMachines(*game) + 10;
    gains_.Init_effValue(
        {{game->Get_exp(), game->Get_exp() + expGain, expGain},
         {game->Get_repute(), Min(game->Get_repute() + reputeGain, GameData::REPUTE_MAX), reputeGain}});

    closing_ = MakeMessageLayout();
    closing_->SetText(LT("イベントは大成功です!<br>みなさん楽しめたようです。"));
    opening_ = MakeMessageLayout();
    opening_->SetAnchor(Graphics::ANCHOR_CENTER);
    opening_->SetSpeed(1500);
    opening_->SetText(LT("<0><br>を開催します!!", game->Get_gameEventName()));

    RollGameEventBonuses(event);
    RollGameEventScores();
    // A vacation's music starts with its window, a game event's on its first frame.
    if (window.type_ == TYPE_VACATION_P2_CAP_FINISH) AppData::GetInstance().PlayBgm(RESSOUND_SND_BGM_EVENT1);
}

void GameEventWindow::Init_gameEvent_gallery(const SubForm& window) {
    constexpr int kCellWidth = 12;
    constexpr int kCellHeight = 5;
    const GameEventRecord& event = *window.gameEvent_;
    const int left = ByStageSize(event.participants.Size(), {60, 42});
    const int right = ByStageSize(event.participants.Size(), {180, 198});
    const int columns = (right - left) / kCellWidth;
    const int margin = (right - left) % kCellWidth / 2;
    const Vector<int> cells = GameUtil::Get_notOverLapPosList({}, columns, 2, event.spectators.Size(), 1, 100, 0.5f);
    const auto somewhereIn = [](int cell, int size) {
        return ToInt(RateConvert(static_cast<float>(GameUtil::Random(100)), 0, 99, 0, size) +
                     static_cast<float>(size * cell));
    };

    gallery_.Clear();
    for (int i = 0; i < event.spectators.Size(); ++i) {
        const Ref<GuestData> person = event.spectators[i];
        const int x = left + margin + somewhereIn(cells[i] % columns, kCellWidth);
        const int y = somewhereIn(cells[i] / columns, kCellHeight) - kCellHeight;
        const int direct = x > (left + right) / 2 ? FACING_LEFT : FACING_RIGHT;
        gallery_.Add({person, x + GetFacingShift(*person, direct), y, direct});
    }
    GameUtil::SortAscending(gallery_, [](const Spectator& spectator) { return spectator.y; });
}

// The show has no Back, and on the phone only a tap moves it on; the keys of Back move it on as that tap does.
bool GameEventWindow::Update(SubForm& window) {
    switch (window.page_) {
        case PAGE_GAMEROOM_P00_START:
            if (window.frame_ == 1 && window.type_ == TYPE_GAMEROOM2_FINISH)
                AppData::GetInstance().PlayBgm(RESSOUND_SND_BGM_EVENT1);
            opening_->Frame();
            if (IsMoveOnPressed() && window.frame_ >= kTextFrames) TurnTo(window, PAGE_GAMEROOM_P01_METER);
            break;
        case PAGE_GAMEROOM_P01_METER: UpdateShow(window); break;
        case PAGE_GAMEROOM_P02_ACTIVITY: {
            if (window.frame_ == 1) AppData::GetInstance().PlayJingle(RESSOUND_SND_SE_DISCOVER);
            const bool tapped = IsMoveOnPressed();
            if (gains_.Update_effValue(tapped) && tapped) TurnTo(window, PAGE_GAMEROOM_P03_TEXT);
            break;
        }
        default:
            closing_->Frame();
            // A click is a select at its release, as the tap-anywhere area gives it, and as in a talk: one that comes
            // up after the words have ended by themselves ends the event, wherever it went down.
            if (!IsMoveOnPressed()) break;
            if (closing_->IsEnd()) {
                ApplyResults(window);
                window.Pop();
            } else {
                closing_->Flush();
            }
    }
    return true;
}

void GameEventWindow::ApplyResults(SubForm& window) const {
    constexpr int kReputeBonusMonths = 3;
    UserData& user = UserData::GetInstance();
    const Ref<GameData> game = user.GetGameRoomGameData();
    const int expGain = gains_.effValue_[kExpRow].add;
    game->Add_exp(expGain);
    game->Add_repute(GameData::ADDREPUTE::GAMEEVENT, gains_.effValue_[kReputeRow].add);
    ++user.grNum_;
    ++game->paramI_[GameData::PARAMI_GAMEEVENTNUM];
    game->paramI_[GameData::PARAMI_GAMEVENTBONUS_REPUTE] = kReputeBonusMonths;

    for (const Ref<GuestData>& host : user.activityCapList_) {
        host->Add_clerkWorkNum(GuestData::CLERKWORKNUM::GAMEEVENT, GuestData::WORK_GAME);
        host->isJoinGameRoom_ = true;
    }
    for (const Ref<GuestData>& person : window.gameEvent_->participants) {
        // Adding nothing still recomputes the parameters and announces a new battle rank.
        person->AddParam(0, 0);
        person->Add_gamePlayExp(game->id_, expGain * 25 / 10);
        if (person->Is_charaType_clerk()) person->AddClerkPopular(1);
        person->isJoinGameRoom_ = true;
        person->new_ = false;
    }
    window.Open(TYPE_GAMEROOM2_FINISH_BONUS)->gameEvent_ = window.gameEvent_;
    WarnOfBadRepute(*game);
}

void GameEventWindow::Draw(SubForm& window, Graphics& g) {
    DrawStageWindow(g, GameData::GAMEROOM_STR, false);
    {
        const ClipScope clip(g, 34, 66, 172, 82);
        DrawMachines(g, window.frame_);
        Draw_gameEvent_gallery(window, g, 128);
        for (int i = 0; i < window.gameEvent_->bonuses.Size(); ++i) DrawPerformer(window, g, i);
    }
    DrawMessage(window, g);
    // A click anywhere moves the show on, on the window or off it, as a talk's does. What can hold one is the rule of
    // every window that a clicked talk leaves on top, here the talk that announces the event: clicks that keep coming
    // at the spot that read it on, each within a reader's pace of the last, are that talk's; a click elsewhere goes on.
    if (window.page_ == PAGE_GAMEROOM_P01_METER) {
        AddTouchToHoldSelect();
    } else {
        AddTapToSelect();
    }
}

void GameEventWindow::Draw_gameEvent_gallery(const SubForm& window, Graphics& g, int oy) const {
    for (const auto& [person, x, y, direct] : gallery_) {
        DrawAura(g, x, oy + y, *person, window.frame2_);
        if (window.page_ >= PAGE_GAMEROOM_P02_ACTIVITY) {
            DrawFigureCheering(g, x, oy + y, person, direct, window.frame_);
        } else {
            DrawPerson(g, x, oy + y, person, direct);
        }
    }
}

void GameEventWindow::DrawMessage(const SubForm& window, Graphics& g) const {
    const Ref<GameData> game = UserData::GetInstance().GetGameRoomGameData();
    bool waitsForTap = window.frame_ >= kTextFrames;
    switch (window.page_) {
        case PAGE_GAMEROOM_P00_START: DrawSpeech(g, *opening_); break;
        case PAGE_GAMEROOM_P01_METER:
            Draw_blackBack2(g, 9, 156, 222, 56);
            DrawProgress(g, window.frame_, *game);
            waitsForTap = window.frame_ >= kShowFrames;
            break;
        case PAGE_GAMEROOM_P02_ACTIVITY:
            Draw_blackBack2(g, 9, 156, 222, 56);
            gains_.Draw_effValue(g, window.type_, *game);
            waitsForTap = gains_.IsDone();
            break;
        default: DrawSpeech(g, *closing_);
    }
    if (waitsForTap) Draw_btmCursor(g, 212, 206, window.frame_);
}

}  // namespace brix::game
