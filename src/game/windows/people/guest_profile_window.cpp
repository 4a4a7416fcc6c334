#include "game/windows/people/guest_profile_window.h"

#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/scroll_bars.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/draw/window_colors.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/form_manager.h"
#include "game/app/game_util.h"
#include "game/app/soft_label.h"
#include "game/app/translate.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/sim/human.h"
#include "game/windows/people/person_widgets.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/announcement.h"
#include "game/windows/widgets/tall_list.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"

namespace brix::game {
namespace {

using enum GuestProfileWindow::Page;

constexpr int kRight = Graphics::ANCHOR_RIGHT;
constexpr int kFavouritesShown = 5;

struct PageLink {
    int list;
    const char* button;
};
// Named in full: clang-tidy's parser takes a name from `using enum` here for a function.
constexpr Table<PageLink, GuestProfileWindow::PAGE_GUEST_PMAX> kLinks = {{
    {TYPE_CHARA_INFO_ITEMSELECT_UFO, "<pic=pic_icon_genre29>景品獲得ﾘｽﾄ"},
    {TYPE_CHARA_INFO_FAVORGAME_LIST, "お気に入りﾘｽﾄ"},
    {TYPE_CHARA_INFO_GOODFRIEND_LIST, "仲良しﾘｽﾄ"},
}};

bool ButtonCloses(const SubForm& window) {
    return window.isConfirm_ && window.page_ == PAGE_GUEST_P2_TOP2;
}

// "Lv" and the experience plate's EXP stay Latin in the Japanese game: the profile writes "Lv" so in either language.
void DrawLevel(Graphics& g, const GuestData& guest) {
    constexpr int kBarWidth = 25;
    DrawCommonImage(g, 131, 97, RESCOM_IMG_WND_LV);
    DrawNumImage(g, RESCOM_SEB_NUMBER16, guest.gameLv_, 152, 96, 0, Graphics::ANCHOR_CENTER);
    const int filled = guest.gameLv_ >= GuestData::GAMELV_MAX
                           ? kBarWidth
                           : GameUtil::RateConvert(guest.exp_[GuestData::EXP_VALUE_NOW], 0,
                                                   GuestData::GetNextLvUpExp(guest.gameLv_), 0, kBarWidth);
    const Ref<Image> meter = AppData::GetInstance().resCom_->GetImage(RESCOM_IMG_WND_EXP);
    g.DrawImage(meter, 176, 91, 0, 0, 31, 15);
    g.DrawImage(meter, 179, 100, 0, 15, filled, 3);
}

// The count is grouped as the purse above it is, and starts past the medal after the word: a count too long for the
// room beside the word at its size sets the word smaller, rather than run over the medal.
void DrawMedals(Graphics& g, int medals) {
    constexpr int kLabelX = 26, kLabelWidth = 38, kCountRight = 105, kGap = 2;
    const int iconWidth = AppData::GetInstance().resCom_->GetImage(RESCOM_IMG_MEDAL)->GetWidth();
    const int countLeft = kCountRight - GetNumImageCommaWidth(medals, RESCOM_SEB_NUMBER05, 0, kCommaColumn);
    const int room = Min(kLabelWidth, countLeft - kGap - iconWidth - kGap - kLabelX);
    const int labelWidth = DrawFittedString(g, LT("ﾒﾀﾞﾙ"), kLabelX, 174, room);
    DrawCommonImage(g, kLabelX + kGap + labelWidth, 175, RESCOM_IMG_MEDAL);
    DrawCommonSeb(g, kCountRight, 175, RESCOM_SEB_MEDAL_STR, RESCOM_IMG_MEDAL_STR, 0);
    DrawNumImageComma(g, RESCOM_SEB_NUMBER05, medals, kCountRight, 175, 0, kCommaColumn, kRight);
}

// A guest on the floor has spent some of what the row brings on each visit: the purse is the person's, as under the
// strip that follows the guest, whether the profile was opened from the floor or from the list of guests.
void DrawPurse(Graphics& g, const GuestData& guest, const Ref<Human>& onFloor) {
    DrawLabel(g, "所持金", 26, 155);
    Draw_money(g, 115, 156, GetPurse(guest, onFloor.Get()), RESCOM_SEB_NUMBER05, Graphics::ANCHOR_RIGHT, 0,
               kCommaColumn);

    DrawMedals(g, onFloor ? onFloor->medal_.held : guest.medal_[GuestData::MEDAL_NUM]);
}

// The profile's layout sets the four values' names at size 8 in English, a size under the rows beside them; kept so.
void DrawParameters(Graphics& g, const GuestData& guest, const Ref<Human>& onFloor) {
    const FontScope font(g, EnglishFontSize(g, 8));
    for (int param = 0; param < GuestData::PARAM_MAX; ++param) {
        const int y = 114 + 20 * param;
        const bool live = onFloor && param == GuestData::PARAM_FIRE;
        Draw_icon(g, 127, y - 3, ICON_GUESTPARAM, param);
        DrawLabel(g, GuestData::PARAM_NAME[param], 145, y);
        DrawNumImage(g, RESCOM_SEB_NUMBER05, live ? onFloor->GetParam(param) : guest.GetParam(param), 206, y, 0,
                     kRight);
    }
}

void DrawTopPage(const SubForm& window, Graphics& g) {
    const GuestData& guest = *window.guestData_;
    // Before the name stands the face of the guest's age group, as in the applicants' window and the age reports, not
    // the guest's own: that is the portrait below.
    Draw_icon(g, 24, 68, ICON_GENERATION, guest.generation_);
    DrawFittedString(g, guest.name_, 42, 70, 92);
    DrawHeartedLabel(g, 136, 70, 1 - guest.gender_, 217);
    guest.Draw_goodFriendNum(g, 217, 71);

    DrawPortrait(g, window.guestData_, 68, 62, 90, window.frame2_);
    DrawLevel(g, guest);
    DrawPurse(g, guest, window.chara_);
    DrawParameters(g, guest, window.chara_);
}

const char* GetRemark(int friendCount) {
    if (friendCount > 9) return "楽しい!";
    return friendCount > 0 ? "楽しい" : "・・・";
}

}  // namespace

void GuestProfileWindow::Init(SubForm& window) {
    const GuestData& guest = *window.guestData_;
    if (window.charaInfoChase_ == CHARAINFO_CHASE_NG) window.ShowSoftKeys(SOFT_NONE, SOFT_MODORU);
    favourites_.Clear();
    for (const Ref<GameData>& game : AppData::GetInstance().gameData_) {
        if (game->Is_playInfo_gameMachine()) favourites_.Add(game);
    }
    GameUtil::SortDescending(favourites_, [&](const Ref<GameData>& game) { return guest.GetGameFavor(game->id_); });
    friends_.Init(guest);
}

bool GuestProfileWindow::Update(SubForm& window) {
    CycleUpDown(window.page_, PAGE_GUEST_PMAX);
    // A crowd of friends reaches beyond the window.
    if (old_page_ == PAGE_GUEST_P4_GOODFRIEND && window.page_ != old_page_) FormManager::GetInstance().DrawAllForms();
    old_page_ = window.page_;
    // The page bar shows the window's scroll position.
    window.scrollValue_ = window.page_;

    if (IsSelectPressed()) {
        if (ButtonCloses(window)) {
            window.Pop();
        } else {
            window.Open(kLinks[window.page_].list)->guestData_ = window.guestData_;
        }
    } else if (IsBackPressed()) {
        window.Pop();
    }
    return true;
}

void GuestProfileWindow::Draw(SubForm& window, Graphics& g) {
    DrawWindow(g, 220, 168, 0, LT("<0>さんのﾌﾟﾛﾌｨｰﾙ", window.guestData_->name_));
    DrawBox(g, 17, 74, 219, 184);
    switch (window.page_) {
        case PAGE_GUEST_P2_TOP2: DrawTopPage(window, g); break;
        case PAGE_GUEST_P3_FAVOR: DrawFavourites(g, *window.guestData_); break;
        default: friends_.Draw(g, window.guestData_, GetRemark(friends_.GetCount()), window.frame_); break;
    }
    Draw_btmMsg_touch(g, LT(ButtonCloses(window) ? "了解" : kLinks[window.page_].button), 120, 199, 0);
    DrawVerticalScroll2(g, 221, 85, 4, 110, window.page_, PAGE_GUEST_PMAX - 1, 1, VALUE_PAGE);
}

void GuestProfileWindow::DrawFavourites(Graphics& g, const GuestData& guest) const {
    constexpr int kTop = 98;
    DrawCentredLine(g, LT("お気に入りのｹﾞｰﾑ TOP5"), 70);
    if (favourites_.IsEmpty()) DrawCentredLine(g, LT("まだありません"), kTop);
    for (int i = 0; i < Min(favourites_.Size(), kFavouritesShown); ++i) {
        const GameData& game = *favourites_[i];
        const int y = kTop + 19 * i;
        if (game.state_ == GameData::STATE_UNFINDED) {
            DrawLabel(g, kUnknownName, 30, y - 1, SC_WINDOW_GRAY);
        } else {
            Draw_icon(g, 30, y - 3, ICON_GENRE, game.icon_);
            DrawFittedString(g, game.name_, 50, y - 1, 112);
        }
        Draw_ptValue(g, 210, y, guest.GetGameFavor(game.id_), RESCOM_SEB_NUMBER05, kRight, 0);
    }
}

}  // namespace brix::game
