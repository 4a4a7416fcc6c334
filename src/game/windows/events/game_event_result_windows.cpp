#include "game/windows/events/game_event_result_windows.h"

#include "framework/graphics/graphics.h"
#include "game/app/draw/characters.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/speech_balloons.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/translate.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/windows/events/event_widgets.h"
#include "game/windows/events/game_event.h"
#include "game/windows/events/standings.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"

namespace brix::game {

namespace {

enum FarewellChoice { kHoldAnother, kReconsider, kChoiceCount };

constexpr int kScoreX = 211;
constexpr int kFloorY = 136;

// Rows of seven, six, five and four, each further back and further right.
Point GetCrowdPlace(int index) {
    int row = 0;
    for (int length = 7; index >= length; --length, ++row) index -= length;
    return {125 + (index + row) * 71 / 6, kFloorY - 4 * row};
}

const char* GetScoreHeading(const GameData& game) {
    if (game.playHow_ == GameData::PLAYHOW_MEDAL) return "払い出し枚数";
    return game.playHow_ == GameData::PLAYHOW_UFO ? "景品獲得数" : "ﾊｲｽｺｱ";
}

}  // namespace

void GameEventScoresWindow::Init(SubForm& window) {
    guests_ = window.gameEvent_->participants;
    guests_.RemoveIf([](const Ref<GuestData>& person) { return !person->Is_charaType_guest(); });
}

// The window shows no Back, for the event has ended; the keys that go back elsewhere move on here, as a confirm does.
bool GameEventScoresWindow::Update(SubForm& window) {
    ScrollStandings(window, guests_.Size());
    if (!IsMoveOnPressed()) return true;
    if (!window.gameEvent_->settled) Regist_gameEventScores(*window.gameEvent_);
    Proc_gameEvent_end(window);
    window.Pop();
    return true;
}

Ref<GuestData> GameEventScoresWindow::FindBest() const {
    Ref<GuestData> best;
    for (const Ref<GuestData>& guest : guests_) {
        if (!best || guest->tempPoint_ > best->tempPoint_) best = guest;
    }
    return best;
}

void GameEventScoresWindow::Draw(SubForm& window, Graphics& g) {
    const GameData& game = *window.gameData_;
    const Ref<GuestData> best = FindBest();
    DrawStandingsTable(window, g, LT("参加者一覧"), guests_.Size(), [&](int index, int y) {
        const GuestData& guest = *guests_[index];
        const int score = guest.tempPoint_;
        Draw_icon(g, 26, y - 3, ICON_CHARA, guest.id_);
        DrawFittedString(g, LT(guest.name_), 46, y, 80);
        game.Draw_scoreValue(g, kScoreX, y + 1, score, RESCOM_SEB_NUMBER05, Graphics::ANCHOR_RIGHT);
        if (game.playHow_ == GameData::PLAYHOW_GAMEPLAY && score == best->tempPoint_ && score > game.Get_highScore())
            Draw_newMark(g, 128, y + 2, window.frame2_);
    });
    DrawLabel(g, "名前", 26, 64);
    DrawLabel(g, GetScoreHeading(game), kScoreX, 64, SC_WINDOW_BLACK, Graphics::ANCHOR_RIGHT);
    DrawTotal(g, game);
    DrawGoOnMark(g, kGoOnMarkX, kGoOnMarkY, window.frame2_);
    AddTapToSelect();
}

// The second face and the total stand left of the mark that goes on, at the foot's right end.
void GameEventScoresWindow::DrawTotal(Graphics& g, const GameData& game) const {
    constexpr int kY = 207;
    constexpr int kTotalRight = 184;
    Draw_twoFaceCharaIcon_president(g, 26, kTotalRight + 16, kY - 2, EVENTCHARA_SEB_MOVE);
    // Half-width ﾊｲｽｺｱ, as the score list's foot is written, beside the half-width kana of the captions before it.
    DrawFittedString(g, LT("ﾊｲｽｺｱ"), 42, kY, 62);
    int total = 0;
    if (game.playHow_ == GameData::PLAYHOW_MEDAL || game.playHow_ == GameData::PLAYHOW_UFO) {
        for (const Ref<GuestData>& guest : guests_) total += guest->tempPoint_;
    } else if (const Ref<GuestData> best = FindBest()) {
        total = best->tempPoint_;
        Draw_icon(g, 108, kY - 2, ICON_CHARA, best->id_);
    }
    game.Draw_scoreValue(g, kTotalRight, kY + 1, total, RESCOM_SEB_NUMBER05, Graphics::ANCHOR_RIGHT);
}

void GameEventFarewellWindow::Init(SubForm& window) {
    constexpr int kMostShown = 22;
    crowd_ = window.gameEvent_->occurrences;
    for (const Ref<GuestData>& person : crowd_) {
        if (!speaker_ && person->Is_charaType_clerk()) speaker_ = person;
    }
    crowd_.RemoveElement(speaker_);
    crowd_.SetSize(Min(crowd_.Size(), kMostShown));
    // The question starts on "reconsider": its rule numbers the answers but chooses none, and "hold" leads straight
    // into a new plan, whose rows change the planned game and its cost. Enter pressed on from the event's last lists
    // would go on into the planner unseen; a player who wants another event moves to "hold" first.
    window.select_ = kReconsider;
}

bool GameEventFarewellWindow::Update(SubForm& window) {
    CycleLeftRight(window.select_, kChoiceCount);
    const bool confirmed = IsSelectPressed();
    if (confirmed && window.select_ == kHoldAnother) window.Open(TYPE_GAMEROOM2_TOP);
    if (confirmed || IsBackPressed()) window.Pop();
    return true;
}

void GameEventFarewellWindow::Draw(SubForm& window, Graphics& g) {
    constexpr int kSpeakerX = 92;
    DrawStageWindow(g, GameData::GAMEROOM_STR);
    Draw_eventChara(g, 48, kFloorY, EVENTCHARA_ID_HISHO, EVENTCHARA_SEB_MOVE, FACING_RIGHT, 0);
    Draw_eventChara(g, 68, kFloorY, EVENTCHARA_ID_PRESIDENT, EVENTCHARA_SEB_MOVE, FACING_RIGHT, 0);
    for (int i = crowd_.Size() - 1; i >= 0; --i) {
        const Point place = GetCrowdPlace(i);
        DrawFigureCheering(g, place.X, place.Y, crowd_[i], FACING_LEFT, window.frame_);
    }
    if (speaker_) {
        DrawFigureCheering(g, kSpeakerX, kFloorY, speaker_, FACING_RIGHT, window.frame_);
        Draw_fukidashi(g, LT("また来てね!"), kSpeakerX, kFloorY - 51);
    }
    DrawFittedString(g, LT("引き続きｹﾞｰﾑｲﾍﾞﾝﾄを開催しますか？"), kStageCentreX, 165, 200, SC_WINDOW_BLACK,
                     Graphics::ANCHOR_CENTER);
    DrawChoice(window, g, "開催する", 76, 186, kHoldAnother, PairSide::LEFT);
    DrawChoice(window, g, "考え直す", 164, 186, kReconsider, PairSide::RIGHT);
}

}  // namespace brix::game
