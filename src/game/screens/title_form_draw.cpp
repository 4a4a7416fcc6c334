#include "framework/app/config.h"
#include "framework/base/color.h"
#include "framework/base/j_integer.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/touch_option.h"
#include "framework/graphics/graphics.h"
#include "framework/i18n/language.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/build_info.h"
#include "game/app/clamp.h"
#include "game/app/draw/characters.h"
#include "game/app/draw/loop_picture.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/window_colors.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/form_manager.h"
#include "game/app/save_slot.h"
#include "game/screens/boot_form.h"
#include "game/screens/game_view.h"
#include "game/screens/language_form.h"
#include "game/screens/title_form.h"
#include "game/screens/touch_layout.h"
#include "game/windows/menus/text_menu_windows.h"
#include "ids/common.h"
#include "ids/title.h"

namespace brix::game {
namespace {

constexpr Table kMenuLabels = {"スタート", "Netﾗﾝｷﾝｸﾞ"};
constexpr int kButtonWidth = 98;
constexpr int kButtonHeight = 28;
constexpr int kFrameReach = 1;
// The chosen button's right sparkle, from the left one's place.
constexpr int kRightSparkleX = 85;
// A bold label's outline and a clear pixel on each side of it.
constexpr int kLabelOutline = 4;

constexpr int kHalfWidth = TitleScene::WIDTH / 2;
constexpr int kWindowAreaHeight = 240;
constexpr int kSlotsWidth = 198;
constexpr int kSlotsHeight = 146;
constexpr int kSlotsTitleOffset = -12;
constexpr int kRowPitch = 47;
// A save row's box, which frames its icon, store, date and money: its corners from the centre and the row's top.
constexpr int kRowBoxLeft = -91;
constexpr int kRowBoxTop = 72;
constexpr int kRowBoxRight = 90;
constexpr int kRowBoxBottom = 113;
constexpr int kRightArrowFrame = 0;
constexpr int kLeftArrowFrame = 3;
constexpr Color kHighlight(200, 200, 255);

struct SaveIcon {
    Point offset;
    Rect source;
};
// By TitleForm::SaveType.
constexpr Table<SaveIcon, 2> IMG_SL = {{{{-4, -2}, {2, 23, 25, 20}}, {{0, 0}, {6, 3, 16, 16}}}};

Rect SaveRowBox(int centre, int top) {
    return GetBoxFrame(centre + kRowBoxLeft, top + kRowBoxTop, centre + kRowBoxRight, top + kRowBoxBottom);
}

void DrawSaveIcon(Graphics& g, int row, int x, int y) {
    const auto& [offset, source] = IMG_SL[row];
    g.DrawImage(AppData::GetInstance().resCom_->GetImage(RESCOM_IMG_SAVE_ICON), x + offset.X, y + offset.Y, source.X,
                source.Y, source.Width, source.Height);
}

// A slot names the year and month of the game that it holds. The autosave of a month's end is written with the clock
// set back to just before that end, when the month's bill is paid and its report is up: loading it opens on that report
// and plays the turn of the month, so a row that names month 9 opens on month 9's report, shows month 10 in the top bar
// once the month has turned, and goes on in month 10. Its money is the money after the bill, as in the loaded game.
void DrawSummary(Graphics& g, const SaveSlot& save, int centre, int y) {
    const Property& system = *AppData::GetInstance().sysSave_;
    const int date = system.ints[save.DateIndex()];
    const String year = MyFormBase::Format(date / SaveSlot::DATE_YEAR + 1, 2);
    const String month = MyFormBase::Format(date % SaveSlot::DATE_YEAR / SaveSlot::DATE_MONTH + 1, 2);
    const int week = date % SaveSlot::DATE_MONTH + 1;
    const std::int64_t money = JLong::TryParse(system.strs[save.MoneyIndex()]).value_or(0);

    g.DrawText(system.strs[save.NameIndex()], centre - 41, y + 91, 94, Graphics::ANCHOR_CENTER);
    const TextFormat small("10,,+2");
    g.DrawString(&small, MyFormBase::LT("<0>年<1>月", Concat(year, "\t", month, "\t", week)), centre - 86, y + 108);
    g.DrawString(&small, MyFormBase::GetStrMoney(money), centre + 81, y + 108, Graphics::ANCHOR_RIGHT);
}

// A game that the boot could not read keeps its store's name, so that the player knows which it was, and says that it
// is damaged where its date and money stood: those are the summary's, not the record's.
void DrawUnreadable(Graphics& g, const SaveSlot& save, int centre, int y) {
    const Property& system = *AppData::GetInstance().sysSave_;
    g.DrawText(system.strs[save.NameIndex()], centre - 41, y + 91, 94, Graphics::ANCHOR_CENTER);
    const TextFormat small("10,,+2");
    g.DrawString(&small, MyFormBase::LT("セーブデータが壊れています"), centre - 3, y + 108, Graphics::ANCHOR_CENTER);
}

// The logo is in Japanese or English; a language pack spells the name out under it.
void DrawTranslatedName(Graphics& g, int x, int y) {
    if (MyFormBase::Jp() || MyFormBase::En() || Language::GetLanguageCode().StartsWith("*")) return;
    constexpr int kSize = 9;
    const FontScope font(g, kSize);
    const String name = MyFormBase::LT("ﾌﾞﾘｸｿﾗｰﾄﾞ");
    const int width = Max(g.StringWidth(name) + 2, 80);
    g.FillRect(x - width / 2, y - 1, width, kSize + 2, Color(0, 0, 0, 96));
    g.DrawString(name, x, y, Graphics::ANCHOR_CENTER, Graphics::WHITE);
}

}  // namespace

void TitleForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    g.BeginGLRender(true);
    const ScopeExit endBatch([&] { g.EndGLRender(false); });
    const int width = view_->GetGameWidth();
    const int titleBtmY = Max(view_->GetGameHeight(), TitleScene::HEIGHT);
    scene_.Draw(g, resTitle_, width, titleBtmY);

