#include "game/state/bottom_bar.h"

#include <algorithm>
#include <cstdlib>

#include "framework/media/draw_scopes.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/meters.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/stretched_images.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/game_screen.h"
#include "game/app/game_surface.h"
#include "game/app/game_util.h"
#include "game/app/translate.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/tutorial_data.h"
#include "game/data/uniforms.h"
#include "game/sim/camera.h"
#include "game/sim/game_machine.h"
#include "game/sim/human.h"
#include "ids/common.h"

namespace brix::game {
namespace {

using Layout = BottomBar::Layout;

// The segments' widths in the bar's picture.
constexpr Table BTMBAR_IMG_W_RATE = {111, 78, 51};
constexpr int kPictureWidth = 240;
// How many frames the first message stays, alone or with others waiting behind it.
constexpr int kMessageFrames = 60;
constexpr int kQueuedMessageFrames = 20;
// The top of the counts in the last segment, the guest's friends and the shop's popularity.
constexpr int kCountTop = 11;
constexpr int kPopularLabelWidth = 25;

int GetViewBottom() {
    const SurfaceBase& view = GetGameSurface();
    return view.GetGameHeight() - view.GetBezellessSafeArea().Bottom;
}

int RightOf(const BottomBar::Segment& segment) {
    return segment.x + segment.w;
}

// The purse's label at its size, or smaller in the room that the purse leaves it: each comma of the purse stands in a
// column of its own, as the takings' do, for in the gap between two figures it read as nothing ("13111G"), and on the
// narrowest view a purse of five figures then reaches the columns of the Japanese label at its size. Its middle stays
// on that of the label's line; a column between them, and the glyphs' own side, keep the label's ink clear of the
// figures' outline. A purse that leaves too little room for the smallest size goes without it, as the machine's
// takings go without theirs.
void DrawPurseLabel(Graphics& g, int x, int y, int purseLeft) {
    constexpr int kSize = 10;
    constexpr int kGap = 1;
    const String label = LT("所持金");
    const int size = Get_strFitLen_fontSize(g, label, kSize, purseLeft - kGap - x + 1, kMinFitFontSize);
    if (size < kMinFitFontSize) return;
    DrawString_colorAndFontSize(g, label, x, y + (kSize - size) / 2, Color(102, 0, 51), size, Graphics::ANCHOR_LEFT);
}

void DrawGuest(Graphics& g, const Layout& bar, int y, const Human& guest) {
    const int money = guest.Get_haveMoney();
    const int purseRight = RightOf(bar[1]) - 3;
    DrawPurseLabel(g, bar[1].x + 3, y + 7, purseRight - MoneyWidth(money, kCommaColumn));
    Draw_money(g, purseRight, y + 7, money, money < 1 ? RESCOM_SEB_NUMBER12 : RESCOM_SEB_NUMBER05,
               Graphics::ANCHOR_RIGHT, 0, kCommaColumn);
    // The friends' label stands a row above the layout's place, still two rows below the strip's top edge: on the
    // narrowest view the count below shares its columns, and its outline lay over the label's last row.
    DrawCommonImage(g, bar[2].x + 2, y + 1, RESCOM_IMG_RB_STR01);
    // The count stands one row above the 12 down that the bar's layout gives it: there our digits' outline, and that of
    // the counting word after them, lay on the bar's last row, which is the screen's foot, and read as cut by it. It
    // ends a column clear of the corner's button too, as the shop's popularity does: at the one column in that the
    // layout gives, the Japanese counting word stood flush against the button's frame, which cut its last stroke.
    const MediaDiagnostics::FixedPlaceScope fixed;
    guest.Get_guestData()->Draw_goodFriendNum(g, RightOf(bar[2]) - 3, y + kCountTop);
}

void DrawClerk(Graphics& g, const Layout& bar, int y, const GuestData& clerk) {
    const int policy = clerk.Get_clerkWorkPolicy();
    const auto [rank, meter] = clerk.Get_clerkWorkNum_rankAndMeter(policy);
    const int badge = UNIFORM_FRAME[clerk.uniform_][clerk.gender_];
    DrawCommonSeb(g, bar[1].x + 12, y + 4, RESCOM_SEB_UNIFORM, RESCOM_IMG_UNIFORM, badge);
    DrawFittedString(g, LT(GuestData::CLERKDATA_NAME[policy]), bar[1].x + 29, y + (En() ? 5 : 4), 45);
    Draw_icon(g, bar[2].x + 4, y + 4, ICON_RANK, rank);
    Draw_tmParamMeter2(g, bar[2].x + 16, y + 6, meter, 30);
}

void DrawPerson(Graphics& g, int y, const Human& human) {
    const Layout bar = BottomBar::Draw_btmBar(g, y, BTMBARID_GUEST);
    const Ref<GuestData> row = human.Get_guestData();
    Draw_icon(g, bar[0].x + 3, y + 3, ICON_CHARA, human.Is_charaType_passer() ? human.passerGuestDataId_ : row->id_);
    DrawFittedString(g, row->name_, bar[0].x + 26, y + 6, bar[0].w - 31);
    if (human.Is_charaType_guest()) DrawGuest(g, bar, y, human);
    if (human.Is_charaType_clerk()) DrawClerk(g, bar, y, *row);
}

void DrawTakings(Graphics& g, const BottomBar::Segment& segment, int y, const GameMachine& machine) {
    constexpr int kDigitsBesideLabel = 5;
    const bool medals = machine.Get_gameData()->playHow_ == GameData::PLAYHOW_MEDAL;
    // The money is this year's profit, as the machine's windows show it beside the same label.
    const int takings = medals ? machine.yearMedalTotal_ : machine.GetRecordIncome(false);
    const int amount = std::abs(takings);
    if (GetFig(amount) <= kDigitsBesideLabel) {
        Draw_img_btmBarStr(g, segment.x + 2, y + 2, medals ? RESCOM_IMG_BTMBARSTR02 : RESCOM_IMG_BTMBARSTR01);
    }
    const int digits = takings < 0 ? RESCOM_SEB_NUMBER12 : RESCOM_SEB_NUMBER05;
    // The takings' place is the bar's layout, two rows lower in English: there a comma's tail lies on its last row.
    // The Japanese money's counting word is a column wider than the English unit and ends a column further left,
    // where the layout's place left it flush against the divider.
    const MediaDiagnostics::FixedPlaceScope fixed(En());
    const int top = y + (En() ? 10 : 8);
    if (medals) {
        Draw_medalValue(g, RightOf(segment) - 2, top, amount, digits, Graphics::ANCHOR_RIGHT);
    } else {
        // Each comma in a column of its own, as in the top bar's money: in the gap it read as "13111G".
        Draw_money(g, RightOf(segment) - (En() ? 2 : 3), top, amount, digits, Graphics::ANCHOR_RIGHT, 0, kCommaColumn);
    }
}

void DrawMachine(Graphics& g, int y, const Ref<GameMachine>& machine) {
    const Layout bar = BottomBar::Draw_btmBar(g, y, BTMBARID_GAMEMACHINE);
    const Ref<GameData> game = machine->Get_gameData();
    Draw_icon(g, bar[0].x + 3, y + 3, ICON_GENRE, game->icon_);
    DrawFittedString(g, game->Get_name(), bar[0].x + 22, y + 5, 68);
    if (game->Is_playInfo_gameMachine()) {
        Draw_icon(g, RightOf(bar[0]) - 18, y + 3, ICON_NICO, GameData::Get_reputeIconIndex(game->Get_repute()));
    }
    DrawTakings(g, bar[1], y, *machine);
    if (game->GetInfoType() == GameData::INFOTYPE_MAPCHIP_EXPLAIN) {
        // The label's plate stands two rows lower than the layout gives it, below the strip's top edge: laid over the
        // edge it met the hint's border above the strip flat, and the tops of its word read as cut by it.
        Draw_storePopularStr(g, bar[2].x + 2, y + 4, Graphics::ANCHOR_LEFT);
        // As low as the guest's count of friends, and like it a column clear of the corner's button, which in
        // landscape covers the strip's last two columns: at the one column in that the layout gives, the value's
        // last digit lost its outline under the button. That wide a view has room to spare. On the narrowest, where
        // the segment is 51 wide and no button stands over the strip, a popularity of two digits two columns in, "+26",
        // lay over the label's right corner, with no row free below it: there it keeps the layout's column.
        const int popular = machine->GetPopular();
        const int labelRight = bar[2].x + 2 + kPopularLabelWidth;
        const int clearOfButton = RightOf(bar[2]) - 3;
        const int right = clearOfButton - GetPlusValueWidth(popular, RESCOM_SEB_NUMBER05) >= labelRight
                              ? clearOfButton
                              : RightOf(bar[2]) - 1;
        const MediaDiagnostics::FixedPlaceScope fixed;
        Draw_plusValue(g, right, y + kCountTop, popular, RESCOM_SEB_NUMBER05, Graphics::ANCHOR_RIGHT);
    } else {
        Draw_settingAndMeter(g, bar[2].x + 2, y + 2, machine->difficultSetting_ + 1,
                             DRAWPLACEID_SETTINGANDMETER::BTMBAR, machine);
    }
}

}  // namespace

void BottomBar::SetDispBtmBar(bool isStart) {
    if (std::exchange(isDispBtmBar, isStart) != isStart) cntDispBtmBar = 0;
}

// The bar rises 22 rows over six steps out of the view's bottom, less the safe area's bottom inset. Where the view
// fills the screen, with no room below it for the pad, that is the screen's lower edge; the hint and the notices above
// the bar rise with it.
int BottomBar::GetOyBtmBar(int type) const {
    constexpr int kRiseSteps = 6;
    const GameScreen& screen = GameScreen::Get();
    int y = GetViewBottom();
    if (isDispBtmBar && !screen.Is_captureState() && screen.GetState() != GameScreen::STATE_BUILD) {
        y -= GameUtil::RateConvert(cntDispBtmBar, 0, kRiseSteps, 0, HEIGHT);
    }
    return type == BTMBAR_OY_BAR ? y : y - TutorialData::Get_tutorialHeight();
}

bool BottomBar::IsBelowItsPlace() const {
    return GetOyBtmBar(BTMBAR_OY_BAR) > GetViewBottom() - HEIGHT;
}

Layout BottomBar::LayOut(int x, int width) {
    width = ClampMin(width, kPictureWidth);
    Layout bar;
    // From the right, so that the first segment takes what rounding leaves.
    int right = x + width;
    for (int i = bar.Length() - 1; i >= 0; --i) {
        bar[i].w = i == 0 ? right - x : width * BTMBAR_IMG_W_RATE[i] / kPictureWidth;
        bar[i].x = right -= bar[i].w;
    }
    return bar;
}

Layout BottomBar::Draw_btmBar(Graphics& g, int oy, int btmBarId) {
    const SurfaceBase& view = GetGameSurface();
    const bool person = btmBarId == BTMBARID_GUEST;
    const auto image = AppData::GetInstance().resCom_->GetImage(person ? RESCOM_IMG_BTMBAR01 : RESCOM_IMG_BTMBAR00);
    // The layout spans the bar between the side soft keys' width, 82 of the pad's units, while their frames are 85
    // wide: in a wide window the Save and Menu frames lie over the ends of the bar's caps. Both are the layout's.
    const Layout bar = LayOut(view.GetSideSoftWidth(), view.GetGameWidth() - 2 * view.GetSideSoftWidth());
    const Layout source = LayOut(0, kPictureWidth);
    for (int i = 0; i < bar.Length(); ++i) {
        const auto [sx, sw] = source[i];
        const int cap = person && i == 0 ? 2 : 1;
        Draw_extendImg_yoko(g, image, bar[i].x, oy, bar[i].w, HEIGHT, {sx, 0, cap, HEIGHT},
                            {sx + cap, 0, sw - cap - 1, HEIGHT}, {sx + sw - 1, 0, 1, HEIGHT});
    }
    return bar;
}

void BottomBar::Draw_btmBarMsg(Graphics& g) const {
    if (GameScreen::Get().Is_captureState()) return;
    const Camera& camera = Camera::GetInstance();
    const ClipScope clip(g, 0, GetViewBottom() - HEIGHT, GetGameSurface().GetGameWidth(), HEIGHT);
    const int y = GetOyBtmBar(BTMBAR_OY_BAR);
    // The bar rises from under the strip's bottom, cut there until it has risen: the six frames that GetOyBtmBar sets
    // are kept. The notices stand on the bar's top and rise with it, so just after a load a notice and the bar may both
    // be seen part way up at once for a moment; neither is ever drawn over the view's foot or what lies below it.
    const MediaDiagnostics::SlidingScope rising(IsBelowItsPlace());
    if (camera.subPlayer_) {
        DrawPerson(g, y, *camera.subPlayer_);
    } else if (camera.subGameMachine_) {
        DrawMachine(g, y, camera.subGameMachine_);
    }
}

Rect BottomBar::GetShownStrip() const {
    const Camera& camera = Camera::GetInstance();
    if (GameScreen::Get().Is_captureState() || (!camera.subPlayer_ && !camera.subGameMachine_)) return {};
    const SurfaceBase& view = GetGameSurface();
    const int side = view.GetSideSoftWidth();
    const int top = std::max(GetOyBtmBar(BTMBAR_OY_BAR), GetViewBottom() - HEIGHT);
    return {side, top, view.GetGameWidth() - 2 * side, std::max(GetViewBottom() - top, 0)};
}

void BottomBar::Update_btmBarMsg() {
    if (btmBarMsgList_.IsEmpty()) return;
    const int frames = btmBarMsgList_.Size() > 1 ? kQueuedMessageFrames : kMessageFrames;
    if (++btmBarMsgList_[0] >= frames) btmBarMsgList_.RemoveElementAt(0);
}

}  // namespace brix::game
