#include "game/windows/people/guest_announcements.h"

#include <span>
#include "framework/media/draw_scopes.h"
#include "game/app/app_data.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/speech_balloons.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/game_util.h"
#include "game/app/translate.h"
#include "game/data/guest_data.h"
#include "game/pictures/portraits.h"
#include "game/windows/events/event_widgets.h"
#include "game/windows/people/person_widgets.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/announcement.h"
#include "game/windows/widgets/window_input.h"
#include "ids/event.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

enum ArrivalStage { kOffStage, kWalkingIn, kArrived };

constexpr Table APPEARGUEST_COMMENT = {"よろしく", "こんにちは", "ドキドキ", "ワクワク", "楽しみ"};

constexpr Table<Point, 5> kPlacesOfFive = {{{59, 141}, {77, 135}, {154, 132}, {171, 138}, {189, 143}}};
constexpr Table<Point, 10> kPlacesOfTen = {{{69, 128},
                                            {55, 135},
                                            {95, 132},
                                            {78, 139},
                                            {60, 145},
                                            {171, 128},
                                            {185, 135},
                                            {145, 132},
                                            {162, 139},
                                            {180, 145}}};

void DrawNews(Graphics& g, int frame, const String& first, const char* second, const char* third) {
    // The three lines fill 48 pixels from the top; the unrolling goes 2 further, so that the English letters that hang
    // below the last line (the "p" of "people") are not cut once it has unrolled, as in the event window. While it
    // unrolls the line at its edge is cut through, as in every event window.
    constexpr int kLinesHeight = 48, kDescent = 2;
    const UnrollingText unrolling(g, frame, 158, kLinesHeight + kDescent);
    DrawCentredLine(g, first, 158);
    DrawCentredLine(g, LT(second), 176);
    DrawCentredLine(g, LT(third), 194);
}

int GetLeaderX(const StagedAnimation& anime) {
    constexpr int kStart = 220;
    constexpr int kGoal = 120;
    if (anime.stage == kOffStage) return kStart;
    if (anime.stage >= kArrived) return kGoal;
    return GameUtil::RateConvert(anime.count, 0, ANIME_ACTLVUP_GETGUEST[kWalkingIn], kStart, kGoal);
}

void DrawFriends(Graphics& g, const Vector<Ref<GuestData>>& friends, std::span<const Point> places, int frame) {
    const int placeCount = static_cast<int>(places.size());
    for (int i = 0; i < Min(friends.Size(), placeCount); ++i) {
        DrawFloorMark(g, places[i].X, places[i].Y - 1);
        DrawPerson(g, places[i].X, places[i].Y, friends[i], i < placeCount / 2 ? FACING_RIGHT : FACING_LEFT,
                   Pose::Cheer, frame);
    }
}

// Thanks the left side and the right side by turns.
void DrawCelebrant(Graphics& g, const Ref<GuestData>& person, int frame) {
    // Each side is thanked for five rounds of a 16-frame cheer.
    constexpr int kTurnFrames = 80;
    constexpr int kThanksFrames = 30;
    const int time = frame % kTurnFrames;
    DrawFloorMark(g, 120, 139);
    DrawPerson(g, 120, 140, person, frame / kTurnFrames % 2 == 0 ? FACING_LEFT : FACING_RIGHT, Pose::Cheer, time);
    if (time < kThanksFrames) Draw_fukidashi(g, LT("ありがとう"), 120, 89);
}

}  // namespace

void NewGuestsWindow::Init(SubForm& window) {
    window.Init_anime();
    guests_.Clear();
    if (window.type_ == TYPE_GETGUEST_POPULAR_BUILD) return guests_.Add(window.guestData_);

    for (const Ref<GuestData>& guest : AppData::GetInstance().guestData_) {
        const int level = guest->appearActGroup_[GuestData::APPEARACTGROUP_LV];
        if (level != DATA_NONE && level == window.value1_) guests_.Add(guest);
    }
    GameUtil::SortAscending(
        guests_, [](const Ref<GuestData>& guest) { return guest->appearActGroup_[GuestData::APPEARACTGROUP_ORDER]; });
    if (guests_.IsEmpty()) window.Pop();
}

// Until the newcomers have walked in, a tap or Enter does not close the window; held, it walks them in twice as fast.
// Good news with no Back: the keys that go back elsewhere move it on as a confirm does, and the guests are met.
bool NewGuestsWindow::Update(SubForm& window) {
    for (int steps = IsSelectHeld() ? 2 : 1; steps > 0; --steps) {
        if (window.anime_.stage == kOffStage && window.anime_.count == 1) {
            AppData::GetInstance().PlayJingle(RESSOUND_SND_SE_YOROKOBI_SMALL);
        }
        window.Update_anime(window.type_);
    }
    if (window.anime_.IsFinished() && IsMoveOnPressed()) {
        for (const Ref<GuestData>& guest : guests_) guest->ChangeState(GuestData::STATE_FINDED);
        window.Pop();
    }
    return true;
}

void NewGuestsWindow::Draw(SubForm& window, Graphics& g) {
    DrawAnnouncementWindow(g, RESEVENT_IMG_BACK_STOREFRONT);
    {
        const ClipScope clip(g, 33, 69, 174, 76);
        for (int i = 0; i < guests_.Size(); ++i) {
            DrawWalker(g, GetLeaderX(window.anime_) + 16 * i, 144, guests_[i], FACING_LEFT, window.frame_);
        }
    }
    if (window.anime_.stage >= kArrived) {
        Draw_fukidashi(g, LT(APPEARGUEST_COMMENT[guests_[0]->id_ % APPEARGUEST_COMMENT.Length()]), 120, 90);
    }
    // The window's rule writes its three lines a size smaller in English than a card's usual text, whatever their
    // length: kept so, and the English lines are kept short enough for it.
    const FontScope font(g, EnglishFontSize(g, 9));
    const char* cause = window.type_ == TYPE_GETGUEST_CAP_FINISH ? "お店の活動Lvが高まり" : "人気ゲーム機の設置により";
    DrawNews(g, window.frame_, LT(cause), "新しいお客さんが", "やってきました!!");
    if (window.anime_.IsFinished()) Draw_btmCursor(g, 212, 206, window.frame_);
    AddTouchToHoldSelect();
}

void FriendMilestoneWindow::Init(SubForm& window) {
    friends_.Clear();
    for (const Ref<GuestData>& other : AppData::GetInstance().guestData_) {
        if (window.guestData_->goodFriend_appearWin_[other->id_]) friends_.Add(other);
    }
}

bool FriendMilestoneWindow::Update(SubForm& window) {
    if (UpdateAnnouncement(window, RESSOUND_SND_SE_YOROKOBI_SMALL)) window.Pop();
    return true;
}

void FriendMilestoneWindow::Draw(SubForm& window, Graphics& g) {
    const bool five = window.type_ == TYPE_BEFRIEND5;
    DrawAnnouncementWindow(g, RESEVENT_IMG_GAMEPARTY, 68);
    DrawNews(g, window.frame_, LT("<0>さんの", window.guestData_->name_), "仲良しさんの人数が",
             five ? "<co=0064FF>５</co>名を突破しました!!" : "<co=0064FF>１０</co>名を突破しました!!");
    kAnnouncement.DrawNextMark(g, 212, 204, window.frame_);
    DrawFriends(g, friends_, five ? std::span<const Point>(kPlacesOfFive) : kPlacesOfTen, window.frame_);
    DrawCelebrant(g, window.guestData_, window.frame2_);
    AddTapToSelect();
}

}  // namespace brix::game
