#include <algorithm>

#include "framework/base/arithmetic.h"
#include "framework/base/j_string.h"
#include "framework/base/string_util.h"
#include "framework/forms/language_select_form.h"
#include "framework/forms/library_window.h"
#include "framework/i18n/language.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/text_layout.h"
#include "framework/media/veltolib.h"

namespace brix {

namespace {

using LibraryWindow::Bar;

constexpr int SCREEN_SHADE = 128;
// From the top of a window to what lies below its title bar.
constexpr int HEADER_H = 24;
constexpr int ROW_H = 28;
constexpr int PREVIEW_LINES = 12;
constexpr int FRAMES_PER_DOT = 8;
// Where a title's bar lies in its cell, its frame and shadow included: a plain title's, and the current language's
// wider frame. Both end 25 below the cell's top.
struct BarPlace {
    int inset;
    int top;
    int height;
};
constexpr BarPlace ITEM_BAR{16, 6, 19};
constexpr BarPlace CURRENT_BAR{14, 4, 21};
// How far round its bar a title takes a click.
constexpr int TOUCH_REACH = 1;

// The font lacks these scripts, so their titles are pictures.
constexpr int TITLE_PICTURES = 16;
constexpr int PICTURE_X = 104;
constexpr int THAI_PICTURE_Y = 210;
constexpr int HINDI_PICTURE_Y = 252;
constexpr int PICTURE_W = 152;
constexpr int PICTURE_H = 42;
constexpr float PICTURE_SCALE = 1.0f / 3;

struct ListLayout {
    int columns;
    int width;
    int cellHeight;
    float scale = 1;

