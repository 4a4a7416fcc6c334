/*
 * Asks whether to recycle a game, plays its machine going up in smoke, and then removes the game
 * and its machines. Update runs the question and the animation on `page_` and `frame_`, and Draw
 * reads the same two through ANIME_RECYCLE, so picture and sound keep to one timetable. Nothing is
 * removed before the animation has been confirmed to its end.
 */
#include "game/windows/store/recycle_window.h"

#include "framework/media/draw_scopes.h"
#include "game/app/app_data.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/translate.h"
#include "game/data/game_data.h"
#include "game/data/mapchip_data.h"
#include "game/screens/game_form.h"
#include "game/sim/game_machine.h"
#include "game/state/user_data.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/staged_reveal.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"
#include "ids/effect.h"
#include "ids/events.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

// A pause, the smoke, and a longer pause.
constexpr auto ANIME_RECYCLE = StagedReveal::FromLengths(Table{10, EFTIME_SMOKE[EFTIME_SMOKE.Length() - 1], 25});
constexpr int kSmoking = 1;

// Walks the store's own list from its end, so that a machine dropped from it during the loop does
// not shift those still to be visited. The Ref is copied to keep the machine alive through its own
// removal. The game goes last, once no machine of it is left to find.
void Recycle(const Ref<GameData>& game) {
    const Vector<Ref<GameMachine>>& machines = UserData::GetInstance().gameMachineList_;
    for (int i = machines.Size() - 1; i >= 0; --i) {
        const Ref<GameMachine> machine = machines[i];
        if (machine->gameDataId_ == game->id_)
            GameForm::GetInstance().Destruct_gameMachine(machine->baseAddress_, game, true);
    }
    UserData::RemoveGameData(game);
}

void DrawMachine(Graphics& g, const GameData& game, int frame) {
    constexpr Rect kFrame(30, 84, 80, 74);
    constexpr Point kCentre(70, 121);
    g.FillRect(kFrame.X, kFrame.Y, kFrame.Width, kFrame.Height, Color(219, 249, 207));
    g.DrawRect2(kFrame.X, kFrame.Y, kFrame.Width, kFrame.Height, Color(181, 219, 166));
    // Once the smoke is over only the empty frame is drawn: the machine vanishes behind the
    // smoke's last picture.
    if (ANIME_RECYCLE.IsPast(kSmoking, frame)) return;

    const ClipScope clip(g, kFrame.X, kFrame.Y, kFrame.Width, kFrame.Height);
    MapchipData::DrawMapchip2(g, kCentre.X, kCentre.Y, game.mapchipDataId_, 0);
    if (ANIME_RECYCLE.StageAt(frame) == kSmoking) {
        // The smoke's table counts from the smoke's own start, frame 10 of the whole: frame 14
        // looks up 4.
        DrawSeb(g, kCentre.X, kCentre.Y, AppData::GetInstance().resEffect_, RESEFFECT_SEB_SATSMOKE00,
                RESEFFECT_IMG_SATSMOKE00, TimingStep(EFTIME_SMOKE, frame - ANIME_RECYCLE.Begin(kSmoking)));
    }
}

}  // namespace

// Recycling takes the game and every machine of it off the floor, so Enter alone keeps them.
void RecycleWindow::Init(SubForm& window) {
    window.select_ = DIALOG_NO;
    AppData::GetInstance().ExecEvent(EVENT_RECYCLE_WINDOW, window.gameData_->name_);
}

bool RecycleWindow::Update(SubForm& window) {
    if (window.page_ == ASKING) {
        CycleLeftRight(window.select_, 2);
        if (IsSelectPressed()) {
            if (window.select_ == DIALOG_NO) return window.Pop(DIALOG_NO);
            window.page_ = RECYCLING;
            window.frame_ = 0;
        }
    } else {
        // Frame 11, one after the smoke begins.
        if (window.frame_ == ANIME_RECYCLE.Begin(kSmoking) + 1) AppData::GetInstance().PlaySe(RESSOUND_SND_SE_DESTRUCT);
        if (ANIME_RECYCLE.Confirm(window.frame_, StagedReveal::Skip::ToNextStage)) {
            Recycle(window.gameData_);
            return window.Pop(DIALOG_YES);
        }
    }
    // This holds during the animation too: Back then closes the window with the game kept, since
    // Recycle has not run yet.
    if (IsBackPressed()) window.Pop(DIALOG_NO);
    return true;
}

void RecycleWindow::Draw(SubForm& window, Graphics& g) {
    constexpr int kTextX = 163;
    constexpr int kCentre = Graphics::ANCHOR_CENTER;
    const GameData& game = *window.gameData_;
    const bool asking = window.page_ == ASKING;
    // `frame_` is held at 0 for the question, so that the machine does not start to smoke while
    // the player thinks.
    const int frame = asking ? 0 : window.frame_;
    DrawWindow(g, 220, 152, 0, LT("開発ｹﾞｰﾑのﾘｻｲｸﾙ"));
    DrawBox(g, 17, 65, 219, 175);
    DrawMachine(g, game, frame);
    if (ANIME_RECYCLE.IsDone(frame)) {
        DrawLabel(g, "ﾘｻｲｸﾙしました", kTextX, 116, SC_WINDOW_BLACK, kCentre);
    } else {
        // A width of 104 centred on 163 spans 111 to 215, just clear of the machine's frame, which
        // ends at 110; a long name is fitted into that.
        DrawFittedString(g, LT("<co=0064FF><0></co>を", game.name_), kTextX, 107, 104, SC_WINDOW_BLACK, kCentre);
        DrawLabel(g, "ﾘｻｲｸﾙします", kTextX, 125, SC_WINDOW_BLACK, kCentre);
    }
    // The genre's icon at the box's left and the game's genre points right-aligned under the words, a lone "0" for a
    // game that has none: the game sets both places.
    Draw_icon(g, 31, 163, ICON_GENRE, game.icon_);
    DrawNumImage(g, RESCOM_SEB_NUMBER08, game.GetDataParam(GameData::DATA_GENREP), 161, 166, 0, Graphics::ANCHOR_RIGHT);

    for (const int answer : {DIALOG_YES, DIALOG_NO}) {
        const bool chosen = window.select_ == answer;
        // While recycling, both buttons carry DIALOG_YES, so a tap on either one does not turn the
        // answer to no.
        Draw_btmMsg_touch(g, LT(answer == DIALOG_YES ? "はい" : "いいえ"), 70 + 100 * answer, 190, chosen,
                          chosen && asking, asking ? answer : DIALOG_YES, SC_WINDOW_BLACK,
                          PairedButtonTouch(answer == DIALOG_YES ? PairSide::LEFT : PairSide::RIGHT, kLoneButtonReach));
    }
    ANIME_RECYCLE.DrawNextMark(g, 207, 178, frame);
}

}  // namespace brix::game
