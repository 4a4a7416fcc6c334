#include "game/app/save_send_screen.h"

#include <initializer_list>

#include "framework/base/scope_exit.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/i18n/language.h"

namespace brix::game {
namespace {

constexpr int SCREEN_SIZE = 240;
constexpr int FIRST_LINE_Y = 100;
constexpr int LINE_HEIGHT = 16;

void Paint(Canvas& canvas, std::initializer_list<String> lines) {
    Graphics* g = canvas.BeginPaint();
    if (g == nullptr) return;
    const ScopeExit end([&] { canvas.EndPaint(); });
    g->SetColor(0, 0, 64);
    g->FillRect(0, 0, SCREEN_SIZE, SCREEN_SIZE);
    g->SetColor(255, 255, 255);
    int y = FIRST_LINE_Y;
    for (const String& line : lines) {
        g->DrawString(line, SCREEN_SIZE / 2 - g->GetFont().StringWidth(line) / 2, y);
        y += LINE_HEIGHT;
    }
}

}  // namespace

void SaveSendScreen::Draw() {
    Canvas& canvas = Canvas::GetInstance();
    if (sendState_ == SENDSTATE_CONNECTING) {
        Paint(canvas, {Language::LT("セーブデータの送信中..."), Language::LT("電源キーを押さないでください。")});
        return;
    }
    Paint(canvas, {"決定キーを押すと送信を開始します。"});
    if (canvas.CheckKeyPulse(Canvas::KEY_SELECT)) sendState_ = SENDSTATE_CONNECTING;
}

}  // namespace brix::game