    if (state_ == STATE_MENU) {
        DrawMenu(g);
        DrawTranslatedName(g, width / 2, titleBtmY - 180);
    } else {
        DrawSaveSlots(g);
    }
    if (Config::DEBUG_CMD && !formMan_->IsCapturing()) {
        g.DrawString("DEBUG MODE", width / 2, 0, Graphics::ANCHOR_CENTER, Graphics::RED);
        g.DrawString(BuildInfo::BUILD_TIMESTAMP, width, 0, Graphics::ANCHOR_RIGHT, Graphics::WHITE);
    }
    // The button stands 20 pixels in from the top right corner and its NEW badge 16 below it, as set; the title's
    // picture stands on the screen's bottom, so on an upright screen the logo board's frame rises to meet the badge.
    // The logo's place is set too, 280 above the bottom and at the top of a shorter screen: on an upright screen
    // wider for its height than 480 x 720, from 504 x 720 to 600 x 720, it rises under the button, which stands over
    // its last letter, and both are kept where they are set. A window opened over the title covers the button as it
    // covers the rest: the new game's title bar lies over the badge.
    const auto reboot = [] { FormManager::GetInstance().ChangeCurrentForm(AppData::GetInstance().frmBoot_); };
    LanguageForm::DrawButton(g, reboot, Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT);
}

int TitleForm::MenuTop(const GameView& view) {
    return view.GetGameHeight() - view.GetBezellessSafeArea().Bottom - 35;
}

