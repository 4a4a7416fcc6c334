// The picture of the show. `stage` is the top left corner of its 240 x 240 square on the screen.
#include <optional>

#include "framework/app/application.h"
#include "framework/base/scope_exit.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/characters.h"
#include "game/app/draw/loop_picture.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/speech_balloons.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/game_screen.h"
#include "game/app/game_util.h"
#include "game/app/translate.h"
#include "game/data/guest_data.h"
#include "game/data/tournament_data.h"
#include "game/pictures/portraits.h"
#include "game/screens/game_view.h"
#include "game/sim/human.h"
#include "game/state/display_figure.h"
#include "game/state/user_data.h"
#include "game/tournament/show_tables.h"
#include "game/tournament/tournament_manager.h"
#include "game/tournament/tournament_player.h"
#include "game/tournament/tournament_show.h"
#include "game/windows/sub_form.h"
#include "game/windows/tournament/tournament_widgets.h"
#include "ids/clerk.h"
#include "ids/common.h"
#include "ids/effect.h"
#include "ids/tournament.h"

namespace brix::game {
namespace {

using Fight = TournamentManager;
using Show = TournamentShow;

// The layout offsets in this file are measured from the stage's top left corner or from its centre
// line, 120 on a 240 square, so people, signs and curtain all move together when the stage does.
constexpr int kStageSize = SubForm::BOX_SIZE;
constexpr int kCentre = kStageSize / 2;
// People, machines and the fight have their origin this far below the stage's.
constexpr int kFloorTop = 13;
// The height of the lowered curtain. It hangs from 38 below the stage's top, so its hem comes down
// to 38 + 145 = 183, above the button bar.
constexpr int TM_CURTAION_H = 145;

void DrawPicture(Graphics& g, Point at, int image) {
    g.DrawImage(AppData::GetInstance().resTM_->GetImage(image), at.X, at.Y);
}

void DrawFrame(Graphics& g, Point at, int seb, int frame) {
    AppData::GetInstance().resTM_->DrawSeb(g, at.X, at.Y, seb, frame);
}

// The tournament's trophy_ serves directly as the frame number, so it must stay within the frames
// of the trophy sprite.
void DrawTrophy(Graphics& g, Point at) {
    DrawFrame(g, at, RESTM_SEB_TROPHY, Show::GetTournament()->trophy_);
}

// Paints the backmost layer, so it has to come before everything else on the stage. The states are
// compared by order: the second background frame stays from the opening of the award's curtain
// onwards.
void DrawHall(Graphics& g, Point stage, int state) {
    DrawFrame(g, stage + Point(0, 39), RESTM_SEB_BG, 0);
    if (state >= TMSTATE_CURTAIN_OPEN3) DrawFrame(g, stage + Point(kCentre - 57, 166), RESTM_SEB_BG, 1);
    // The first audience strip is set at 120 - 123 = -3, left of the stage, so without the clip
    // the crowd could spill over the square's edge. The two background frames are drawn before the
    // clip and are not cut by it.
    const ClipScope clip(g, stage.X, stage.Y, kStageSize, kStageSize);
    DrawFrame(g, stage + Point(kCentre - 123, 180), RESTM_SEB_AUDIENCE, 1);
    DrawFrame(g, stage + Point(kCentre - 118, 190), RESTM_SEB_AUDIENCE, 0);
}

// Does more than paint: it also registers the touch areas and records where each button's centre
// lies, so both follow the stage and the bottom inset at every draw.
void DrawButtons(Graphics& g, Point stage) {
    enum ButtonFrame { kUp, kPressed, kUnavailable };
    constexpr int kPitch = 51, kBarHeight = 29;
    GameView& view = GameView::GetInstance();
    const Fight& fight = Fight::GetInstance();
    // In a tag battle the test stops at its first half, so the user's player is not asked for.
    // Otherwise an empty assist gauge darkens the bar and shows every button as unavailable, even
    // one that is held down.
    const bool exhausted = !Fight::BATTLE_TAGBATTLE && fight.Get_user_tournamentPlayer()->IsAssistStateGage0();
    // With no bottom inset the bar's top lies at 240 - 29 = 211 below the stage's top; an inset
    // lifts the bar by as much.
    const Point bar = stage + Point(0, kStageSize - kBarHeight - GetBottomInset());
    DrawPicture(g, bar, RESTM_IMG_BUTTON_BAR);
    if (exhausted) g.FillRect(bar.X, bar.Y, kStageSize, kBarHeight, Color(0, 0, 0, 76));

    for (int button = 0; button < Fight::button_pos.Length(); ++button) {
        // Centres are 51 apart from 120 - 52 = 68: button 0 stands at 68, button 1 at 119. Half of
        // the bar's height, 29 / 2 = 14, sets them in its middle.
        const Point at = bar + Point(kCentre - 52 + kPitch * button, kBarHeight / 2);
        const bool pressed = Fight::isOnButton_[button] || fight.isOnKeyPad_[button];
        // The button sprites must have consecutive ids from RESTM_SEB_BUTTON_ATTACK, in the order
        // of button_pos; the touch ids below count up from TOUCHID_BUTTON00 in the same way.
        const int seb = RESTM_SEB_BUTTON_ATTACK + button;
        DrawFrame(g, at, seb, exhausted ? kUnavailable : pressed ? kPressed : kUp);
        // The show may also be drawn beneath another window. Its buttons then stay visible but
        // take no touches. The touch area is given the kUp frame whichever frame is shown, so it
        // does not change with a press.
        if (SubForm::Is_topForm_subFormAndType(TYPE_TM)) {
            view.AddTouch(g, ID_TOUCH_BUTTON, at.X, at.Y, AppData::GetInstance().resTM_->GetSeb(seb), kUp,
                          VALUE_TM_BUTTON | (Fight::TOUCHID_BUTTON00 + button),
                          TouchOption::Create()->Margin(20, 20, 25, 10));
        }
        Fight::button_pos[button] = at;
    }
}

// --- The top bar ---

String GetOpponentName() {
    // Opponents are announced under the name in the tournament's own entry, not under the name_ of
    // the guest who plays them on the stage.
    return Show::GetTournament()->ntmPlayerName_[Show::GetOpponentEntry()];
}

// The state passes through AsFirstMatchState before the cases are compared, so the cases name
// first-match states. A state without a case gives an empty caption, and the bar then shows only
// its host.
String GetCaption(int state, const String& leader) {
    switch (AsFirstMatchState(state)) {
        case TMSTATE_TM_START:
        case TMSTATE_CURTAIN_OPEN1:
        case TMSTATE_INTRODUCT: return Show::GetTournament()->name_ + LT("を開催します！");
        case TMSTATE_INTRODUCT2: return LT("予選第１回戦!");
        case TMSTATE_APPEAR_ATEAM: return LT("1P側 <0>選手の入場", leader);
        case TMSTATE_APPEAR_BTEAM: return LT("2P側 <0>選手の入場", GetOpponentName());
        case TMSTATE_GAME_LETS_START: return LT("それではゲームスタート!");
        case TMSTATE_GAME_MAIN_FINISH:
        case TMSTATE_GAME_MAIN_RESULT:
        case TMSTATE_CURTAIN_CLOSE1:
            // The user's side is 1P, so a win of 1P names the leader and any other outcome names
            // the opponent.
            return LT("<0>選手の勝利です!", Fight::GetInstance().IsWin1P() ? leader : GetOpponentName());
        case TMSTATE_CURTAIN_OPEN2:
        case TMSTATE_INTRODUCT2_2: return LT("いよいよ決勝戦です!");
        default: return "";
    }
}

void DrawCaptionBar(Graphics& g, Point stage, const String& caption) {
    // English loses a point of size at each of these widths.
    constexpr Table kShrinkWidths = {150, 170, 190, 210};
    // Moves the smaller text down to keep it level in the bar. It needs one entry more than
    // kShrinkWidths, because shrink runs from 0 up to that table's length.
    constexpr Table kDrop = {0, 0, 1, 2, 2};
    DrawPicture(g, stage + Point(8, 11), RESTM_IMG_CAPTION_BAR);
    Draw_eventCharaClip(g, stage.X + 14, stage.Y + 14, EVENTCHARA_ID_AWARD, FACING_RIGHT, 16, 16, EVENTCHARA_SEB_MOVE);

    // A width of 0 keeps every other language at full size. An English caption 175 wide passes 150
    // and 170, so it shrinks by 2 points and is drawn 1 pixel lower; from 210 on it shrinks by 4.
    const int width = En() ? Get_strLen(g, caption, kWindowFontSize) : 0;
    int shrink = 0;
    while (shrink < kShrinkWidths.Length() && width >= kShrinkWidths[shrink]) ++shrink;
    DrawString_colorAndFontSize(g, caption, stage.X + kCentre - 85, stage.Y + 16 + kDrop[shrink], SC_WINDOW_BLACK,
                                kWindowFontSize - shrink, Graphics::ANCHOR_LEFT);
}

void DrawFace(Graphics& g, Point at, const Ref<GuestData>& person, int direct) {
    DrawPicture(g, at, RESTM_IMG_FACE_FRAME);
    // The person is placed by the feet, kPortraitFeetY further down, so the clip is what cuts the
    // figure to the 14 x 14 opening inside the frame's 2 pixel border.
    const ClipScope clip(g, at.X + 2, at.Y + 2, 14, 14);
    DrawPerson(g, at.X + 9, at.Y + 1 + kPortraitFeetY, person, direct);
}

// Fills six places from the right, taking the last digit each time, so 1234 shows as 001234.
// Higher digits are dropped: 1234567 would show as 234567.
void DrawScore(Graphics& g, Point at, int score) {
    constexpr int kDigits = 6;
    for (int digit = kDigits - 1; digit >= 0; --digit, score /= 10) {
        DrawCommonFrame(g, at.X + kFixedDigitWidth * digit, at.Y, RESCOM_SEB_NUMBER09, score % 10);
    }
}

// Reads the scores from the saved show data rather than from the fight. The user's side is laid
// out from the left and the opponent's from the right, each name fitted to its own room so that it
// stays clear of the middle.
void DrawScoreBar(Graphics& g, Point stage, const Ref<GuestData>& leader, const Ref<GuestData>& opponent) {
    const UserData& store = UserData::GetInstance();
    const Point centre = stage + Point(kCentre, 0);
    DrawFace(g, centre + Point(-115, 13), leader, FACING_RIGHT);
    DrawFace(g, centre + Point(97, 13), opponent, FACING_LEFT);
    DrawFittedString(g, leader->name_, centre.X - 91, stage.Y + 10, 72, SC_WINDOW_WHITE);
    DrawFittedString(g, GetOpponentName(), centre.X + 97 - (En() ? 3 : 6), stage.Y + 10, 80, SC_WINDOW_WHITE,
                     Graphics::ANCHOR_RIGHT);
    DrawScore(g, centre + Point(-91, 24), store.tm_[TM_GAMEPLAY_SCORE_1P]);
    DrawScore(g, centre + Point(43, 24), store.tm_[TM_GAMEPLAY_SCORE_2P]);
}

// --- The back wall ---

void DrawSignboard(Graphics& g, Point stage, int state) {
    constexpr Color kGold(204, 187, 75);
    constexpr int kGap = 10, kRoom = 150;
    const Ref<TournamentData> tournament = Show::GetTournament();
    // The award must be tested first, since it belongs to neither match. A cup of one match has no
    // rounds to tell apart and drops both this word and the gap before it.
    const char* round = state >= TMSTATE_CURTAIN_OPEN3 ? "表彰式" : IsFinalState(state) ? "決勝" : "予選";
    const String suffix = tournament->IsOneMatch() ? String("") : LT(round);
    const int gap = tournament->IsOneMatch() ? 0 : kGap;
    // Name and round are fitted as one text, so both take the same size. The gap is taken off the
    // room first, which leaves 150 - 10 = 140 for the letters.
    const int size = GetLimitFontSize(g, tournament->name_ + suffix, kRoom - gap, kWindowFontSize, kMinFitFontSize);
    const int nameWidth = Get_strLen(g, tournament->name_, size);
    // Centres the name, gap and round together, measured at the size just chosen. A name 80 wide
    // and a round 30 wide make 120 with the gap, so the name starts 60 left of the centre and the
    // round 30 right of it.
    const int left = stage.X + kCentre - (nameWidth + gap + Get_strLen(g, suffix, size)) / 2;
    DrawString_colorAndFontSize(g, tournament->name_, left, stage.Y + 146, kGold, size, Graphics::ANCHOR_LEFT);
    DrawString_colorAndFontSize(g, suffix, left + nameWidth + gap, stage.Y + 146, kGold, size, Graphics::ANCHOR_LEFT);
}

void DrawScreen(Graphics& g, Point stage, int state, const String& leader) {
    const Fight& fight = Fight::GetInstance();
    const Point corner = stage + Point(kCentre - 89, 61);
    const int moment = AsFirstMatchState(state);
    // Shows the champion's picture from the award's curtain on. This is tested on the state
    // itself, ahead of the range of match moments below, so the fight is not drawn again during
    // the ceremony.
    if (state >= TMSTATE_CURTAIN_OPEN3) {
        DrawPicture(g, corner, RESTM_IMG_SCREEN_CHAMPION);
        DrawFittedString(g, LT(AppData::GetInstance().GetStoreName()) + "　" + leader, stage.X + kCentre, stage.Y + 119,
                         176, SC_WINDOW_NEW_BLACK, Graphics::ANCHOR_CENTER);
    } else if (moment >= TMSTATE_GAME_LETS_START && moment <= TMSTATE_CURTAIN_CLOSE1) {
        // The screen belongs to the fight from the call to start until the curtain, even while it is idle.
        fight.Draw(g, fight.GetBaseDrawY() + stage.Y + kFloorTop);
    } else {
        DrawPicture(g, corner, RESTM_IMG_SCREEN_STANDBY);
    }
}

void DrawMachines(Graphics& g, Point stage, int state) {
    // Both conditions are needed for the machines to move. Otherwise they are given count 0 and
    // stand still, as during the entrance or after a knock-out.
    const bool playing = IsMatchState(state) && Fight::GetInstance().state_ == Fight::STATE_FIGHT;
    for (const int side : {Fight::SIDE_USER, Fight::SIDE_ENEMY}) {
        DrawTournamentMachine(g, stage.X + TM_GAMEMACHINE_PX[side] - STEP_X, stage.Y + kFloorTop + TM_GAMEMACHINE_PY,
                              side, playing ? Show::GetStateCnt() : 0);
    }
}

// --- People ---

// Clerks have fewer motions than guests, under other numbers.
ShowPlayer AsClerk(ShowPlayer player) {
    // The player arrives by value, so the clerk's motion goes only into the picture and the one on
    // the stage keeps the guest's motion. Walking and sitting motions change number only and keep
    // the frame they had reached.
    switch (player.seb) {
        case Human::SEB_H_WALK: player.seb = Human::SEB_H_CLERK_WALK; break;
        case Human::SEB_H_SIT: player.seb = Human::SEB_H_CLERK_SIT; break;
        case Human::SEB_H_SIT_CHEER: player.seb = Human::SEB_H_CLERK_SIT_CHEER; break;
        case Human::SEB_H_SIT_HANDM: player.seb = Human::SEB_H_CLERK_SIT_HANDM; break;
        case Human::SEB_H_SAD:
        // Clerks have no sad or raised-hand motion here, so they stand in the first picture of the
        // walk. Pose is used instead of a bare change of seb so that the picture is set anew along
        // with the motion.
        case Human::SEB_H_HAND: player.Pose(Human::SEB_H_CLERK_WALK, 0); break;
        case Human::SEB_H_GLAD:
            player.Pose(Human::SEB_H_CLERK_CHEER, 0);
            // Set after Pose, so that it holds whatever picture Pose chose.
            player.animeIndex = 1;
            break;
        // Any motion not listed above turns into cheering, so a new guest motion needs its own
        // case if a clerk should do something else.
        default: player.seb = Human::SEB_H_CLERK_CHEER; break;
    }
    return player;
}

// Takes over the trophy once it is in the player's hands; DrawCeremony draws it until then. At
// award steps that match none of the branches nothing is drawn here, which keeps two trophies from
// showing at once.
void DrawHeldTrophy(Graphics& g, Point feet, const ShowPlayer& player) {
    const int award = Show::GetAwardState();
    // Tested before the wider case below, which would otherwise catch it. ay is negative in the
    // air, so at ay = -10 the trophy is 30 above the feet and rises with the jump.
    if (award >= ANIMESTATE_AWARD_8_WAIT && player.ay != 0) {
        DrawTrophy(g, feet + Point(8, player.ay - 20));
    } else if (award >= ANIMESTATE_AWARD_4_WAIT) {
        DrawTrophy(g, feet + Point(8, -8));
    } else if (award == ANIMESTATE_AWARD_35_HAND2) {
        DrawTrophy(g, feet + Point(12, -7));
    }
}

void DrawPlayer(Graphics& g, Point feet, const ShowPlayer& player) {
    const AppData& app = AppData::GetInstance();
    // Asks for the guest's motion, so it must use player and not the clerk's version, in which
    // SEB_H_GLAD has been replaced. The shadow stays at the feet while the figure is lifted by ay.
    if (player.seb == Human::SEB_H_GLAD && player.ay != 0)
        app.resClerk_->DrawSeb(g, feet.X, feet.Y, RESCLERK_SEB_CLERK_SHADOW, 0);
    if (Fight::GetInstance().IsGoGo(player.playSide))
        DrawAura(g, feet.X, feet.Y, LoopPicture(Show::GetStateCnt(), 2, 2));

    const ShowPlayer posed = player.data->Is_charaType_clerk() ? AsClerk(player) : player;
    // Sets up the shared figure that the next call draws; that call is given only a place and a
    // hand motion, so nothing may set another figure between the two.
    SetDispPlayerData(posed.seb, posed.data, posed.animeIndex, posed.direct, posed.frame);
    DrawDispPlayerAtControls(g, feet.X, feet.Y + player.ay, player.handMotion);
    if (Show::GetState() >= TMSTATE_AWARD) DrawHeldTrophy(g, feet, player);
}

void DrawZSortList(Graphics& g, Point origin, Show::Team& zsortList) {
    // Y is the depth, so the farthest are drawn first and nearer people cover them. Sorting uses
    // subpixels, which orders even two people on the same pixel row. The list passed in is itself
    // reordered.
    GameUtil::SortAscending(zsortList, [](const ShowPlayer& player) { return player.pos.Y; });
    for (const ShowPlayer& player : zsortList) DrawPlayer(g, origin + player.GetPixel(), player);
}

// --- The curtain ---

void Draw_curtain(Graphics& g, int ox, int oy, int w, int h) {
    const Ref<Image> image = AppData::GetInstance().resTM_->GetImage(RESTM_IMG_CURTAIN);
    // Each piece holds its source x, source y, width and height, in that order. The columns all
    // take the top piece's width, so the three pieces must be equally wide.
    const auto& top = TBDATA_CURTAIN[0];
    const auto& middle = TBDATA_CURTAIN[1];
    const auto& hem = TBDATA_CURTAIN[2];
    const int columnWidth = top[2];
    // The hem is placed from the curtain's lower end. When h is less than the hem's height this
    // lies above oy, and the clip shows only the hem's lower part, so a nearly raised curtain
    // still ends in its hem.
    const int hemY = oy + h - hem[3];
    const ClipScope clip(g, ox, oy, w, h);
    // The last column may start at or beyond the right edge, so that a width that is no multiple
    // of the column is still covered; the clip cuts the excess.
    for (int x = ox; x <= ox + w; x += columnWidth) {
        const auto draw = [&](const Table<int, 4>& piece, int y, int height) {
            g.DrawImage(image, x, y, piece[0], piece[1], columnWidth, height);
        };
        draw(top, oy, top[3]);
        // The last middle piece is cut to what is left above the hem: with 10 pixels left, a piece
        // 16 high is drawn 10 high. On a short curtain the loop does not run at all.
        for (int y = oy + top[3]; y < hemY; y += middle[3]) draw(middle, y, Min(middle[3], hemY - y));
        draw(hem, hemY, hem[3]);
    }
}

int GetCurtainHeight(int state) {
    // Tests the state itself, not its first-match counterpart: only the very first opening has its
    // own timing, and every other curtain, closing ones included, uses the second table.
    const auto& time = state == TMSTATE_CURTAIN_OPEN1 ? TMTIME_CURTAION_OPEN : TMTIME_CURTAION_OPEN2;
    const auto move = [&](int from, int to) {
        return GameUtil::RateConvert(Show::GetStateCnt(), time[0], time[1], from, to);
    };
    switch (AsFirstMatchState(state)) {
        case TMSTATE_CURTAIN_OPEN1:
        case TMSTATE_CURTAIN_OPEN2:
        // An opening runs from 145 down to 0 and a closing from 0 up to 145 between the two times
        // of the table. A height of 0 makes the caller draw no curtain.
        case TMSTATE_CURTAIN_OPEN3: return move(TM_CURTAION_H, 0);
        case TMSTATE_CURTAIN_CLOSE1: return move(0, TM_CURTAION_H);
        default: return 0;
    }
}

// Decides whether Draw_tm leaves out the GL render bracket. The fight's own knock-out and finish
// count as well as the show's state, so the answer can change while the show's state stays the
// same.
bool DrawsDirectly(int state) {
    const int moment = AsFirstMatchState(state);
    const int fight = Fight::GetInstance().state_;
    return state <= TMSTATE_CURTAIN_OPEN1 || state == TMSTATE_CURTAIN_CLOSE1 || moment == TMSTATE_GAME_MAIN_FINISH ||
           moment == TMSTATE_GAME_MAIN_RESULT || fight == Fight::STATE_KO || fight == Fight::STATE_FINISH;
}

}  // namespace

void TournamentShow::Draw_tm(Graphics& g) {
    if (DrawsDirectly(GetState())) return _Draw_tm(g);
    g.BeginGLRender();
    // Made right after the bracket opens, so the closing call follows however _Draw_tm is left.
    const ScopeExit end([&] { g.EndGLRender(); });
    _Draw_tm(g);
}

void TournamentShow::_Draw_tm(Graphics& g) {
    // Several windows may draw the show in one frame, but the veil must not thicken.
    bool& veiled = UserData::GetInstance().isDrawBackAlpha;
    // At frame 500 the first draw finds an older number, stores 500 and clears the flag, so the
    // next line lays the veil. A second draw in that frame finds 500 and leaves the flag set. The
    // start value of -1 makes the first draw count as a new frame.
    if (std::exchange(veiledFrame_, IApplication::TotalFrames()) != IApplication::TotalFrames()) veiled = false;
    if (!std::exchange(veiled, true)) FillScreen(g, kVeil);

    const int state = GetState();
    // Has to come before GetLeader, which reads the first member of the own team. With no show
    // running, only the veil is drawn.
    if (state == TMSTATE_NONE) return;
    const Point stage = GetCentredBox();
    const Ref<GuestData>& leader = GetLeader();
    // From here on the order of calls is the depth order, back to front, as later pictures cover
    // earlier ones.
    DrawHall(g, stage, state);
    DrawButtons(g, stage);

    // The stage is centred on the screen, as the show's layout sets, and reaches the floor's top bar from its own
    // bar down: its outline tells the floor to keep the top bar under it whole.
    g.MarkFrame(static_cast<float>(stage.X), static_cast<float>(stage.Y + 5), kStageSize, kStageSize - 5);
    DrawPicture(g, stage + Point(0, 5), RESTM_IMG_TOP_BAR);
    if (state >= TMSTATE_AWARD) {
        DrawPicture(g, stage + Point(kCentre - 72, 12), RESTM_IMG_AWARD_BANNER);
    } else if (IsMatchState(state)) {
        // Needs at least one player in the opponents' team of the current match.
        DrawScoreBar(g, stage, leader, playerList_[GetOpponentTeam()][0].data);
    } else {
        DrawCaptionBar(g, stage, GetCaption(state, leader->name_));
    }

    DrawSignboard(g, stage, state);
    DrawScreen(g, stage, state, leader->name_);
    DrawPlayers(g, stage);
    if (state >= TMSTATE_CURTAIN_OPEN3) DrawCeremony(g, stage);
    // Comes after people and ceremony, which it has to hide.
    if (const int height = GetCurtainHeight(state); height > 0)
        Draw_curtain(g, stage.X, stage.Y + 38, kStageSize, height);
    if (state == TMSTATE_TM_END) {
        // Fades the whole screen, not just the stage, to black: the alpha goes from 0 to 255 over
        // the state's time and is about 127 half way.
        FillScreen(g, Color(0, 0, 0, GameUtil::RateConvert(GetStateCnt(), 0, TMSTATE_TIME[state], 0, 255)));
    }
}

void TournamentShow::DrawPlayers(Graphics& g, Point stage) const {
    const int state = GetState();
    const bool onPodium = state >= TMSTATE_CURTAIN_OPEN3;
    // A separate list, because sorting playerList_ itself could move another player to the front
    // of the own team, where GetLeader looks for the leader.
    Team zsortList;
    // On the podium only the own team is listed, which relies on TEAM_OWN being the first index.
    // DrawCeremony draws the opponents' leaders there in its own way.
    for (int team = 0; team < (onPodium ? TEAM_OWN + 1 : TEAM_MAX); ++team) {
        for (const ShowPlayer& player : playerList_[team]) zsortList.AddElement(player);
    }
    {
        // Whoever waits in the wings is out of sight, however wide the screen.
        const ClipScope clip(g, stage.X, stage.Y, kStageSize, kStageSize);
        if (!onPodium) DrawMachines(g, stage, state);
        const MediaDiagnostics::PassingScope inFront;
        DrawZSortList(g, stage + Point(0, kFloorTop), zsortList);
    }

    const bool thanks = state >= TMSTATE_AWARD && GetAwardState() == ANIMESTATE_AWARD_5_THANK;
    // A new shout shows from the step after it was made.
    const Fight& fight = Fight::GetInstance();
    const char* shout = fight.paramI_[Fight::PARAMI_FUKIDASHI_CNT] > 0 ? fight.GetPlayerFukidashi() : nullptr;
    const GameView& view = GameView::GetInstance();
    // The screen's left edge in drawing coordinates: with the origin moved 40 to the right, it
    // lies at -40.
    const int screenLeft = -g.GetOriginX();
    // The balloon stands over the fighter; where that would cut it at the screen's edge, as by the outer cabinets on
    // an upright screen, or carry it across the stage's frame onto the floor, as on a wide one, it slides in just far
    // enough to show whole inside both, a clear pixel inside the screen's edge: flush against it, its outline ran into
    // the screen's border.
    constexpr int kClear = GameScreen::kEdgeClear;
    // The narrower of screen and stage wins on each side. With kClear at 1 and the stage at 0, a
    // 240 wide screen gives 1 to 239, while a 320 wide one starting at -40 gives the stage's own 0
    // to 240.
    const int left = Max(screenLeft + kClear, stage.X);
    const int right = Min(screenLeft + view.GetGameWidth() - kClear, stage.X + kStageSize);
    for (const ShowPlayer& player : playerList_[TEAM_OWN]) {
        // At the thanks only the leader says the line; a team mate keeps the current shout, if
        // there is one.
        const char* line = thanks && player.data == GetLeader() ? "ありがとう" : shout;
        // Leaves out kFloorTop, which the figures do get, so the balloon's point is 38 + 13 = 51
        // above the drawn feet.
        const Point at = stage + player.GetPixel() + Point(0, -38);
        if (line) Draw_fukidashiWithin(g, LT(line), at.X, at.Y, left, right);
    }
}

void TournamentShow::DrawCeremony(Graphics& g, Point stage) const {
    // Until the award begins, the saved award step is not consulted and the scene is held at its
    // first step, with the trophy still by the presenter.
    const int award = GetState() >= TMSTATE_AWARD ? GetAwardState() : ANIMESTATE_AWARD_0_WAIT;
    const int count = UserData::GetInstance().animeData_[ANIME_STATECNT];
    const Point centre = stage + Point(kCentre, 0);
    // Held in an optional so that the scope can be ended before the balloon is drawn, while the
    // function goes on.
    std::optional<MediaDiagnostics::PassingScope> inFront(std::in_place);

    // Cheering starts once the trophy has been handed over and lasts only while the state is
    // TMSTATE_AWARD. Outside it frame is 0, so the onlookers stand still.
    const bool cheering = GetState() == TMSTATE_AWARD && award > ANIMESTATE_AWARD_4_WAIT;
    const int hostMotion = cheering ? EVENTCHARA_SEB_CHEER : EVENTCHARA_SEB_MOVE;
    const int frame = cheering ? GetStateCnt() : 0;
    const int y = stage.Y + 171;
    Draw_eventChara(g, centre.X - 74, y, EVENTCHARA_ID_PRESIDENT, hostMotion, FACING_RIGHT, frame);
    Draw_eventChara(g, centre.X - 57, y, EVENTCHARA_ID_HISHO, hostMotion, FACING_RIGHT, frame);
    const Pose pose = cheering ? Pose::Cheer : Pose::Walk;
    // The first members of both opponents' teams mirror the hosts, at 57 and 74 right of the
    // centre, so neither team may be empty during the ceremony.
    DrawPerson(g, centre.X + 74, y, playerList_[TEAM_FIRST_OPPONENTS][0].data, FACING_LEFT, pose, frame);
    DrawPerson(g, centre.X + 57, y, playerList_[TEAM_FINAL_OPPONENTS][0].data, FACING_LEFT, pose, frame);

    const Point presenter = centre + Point(19, 180);
    if (award == ANIMESTATE_AWARD_34_HAND1) {
        Draw_eventCharaFrame(g, presenter.X, presenter.Y, EVENTCHARA_ID_AWARD, EVENTCHARA_SEB_PASS, FACING_LEFT, 1);
        // For this step the trophy is in the presenter's outstretched hand, 12 pixels to the left
        // of where the presenter stands.
        DrawTrophy(g, centre + Point(7, 173));
    } else {
        const bool glad = award == ANIMESTATE_AWARD_9_GLAD;
        Draw_eventChara(g, presenter.X, presenter.Y, EVENTCHARA_ID_AWARD,
                        glad ? EVENTCHARA_SEB_APPLAUSE : EVENTCHARA_SEB_MOVE, FACING_LEFT, glad ? count : 0);
    }
    if (award <= ANIMESTATE_AWARD_3_CONGRATULATION) DrawTrophy(g, centre + Point(11, 172));
    inFront.reset();
    // The game sets the presenter's balloon on the foot of the big screen, over the top of the cup's name: its
    // "Well done!" stands over the banner's upper edge for the moment the trophy is held out, as it sets.
    if (award == ANIMESTATE_AWARD_3_CONGRATULATION) Draw_fukidashi(g, LT("おめでとう"), presenter.X, stage.Y + 129);
}

}  // namespace brix::game
