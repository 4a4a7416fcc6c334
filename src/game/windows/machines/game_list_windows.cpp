#include "game/windows/machines/game_list_windows.h"

#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/resource_manager.h"
#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/app/draw/characters.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/meters.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/game_util.h"
#include "game/app/soft_label.h"
#include "game/app/translate.h"
#include "game/data/explain_line.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/high_score_ranking_data.h"
#include "game/pictures/portraits.h"
#include "game/state/user_data.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/machine_figures.h"
#include "game/windows/widgets/paging.h"
#include "game/windows/widgets/tall_list.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"
#include "ids/event.h"
#include "ids/events.h"

namespace brix::game {
namespace {

constexpr int kHeadingY = 64;
constexpr int kFooterY = 207;
constexpr int kLeft = Graphics::ANCHOR_LEFT;
constexpr int kCentre = Graphics::ANCHOR_CENTER;
constexpr int kRight = Graphics::ANCHOR_RIGHT;
constexpr ListCursor kFavouriteList = MakeTallList(0, false);

enum PickPage { PAGE_FANS, PAGE_RECORD, PICK_PAGES };

bool IsFound(const GameData& game) {
    return game.state_ == GameData::STATE_FINDED;
}

Vector<Ref<GameData>> ListGames(bool (*isListed)(const GameData&)) {
    Vector<Ref<GameData>> games;
    for (const Ref<GameData>& game : AppData::GetInstance().gameData_) {
        if (isListed(*game)) games.Add(game);
    }
    return games;
}

void OpenCataloguePage(SubForm& window, const Ref<GameData>& game) {
    const Ref<SubForm> info = window.Open(TYPE_TENANT_INFO_NEWVER);
    info->gameData_ = game;
    info->isConfirm_ = true;
}

void Pick(SubForm& window, const GameData& game) {
    UserData& store = UserData::GetInstance();
    if (window.type_ == TYPE_DEVEL_NV_SELE_GAME) {
        store.develParam_[DEVELPARAM_GAMEDATAID] = game.id_;
        window.Open(TYPE_DEVEL_NV_ANIME_ITEM);
    } else if (game.Get_inStore_buildNum() > 0) {
        store.grData_[GRDATA_GAMEDATAID] = game.id_;
        window.result_ = GamePickWindow::kPicked;
    } else {
        AppData::GetInstance().ExecEvent(EVENT_GAMEEVENT_NOTSELECTGAME);
        return;
    }
    window.Pop();
}

// The face stands two pixels past the name's advance, as in every list of games; a name ending in a round letter
// such as "e" then comes close to the face's dark rim, which is the layout's spacing and not a fault.
void DrawReputeFace(Graphics& g, int x, int y, const GameData& game) {
    if (game.Is_playInfo_gameMachine()) Draw_icon(g, x, y, ICON_NICO, GameData::Get_reputeIconIndex(game.Get_repute()));
}

// `format` places the number as <0>.
void DrawCount(Graphics& g, int right, int y, const char* format, const String& number) {
    DrawFittedString(g, LT(format, number), right, y, 34, SC_WINDOW_BLACK, kRight);
}

// The fans stand from x 206 leftwards, clipped to their row. The chosen row's fans cheer, and a cheering figure is
// taller and wider than a walking one: its raised arms, ears or hat, and the first fan's right side, are cut by the
// row. That is the layout's, which keeps every figure inside its own row; the walking figures of the other rows fit.
void DrawFans(Graphics& g, int y, const GameData& game, bool cheering, int frame) {
    constexpr int kMaxFans = 5;
    const Vector<Ref<GuestData>>& fans = game.Get_reputeGuestDataList();
    const int count = Min(fans.Size(), kMaxFans);
    const int step = GameUtil::RateConvert(count, 1, kMaxFans, 16, 12);
    const ClipScope clip(g, kTallList.left, y, kTallList.width, kTallList.height);
    for (int i = 0; i < count; ++i) {
        DrawPerson(g, 206 - step * i, y + kPortraitFeetY, fans[i], FACING_LEFT, cheering ? Pose::Cheer : Pose::Walk,
                   frame);
    }
}

// Each list writes its games' names at one size, the one at which its longest found name fits the room of its row
// (the whole list's, not only the rows in view, so the size holds as the list scrolls): a short name does not stand a
// size above a long one.
int NameSize(Graphics& g, const Vector<Ref<GameData>>& games, int room, int initFontSize = kWindowFontSize) {
    std::vector<TextInRoom> names;
    for (const Ref<GameData>& game : games) {
        if (IsFound(*game)) names.push_back({LT(game->name_), room});
    }
    return FitColumnFontSize(g, names, initFontSize);
}

// The rooms of the names, from their x to what follows them in the row. The Game List's names start at 10 and have
// the row up to the level, less the repute face: in a room of 61 the longest Japanese names fit at no size from 7, and
// the whole list would be written under the smallest size, where in 72 it reads at 7. The favourites' names run up to
// their points.
constexpr int kPickNameRoom = 76;
constexpr int kCatalogueNameRoom = 72;
constexpr int kCatalogueNameSize = 10;
constexpr int kFavouriteNameRoom = 112;

void DrawPickName(Graphics& g, int y, const Ref<GameData>& game, int page, bool chosen, int nameSize) {
    const Ref<HighScoreRankingData> challenge = HighScoreRankingData::Get_challenge_highScoreRankingData();
    if (challenge && challenge->Get_gameData() == game) {
        DrawImage_halfSize(g, 4, y, AppData::GetInstance().resEvent_->GetImage(RESEVENT_IMG_CHALLENGE_BADGE));
    }
    Draw_icon(g, 30, y + 1, ICON_GENRE, game->icon_);
    if (page != PAGE_FANS) return;
    const int color = game->Get_inStore_buildNum() > 0 ? SC_WINDOW_BLACK : GreyedColor(chosen);
    DrawReputeFace(
        g, 52 + DrawFittedString(g, LT(game->name_), 50, y + 3, kPickNameRoom, color, Graphics::ANCHOR_LEFT, nameSize),
        y + 1, *game);
}

void DrawEventRecord(Graphics& g, int y, const GameData& game) {
    Draw_lvAndMeter(g, 52, y + 5, game.Get_lv(), game.Get_expMeterRate(), DRAWPLACEID_LVANDMETER::GAMEROOM_SELECT);
    DrawCount(g, 147, y + 3, "<0>回", Concat(game.paramI_[GameData::PARAMI_GAMEEVENTNUM]));
    DrawCount(g, 180, y + 3, "<0>台", Concat(game.Get_inStore_buildNum()));
    DrawNumImage(g, RESCOM_SEB_NUMBER_COST, game.Get_gameRoomCost(), 210, y + 4, 0, kRight);
}

// The foot shows the chosen game's own figures, as the chooser's rules set: the kind's fee, fun and toughness at its
// level, which every machine of it starts from. A placed machine's page adds what is its own (the items used on it,
// its corner, its prize and its fee setting), so the two differ for a machine that has had any of these. The plan holds
// an event on the game, not on one machine of it, so the kind's figures are kept here; the README says so.
void DrawPickFooter(Graphics& g, const GameData& game) {
    constexpr Table kIconX = {34, 108, 164};
    constexpr Table kValueRight = {96, 150, 206};
    for (int i = 0; i < kRaisedParams.Length(); ++i) {
        const int param = kRaisedParams[i];
        GameData::Draw_paramIcon(g, kIconX[i], kFooterY - 2, param);
        DrawParamValue(g, kValueRight[i], kFooterY + 1, game, param, game.GetParam(param));
    }
}

void DrawCatalogueRow(Graphics& g, int y, const GameData& game, bool chosen, int nameSize) {
    if (!IsFound(game)) {
        DrawFittedString(g, LT(kUnknownName), 27, y + 3, kCatalogueNameRoom, GreyedColor(chosen), kLeft,
                         kCatalogueNameSize);
        return;
    }
    const bool isFloor = game.Check(GameData::FLAG_ROAD);
    const int count = isFloor ? game.Get_massNum() : game.Get_inStore_buildNum();
    Draw_icon(g, 27, y + 1, ICON_GENRE, game.icon_);
    const int nameWidth = DrawFittedString(g, LT(game.name_), 45, y + 3, kCatalogueNameRoom, SC_WINDOW_BLACK,
                                           Graphics::ANCHOR_LEFT, nameSize);
    if (count > 0) DrawReputeFace(g, 47 + nameWidth, y + 1, game);
    if (game.Is_playInfo_gameMachine()) {
        Draw_lvAndMeter(g, 145, y + 5, game.Get_lv(), game.Get_expMeterRate(), DRAWPLACEID_LVANDMETER::LV_ONLY);
    }
    // A count of none is the list's red, shaded deeper on the highlight, into which the red fades.
    const String none = Highlight("0", chosen ? SC_WINDOW_RED_CHOSEN : SC_WINDOW_RED);
    DrawCount(g, 205, y + 3, isFloor ? "<0>ﾏｽ" : "<0>台", count == 0 ? none : Concat(count));
}

}  // namespace

void GamePickWindow::Init(SubForm& window) {
    games_ = ListGames([](const GameData& game) { return IsFound(game) && game.IsPlayed(); });
    for (const Ref<GameData>& game : games_) game->Set_reputeGuestDataList();
    if (games_.IsEmpty()) {
        Log::Info("No game is owned");
        AppData::GetInstance().ExecEvent(EVENT_GAMEROOM_NONE_GAME);
        window.Pop();
    }
}

bool GamePickWindow::Update(SubForm& window) {
    kMarkedTallList.Move(window, games_.Size());
    TurnPage(window, PICK_PAGES);
    if (IsSelectPressed()) {
        Pick(window, *games_[window.select_]);
    } else if (IsBackPressed()) {
        window.Pop();
    } else if (IsPushSoftLabel(SOFT_INFO)) {
        OpenCataloguePage(window, games_[window.select_]);
    }
    return true;
}

void GamePickWindow::Draw(SubForm& window, Graphics& g) {
    DrawTallListFrame(g, LT("ゲーム機を選びましょう <0>/2", Concat(window.page_ + 1)));
    Draw_titleBarArrow(window, g, kTallListWidth, kTallListHeight);
    DrawLabel(g, "ゲーム", 48, kHeadingY);
    if (window.page_ == PAGE_FANS) {
        DrawLabel(g, "好みのお客", 212, kHeadingY, SC_WINDOW_BLACK, kRight);
    } else {
        DrawLabel(g, "開催", 147, kHeadingY, SC_WINDOW_BLACK, kRight);
        DrawFittedString(g, LT("店内"), 190, kHeadingY, 41, SC_WINDOW_BLACK, kRight);
        Draw_icon(g, 196, kHeadingY - 2, kHeartIcon.sheet, kHeartIcon.index);
    }
    const int nameSize = NameSize(g, games_, kPickNameRoom);
    kMarkedTallList.Draw(window, g, games_.Size(), [&](int index, int y) {
        DrawPickName(g, y, games_[index], window.page_, kMarkedTallList.Highlights(window, index), nameSize);
        if (window.page_ == PAGE_FANS) {
            DrawFans(g, y, *games_[index], index == window.select_, window.frame_);
        } else {
            DrawEventRecord(g, y, *games_[index]);
        }
    });
    DrawPickFooter(g, *games_[window.select_]);
}

void GameCatalogueWindow::Init(SubForm& /*window*/) {
    games_ = ListGames([](const GameData& game) { return game.Check(GameData::FLAG_BUILDABLE); });
}

// On the phone the catalogue's cursor moves by touch alone: a tap on a row marks it, and a finger slid past the end
// row scrolls. A desktop has no finger, and there the wheel and the arrow keys stand for it: they move the cursor
// and the view as in every other list, while a click and a drag still do what a tap and a slide do. So the highlight
// moves with the wheel, as it does in every list that has one (the menu, the build list, the machines and the staff);
// only the lists with no highlight, the rankings and the bonuses, scroll their view alone.
bool GameCatalogueWindow::Update(SubForm& window) {
    kSlimTallList.Move(window, games_.Size());
    if (IsSelectPressed()) {
        if (IsFound(*games_[window.select_])) OpenCataloguePage(window, games_[window.select_]);
    } else if (IsBackPressed()) {
        window.Pop();
    }
    return true;
}

void GameCatalogueWindow::Draw(SubForm& window, Graphics& g) {
    DrawTallListFrame(g, LT("ゲーム一覧"));
    DrawLabel(g, "ゲーム", 54, kHeadingY, SC_WINDOW_BLACK, kCentre);
    DrawLabel(g, "Lv", 160, kHeadingY, SC_WINDOW_BLACK, kCentre);
    DrawLabel(g, "店内", 196, kHeadingY, SC_WINDOW_BLACK, kCentre);
    const int nameSize = NameSize(g, games_, kCatalogueNameRoom, kCatalogueNameSize);
    kSlimTallList.Draw(window, g, games_.Size(), [&](int index, int y) {
        DrawCatalogueRow(g, y, *games_[index], kSlimTallList.Highlights(window, index), nameSize);
    });

    // The count is of the list's own rows, found over all: every kind that can be placed, so the furniture (benches,
    // plants) and the floors that the list shows among its games count with them, as the list's rules set: "57/57"
    // is every such kind found, not 57 games. The README says so.
    int found = 0;
    for (const Ref<GameData>& game : games_) found += IsFound(*game);
    Draw_twoFaceCharaIcon_president(g, 30, 192, kFooterY - 3, EVENTCHARA_SEB_MOVE);
    g.DrawString2(LT("ｹﾞｰﾑ発見 <0>/<1>", Concat(found, '\t', games_.Size())), 120, kFooterY, kCentre, SC_WINDOW_BLACK);
}

void FavouriteGamesWindow::Init(SubForm& window) {
    games_ = ListGames([](const GameData& game) { return game.Is_playInfo_gameMachine(); });
    GameUtil::SortDescending(games_,
                             [&](const Ref<GameData>& game) { return window.guestData_->GetGameFavor(game->id_); });
}

bool FavouriteGamesWindow::Update(SubForm& window) {
    kFavouriteList.Move(window, games_.Size());
    if (IsSelectPressed() || IsBackPressed()) window.Pop();
    return true;
}

void FavouriteGamesWindow::Draw(SubForm& window, Graphics& g) {
    const Ref<GuestData>& guest = window.guestData_;
    DrawTallListFrame(g, LT("お気に入りﾘｽﾄ"));
    const int headingWidth =
        DrawFittedString(g, LT("<0>さんの好みのｹﾞｰﾑ", guest->name_), 129, kHeadingY, 180, SC_WINDOW_BLACK, kCentre);
    Draw_icon(g, 111 - headingWidth / 2, kHeadingY - 3, ICON_CHARA, guest->id_);
    const int nameSize = NameSize(g, games_, kFavouriteNameRoom);
    kFavouriteList.Draw(window, g, games_.Size(), [&](int index, int y) {
        const GameData& game = *games_[index];
        if (IsFound(game)) {
            Draw_icon(g, 30, y + 1, ICON_GENRE, game.icon_);
            DrawFittedString(g, LT(game.name_), 50, y + 3, kFavouriteNameRoom, SC_WINDOW_BLACK, kLeft, nameSize);
        } else {
            DrawLabel(g, kUnknownName, 30, y + 3, SC_WINDOW_GRAY);
        }
        Draw_ptValue(g, 210, y + 4, guest->GetGameFavor(game.id_), RESCOM_SEB_NUMBER08, kRight, 1);
    });
    DrawFittedString(g, LT("高いほどﾊｲｽｺｱﾁｬﾚﾝｼﾞで高得点!"), 120, kFooterY, 206, SC_WINDOW_BLACK, kCentre,
                     En() ? 7 : kWindowFontSize);
}

}  // namespace brix::game
