// The main menu is laid out around the centre of the game view.

#include "framework/forms/touch_option.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "framework/media/text_layout.h"
#include "game/app/app_data.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/scroll_bars.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/game_util.h"
#include "game/app/translate.h"
#include "game/data/event_data.h"
#include "game/data/game_data.h"
#include "game/screens/game_view.h"
#include "game/screens/touch_layout.h"
#include "game/state/user_data.h"
#include "game/windows/menus/main_menu_window.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/list_cursor.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"
#include "ids/events.h"
#include "ids/plazmora.h"

namespace brix::game {
namespace {

constexpr int kHalfPanel = SubForm::BOX_SIZE / 2;
constexpr int kCategoryPitch = 35;
constexpr int kEntryPitch = 41;
// The buttons' frames, from the top of their pictures, and how far past the frame a click still takes one: the unit
// round the outline, no further, so that the dark gaps between two buttons belong to neither (`AddTouchToIgnore`).
constexpr int kCategoryFrameTop = 1, kCategoryFrameHeight = 28;
constexpr int kEntryFrameHeight = 30;
constexpr int kFrameReach = 1;
// The entries' width, as the menu's layout sets it; their plate is drawn across it.
constexpr int kEntryWidth = 114;
// How far the layout let the entries reach to the right, over their hand and the scroll bar; the blank it spans is
// the column's.
constexpr int kEntryRightReach = 30;
// Where the hands point from: the category's from its button's left, the entry's from its row's.
constexpr int kCategoryHandX = 72, kEntryHandX = 116;
// How far the layout's pitch and reach ran past the first and the last button of a column. The end buttons take only
// their frame and a unit round it, as a click in that blank under Set Difficulty opened Machine Settings; the blank
// stays the column's, so that a near miss there acts on nothing rather than closing the menu.
constexpr int kCategoryOuterReach = 10;
constexpr int kEntryOuterReach = 7;

// The rows that a button of a column takes: its frame and a unit round it, the end ones as much as the others.
struct Span {
    int top, height;
};
Span ButtonSpan(int y, int frameTop, int frameHeight) {
    return {y + frameTop - kFrameReach, frameHeight + 2 * kFrameReach};
}
// From the panel's middle.
constexpr int kEntriesLeft = -16;
constexpr int kWholePermille = 1000;

const Ref<ResourceManager>& GetMenuPackage() {
    return AppData::GetInstance().resPlazMora_;
}

// How far past the width that the menu's layout sets a button takes a click on the right: to its plate's drawn edge
// and the unit round it. The category's picture is the layout's 71 units wide, but its last three columns are clear:
// a click in the blank beside the plate took the category.
int PlateRightReach(int seb, int layoutWidth) {
    return GetMenuPackage()->GetSeb(seb)->GetInkRect(0).Right() + kFrameReach - layoutWidth;
}
// The hand beside the chosen button is part of it: it takes what the hand shows and a unit round it, from the
// button's own reach on. The button's row reached on past its plate over the hand, and so took the blank above and
// below the hand too. A row of a list that scrolls is stretched and slid on as a row; the hand is only clicked.
void AddHandTouch(Graphics& g, int kind, int buttonReach, Rect hand, int value, int page) {
    const int left = Max(hand.X - kFrameReach, buttonReach);
    GameView::GetInstance().AddTouch(g, kind, left, hand.Y - kFrameReach, hand.Right() + kFrameReach - left,
                                     hand.Height + 2 * kFrameReach, value,
                                     TouchOption::Create()->Margin(0, 0, 0, 0)->ExtendValues(VALUE_PAGE | page));
}

void DrawButton(Graphics& g, int x, int y, int seb, bool highlighted, int widthPermille = kWholePermille) {
    const Ref<ResourceManager>& package = GetMenuPackage();
    DrawSeb(g, x, y, package->GetSeb(seb), package->img, highlighted ? 1 : 0, widthPermille, kWholePermille);
}

void DrawCategoryLabel(Graphics& g, int x, int y, const MainMenuWindow::Category& category) {
    constexpr Color kColor(3, 71, 49);
    if (category.entries.IsEmpty() && !Jp()) {
        for (int i = 0; i < 3; ++i) g.DrawString("?", x + 6 + 10 * i, y + 4, Graphics::ANCHOR_LEFT, kColor);
        return;
    }
    // The games category shares its half-width word with a guest's skill, which is translated otherwise.
    const char* name = category.id == MENU_GAMEMACHINE && !Jp() ? "ゲーム" : MENU_STR[category.id];
    const String label = LT(category.entries.IsEmpty() ? "？？？" : name);
    TextLayout::Draw(g, label, x, y, 38, 20, kColor, 0, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
}

void Draw_menuAbleValue(Graphics& g, int x, int y, int menuId) {
    const int count = CountMenuChoices(menuId);
    if (count == 0) return;
    // The badge holds two digits; more would spill over the entry's label.
    constexpr int kMostShown = 99;
    g.DrawImage(GetMenuPackage()->GetImage(RESPLAZMORA_IMG_MAINMENU_BADGE), x + 93, y + 7);
    DrawNumImage(g, RESCOM_SEB_NUMBER_BADGE, Min(count, kMostShown), x + 100, y + 11, 0, Graphics::ANCHOR_CENTER);
}

// The story's first rival comes by its event's terms: from a month, and on that day from an hour. The pane tells
// which of the two is still to come, so that it never names a month that has already begun.
String GetRivalsComing() {
    const AppData& app = AppData::GetInstance();
    const String notYet = LT("ﾗｲﾊﾞﾙ店は<br>まだ現れて<br>いません");
    if (app.CheckAlreadyEvent(EVENT_RIVAL_APPEAR)) return notYet;
    // The elements of a term.
    enum { NEGATE, CODE, LEAST };
    const auto findTerm = [&](int code) -> ScriptLine {
        for (const ScriptLine& term : app.eventData_[EVENT_RIVAL_APPEAR]->termsScript_) {
            if (term.Length() > LEAST && term[NEGATE] == 0 && term[CODE] == code) return term;
        }
        return nullptr;
    };
    const ScriptLine month = findTerm(EventData::TERM_MONTH);
    if (!month) return notYet;
    if (!app.CheckTermScript(Script{month})) {
        return LT("<0>月になると<br>ﾗｲﾊﾞﾙ店が<br>現れます", Concat(month[LEAST]));
    }
    const ScriptLine hour = findTerm(EventData::TERM_HOUR);
    if (hour && !app.CheckTermScript(Script{hour})) {
        return LT("今日の<0>時に<br>ﾗｲﾊﾞﾙ店が<br>現れます", Concat(hour[LEAST]));
    }
    return LT("もうすぐ<br>ﾗｲﾊﾞﾙ店が<br>現れます");
}

// In place of the entries of a category that nothing has opened yet. Only the rivals' can be empty.
void DrawLockedCategory(Graphics& g, int x, int y, MenuId category) {
    if (category != MENU_RIVAL) return;
    const String text = GetRivalsComing();
    constexpr int kWidth = 114;
    constexpr int kIconSize = 16;
    Draw_icon(g, x + (kWidth - kIconSize) / 2, y + 8, ICON_MENU, category);
    TextLayout::Draw(g, text, x, y + 28, kWidth, 48, SC_WINDOW_WHITE, 0,
                     Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
}

// Whether an entry in [from, to) has news.
bool AnyNews(const Vector<MenuId>& entries, int from, int to) {
    for (int index = from; index < to; ++index) {
        if (Is_menuNewMark(entries[index])) return true;
    }
    return false;
}

bool HasBand(int viewWidth) {
    return viewWidth > SubForm::BOX_SIZE + 1;
}

int GetPanelTop(int viewHeight) {
    return viewHeight / 2 - 125;
}

int GetPanelRight(Point centre) {
    return centre.X - kHalfPanel + GetMenuPackage()->GetImage(RESPLAZMORA_IMG_MAINMENU_PANEL)->GetWidth();
}

}  // namespace

void MainMenuWindow::Draw(SubForm& window, Graphics& g) {
    const GameView& view = GameView::GetInstance();
    const Point centre(view.GetGameWidth() / 2, view.GetGameHeight() / 2);
    DrawPanel(g, centre);
    DrawRepute(g, centre, window.frame_);
    NoteCategoriesColumn(g, centre);
    for (int i = 0; i < menuList_.Size(); ++i) DrawCategory(window, g, centre, i);
    DrawEntries(window, g, centre);
    NoteEntriesPane(g, centre);
    // A tap beside the panel, on none of its buttons, is Back, as the menu's rule sets. On a wide view the side menu's
    // buttons lie outside it, so of quick clicks on one of them the first opens the menu and the next that comes once
    // the menu is seen closes it again; one that comes sooner, while the menu is still unseen, acts on nothing.
    AddTapToGoBack();
}

MainMenuWindow::Rows MainMenuWindow::GetBandRows() {
    const GameView& view = GameView::GetInstance();
    if (!HasBand(view.GetGameWidth())) return {};
    const int top = GetPanelTop(view.GetGameHeight());
    return {top, top + GetMenuPackage()->GetImage(RESPLAZMORA_IMG_MAINMENU_PANEL)->GetHeight()};
}

// The column of the categories from the panel's left edge up to the entries' column, and the blank the layout gave the
// first and the last beyond them: a click in a gap between two of them, or just past the ends, chooses none.
void MainMenuWindow::NoteCategoriesColumn(Graphics& g, Point centre) {
    const int left = centre.X - kHalfPanel;
    const int top = CategoryTop(centre, 0) - kCategoryOuterReach;
    const int bottom = CategoryTop(centre, menuList_.Size() - 1) + kCategoryPitch + kCategoryOuterReach;
    const int width = centre.X + kEntriesLeft - left;
    AddTouchToIgnore(g, left, top, width, bottom - top);
    categoriesColumn_ = Rect(g.GetOriginX() + left, g.GetOriginY() + top, width, bottom - top);
}

int MainMenuWindow::CategoryTop(Point centre, int index) {
    return centre.Y - 115 + kCategoryPitch * index;
}

// The entries' side of the panel, from their left edge to the panel's right, where the wheel moves them.
void MainMenuWindow::NoteEntriesPane(const Graphics& g, Point centre) {
    const Ref<Image> panel = GetMenuPackage()->GetImage(RESPLAZMORA_IMG_MAINMENU_PANEL);
    const int left = centre.X + kEntriesLeft;
    const int right = GetPanelRight(centre);
    entriesPane_ = Rect(g.GetOriginX() + left, g.GetOriginY() + GetPanelTop(GameView::GetInstance().GetGameHeight()),
                        right - left, panel->GetHeight());
}

// On a wide view a dark band carries the panel on to both edges. The floor shows through it, darkened; its two lines
// are frames of the panel's, under which the floor's balloons and plates that they would cross wait.
void MainMenuWindow::DrawPanel(Graphics& g, Point centre) {
    const Ref<Image> panel = GetMenuPackage()->GetImage(RESPLAZMORA_IMG_MAINMENU_PANEL);
    const int left = centre.X - kHalfPanel;
    const int top = GetPanelTop(GameView::GetInstance().GetGameHeight());
    const int viewWidth = GameView::GetInstance().GetGameWidth();
    g.MarkFrame(left, top, panel->GetWidth(), panel->GetHeight());
    // The whole-view tap that goes back is kept for a tap beside the panel, as the menu's rule sets; the panel's own
    // blank takes a click and does nothing with it, for a player reading the entries who clicks there by mistake lost
    // his place: from the entries the menu went back to the categories, and from there it closed.
    AddTouchToIgnore(g, left, top, panel->GetWidth(), panel->GetHeight());
    const auto drawBand = [&](int from, int to) {
        g.FillRect(from, top, to - from, panel->GetHeight(), Color(61, 61, 0, 102));
        for (const int y : {top, top + panel->GetHeight() - 2}) {
            g.FillRect(from, y, to - from, 2, Color(0, 0, 254));
            g.MarkFrame(from, y, to - from, 2);
        }
    };
    if (HasBand(viewWidth)) {
        drawBand(0, left);
        // One more unit: the screen's edge lies past the last whole unit of the view's width.
        drawBand(left + panel->GetWidth(), viewWidth + 1);
    }
    g.DrawImage(panel, left, top);
}

void MainMenuWindow::DrawRepute(Graphics& g, Point centre, int frame) {
    const int left = centre.X - kHalfPanel;
    const int top = centre.Y - 145;
    const int width = GameUtil::RateConvert(frame, 0, kOpeningFrames, 0, 118);
    // The box stands over the floor above the panel: the floor's balloons wait under it as under the panel.
    if (width > 0) g.MarkFrame(left, top, width + 1, 20);
    g.FillRect(left, top, width, 19, Color(0, 43, 250));
    g.DrawRect(left, top, width, 19, Color(92, 101, 255));
    if (frame < kOpeningFrames) return;

    constexpr int kIconX = 72, kIconWidth = 17, kGap = 3;
    const int repute = UserData::GetInstance().GetReputeIcon();
    const int labelWidth = DrawFittedString(g, LT("お店の評判"), left + 5, top + 4, 66, SC_WINDOW_WHITE);
    // A translated label is shorter than the Japanese one; the face and the word follow it, so that a longer word
    // such as "Normal" keeps the label's size.
    const int iconX = left + (Jp() ? kIconX : Min(kIconX, 5 + labelWidth + kGap));
    Draw_icon(g, iconX, top + 2, ICON_NICO, repute);
    const int nameX = iconX + kIconWidth;
    DrawFittedString(g, LT(GameData::REPUTE_NAME[repute]), nameX, top + 4, left + 118 - nameX, SC_WINDOW_WHITE);
}

void MainMenuWindow::DrawCategory(const SubForm& window, Graphics& g, Point centre, int index) const {
    const Category& category = menuList_[index];
    const int x = centre.X - kHalfPanel;
    const int y = CategoryTop(centre, index);
    const bool chosen = index == window.select_;
    DrawButton(g, x, y, RESPLAZMORA_SEB_MAINMENU_CATEGORY, chosen,
               GameUtil::RateConvert(window.frame_, 0, kOpeningFrames, 0, kWholePermille));
    // A category takes what is drawn of it, not its kind's whole reach. Its plate starts at the panel's left edge, and
    // there it stops: on a view wider than the panel it reached forty units on over the floor, so that a click there,
    // meant to leave the menu, opened the category; beside the panel a click goes back, as the menu's rule sets.
    // Upward and downward it takes its frame and a unit round it, not its whole pitch: a click in the gap below one
    // chose it, and one in the blank under System chose System.
    const Span span = ButtonSpan(y, kCategoryFrameTop, kCategoryFrameHeight);
    const int rightReach = PlateRightReach(RESPLAZMORA_SEB_MAINMENU_CATEGORY, kCategoryColumnWidth);
    GameView::GetInstance().AddTouch(
        g, ID_MAINMENU, x, span.top, kCategoryColumnWidth, span.height, VALUE_SELECT | index,
        TouchOption::Create()->Margin(0, rightReach, 0, 0)->ExtendValues(VALUE_PAGE | CATEGORIES));
    Draw_icon(g, x + 4, y + 5, ICON_MENU, category.id);
    if (window.frame_ >= kOpeningFrames) DrawCategoryLabel(g, x + 23, y + 5, category);
    // Upright the panel starts at the screen's edge, where the badge's outline would be lost against it.
    constexpr int kEdgeRoom = 2;
    if (Is_menuNewMark(category.id)) Draw_newMark(g, Max(x, kEdgeRoom), y + 16, window.frame2_);

    // The chosen category keeps its hand while the entries are chosen from, as the menu's layout sets: still there,
    // beside the bobbing one of the entry, so each column shows its choice.
    if (chosen) {
        const bool still = window.page_ == ENTRIES;
        DrawHandLeft(g, x + kCategoryHandX, y + 15, still);
        AddHandTouch(g, ID_MAINMENU, x + kCategoryColumnWidth + rightReach,
                     GetHandLeftShown(x + kCategoryHandX, y + 15, still), VALUE_SELECT | index, CATEGORIES);
    } else if (window.page_ == ENTRIES) {
        g.FillRect(x, y + 1, 68, 28, Color(40, 43, 43, 150));
    }
}

void MainMenuWindow::DrawEntries(SubForm& window, Graphics& g, Point centre) const {
    const Vector<MenuId>& entries = menuList_[window.select_].entries;
    const int count = entries.Size();
    if (window.select2_ >= count) window.select2_ = 0;
    // A touch changes the category without a look at its length.
    window.scrollValue_ = Clamp(window.scrollValue_, 0, count - kVisibleEntries);
    ScrollIntoView(window.scrollValue_, window.select2_, kVisibleEntries);

    const int first = window.scrollValue_;
    const int last = Min(count, first + kVisibleEntries);
    const int x = centre.X + kEntriesLeft;
    if (count == 0) DrawLockedCategory(g, x, centre.Y - 110, menuList_[window.select_].id);
    // Each entry takes its frame and a unit round it; the gaps between them and the blank just above the first and
    // below the last take a click and open nothing. The menu's layout gave each the whole pitch below it, so that a
    // click in the dark gap under Build opened Build and one under Set Difficulty opened Machine Settings. A slide goes
    // on through a gap: the cursor stays on the last entry passed until the next one is reached, and held past the
    // column's end it scrolls the column.
    // The blank that the layout's reach to the right spans ends at the panel's edge, as the view clips it where the
    // panel fills the view: on a wider view it ran eight units on over the floor, where a click beside the panel goes
    // back.
    const int columnTop = centre.Y - 110;
    if (last > first) {
        AddTouchToIgnore(g, x, columnTop - kEntryOuterReach,
                         Min(kEntryWidth + kEntryRightReach, GetPanelRight(centre) - x),
                         kEntryPitch * (last - first) + 2 * kEntryOuterReach);
    }
    int handY = -1;
    for (int index = first; index < last; ++index) {
        const MenuId id = entries[index];
        const int y = columnTop + kEntryPitch * (index - first);
        const bool chosen = window.page_ == ENTRIES && index == window.select2_;
        DrawButton(g, x, y, RESPLAZMORA_SEB_MAINMENU_ENTRY, chosen);
        DrawFittedString(g, LT(MENU_STR[id]), x + 57, y + 8, 96, chosen ? int{Color(173, 0, 0)} : SC_WINDOW_WHITE,
                         Graphics::ANCHOR_CENTER);
        // No marker: one tap on an entry opens it, highlighted or not, unlike the lists that mark a row first. A
        // slide is no flick: the cursor follows the finger (or the held mouse) from entry to entry, the column
        // scrolls only while it is held past the first or last row, and letting go on an entry chooses it.
        // The view stretches a scrolling column's end rows outward for the slide past them; they start short by as
        // much, so that they reach no further than the others.
        const bool scrolls = count > kVisibleEntries;
        const int shortTop = scrolls && index == first ? kScrollListEndReach : 0;
        const int shortBottom = scrolls && index == last - 1 ? kScrollListEndReach : 0;
        const Span span = ButtonSpan(y, 0, kEntryFrameHeight);
        const int rightReach = PlateRightReach(RESPLAZMORA_SEB_MAINMENU_ENTRY, kEntryWidth);
        GameView::GetInstance().AddTouch(
            g, scrolls ? ID_SLIST : ID_LIST, x, span.top, kEntryWidth, span.height, VALUE_SELECT2 | index,
            TouchOption::Create()->Margin(0, rightReach, -shortTop, -shortBottom)->ExtendValues(VALUE_PAGE | ENTRIES));
        if (chosen) {
            AddHandTouch(g, ID_LIST, x + kEntryWidth + rightReach, GetHandLeftShown(x + kEntryHandX, y + 15),
                         VALUE_SELECT2 | index, ENTRIES);
        }
        // The Japanese badge sits inside the button, high enough to clear the tall kana of a name that fills it.
        if (Is_menuNewMark(id)) Draw_newMark(g, Jp() ? x + 2 : x - 10, Jp() ? y - 1 : y + 1, window.frame2_);
        Draw_menuAbleValue(g, x, y, id);
        if (chosen) handY = y + 15;
    }
    // Four entries show at a time: news in one scrolled out of view is pointed at from the list's edge beyond which
    // it lies, in the gaps between the rows and the panel's rims, so that a category's mark always leads to a mark
    // on the screen.
    const int signX = x + 57 - NEW_MARK_BEYOND_WIDTH / 2;
    if (AnyNews(entries, 0, first)) Draw_newMarkBeyond(g, signX, centre.Y - 122, true, window.frame2_);
    if (AnyNews(entries, last, count)) Draw_newMarkBeyond(g, signX, centre.Y + 49, false, window.frame2_);
    DrawVerticalScroll(g, centre.X + 112, centre.Y - 122, 3, 182, first, count - 1, kVisibleEntries, VALUE_SELECT2);
    // The layout sets the pointing hand so near the scroll bar that its back reaches under the bar, which cut it off
    // at the wrist: the hand, kept in its place, is drawn over the bar.
    if (handY >= 0) DrawHandLeft(g, x + kEntryHandX, handY);
}

}  // namespace brix::game
