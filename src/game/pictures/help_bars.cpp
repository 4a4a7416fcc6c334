#include "game/pictures/help_bars.h"

#include "framework/media/draw_scopes.h"
#include "framework/media/image.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/draw/stretched_images.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/game_screen.h"
#include "game/app/game_surface.h"
#include "game/app/geometry.h"
#include "game/app/popup_ids.h"
#include "game/app/translate.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/sim/camera.h"
#include "game/sim/game_machine.h"
#include "game/sim/human.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "game/state/display_figure.h"
#include "game/state/user_data.h"
#include "ids/common.h"

namespace brix::game {
namespace {

constexpr int kTextInset = 12;

// The bars lie between the soft keys.
int BarLeft() {
    return GetGameSurface().GetSideSoftWidth();
}

int BarWidth() {
    return GetGameSurface().GetGameWidth() - 2 * BarLeft();
}

void DrawPlainText(Graphics& g, const String& text, int x, int y, int anchor = Graphics::ANCHOR_LEFT) {
    g.DrawString2(text, x, y, anchor, SC_WINDOW_CHARCOAL);
}

// In the middle of a line of the usual size.
void DrawSizedText(Graphics& g, const String& text, int x, int y, int size) {
    DrawString2_colorAndFontSize(g, text, x, y + (kWindowFontSize - size) / 2, SC_WINDOW_CHARCOAL, size,
                                 Graphics::ANCHOR_LEFT);
}

void DrawRoadHelp(Graphics& g, int y) {
    const String prompt = LT("終点を選択");
    const int cells = GameData::BuildRoad(Camera::camera_address, GameScreen::Get().GetSelectGame(), false);
    DrawPlainText(g, prompt, BarLeft() + kTextInset, y + 5);
    DrawPlainText(g, LT("<co=0065FF><0></co>ﾏｽ", cells), BarLeft() + 61 + Get_strLen(g, prompt, kWindowFontSize), y + 5,
                  Graphics::ANCHOR_RIGHT);
}

void DrawRemovalHelp(Graphics& g, int y, const GameData& game) {
    Draw_icon(g, BarLeft() + kTextInset, y + 3, ICON_GENRE, game.icon_);
    DrawPlainText(g, LT("<co=0065FF><0></co>を撤去します", game.Get_name()), BarLeft() + 30, y + 5);
}

Ref<GameMachine> MachineUnderCursor() {
    const Ref<Mapchip> tile = Map::Get_mapchip(Camera::camera_address);
    return tile ? tile->GetGameMachine() : nullptr;
}

void DrawBuildHelp(Graphics& g, const String& text, int y) {
    if (GameData::buildMode == GameData::TBMODE_B_ROAD2) return DrawRoadHelp(g, y);
    const Ref<GameMachine> machine = GameData::buildMode == GameData::TBMODE_D_TENANT ? MachineUnderCursor() : nullptr;
    if (machine) return DrawRemovalHelp(g, y, *machine->Get_gameData());
    DrawPlainText(g, text, BarLeft() + kTextInset, y + (En() ? 6 : 5));
}

const Ref<GuestData>& GuestOf(const Array<int>& param, int place) {
    return AppData::GetInstance().guestData_[param[place]];
}

// Only the head and shoulders show, in a strip across the screen.
void DrawBust(Graphics& g, int x, int y, const Ref<GuestData>& guest, bool cheering) {
    constexpr int kScreenWidth = 240;
    constexpr int kStripHeight = 16;
    const ClipScope clip(g, 0, y + 2, kScreenWidth, kStripHeight);
    SetDispPlayerData(cheering ? Human::SEB_H_CHEER : Human::SEB_H_WALK, guest, cheering ? 1 : 0, DIRECT_RIGHT, 0);
    DrawDispPlayer(g, BarLeft() + x, y + 23);
}

void DrawGuestText(Graphics& g, const String& text, int x, int y, int reserved) {
    const int size = Get_strFitLen_fontSize(g, Get_removeTagStr(text), En() ? 10 : kWindowFontSize,
                                            BarWidth() - reserved, kMinFitFontSize);
    DrawSizedText(g, text, BarLeft() + x, y + 6, size);
}

// What a machine's level-up added to one of its parameters.
struct Gain {
    static constexpr int kIconRoom = 22;

    IconMode iconMode;
    int icon;
    String text;

