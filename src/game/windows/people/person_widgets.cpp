#include "game/windows/people/person_widgets.h"

#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/loop_picture.h"
#include "game/app/draw/speech_balloons.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/draw/window_colors.h"
#include "game/app/game_util.h"
#include "game/app/translate.h"
#include "game/data/guest_data.h"
#include "game/pictures/portraits.h"
#include "game/screens/game_form_support.h"
#include "game/sim/camera.h"
#include "game/sim/human.h"
#include "game/state/display_figure.h"
#include "game/windows/events/event_widgets.h"
#include "game/windows/sub_form.h"
#include "ids/common.h"
#include "ids/event.h"

namespace brix::game {
namespace {

constexpr int kFriendsPerRow = 11;
constexpr int kFriendPitch = 14;
constexpr int kFloorY = 190;

void DrawHeading(Graphics& g) {
    const int half = (Get_strLen(g, LT("仲良しさん"), kWindowFontSize) + 40) / 2;
    Draw_icon(g, 120 - half, 68, ICON_HEART, kOwnGenderHeart);
    DrawLabel(g, "仲良しさん", 120, 70, SC_WINDOW_BLACK, Graphics::ANCHOR_CENTER);
    Draw_icon(g, 120 + half - 16, 68, ICON_HEART, kOtherGenderHeart);
}

// Half the width of the block of friends, and how far left of the middle the person stands.
int GetHalfWidth(int friendCount) {
    return (kFriendPitch * Min(friendCount, kFriendsPerRow) + 13) / 2;
}

// The second row is set off by half a place, and so is one place shorter.
Point GetFriendPlace(int index) {
    const int place = index < 2 * kFriendsPerRow - 1 ? index : index + 1;
    const int row = place / kFriendsPerRow;
    return {147 + kFriendPitch * (place % kFriendsPerRow) + kFriendPitch / 2 * (row % 2), kFloorY - kFriendPitch * row};
}

}  // namespace

void ExecEventAs(int event, const GuestData& speaker) {
    if (const Ref<SubForm> talk = AppData::GetInstance().ExecEvent(event)) {
        talk->humanCharaType_ = SPEAKER_GUEST;
        talk->humanCharaDataId_ = speaker.id_;
    }
}

void DrawWalker(Graphics& g, int x, int y, const Ref<GuestData>& person, int direct, int frame) {
    SetDispPlayerData(Human::SEB_H_WALK, person, LoopPicture(frame, 4, 4), direct, frame);
    DrawDispPlayer(g, x, y);
}

void DrawPortrait(Graphics& g, const Ref<GuestData>& person, int personX, int sceneX, int width, int frame) {
    constexpr int kHeight = 57;
    g.DrawImage(AppData::GetInstance().resEvent_->GetImage(RESEVENT_IMG_BACK_STOREFRONT), 25, 91, sceneX, 18, width,
                kHeight);
    g.DrawRect(25, 91, width - 1, kHeight - 1, Color(148, 148, 148));
    DrawWalker(g, personX, 144, person, FACING_RIGHT, frame);
}

void DrawHeartedLabel(Graphics& g, int x, int y, int heart, int countX) {
    constexpr int kMostWidth = 44;
    // The badge of five friends starts 34 pixels left of the count in either language; the heart's ink ends 11 pixels
    // after its place, and a pixel stays clear after it.
    constexpr int kBadgeLeft = 34, kHeartRoom = 12;
    const int width = DrawFittedString(g, LT("仲良し"), x, y, Min(kMostWidth, countX - kBadgeLeft - kHeartRoom - x));
    Draw_icon(g, x + width, y - 2, ICON_HEART, heart);
}

void DrawFriendTotals(Graphics& g, int y, const GuestData& person, int friendCount) {
    DrawLabel(g, "仲良し", 27, y);
    g.DrawString2(LT("<co=0065FF><0></co>人", friendCount), 92, y + 1, Graphics::ANCHOR_RIGHT, SC_WINDOW_BLACK);
    // Under the word for the purse, what the friendships have added to it, as a plus amount: 100 for each friend of the
    // same sex and 200 for each of the other, added as they became friends. The purse itself is on the profile's first
    // page and the strip; a guest in the store spends from it, so it can show less than that sum. The word is the
    // layout's own and is kept; the README says what the amount is.
    DrawLabel(g, "所持金", 105, y);
    Draw_plusMoney(g, 211, y + 1, person.playMoneyAdd_goodFriend_, RESCOM_SEB_NUMBER08, Graphics::ANCHOR_RIGHT,
                   kCommaColumn);
}

int GetPurse(const GuestData& guest, const Human* person) {
    const auto ofRow = [&](const Human* human) {
        return human && human->Is_charaType_guest() && human->charaDataId_ == guest.id_;
    };
    if (ofRow(person)) return person->Get_haveMoney();
    // The view may still name a person who has left the store; only those still about it count.
    const Human* const followed = screen::TheCamera().subPlayer_.Get();
    const Human* first = nullptr;
    for (const Ref<Human>& human : AppData::GetInstance().humans_) {
        if (!ofRow(human.Get())) continue;
        if (human.Get() == followed) return human->Get_haveMoney();
        if (!first) first = human.Get();
    }
    return first ? first->Get_haveMoney() : guest.Get_haveMoney();
}

int GetFriendshipKey(const GuestData& person, int otherId) {
    constexpr int kGoodFriendLead = 1000;
    return person.goodFriend_[otherId] + (person.goodFriend_appearWin_[otherId] ? kGoodFriendLead : 0);
}

// Acquaintances take part in the sort, since they decide how it leaves ties.
void FriendsPage::Init(const GuestData& person) {
    friends_.Clear();
    for (const Ref<GuestData>& other : AppData::GetInstance().guestData_) {
        if (other->id_ != person.id_ && !other->Is_charaType_passer() && person.goodFriend_[other->id_] != 0) {
            friends_.Add(other);
        }
    }
    GameUtil::SortDescending(friends_,
                             [&](const Ref<GuestData>& other) { return GetFriendshipKey(person, other->id_); });
    friends_.RemoveIf([&](const Ref<GuestData>& other) { return !person.goodFriend_appearWin_[other->id_]; });
}

void FriendsPage::Draw(Graphics& g, const Ref<GuestData>& person, const char* remark, int frame) const {
    DrawHeading(g);
    DrawFriendTotals(g, 98, *person, GetCount());

    const int halfWidth = GetHalfWidth(GetCount());
    for (int i = GetCount() - 1; i >= 0; --i) {
        const Point place = GetFriendPlace(i);
        const bool clerk = friends_[i]->Is_charaType_clerk();
        const int x = place.X - halfWidth - (clerk ? 2 : 0);
        if (clerk) DrawFloorMark(g, x, place.Y);
        DrawPerson(g, x, place.Y, friends_[i], FACING_LEFT, Pose::Cheer, frame);
    }

    const int x = 120 - halfWidth;
    if (friends_.IsEmpty()) {
        SetDispPlayerData(person->Is_charaType_clerk() ? Human::SEB_H_CLERK_WALK : Human::SEB_H_TATI, person, 0,
                          FACING_RIGHT, 0);
        DrawDispPlayer(g, x, kFloorY);
    } else {
        DrawPerson(g, x, kFloorY, person, FACING_RIGHT, Pose::Cheer, frame);
    }
    DrawRemark(g, remark, GetCount());
}

// The balloon stands over the person, where the page's layout sets it: with eleven friends or more the person stands
// near the box's left edge, and the balloon of the longest remark reaches a few pixels over the box's frame.
void FriendsPage::DrawRemark(Graphics& g, const char* remark, int friendCount) {
    const FontScope font(g, EnglishFontSize(g, 10));
    Draw_fukidashi(g, LT(remark), 120 - GetHalfWidth(friendCount), 138);
}

}  // namespace brix::game
