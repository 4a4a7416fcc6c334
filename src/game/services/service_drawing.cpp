#include "game/services/service_drawing.h"

#include "framework/forms/touch_event.h"
#include "framework/graphics/graphics.h"
#include "framework/media/seb.h"
#include "game/app/touch_ids.h"
#include "game/screens/game_view.h"

namespace brix::game {

CentredScreen::CentredScreen(Graphics& g, int offsetY) : g_(g) {
    const GameView& view = GameView::GetInstance();
    g.SetOrigin((view.GetGameWidth() - SIZE) / 2, (view.GetGameHeight() - SIZE) / 2 + offsetY);
}

CentredScreen::~CentredScreen() {
    g_.SetOrigin(0, 0);
}

void LibraryButton::Draw(Graphics& g, const Ref<Seb>& face, int x, int y) const {
    constexpr float HELD_SCALE = 1.1f;
    constexpr int HELD_GLOW = 128;
    GameView& view = GameView::GetInstance();
    const bool held = view.CheckTouch(ID_DLGSEL, value);
    const float scale = held ? 0.5f * HELD_SCALE : 0.5f;

    g.PushOrigin(0, 0, false);
    g.PushBlendMode();
    g.PushMatrix(Matrix::Scale(scale, scale));
    if (held) g.SetBlendMode(Graphics::BLEND_COLOR, 255, 255, 255, HELD_GLOW);
    face->Draw(g, x, y, 0);
    g.PopMatrix();
    g.PopBlendMode();
    const Sprite area = face->GetSprite(0, 0);
    view.AddTouch(g, ID_DLGSEL, x + area.X() / 2, y + area.Y() / 2, area.W() / 2, area.H() / 2, value);
    g.PopOrigin();
}

bool LibraryButton::Owns(const TouchEvent& e) const {
    return e.component && e.component->id == ID_DLGSEL && e.component->value == value;
}

// The buttons' rule acts at every release on them, so a slide from a row or button nearby let go on one pressed it:
// a slide is no tap. Touches come one at a time on the main thread, so one record serves every button.
bool LibraryButton::IsTap(const TouchEvent& e) {
    static PressOrigin press;
    return press.IsReleaseOfItsPress(e);
}

}  // namespace brix::game