    int Width(Graphics& g, int fontSize) const { return kIconRoom + Get_strLen(g, text, fontSize); }
};

std::vector<Gain> GainsOf(const Array<int>& param) {
    std::vector<Gain> gains;
    const auto add = [&](int index, IconMode iconMode, int icon) {
        const int gain = param[PUP_TENANTLVUP_GAIN + index];
        if (gain > 0) gains.push_back({iconMode, icon, Concat("+", gain)});
    };
    add(GameData::PARAM_PRICE, ICON_MONEY, 0);
    add(GameData::PARAM_QUALITY, ICON_STATUS, 6);
    add(GameData::PARAM_DIFFICULT, ICON_STATUS, 5);
    return gains;
}

struct Shrinking {
    int fontSize, drop;
};

Shrinking ShrinkRankText(int width) {
    if (width < 260) return {12, 0};
    if (width < 300) return {10, 0};
    if (width < 340) return {9, 0};
    return width < 360 ? Shrinking{8, 1} : Shrinking{7, 2};
}

void DrawBar(Graphics& g, const PopupMessage& message, int y) {
    switch (message.id) {
        case PUPID_GUEST_LVUP:
        case PUPID_EMPLOY: return Draw_helpMessage_guestOne(g, message.text, y, message.param, message.id);
        case PUPID_GUEST_ADDFRIEND: return Draw_helpMessage_guestAddFriend(g, message.text, y, message.param);
        case PUPID_TENANT_LVUP: return Draw_helpMessage_tenanetLvUp(g, y, message.param);
        default: return Draw_helpMessage(g, message.text, y);
    }
}

}  // namespace

// A bar rises out from under `bottom` and sinks back under it, as the notices' rule has it. With no hint or bottom bar
// up where the view fills the screen, `bottom` is the screen's lower edge, and the bars come up from beyond it. While
// the bar of a picked machine or a followed guest is up, `bottom` is that bar's top: standing notices are whole above
// it, and one whose time is over sinks behind it for eight steps, its words cut at the bar's top as at the screen's
// edge. That is the rule's place for the notices, kept.
// With a hint up, `bottom` is the hint's top, so the notices stand on the hint: one that rises comes out from behind
// it, and the older one, its time over, sinks behind it for eight steps while the newer one comes down with it, its
// words cut at the hint's top ("This month's cup: ..." half over "Build a Drink Machine for tired guests"). That is the
// rule's slide and its place, kept: once risen, the words of both stand whole above the hint.
// The newer bar stands on the older one, and the rule draws the older one last: a second notice that comes while the
// first stands rises out from behind the first, and a third waits until one of the two is gone. That is the rule's
// order and its places, kept. Its words, though, stood half hidden below the first bar's top through the rise, and
// read as a line over a line ("Paid 2,080G in upkeep", its comma's tail gone, under "We're closed for today"): while
// the newer bar slides behind the older one only its back shows, and its words and pictures come once it stands whole.
void DrawPopupMessage(Graphics& g, int bottom) {
    int y = GetPopupMessageTopY(bottom);
    if (y == bottom) return;
    const SurfaceBase& view = GetGameSurface();
    const int side = view.GetSideSoftWidth();
    const ClipScope clip(g, side, 0, view.GetGameWidth() - 2 * side, bottom);
    const bool olderShown = GetPopupBarHeight(0) > 0;
    for (int place = GetShownPopupNum() - 1; place >= 0; --place) {
        const int height = GetPopupBarHeight(place);
        const bool slides = height < (place == 0 ? POPMEG_H2 : POPMEG_H1);
        // A bar rises from under the bottom edge and sinks again, cut there until it stands at its full height.
        const MediaDiagnostics::SlidingScope sliding(slides);
        if (height > 0 && slides && place > 0 && olderShown) {
            Draw_popupBack(g, y);
        } else if (height > 0) {
            DrawBar(g, GetPopupMessages()[place], y);
        }
        y += height;
    }
}

Rect GetPopupMessageRect(int bottom) {
    const int top = GetPopupMessageTopY(bottom);
    return {BarLeft(), top, BarWidth(), bottom - top};
}

Rect GetPopupBackRect(int y) {
    return {BarLeft(), y, BarWidth(), AppData::GetInstance().resCom_->GetImage(RESCOM_IMG_HISHO_TALK)->GetHeight()};
}

void Draw_popupBack(Graphics& g, int y) {
    const Ref<Image> back = AppData::GetInstance().resCom_->GetImage(RESCOM_IMG_HISHO_TALK);
    Draw_extendImg_yoko(g, back, BarLeft(), y, BarWidth(), back->GetHeight(), {0, 0, 10, 21}, {10, 0, 197, 21},
                        {207, 0, 33, 21});
}

void Draw_helpMessage(Graphics& g, const String& text, int y, bool /*isPayTicket*/) {
    Draw_popupBack(g, y);
    if (GameScreen::Get().GetState() == GameScreen::STATE_BUILD) return DrawBuildHelp(g, text, y);
    const int size = Get_strFitLen_fontSize_pic(g, text, kWindowFontSize, BarWidth() - 44, kMinFitFontSize);
    DrawSizedText(g, text, BarLeft() + kTextInset, y + 5, size);
}

void Draw_helpMessage_guestOne(Graphics& g, const String& text, int y, const Array<int>& param, int id) {
    const Ref<GuestData>& guest = GuestOf(param, PUP_LVUP_ARY_DATA1);
    Draw_popupBack(g, y);
    DrawBust(g, 15, y, guest, id == PUPID_GUEST_LVUP);
    if (id == PUPID_EMPLOY) DrawGuestText(g, text, 27, y, 59);
    if (id == PUPID_GUEST_LVUP) {
        const String args = Concat(guest->name_, '\t', guest->gameLv_, '\t', guest->xlsInit_haveMoney_[1]);
        DrawGuestText(g, LT("<0> <co=0064FF>Lv<1></co>にﾚﾍﾞﾙｱｯﾌﾟ! 所持金+<2>円", args), 27, y, 59);
    }
}

void Draw_helpMessage_guestAddFriend(Graphics& g, const String& text, int y, const Array<int>& param) {
    const Ref<GuestData>& guest = GuestOf(param, PUP_LVUP_ARY_DATA1);
    Draw_popupBack(g, y);
    DrawBust(g, 17, y, guest, false);
    DrawBust(g, 33, y, GuestOf(param, PUP_LVUP_ARY_DATA2), false);
    DrawGuestText(g, text.Replace("<0>", guest->name_), 47, y, 82);
}

// The bar's rules fit its line from size 10 down to 8, while a plain notice is written at the windows' 12: a machine's
// level-up reads smaller than the notice beside it even where it would fit at 12, and upright, where the name, the
// rule's own "にｱｯﾌﾟ" and the rule's icon room for three gains leave too little width, at 8. Kept so; the English
// words are already as short as the line can say them.
void Draw_helpMessage_tenanetLvUp(Graphics& g, int y, const Array<int>& param) {
    constexpr int kLargest = 10;
    constexpr int kSmallest = 8;
    constexpr int kReserved = 60;
    constexpr Color kNavy(0, 15, 115);
    if (param.IsNullOrEmpty()) return;

    const GameData& game = *AppData::GetInstance().gameData_[param[PUP_LVUP_ARY_DATA1]];
    const std::vector<Gain> gains = GainsOf(param);
    const String args = Concat(game.Get_name(), '\t', param[PUP_TENANTLVUP_LV]);
    const String plain = LT("<0> Lv<1>にｱｯﾌﾟ", args);
    const auto widthAt = [&](int fontSize) {
        int width = Get_strLen(g, plain, fontSize);
        for (const Gain& gain : gains) width += gain.Width(g, fontSize);
        return width;
    };
    int size = kLargest;
    while (size > kSmallest && widthAt(size) > BarWidth() - kReserved) --size;
    const auto drawText = [&](const String& text, int x) {
        DrawString2_colorAndFontSize(g, text, x, y + (kLargest - size) / 2 + 6, kNavy, size, Graphics::ANCHOR_LEFT);
    };

    Draw_popupBack(g, y);
    Draw_icon(g, BarLeft() + 9, y + 2, ICON_GENRE, game.icon_);
    // Each icon stands 5 after the text before it, which the unit cut from the texts' widths cannot close: the line
    // is measured as it is fitted.
    int x = BarLeft() + 26;
    drawText(LT("<0> <co=0064FF>Lv<1></co>にｱｯﾌﾟ", args), x);
    x += Get_strLen(g, plain, size);
    for (const Gain& gain : gains) {
        Draw_icon(g, x + 5, y + 2, gain.iconMode, gain.icon);
        drawText(gain.text, x + Gain::kIconRoom);
        x += gain.Width(g, size);
    }
}

void Draw_helpMessage_guestTMRankUp(Graphics& g, int y, const Array<int>& param) {
    const GuestData& guest = *GuestOf(param, PUP_LVUP_ARY_DATA1);
    const String args = Concat(guest.name_, '\t', GuestData::RANK_STR[UserData::GetInstance().GetTmCharaEva()]);
    const String text = LT("<0> 大会ﾗﾝｸ<co=0064FF><1></co>にｱｯﾌﾟ! ", args);
    const auto [fontSize, drop] = En() ? ShrinkRankText(g.StringWidth(text)) : Shrinking{kWindowFontSize, 0};
    Draw_popupBack(g, y);
    const FontScope font(g, fontSize);
    DrawPlainText(g, text, BarLeft() + kTextInset, y + 6 + drop);
    Draw_icon(g, BarLeft() + g.StringWidth(Get_removeTagStr(text)) + 10, y + 18, ICON_TM_PLAYER_1P, guest.tmUseChara_);
}

}  // namespace brix::game
