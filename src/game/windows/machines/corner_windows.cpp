#include "game/windows/machines/corner_windows.h"

#include <vector>

#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "game/app/app_data.h"
#include "game/app/clamp.h"
#include "game/app/draw/characters.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/loop_picture.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/translate.h"
#include "game/data/game_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/sp_corner_data.h"
#include "game/state/new_marks.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/list_cursor.h"
#include "game/windows/widgets/paging.h"
#include "game/windows/widgets/tall_list.h"
#include "game/windows/widgets/window_input.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

constexpr int kCentre = Graphics::ANCHOR_CENTER;
constexpr const char* kTitle = "<pic=pic_icon_secret0>専門ｺｰﾅｰ辞典";
// The page's box, by its two corners (10, 74) and (230, 184).
constexpr Rect kBox(10, 74, 220, 110);
// A row is a button, as the list's rule has it: a click opens that corner's page at once, highlighted or not, unlike
// the lists that mark a row first. The README says so.
// The machines' genre icons stand at the right end of a row from its second pixel, where the other lists' marks
// beyond the view would cross them: these lie in the middle, over the names' ends and the column that says whether a
// corner is in the arcade, which start three pixels down.
constexpr ListCursor kCornerList = [] {
    ListCursor list = kTallList;
    list.newsBeyondX = 104;
    return list;
}();

Vector<Ref<SpCornerData>> ListDiscovered() {
    Vector<Ref<SpCornerData>> corners;
    for (const Ref<SpCornerData>& corner : AppData::GetInstance().spCornerData_) {
        if (corner->state_ == SpCornerData::STATE_FINDED && !corner->Check(SpCornerData::FLAG_NOTUSE)) {
            corners.Add(corner);
        }
    }
    return corners;
}

Vector<Ref<GameData>> ListMembers(const SpCornerData& corner) {
    Vector<Ref<GameData>> games;
    for (const int id : corner.tenantList_) {
        if (id != DATA_NONE) games.Add(AppData::GetInstance().gameData_[id]);
    }
    return games;
}

void RefreshCorners() {
    SpCornerData::SetBuildable();
    SpCornerData::SetDepartSpFloorInfo();
}

void DrawMembers(Graphics& g, const SpCornerData& corner) {
    constexpr int kGap = 2;
    constexpr int kNameY = 158;
    // By the number of games.
    constexpr Table kWidths = {0, 120, 97, 64, 47};
    // Inside the box's border and above the names: a machine taller than its place, such as one with an antenna or
    // a star on top, is moved down into the box rather than drawn over its top edge.
    const Rect inside = GetBoxInside(kBox.X, kBox.Y, kBox.Right(), kBox.Bottom());
    const Rect room(inside.X, inside.Y, inside.Width, kNameY - inside.Y);
    const Vector<Ref<GameData>> games = ListMembers(corner);
    const int width = kWidths[games.Size()];
    // The names stand side by side under their machines, so they take one size, the one the longest needs: fitted
    // each on its own, オービットジャイロ read two sizes under メカポッド beside it.
    std::vector<TextInRoom> names;
    for (const Ref<GameData>& game : games) names.push_back({LT(game->name_), width + kGap});
    const int nameSize = FitColumnFontSize(g, names, En() ? 9 : 10);
    for (int i = 0; i < games.Size(); ++i) {
        const GameData& game = *games[i];
        const int x = 22 + width / 2 + i * (width + kGap);
        MapchipData::DrawMapchipWithin(g, room, x - 30, 118, game.mapchipDataId_, 0);
        Draw_icon(g, x - 30, 132, ICON_GENRE, game.icon_);
        DrawFittedString(g, LT(game.name_), x, kNameY, width + kGap,
                         game.state_ == GameData::STATE_FINDED ? SC_WINDOW_BLUE : SC_WINDOW_GRAY, kCentre, nameSize);
    }
}

void DrawCheeringHosts(const SubForm& window, Graphics& g) {
    const ClipScope clip(g, 0, 66, SubForm::BOX_SIZE, 20);
    const int picture = LoopPicture(window.frame_, 2, 6);
    Draw_eventCharaFrame(g, 31, 96, EVENTCHARA_ID_PRESIDENT, EVENTCHARA_SEB_CHEER, FACING_RIGHT, picture);
    Draw_eventCharaFrame(g, 209, 96, EVENTCHARA_ID_HISHO, EVENTCHARA_SEB_CHEER, FACING_LEFT, picture);
}

void DrawVerdict(Graphics& g, int y, bool good, const char* ifGood, const char* ifBad) {
    DrawLabel(g, good ? ifGood : ifBad, 120, y, good ? SC_WINDOW_BLUE : SC_WINDOW_RED, kCentre);
}

}  // namespace

void CornerListWindow::Init(SubForm& window) {
    corners_ = ListDiscovered();
    // With no corner found, the list's rule shows its message and closes the list: the menu closed as it opened the
    // list, so the message's close goes to the floor, as Back from every window the menu opens does.
    if (corners_.IsEmpty()) {
        window.Push(SubForm::MakeDialog(LT("発見した専門ｺｰﾅｰがありません")));
        window.Pop();
        return;
    }
    RefreshCorners();
}

