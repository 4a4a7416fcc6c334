/*
 * Darkens the screen and draws a centred message window on each Draw, with blank soft labels and
 * no key handling of its own.
 */
#include "framework/forms/gameover_form.h"

#include "framework/forms/library_window.h"

namespace brix {

bool GameoverForm::Init() {
    LibraryFormBase::Init();
    SetSoftLabel("", "");
    return true;
}

void GameoverForm::Draw(Graphics& g) {
    constexpr int WIDTH = 200;
    constexpr int HEIGHT = 110;
    using LibraryWindow::TITLE_H;
    const auto origin = LibraryWindow::UseScreenOrigin(g);
    const Size screen = GetLogicalSize();
    const int x = screen.Width / 2 - WIDTH / 2;
    const int y = screen.Height / 2 - HEIGHT / 2;
    LibraryWindow::DarkenScreen(g, 192);
    LibraryWindow::Draw(g, x, y, WIDTH, HEIGHT, LT("メッセージ"));
    // The top moves down by TITLE_H and the height shrinks by as much, which centres the text
    // below the title bar.
    LibraryWindow::DrawCenteredText(g, LT("ゲームを再起動して下さい。"), x, y + TITLE_H, WIDTH, HEIGHT - TITLE_H);
}

}  // namespace brix
