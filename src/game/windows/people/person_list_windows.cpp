#include "game/windows/people/person_list_windows.h"

#include <algorithm>
#include <vector>

#include "framework/graphics/graphics.h"
#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/app/draw/characters.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/draw/window_colors.h"
#include "game/app/game_util.h"
#include "game/app/translate.h"
#include "game/data/guest_data.h"
#include "game/data/row_queries.h"
#include "game/pictures/portraits.h"
#include "game/state/new_marks.h"
#include "game/windows/people/person_widgets.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/announcement.h"
#include "game/windows/widgets/paging.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"

namespace brix::game {
namespace {

constexpr int kCentre = Graphics::ANCHOR_CENTER;
constexpr int kRight = Graphics::ANCHOR_RIGHT;
constexpr int kLeft = Graphics::ANCHOR_LEFT;

// The right ends of a guest's four parameters and three records, and the rank icons of a clerk's three works.
constexpr Table kParamX = {78, 122, 166, 210};
// A heading over a column of figures leaves this much before the next heading's icon.
constexpr int kHeadingGap = 4;
constexpr Table kRecordX = {88, 149, 210};
constexpr Table kWorkX = {66, 124, 185};
// Where the staff line-up's friends' count stands right-aligned.
constexpr int kClerkFriendsX = 154;
constexpr Table kRecordNames = {"<pic=pic_icon_gameRoot1>ｹﾞｰﾑLV", "<pic=pic_icon_gameRoot4>ﾒﾀﾞﾙ数",
                                "<pic=pic_icon_gameRoot0>景品獲得"};

String GetWorkName(int work) {
    return Concat("<pic=pic_icon_clerkParam", work - GuestData::WORK_GAME, '>', LT(GuestData::CLERKDATA_NAME[work]));
}

void DrawFace(const SubForm& window, Graphics& g, const GuestData& person, int y) {
    Draw_icon(g, 29, y + 1, ICON_CHARA, person.id_);
    if (person.new_) DrawRowNewMark(window, g, y);
}

void DrawRecords(Graphics& g, const GuestData& guest, int y) {
    DrawNumImage(g, RESCOM_SEB_NUMBER05, guest.gameLv_, kRecordX[0], y + 4, 0, kRight);
    // Grouped as the first page's purses: "4472" read as no other count of the game does.
    DrawNumImageComma(g, RESCOM_SEB_NUMBER05, guest.medal_[GuestData::MEDAL_NUM], kRecordX[1], y + 4, 0, kCommaColumn,
                      kRight);
    const int unitWidth = DrawFittedString(g, LT("種"), kRecordX[2], y + 3, 28, SC_WINDOW_BLACK, kRight);
    DrawNumImage(g, RESCOM_SEB_NUMBER05, guest.GetUfoGetParam()[GuestData::UFOGETPARAM_NUM],
                 kRecordX[2] - unitWidth - 1, y + 4, 0, kRight);
}

}  // namespace

void PersonListWindow::Init(SubForm& window) {
    rows_ = ListPeople(window);
    if (!rows_.IsEmpty()) return;
    Log::Info("There is no guest to list");
    window.Pop();
}

bool PersonListWindow::Update(SubForm& window) {
    list_.Move(window, rows_.Size());
    TurnPage(window, pageCount_);
    if (IsSelectPressed()) {
        Choose(window, Ref<GuestData>(rows_[window.select_]));
    } else if (IsBackPressed()) {
        RefreshNewGuest();
        window.Pop();
    }
    return true;
}

void PersonListWindow::Draw(SubForm& window, Graphics& g) {
    std::vector<TextInRoom> names;
    for (const Ref<GuestData>& person : rows_) {
        const int room = person ? NameRoom(window, *person) : 0;
        if (room > 0) names.push_back({person->name_, room});
    }
    nameSize_ = FitColumnFontSize(g, names);
    DrawTallListFrame(g, LT(title_, window.page_ + 1));
    if (pageCount_ > 1) Draw_titleBarArrow(window, g, kTallListWidth, kTallListHeight);
    DrawCaptions(window, g);
    list_.Draw(window, g, rows_.Size(), [&](int index, int y) { DrawRow(window, g, index, y); });
    // Some lists end in rows without a person, which are no news.
    list_.DrawNewsBeyond(window, g, rows_.Size(), [&](int index) { return rows_[index] && IsMarked(*rows_[index]); });
}

bool PersonListWindow::IsMarked(const GuestData& person) const {
    return person.new_;
}

void PersonListWindow::DrawName(const SubForm& window, Graphics& g, const GuestData& person, int y) const {
    DrawFace(window, g, person, y);
    DrawFittedString(g, person.name_, kNameX, y + 3, NameRoom(window, person), SC_WINDOW_BLACK, kLeft, nameSize_);
}

void PersonListWindow::DrawFriendsHeading(Graphics& g, const char* lastColumn) {
    DrawLabel(g, "名前", 30, kHeaderY);
    Draw_icon(g, 104, kHeaderY - 2, ICON_HEART, kOwnGenderHeart);
    DrawFittedString(g, LT("仲良し"), 120, kHeaderY, 44);
    DrawLabel(g, lastColumn, 210, kHeaderY, SC_WINDOW_BLACK, kRight);
}

// Up to the badge's star rather than its picture's edge: the English picture is blank for some columns before the
// star, and a name that stopped there came out a size or two smaller than it had to. Two units short of the star,
// オオガネ社長 read as if it ran on into its count.
int PersonListWindow::NameRoomBeside(const GuestData& person, int friendsX, int width) {
    return std::min(width, person.GetFriendStarLeft(friendsX) - kHeadingGap - kNameX);
}

// The person's own figures. The hosts of one event after another meet the same people, and often show alike.
void PersonListWindow::DrawFriendsAndMoney(Graphics& g, const GuestData& person, int y) {
    person.Draw_goodFriendNum(g, kFriendsX, y + 4);
    Draw_money(g, 210, y + 4, GetPurse(person), RESCOM_SEB_NUMBER05, Graphics::ANCHOR_RIGHT, 0, kCommaColumn);
}

void PersonListWindow::DrawFooter(Graphics& g, const String& text) {
    const int reach = DrawFittedString(g, text, 120, kFooterY, 160, SC_WINDOW_BLACK, kCentre) / 2 + 14;
    Draw_twoFaceCharaIcon_president(g, 120 - reach, 120 + reach, kFooterY - 1, EVENTCHARA_SEB_MOVE);
}

auto GuestListWindow::ListPeople(SubForm& /*window*/) -> People {
    return GetRegisteredPeople(GuestData::CHARATYPE_GUEST);
}

void GuestListWindow::Choose(SubForm& window, const Ref<GuestData>& person) {
    window.Open(TYPE_CHARA_INFO)->guestData_ = person;
}

void GuestListWindow::DrawCaptions(const SubForm& window, Graphics& g) const {
    if (window.page_ == MONEY) {
        DrawFriendsHeading(g, "所持金");
    } else if (window.page_ == PARAMETERS) {
        for (int param = 0; param < GuestData::PARAM_MAX; ++param) {
            const String name = Concat("<pic=pic_icon_guestParam", param, '>', LT(GuestData::PARAM_NAME[param]));
            DrawFittedString(g, name, kParamX[param] + 4, kHeaderY, kParamX[1] - kParamX[0] - kHeadingGap,
                             SC_WINDOW_BLACK, kRight);
        }
    } else {
        for (int i = 0; i < kRecordNames.Length(); ++i)
            DrawFittedString(g, LT(kRecordNames[i]), kRecordX[i] + 6, kHeaderY, 60, SC_WINDOW_BLACK, kRight);
    }
    const int all = CountRows(AppData::GetInstance().guestData_,
                              [](const GuestData& person) { return person.Is_charaType_guest(); });
    DrawFooter(g, LT("お客発見 <0>/<1>", Concat(rows_.Size(), '\t', all)));
}

// The pages of figures have room for the face alone.
int GuestListWindow::NameRoom(const SubForm& window, const GuestData& guest) const {
    return window.page_ == MONEY ? NameRoomBeside(guest, kFriendsX, 76) : 0;
}

void GuestListWindow::DrawRow(const SubForm& window, Graphics& g, int index, int y) const {
    const GuestData& guest = *rows_[index];
    if (window.page_ == MONEY) {
        DrawName(window, g, guest, y);
        return DrawFriendsAndMoney(g, guest, y);
    }
    DrawFace(window, g, guest, y);
    if (window.page_ == RECORDS) return DrawRecords(g, guest, y);
    for (int param = 0; param < GuestData::PARAM_MAX; ++param) {
        DrawNumImage(g, RESCOM_SEB_NUMBER05, guest.GetParam(param), kParamX[param], y + 4, 0, kRight);
    }
}

auto ClerkListWindow::ListPeople(SubForm& /*window*/) -> People {
    return GetRegisteredPeople(GuestData::CHARATYPE_CLERK);
}

void ClerkListWindow::Choose(SubForm& window, const Ref<GuestData>& person) {
    window.Open(TYPE_CLERK_INFO2)->guestData_ = person;
}

void ClerkListWindow::DrawCaptions(const SubForm& window, Graphics& g) const {
    // A desktop player clicks a row, so both languages say click where the phone's text says touch.
    DrawCentredLine(g, LT("クリックで詳細"), kFooterY);
    if (window.page_ == MAIN_WORK) return DrawFriendsHeading(g, "仕事");
    for (int i = 0; i < kWorkX.Length(); ++i) {
        DrawFittedString(g, GetWorkName(GuestData::WORK_GAME + i), kWorkX[i] + 5, kHeaderY,
                         kWorkX[1] - kWorkX[0] - kHeadingGap, SC_WINDOW_BLACK, kCentre);
    }
}

int ClerkListWindow::NameRoom(const SubForm& window, const GuestData& clerk) const {
    return window.page_ == MAIN_WORK ? NameRoomBeside(clerk, kClerkFriendsX, 73) : 0;
}

void ClerkListWindow::DrawRow(const SubForm& window, Graphics& g, int index, int y) const {
    const GuestData& clerk = *rows_[index];
    if (window.page_ == MAIN_WORK) {
        DrawName(window, g, clerk, y);
        clerk.Draw_goodFriendNum(g, kClerkFriendsX, y + 4);
        DrawFittedString(g, GetWorkName(clerk.Get_clerkWorkPolicy()), 210, y + 3, 55, SC_WINDOW_BLACK, kRight);
        return;
    }
    DrawFace(window, g, clerk, y);
    for (int i = 0; i < kWorkX.Length(); ++i) {
        Draw_icon(g, kWorkX[i], y + 3, ICON_RANK, clerk.Get_clerkWorkNum_rankAndMeter(GuestData::WORK_GAME + i).rank);
    }
}

FriendListWindow::FriendListWindow() : PersonListWindow("仲良しﾘｽﾄ") {
    list_.left = 31;
    list_.width = 183;
    list_.handX = -11;
    list_.highlight = false;
    list_.touchFlags = 0;
}

auto FriendListWindow::ListPeople(SubForm& window) -> People {
    People others;
    for (const Ref<GuestData>& other : AppData::GetInstance().guestData_) {
        if (other != window.guestData_ && !other->Is_charaType_passer() && other->state_ == GuestData::STATE_FINDED)
            others.Add(other);
    }
    GameUtil::SortDescending(
        others, [&](const Ref<GuestData>& other) { return GetFriendshipKey(*window.guestData_, other->id_); });
    return others;
}

void FriendListWindow::Choose(SubForm& window, const Ref<GuestData>& /*person*/) {
    window.Pop();
}

void FriendListWindow::DrawCaptions(const SubForm& window, Graphics& g) const {
    const GuestData& person = *window.guestData_;
    const int width =
        DrawFittedString(g, LT("<0>さんと仲良しな人達", person.name_), 129, kHeaderY, 180, SC_WINDOW_BLACK, kCentre);
    Draw_icon(g, 111 - width / 2, kHeaderY - 2, ICON_CHARA, person.id_);
    // Only the friends among the rows count here, so a clerk who has been let go drops out of this figure while the
    // profile, the lists of guests and staff and the strip keep counting them.
    DrawFriendTotals(g, kFooterY, person,
                     CountRows(rows_, [&](const GuestData& other) { return person.goodFriend_appearWin_[other.id_]; }));
}

int FriendListWindow::NameRoom(const SubForm& /*window*/, const GuestData& /*other*/) const {
    return 104;
}

void FriendListWindow::DrawRow(const SubForm& window, Graphics& g, int index, int y) const {
    const GuestData& person = *window.guestData_;
    const GuestData& other = *rows_[index];
    const int points = person.goodFriend_[other.id_];
    if (person.goodFriend_appearWin_[other.id_]) {
        Draw_icon(g, 20, y + 1, ICON_HEART, other.gender_ == person.gender_ ? kOwnGenderHeart : kOtherGenderHeart);
    }
    Draw_icon(g, 39, y + 1, ICON_CHARA, other.id_);
    DrawFittedString(g, other.name_, 58, y + 3, NameRoom(window, other), SC_WINDOW_BLACK, kLeft, nameSize_);
    Draw_ptValue(g, 210, y + 4, points, points != 0 ? RESCOM_SEB_NUMBER08 : RESCOM_SEB_NUMBER05, kRight, 0);
}

}  // namespace brix::game