// The buttons are drawn as they are whatever stands over the title, the Net Ranking too, as the title's drawing sets;
// only the form on top takes clicks, so under the ranking they answer none.
void TitleForm::DrawMenu(Graphics& g) {
    const int bottom = MenuTop(*view_) + 35;
    const auto draw = [&](int image, int x, int y) { g.DrawImage(resTitle_->GetImage(image), x, y); };
    // The chosen button's sparkles stand at its ends, and its label in the middle between them: a label too wide for
    // that room, as "Net Ranking" is, would run under them, so both labels take the largest size at which each fits
    // it with its outline and a pixel clear at each side, and keep the middle of their line.
    const int room = kRightSparkleX - resTitle_->GetImage(RESTITLE_IMG_OBJ_SELECT00)->GetWidth();
    const TextInRoom labels[] = {{LT(kMenuLabels[MENU_START]), room - kLabelOutline},
                                 {LT(kMenuLabels[MENU_RANKING]), room - kLabelOutline}};
    const int size = FitColumnFontSize(g, labels);
    for (int entry = 0; entry < MENU_END; ++entry) {
        const bool selected = entry == selMenu_;
        const int x = view_->GetGameWidth() / 2 - 112 + 122 * entry;
        draw(selected ? RESTITLE_IMG_OBJ_SELECTBACK01 : RESTITLE_IMG_OBJ_SELECTBACK00, x + 2, bottom - 35);
        // Each button keeps the reach that the title's buttons have round them, but for the gap between the two,
        // which it kept up to the middle: a click there opened the button nearer it. Across the gap it takes its
        // frame and a unit, and the rest of the gap takes nothing.
        const bool first = entry == 0, last = entry == MENU_END - 1;
        const TouchMargin reach = GetTouchParams(ID_TITLEMENU).margin;
        view_->AddTouch(g, ID_TITLEMENU, x + 2, bottom - 35, kButtonWidth, kButtonHeight, entry,
                        TouchOption::Create()->Margin(first ? reach.left : kFrameReach,
                                                      last ? reach.right : kFrameReach, reach.top, reach.bottom));
        DrawStringBold_colorAndFontSize(g, labels[entry].text, x + 51, bottom - 27 + (kWindowFontSize - size) / 2,
                                        Graphics::WHITE, selected ? Color(255, 3, 91) : Color(58, 52, 209), size,
                                        Graphics::ANCHOR_CENTER);
        if (!selected) continue;
        draw(RESTITLE_IMG_OBJ_SELECT00, x, bottom - 30);
        draw(RESTITLE_IMG_OBJ_SELECT01, x + kRightSparkleX, bottom - 29);
    }
}

void TitleForm::DrawSaveSlots(Graphics& g) {
    const int centre = view_->GetGameWidth() / 2;
    const int top = (view_->GetGameHeight() - kWindowAreaHeight) / 2;
    g.PushOrigin(centre - kHalfWidth, 0);
    game::DrawWindow(g, kSlotsWidth, kSlotsHeight, top, LT("セーブスロット <0>/2", selectSave_ + 1), kSlotsTitleOffset);
    g.PopOrigin();

    // Each page arrow takes a click on its half of the title bar, as every window's page arrows do; only the rows'
    // boxes take a click to play.
    if (Active()) {
        const Ref<Seb>& arrows = apdat_->resCom_->GetSeb(RESCOM_SEB_ARROW02);
        const int sway = LoopPicture(frame_, 4, 5);
        const Rect bar = GetWindowTitleBar(kSlotsWidth, kSlotsHeight, top, kSlotsTitleOffset);
        const Rect titleBar(bar.X + centre - kHalfWidth, bar.Y, bar.Width, bar.Height);
        view_->AddTouchWithin(g, ID_DLGPAGE, centre - 86 - sway, top + 54, arrows, kLeftArrowFrame, KEYID_LEFT,
                              titleBar);
        view_->AddTouchWithin(g, ID_DLGPAGE, centre + 83 + sway, top + 54, arrows, kRightArrowFrame, KEYID_RIGHT,
                              titleBar);
    }
    {
        const ClipScope clip(g, centre - kHalfWidth, top + 65, TitleScene::WIDTH, 20);
        Draw_eventChara(g, centre - 78, top + 93, EVENTCHARA_ID_PRESIDENT, EVENTCHARA_SEB_MOVE, FACING_RIGHT, 0);
        Draw_eventChara(g, centre + 79, top + 93, EVENTCHARA_ID_HISHO, EVENTCHARA_SEB_MOVE, FACING_LEFT, 0);
    }
    const char* caption = selectSaveType_ == SAVETYPE_MANUAL ? "セーブデータを読込" : "中断データから再開";
    g.DrawString(LT(caption), centre, top + 69, Graphics::ANCHOR_CENTER, Color(60, 100, 200));
    for (int row = 0; row < SAVETYPE_END; ++row) DrawSaveRow(g, row, centre, top + row * kRowPitch);
    // A desktop player clicks a slot, so both languages say click where the phone's text says touch.
    g.DrawString(LT("クリックでゲームスタート"), centre, top + 176, Graphics::ANCHOR_CENTER, Color(125, 158, 116));
}