    int CellWidth() const { return (width - 2) / columns; }
};

ListLayout ChooseLayout(bool twoColumns, Size screen) {
    constexpr int SINGLE_W = 152;
    constexpr int DOUBLE_W = 302;
    constexpr int DOUBLE_ROW_H = 26;
    constexpr int NARROW_LANDSCAPE_W = 400;
    if (!twoColumns) return {1, SINGLE_W, ROW_H};
    if (screen.Width < NARROW_LANDSCAPE_W && screen.Width > screen.Height) return {2, DOUBLE_W, DOUBLE_ROW_H, 0.75f};
    return {2, std::min(DOUBLE_W, screen.Width - 16), DOUBLE_ROW_H};
}

void DrawItemBar(Graphics& g, int x, int y, int cellWidth, bool highlighted) {
    LibraryWindow::DrawBar(g, x + ITEM_BAR.inset, y + ITEM_BAR.top, cellWidth - 2 * ITEM_BAR.inset,
                           highlighted ? Bar::Highlighted : Bar::Normal);
}

}  // namespace

void LanguageSelectForm::Draw(Graphics& g) {
    LibraryFormBase::Draw(g);
    const auto restoreOrigin = LibraryWindow::UseScreenOrigin(g);
    const Size screen = LibraryWindow::GetScreenSize(g);
    const Point center(screen.Width / 2, screen.Height / 2);
    LibraryWindow::DarkenScreen(g, SCREEN_SHADE);

    if (state == STATE_SELECT) {
        DrawLanguageList(g, screen);
    } else if (state == STATE_SHEET_SELECT) {
        DrawSheetList(g, center);
    } else if (importing_) {
        DrawConnecting(g, center);
    } else if (!receiveBytes.IsNull()) {
        DrawPreview(g, center);
    }
}

void LanguageSelectForm::DrawLanguageList(Graphics& g, Size screen) const {
    const ListLayout layout = ChooseLayout(draw2rows, screen);
    const int height = HEADER_H + (langs.Length() + layout.columns - 1) / layout.columns * layout.cellHeight;
    const int left = -layout.width / 2;
    const int top = -height / 2;
    const auto scaled = [&](int length) { return ToInt(static_cast<float>(length) * layout.scale); };

    // The Hindi font maps its glyphs onto the Latin letters, which the other titles need.
    const ScopedValue fontCancel(Font::FONT_CANCEL, Font::FONT_CANCEL || Language::GetLanguageCode() == "hi");
    g.PushMatrix(Matrix::ScaleTemporary(layout.scale, layout.scale));
    g.BeginLocalCoordination(screen.Width / 2, screen.Height / 2);
    const ScopeExit restore([&] {
        g.EndLocalCoordination();
        g.PopMatrix();
    });

    // The title counts the languages offered, with no space before the bracket, as the panel's layout sets.
    LibraryWindow::Draw(g, left, top, layout.width, height, String("Select Language(") + langs.Length() + ")");
    for (int i = 0; i < langs.Length(); ++i) {
        const int x = left + i % layout.columns * (layout.width / 2);
        const int y = top + HEADER_H + i / layout.columns * layout.cellHeight;
        const BarPlace bar = i == index_ ? CURRENT_BAR : ITEM_BAR;
        if (i == index_) {
            LibraryWindow::DrawBar(g, x + bar.inset, y + bar.top, layout.CellWidth() - 2 * bar.inset, Bar::Current);
        }
        if (i != index_ || i == select_) DrawItemBar(g, x, y, layout.CellWidth(), i == select_);
        DrawLanguageTitle(g, langs[i], x, y, layout.CellWidth(), layout.cellHeight, i == select_);
        // A title takes a click on its bar and a unit round it, not on the whole cell: the cells touch, but their bars
        // stand apart, and a click in the gap between two switched the game to the lower one.
        AddTouch(ID_DLGCMD, screen.Width / 2 + scaled(x + bar.inset - TOUCH_REACH),
                 screen.Height / 2 + scaled(y + bar.top - TOUCH_REACH),
                 scaled(layout.CellWidth() - 2 * (bar.inset - TOUCH_REACH)), scaled(bar.height + 2 * TOUCH_REACH),
                 Tv(VALUE_SELECT, i));
    }
}

void LanguageSelectForm::DrawLanguageTitle(Graphics& g, const String& title, int x, int y, int width, int height,
                                           bool highlighted) {
    if (title != "ไทย" && title != HINDI_TITLE) {
        // The bar lies at the same height in a shorter cell, and so must the text.
        const int fontOffset = (ROW_H - height) / 2;
        const MediaDiagnostics::OwnScriptScope ownScript;
        LibraryWindow::DrawCenteredText(g, title, x + 20, y + 4 + fontOffset, width - 40, height - 8, highlighted);
        return;
    }
    const float shownWidth = PICTURE_W * PICTURE_SCALE;
    g.DrawScaledImage(Veltolib::img()[TITLE_PICTURES], static_cast<float>(x + width / 2) - shownWidth / 2, y + 7,
                      shownWidth, PICTURE_H * PICTURE_SCALE, PICTURE_X,
                      title == HINDI_TITLE ? HINDI_PICTURE_Y : THAI_PICTURE_Y, PICTURE_W, PICTURE_H);
}

void LanguageSelectForm::DrawSheetList(Graphics& g, Point center) const {
    constexpr int WIDTH = 222;
    constexpr int CELL_W = WIDTH - 2;
    const int height = HEADER_H + sheets.Length() * ROW_H;
    const int x = center.X - WIDTH / 2;
    const int top = center.Y - height / 2;
    LibraryWindow::Draw(g, x, top, WIDTH, height, accessID);
    for (int i = 0; i < sheets.Length(); ++i) {
        const int y = top + HEADER_H + i * ROW_H;
        DrawItemBar(g, x, y, CELL_W, i == sheetSelect);
        DrawLanguageTitle(g, sheets[i], x, y, CELL_W, ROW_H, i == sheetSelect);
        AddTouch(ID_DLGCMD, x, y, CELL_W, ROW_H, Tv(VALUE_SELMENU, i));
    }
}

void LanguageSelectForm::DrawConnecting(Graphics& g, Point center) const {
    constexpr int WIDTH = 200;
    constexpr int HEIGHT = 110;
    const int x = center.X - WIDTH / 2;
    const int y = center.Y - HEIGHT / 2;
    const String text = LT("通信中") + String(u'.', frame / FRAMES_PER_DOT % 4);
    LibraryWindow::Draw(g, x, y, WIDTH, HEIGHT, LT("メッセージ"));
    LibraryWindow::DrawCenteredText(g, text, x, y + LibraryWindow::TITLE_H, WIDTH, HEIGHT - LibraryWindow::TITLE_H);
}

void LanguageSelectForm::DrawPreview(Graphics& g, Point center) const {
    constexpr int WIDTH = 224;
    constexpr int HEIGHT = 200;
    constexpr int BUTTON_W = 120;
    const int x = center.X - WIDTH / 2;
    const int y = center.Y - HEIGHT / 2;
    LibraryWindow::Draw(g, x, y, WIDTH, HEIGHT, LT("メッセージ"));

    const Array<String> lines = StringUtil::Split(JString::New(receiveBytes), "\n");
    String head = "";
    for (int i = 0; i < std::min(lines.Length(), PREVIEW_LINES); ++i) head = head + (i > 0 ? "\n" : "") + lines[i];
    TextLayout::Draw(g, head, x, y + 25, WIDTH, 147, Graphics::BLACK, 0, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);

    const int buttonX = x + (WIDTH - BUTTON_W) / 2;
    LibraryWindow::DrawButton(g, "Load Start", buttonX, y + 178, BUTTON_W, true);
    AddTouch(ID_DLGCMD, buttonX, y + 172, BUTTON_W, ROW_H);
}

}  // namespace brix