bool CornerListWindow::Update(SubForm& window) {
    kCornerList.Move(window, corners_.Size());
    if (IsSelectPressed()) {
        window.Open(TYPE_INFO_SPCORNER_DICTIONARY)->spCornerData_ = corners_[window.select_];
    } else if (IsBackPressed()) {
        RefreshNew_spCornerData();
        window.Pop();
    }
    return true;
}

void CornerListWindow::Draw(SubForm& window, Graphics& g) {
    DrawTallListFrame(g, LT(kTitle));
    DrawLabel(g, "名前", 30, 64);
    DrawFittedString(g, LT("店内"), 136, 64, 40, SC_WINDOW_BLACK, kCentre);
    DrawLabel(g, "ｹﾞｰﾑ機", 189, 64, SC_WINDOW_BLACK, kCentre);
    kCornerList.Draw(window, g, corners_.Size(), [&](int index, int y) {
        const SpCornerData& corner = *corners_[index];
        DrawFittedString(g, LT(corner.name_), 30, y + 3, 98,
                         corner.isBuildable_ ? SC_WINDOW_BLACK : GreyedColor(kCornerList.Highlights(window, index)));
        Draw_icon(g, 130, y + 3, ICON_OKNG, corner.isExist_ ? 0 : 1);
        const Vector<Ref<GameData>> games = ListMembers(corner);
        // Four icons would run out of the row from the usual place.
        const int left = games.Size() < 4 ? 162 : 149;
        for (int i = 0; i < games.Size(); ++i) Draw_icon(g, left + 16 * i, y + 1, ICON_GENRE, games[i]->icon_);
        if (corner.new_) DrawRowNewMark(window, g, y + 1);
    });
    kCornerList.DrawNewsBeyond(window, g, corners_.Size(), [&](int index) { return corners_[index]->new_; });
    int present = 0;
    for (const Ref<SpCornerData>& corner : corners_) present += corner->isExist_;
    g.DrawString2(LT("店内の専門ｺｰﾅｰ <co=0064FF><0></co>種", Concat(present)), 120, 207, kCentre, SC_WINDOW_BLACK);
}

void CornerPageWindow::Init(SubForm& window) {
    corners_.Clear();
    if (window.type_ == TYPE_INFO_SPCORNER_DICTIONARY) {
        corners_ = ListDiscovered();
        window.page_ = Max(corners_.IndexOf(window.spCornerData_), 0);
    } else if (window.type_ == TYPE_INFO_SPCORNER_CONFIRM) {
        corners_.Add(AppData::GetInstance().spCornerData_[window.value1_]);
    } else {
        corners_.Add(window.spCornerData_);
    }
    RefreshCorners();
}

bool CornerPageWindow::Update(SubForm& window) {
    if (window.type_ == TYPE_INFO_SPCORNER_DISCOVER && window.frame_ == 1) {
        AppData::GetInstance().PlayJingle(RESSOUND_SND_SE_DISCOVER);
    }
    TurnPage(window, corners_.Size());
    if (IsSelectPressed() || IsBackPressed()) {
        if (window.type_ == TYPE_INFO_SPCORNER_DICTIONARY) RefreshNew_spCornerData();
        window.Pop();
    }
    return true;
}

void CornerPageWindow::Draw(SubForm& window, Graphics& g) {
    constexpr int kWidth = 230;
    constexpr int kHeight = 168;
    const SpCornerData& corner = *corners_[window.page_];
    const String name = LT(corner.name_);
    DrawWindow(g, kWidth, kHeight, 0,
               window.type_ == TYPE_INFO_SPCORNER_DICTIONARY
                   ? FillPageTitle("<pic=pic_icon_secret0>専門ｺｰﾅｰ辞典 <0>/<1>", window.page_, corners_.Size())
                   : LT(kTitle));
    DrawBox(g, kBox.X, kBox.Y, kBox.Right(), kBox.Bottom());
    if (corners_.Size() > 1) Draw_titleBarArrow(window, g, kWidth, kHeight);
    g.DrawString(name, 120, 70, kCentre, SC_WINDOW_BLACK);
    DrawMembers(g, corner);
    DrawVerdict(g, 178, corner.isBuildable_, "配置可能", "配置不可");
    if (window.type_ == TYPE_INFO_SPCORNER_DISCOVER) {
        DrawCheeringHosts(window, g);
        Draw_newMark(g, 95 - g.StringWidth(name) / 2, 72, window.frame2_);
        DrawLabel(g, "新しい専門ｺｰﾅｰを発見しました!!", 120, 200, SC_WINDOW_BLACK, kCentre);
    } else {
        if (corner.new_) Draw_newMark(g, 23, 72, window.frame2_);
        DrawVerdict(g, 200, corner.isExist_, "お店内に存在します", "お店内に存在しません");
    }
    AddTapToSelect();
}

}  // namespace brix::game