// The save menu opens at the foot, right of the centre, under the slots' window, as the title's layout places it. A
// screen too short for it there (the landscape window) would have it over the slot's money and the line under the
// window, so there it opens beside the window, level with the chosen row: on the right, the side the layout gives it,
// with the hand that points at its row outside its right edge, clear of the window; on the left, with the hand in the
// gap before the window, only where the right has no room for it. Opened on the left whenever it fitted there, it
// stood at the far left of the wide window (its rows from 50 to 300 pixels in), away from the row that the player
// clicked and from the side the menu opens on upright. A window a little too narrow for it beside the slots' one
// (about 400 wide: 1024 x 768, 800 x 600 and 1280 x 1024) has it at the screen's right edge with its hand inside the
// screen, over the slots' window's right margin: level with the chosen row where that leaves the row's box clear,
// else just above the box, clear of the window's title. Opened at the foot and lifted into view, it covered the slot's
// money. Near a square (720 x 720, 800 x 720 and 1000 x 1000, 300 to 340 wide) nothing is clear of both rows: just
// above the chosen box it stands over the money of the autosave's row, the row not chosen, and the English menu's frame
// over the caption's last letter, where the foot and the row's level would cover the chosen slot's own money; kept so.
// A screen with room for none of these leaves the menu its place at the foot: the 480 x 720 window has no pixel to
// spare there, so the menu's top edge meets the slots' window's bottom edge without covering it, and it stands right
// of the centre as the layout sets it, its right end past the window's and the hand half past its own right edge. An
// upright window wider for its height has it over the window's foot, as nowhere is clear of it: the view is no wider
// than the title column, so nothing fits beside the window, and at the foot the menu already stands on the view's
// bottom edge, which cuts off its lower frame when it stands lower. The room under the window's last line is 3 pixels
// short of the menu at 504 x 720, where it covers the foot of that line's letters, and 14 short at 540 x 720, where it
// covers the line's end; at 600 x 720 the view is square and the menu covers the chosen slot's money, where just above
// the chosen box it would cover the window's title. Upright no place is clear of the window and level with the chosen
// row: a menu dropped from the row, or on it, lies over the window's frame or the slot's own words. Kept so; the README
// says where it opens.
Point TitleForm::SaveMenuPlace() const {
    constexpr int kMenuRows = 3;  // Continue, Start Over and Delete.
    // Beside the slots' window the gap holds the hand that points at the menu's row, a column clear of the window's
    // frame, over which it stood.
    const int sideGap = TextMenuWindow::GetHandReach() + 1;
    // The menu's outline, from its place.
    const Rect outline = TextMenuWindow::GetFrame(kMenuRows);
    const int width = view_->GetGameWidth();
    const int height = view_->GetGameHeight();
    const int centre = width / 2;
    const int top = (height - kWindowAreaHeight) / 2;
    const Rect slots = GetWindowFrame(kSlotsWidth, kSlotsHeight, top, kSlotsTitleOffset);
    const bool clearUnder = TextMenuWindow::GetLiftedTop(kMenuRows) + outline.Y >= slots.Y + slots.Height;
    if (clearUnder) return {centre + 16, height};
    const int rowTop = top + selectSaveType_ * kRowPitch;
    const int rowMiddle = rowTop + 105;
    const int menuTop = rowMiddle - kMenuRows * TextMenuWindow::ROW_HEIGHT / 2;
    // The menu's outline starts a column in from its place, so a place on the window's last column stands clear of it.
    const int right = centre - kHalfWidth + slots.X + slots.Width;
    if (TextMenuWindow::HasHandRoomRight(right)) return {right, menuTop};
    const int left = centre - kSlotsWidth / 2 - sideGap - TextMenuWindow::GetWidth();
    if (left >= 0) return {left, menuTop};
    const int edge = width - TextMenuWindow::GetWidth() - TextMenuWindow::GetHandReach();
    const Rect box = SaveRowBox(centre, rowTop);
    if (edge + outline.X >= box.X + box.Width) return {edge, menuTop};
    const int above = box.Y - outline.Y - outline.Height;
    constexpr int kTitleHalfWidth = 40;  // the half of the window's title, which names the slot, that its text spans
    if (above >= 0 && edge + outline.X >= centre + kTitleHalfWidth) return {edge, above};
    return {centre + 16, height};
}

