/*
 * Shows the manual one page at a time, with a closing page about the game after the last text.
 * Init picks the starting page and prepares one text layout and a shuffled guest list, which the
 * later calls share. Update turns pages and refills the layout only when the page changes, so Draw
 * just paints what was last laid out. Page numbers index the manual texts directly, and the one
 * number past their end stands for the closing page.
 */
#include "game/windows/menus/manual_window.h"

#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/characters.h"
#include "game/app/draw/loop_picture.h"
#include "game/app/draw/speech_balloons.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/game_util.h"
#include "game/app/my_config.h"
#include "game/app/translate.h"
#include "game/data/guest_data.h"
#include "game/pictures/portraits.h"
#include "game/sim/human.h"
#include "game/state/display_figure.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/paging.h"
#include "game/windows/widgets/window_input.h"
#include "ids/event.h"
#include "ids/rows.h"

namespace brix::game {
namespace {

// The first and the last.
constexpr Table MANUAL_HINT_PAGE = {ROW_MANUAL_FIRST_FIGHT_HINT, ROW_MANUAL_LAST_FIGHT_HINT};

// The first two chat in the middle; the others stand outside them, turned inwards as well.
constexpr Table kGuestX = {102, 138, 78, 162};
constexpr Table kGuestFacing = {FACING_RIGHT, FACING_LEFT, FACING_RIGHT, FACING_LEFT};
constexpr Table kChatter = {"わいわい", "がやがや"};

// With 10 texts, pages 0 to 9 are text and this gives 10, so the page count is this plus one.
int GetAboutPage() {
    return AppData::GetInstance().manualTexts_.Length();
}

}  // namespace

void ManualWindow::Init(SubForm& window) {
    window.page_ = window.value1_ == OPEN_AT_HINTS ? MANUAL_HINT_PAGE[0] : 0;
    textLay_ = MakeRef<TextLayout>();
    textLay_->SetSize(Jp() ? 152 : 186, 124);
    if (!Jp()) textLay_->SetFontSize(10);
    textLay_->SetLineSpace(6);
    textLay_->SetColor(SC_WINDOW_CHARCOAL);
    LayOutPage(window.page_);

    guests_ = GetRegisteredPeople(GuestData::CHARATYPE_GUEST);
    // Shuffled once per opening, so the guests in the picture vary between visits but keep their
    // places while the window is open.
    GameUtil::Shuffle(guests_);
}

void ManualWindow::LayOutPage(int page) {
    // The closing page has no text, and its number would index past the end of the table.
    if (page == GetAboutPage()) return;
    textLay_->SetText(AppData::GetInstance().manualTexts_[page]);
    textLay_->Flush();
}

bool ManualWindow::Update(SubForm& window) {
    if (TurnPage(window, GetAboutPage() + 1)) LayOutPage(window.page_);
    if (IsBackPressed() || IsSelectPressed()) window.Pop();
    return true;
}

void ManualWindow::Draw(SubForm& window, Graphics& g) {
    // Other languages get a wider window.
    const int extra = Jp() ? 0 : 20;
    const bool hint = window.page_ >= MANUAL_HINT_PAGE[0] && window.page_ <= MANUAL_HINT_PAGE[1];
    // The extra goes on both sides: 180 becomes 220, and the box's 37 and 203 become 17 and 223,
    // still centred on 120.
    const int width = 180 + 2 * extra;
    constexpr int kHeight = 166;
    DrawWindow(g, width, kHeight, 0, PageTitle(hint ? "格闘ﾊﾞﾄﾙのﾋﾝﾄ" : "遊び方", window.page_, GetAboutPage() + 1));
    DrawDriftingPageArrows(window, g, 44 - extra, 193 + extra, 56, GetWindowTitleBar(width, kHeight));
    DrawBox(g, 37 - extra, 60, 203 + extra, 197);
    if (window.page_ == GetAboutPage()) {
        DrawAboutPage(window, g);
    } else {
        textLay_->Draw(g, Jp() ? 47 : 28, 80);
    }
}

void ManualWindow::DrawAboutPage(const SubForm& window, Graphics& g) const {
    DrawLabel(g, "このゲームについて", 120, 80, SC_WINDOW_CHARCOAL, Graphics::ANCHOR_CENTER);
    DrawLabel(g, MyConfig::Get_appliName(), 123, 166, SC_WINDOW_CHARCOAL, Graphics::ANCHOR_CENTER);
    g.DrawImage(AppData::GetInstance().resEvent_->GetImage(RESEVENT_IMG_GAMEPARTY), 43, 101, 9, 15, 154, 56);
    g.DrawRect(43, 101, 153, 55, Color(43, 116, 190));

    // With fewer than four guests, only the first places are filled.
    for (int i = 0; i < Min(guests_.Size(), kGuestX.Length()); ++i) {
        SetDispPlayerData(Human::SEB_H_CHEER, guests_[i], LoopPicture(window.frame_, 2, 6), kGuestFacing[i],
                          window.frame2_);
        DrawDispPlayer(g, kGuestX[i], 154);
    }
    const int speaker = GetChattingSpeaker(window.frame_);
    // A negative speaker means nobody talks, and the upper check keeps a balloon from appearing
    // for a guest who isn't there.
    if (speaker >= 0 && speaker < guests_.Size()) Draw_fukidashi(g, LT(kChatter[speaker]), 120, 103);
}

}  // namespace brix::game
