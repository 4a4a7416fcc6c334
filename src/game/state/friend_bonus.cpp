/*
 * Queues friendship notices and shows them one at a time: only the head of the list is counted and
 * drawn. Update_friendBonus raises its count by one per call, and the slide, the cheer, the
 * sparkle and the sound all follow from that count. At the last count it runs the friendship's
 * events for the two guests and drops the notice, so that the next one starts from zero. The
 * drawing methods leave the queue as it is.
 */
#include "game/state/friend_bonus.h"

#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/colors.h"
#include "game/app/draw/characters.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/game_screen.h"
#include "game/app/game_util.h"
#include "game/app/translate.h"
#include "game/data/guest_data.h"
#include "game/sim/human.h"
#include "game/state/display_figure.h"
#include "ids/effect.h"
#include "ids/events.h"
#include "ids/plazmora.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

constexpr Table FRIENDBONUSTYPE_STR = {"仲良しになりました", "要望達成!"};
constexpr int FRIENDBONUS_WINDOW_W = 95;
constexpr int kPanelTop = 4;

// In counts of Update_friendBonus: the panel is in place at 10, the guests cheer from 20, it
// leaves from 70 and is gone at 80.
constexpr struct {
    int slidIn = 10;
    int cheer = 20;
    int slideOut = 70;
    int end = 80;
} FRIENDBONUS_ANIMETIME;

// The panel comes in from beyond its left edge and goes back there, as the rule for it has it.
int GetSlide(int count) {
    // The offset runs from -95 at count 0 to 0 at count 10, and from 0 at count 70 back to -95 at
    // count 80.
    const auto& time = FRIENDBONUS_ANIMETIME;
    return count < time.slideOut ? GameUtil::RateConvert(count, 0, time.slidIn, -FRIENDBONUS_WINDOW_W, 0)
                                 : GameUtil::RateConvert(count, time.slideOut, time.end, 0, -FRIENDBONUS_WINDOW_W);
}

void DrawFriend(Graphics& g, int x, const Ref<GuestData>& guest, int count) {
    const bool cheers = count >= FRIENDBONUS_ANIMETIME.cheer;
    const int animeIndex = cheers ? Human::GetAnimeIndex(Human::SEB_H_CHEER, count) : 0;
    SetDispPlayerData(cheers ? Human::SEB_H_CHEER : Human::SEB_H_TATI, guest, animeIndex, FACING_RIGHT, count);
    DrawDispPlayer(g, x, 54);
}

}  // namespace

void FriendBonus::Regist_friendBonus(int type, int dataId1, int dataId2, int value1, int value2, int addHaveMoney) {
    friendBonusList_.AddElement({type, 0, dataId1, dataId2, value1, value2, addHaveMoney});
}

void FriendBonus::Update_friendBonus() {
    if (friendBonusList_.IsEmpty()) return;
    AppData& app = AppData::GetInstance();
    // The friendship's talk and presents come up at the panel's last frame, which waits for a step in which the
    // player is pressing nothing on the floor.
    if (friendBonusList_[0].cnt + 1 >= FRIENDBONUS_ANIMETIME.end && GameScreen::Get().HoldsTalksForThePlayer()) return;
    // The check above keeps a count of 79 from becoming 80 while talks are held, so the notice
    // waits there, nearly slid out, and those behind it wait too.
    const int count = ++friendBonusList_[0].cnt;
    if (count == FRIENDBONUS_ANIMETIME.cheer) app.PlaySe(RESSOUND_SND_SE_KIRAN1);
    if (count < FRIENDBONUS_ANIMETIME.end) return;

    // A copy, so that the values stay good through the calls below whatever happens to the list.
    const Notice notice = friendBonusList_[0];
    const Ref<GuestData> first = app.guestData_[notice.dataId1];
    const Ref<GuestData> second = app.guestData_[notice.dataId2];
    app.ExecEventOnce(EVENT_INIT_GOODFRIEND, first->name_ + "\t" + second->name_);
    GuestData::Proc_goodFriend_event(first, notice.value1, second, notice.value2);
    friendBonusList_.RemoveElementAt(0);
}

Rect FriendBonus::GetPanelHome() {
    const Ref<Image> back = AppData::GetInstance().resPlazMora_->GetImage(RESPLAZMORA_IMG_GUESTBONUS_BACK00);
    return {0, kPanelTop, back->GetWidth(), back->GetHeight()};
}

Rect FriendBonus::GetPanelRect(int left) const {
    if (friendBonusList_.IsEmpty()) return {};
    const Rect home = GetPanelHome();
    // The slide is zero or negative: at -40 the panel is drawn 40 units left of the clip's edge,
    // so the part that shows is 40 narrower and still begins at `left`.
    return {left, home.Y, home.Width + GetSlide(friendBonusList_[0].cnt), home.Height};
}

bool FriendBonus::IsPanelSliding() const {
    return !friendBonusList_.IsEmpty() && GetSlide(friendBonusList_[0].cnt) < 0;
}

void FriendBonus::Draw_friendBonus(Graphics& g, int left) const {
    constexpr int kYellow = Color(255, 255, 0);
    if (friendBonusList_.IsEmpty()) return;
    const AppData& app = AppData::GetInstance();
    const Notice& notice = friendBonusList_[0];
    const Ref<GuestData> first = app.guestData_[notice.dataId1];
    const Ref<GuestData> second = app.guestData_[notice.dataId2];
    const int x = left + GetSlide(notice.cnt);
    const Rect home = GetPanelHome();
    // Without the clip, a panel that stands in from the screen's edge would show to the left of
    // `left` as it slides.
    const ClipScope clip(g, left, home.Y, home.Width, home.Height);

    g.DrawImage(app.resPlazMora_->GetImage(RESPLAZMORA_IMG_GUESTBONUS_BACK00), x, kPanelTop);
    DrawFriend(g, x + 31, first, notice.cnt);
    DrawFriend(g, x + 51, second, notice.cnt);
    // The panel's frame runs from x to x + 86, about the middle at x + 43: the Japanese line at the usual size
    // would run into the frame, so it steps down a size to keep the margin the money line has.
    constexpr int kTitleSize = 9, kTitleRoom = 76, kSmallestTitle = 7;
    const String title = LT(FRIENDBONUSTYPE_STR[notice.type]);
    const int size =
        std::max(Get_strFitLen_fontSize_pic(g, title, kTitleSize, kTitleRoom, kSmallestTitle), kSmallestTitle);
    // A title reduced to size 7 is set (9 - 7) / 2 = 1 unit lower, which keeps it about centred on
    // its line.
    DrawString_colorAndFontSize(g, title, x + 43, 16 + (kTitleSize - size) / 2, COLOR_WHITE, size,
                                Graphics::ANCHOR_CENTER);
    for (const int side : {3, 67}) Draw_icon(g, x + side, 41, ICON_HEART, first->gender_ == second->gender_ ? 1 : 0);
    DrawString_colorAndFontSize(g, LT("所持金+<0>円", notice.addHaveMoney), x + 43, 56, kYellow, 8,
                                Graphics::ANCHOR_CENTER);
    // Shows from count 20 to 32. The picture changes every four counts, and the clamp keeps the
    // last one at sparkle 12, where 12 / 4 would give 3.
    if (const int sparkle = notice.cnt - FRIENDBONUS_ANIMETIME.cheer; sparkle >= 0 && sparkle <= 12) {
        DrawSeb(g, x + 42, 38, app.resEffect_, RESEFFECT_SEB_DROPITEM, RESEFFECT_IMG_DROPITEM,
                ClampMax(sparkle / 4, 2));
    }
}

}  // namespace brix::game