void TitleForm::DrawSaveRow(Graphics& g, int row, int centre, int top) {
    const SaveSlot save = {selectSave_, row == SAVETYPE_SUSPEND};
    const bool empty = apdat_->sysSave_->ints[save.DateIndex()] == SaveSlot::EMPTY_DATE;
    const bool selectable = !empty || row == SAVETYPE_MANUAL;
    const bool selected = selectable && row == selectSaveType_;

    DrawBox(g, centre + kRowBoxLeft, top + kRowBoxTop, centre + kRowBoxRight, top + kRowBoxBottom);
    const Rect box = SaveRowBox(centre, top);
    // The highlight is a band behind the row's words, not the row: 82 wide behind "Empty slot", 94 behind a store's
    // name, as the layout sets them, the box round them left clear. Kept so.
    const Rect highlight = empty ? Rect(centre - 35, top + 98, 82, 14) : Rect(centre - 41, top + 90, 94, 14);
    if (selected) g.FillRect(highlight.X, highlight.Y, highlight.Width, highlight.Height, kHighlight);
    DrawSaveIcon(g, row, centre - 81, top + (empty ? 99 : 90));
    g.SetColor(SC_WINDOW_CHARCOAL);
    if (empty) {
        g.DrawString(LT(selectable ? "空きスロット" : "中断データなし"), centre + 6, top + 99, Graphics::ANCHOR_CENTER);
    } else if (apdat_->unreadableGames_[save.Record()]) {
        DrawUnreadable(g, save, centre, top);
    } else {
        DrawSummary(g, save, centre, top);
    }

    if (!selectable) return g.FillRect(box.X, box.Y, box.Width, box.Height, Color(0, 0, 0, 128));
    // A row is a button, as the slots' rule has it: a click chooses it and confirms it at once, so it loads the
    // autosave, opens the menu of the slot's own save, or starts a new game on an empty slot. The README says so.
    // A row takes a click on its box as drawn and nowhere else. An area across the whole title column, with its kind's
    // reach round it, took clicks on the window's own margin and the background beside it, and loaded a game where
    // a player sees only the window's face.
    view_->AddTouch(g, ID_DLGSEL, box.X, box.Y, box.Width, box.Height, Tv(VALUE_SELECT, row),
                    TouchOption::Create()->Margin(0, 0, 0, 0));
    if (selected && apdat_->IsTopForm(this)) {
        apdat_->resCom_->DrawSeb(g, centre + (empty ? 57 : 61), top + (empty ? 105 : 96), RESCOM_SEB_FINGER_L);
    }
}

}  // namespace brix::game
