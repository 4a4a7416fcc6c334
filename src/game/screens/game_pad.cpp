#include "game/screens/game_pad.h"

#include "engine/input.h"
#include "framework/app/application.h"
#include "framework/base/j_system.h"
#include "framework/forms/form_manager_base.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/mouse_input.h"
#include "framework/media/image.h"
#include "framework/services/service_hooks.h"
#include "game/app/app_data.h"
#include "game/app/form_id.h"
#include "game/app/my_config.h"
#include "game/screens/game_form.h"
#include "game/screens/game_pad_textures.h"
#include "game/screens/surface_manager.h"
#include "game/screens/touch_effect_manager.h"

namespace brix::game {
namespace {

bool IsLetGo(const TouchEvent& event) {
    return event.type == TouchEvent::TYPE_LOST || event.type == TouchEvent::TYPE_CANCEL;
}

// Times a press in `begin`; true once, when it has been held for longer than `millis`.
bool IsLongPress(const TouchEvent& event, std::int64_t& begin, int millis) {
    const std::int64_t now = JSystem::CurrentTimeMillis();
    if (event.type == TouchEvent::TYPE_DOWN) begin = now;
    const bool reached = event.type == TouchEvent::TYPE_ON && begin != 0 && now - begin > millis;
    if (reached || IsLetGo(event)) begin = 0;
    return reached;
}

// `regain` presses the key again when something else has released it under the finger.
void HoldKey(const TouchEvent& event, bool regain) {
    Canvas& canvas = Canvas::GetInstance();
    const int key = event.component->value;
    const bool released = regain && event.type == TouchEvent::TYPE_ON && !canvas.CheckKeyState(key);
    if (event.type == TouchEvent::TYPE_DOWN || released) canvas.KeyDown(key);
    if (IsLetGo(event)) canvas.KeyUp(key);
}

void TogglePause() {
    FormManagerBase& forms = *FormManagerBase::GetInstance();
    forms.SetPause(!forms.IsPause());
    TouchEffectManager::GetInstance().Clear();
}

}  // namespace

GamePad::GamePad() {
    font_.SetSize(14);
    if (IApplication::GetCurrentApp()) SetScaleRatio(AutomaticScaleRatio());
}

GamePad& GamePad::GetInstance() {
    static const Ref<GamePad> instance = MakeRef<GamePad>();
    return *instance;
}

int GamePad::SIZE_FULL() {
    return MyConfig::PAD_AD_OFF_H + pad::GetTexture(pad::TEX_BG_SHOW).h;
}

float GamePad::AutomaticScaleRatio() {
    return IApplication::GetInstance().GetScaleRatio(true) * IApplication::DESIGN_SIZE / WIDTH;
}

void GamePad::Load(JarInflater& archive) {
    pad::Sheets().Load(archive);
    auto& sheets = pad::Sheets().sheets_;
    if (!sheets[0].image) return;
    // Pictures of any other width are taken to be cropped to their textures.
    const int width = sheets[0].image->GetWidth();
    const bool padded = width == 384 || width == 512 || width == 576 || width == 768;
    sheets[0].nominalWidth = padded ? 512 : 484;
    sheets[1].nominalWidth = padded ? 512 : 405;
}

void GamePad::SetMode(int mode) {
    mode_ = mode;
    GameForm::GetInstance().SetAllDraw();
}

void GamePad::SetLayoutMode(int mode) {
    layoutMode_ = mode;
    SurfaceManager::GetInstance().SetLayoutMode(mode == 1);
    if (mode == 0) IApplication::GetInstance().SetScaleRatio(IApplication::UNSET);
}

void GamePad::OnTouchEvent(const TouchEvent& event) {
    const int id = event.component->id;
    switch (id) {
        case ID_PAD_ON:
        case ID_PAD_OFF: return OnTouchPadSwitch(event);
        case ID_UP:
        case ID_DOWN:
        case ID_LEFT:
        case ID_RIGHT: return HoldKey(event, false);
        case ID_SKIP:
        case ID_DIALOG:
        case ID_SLOW: return HoldKey(event, CheckFirstTouch(id));
        case ID_PAUSE:
            if (event.type == TouchEvent::TYPE_DOWN) TogglePause();
            return;
        case ID_WEB: OnTouchWeb(event); break;
        case ID_BLANK: return;
        case ID_SOFT1:
        case ID_SOFT2: NoteCornerPress(event); break;
        default: break;
    }
    if (event.type != TouchEvent::TYPE_CLICK) return;
    OnClick(*event.component);
    AddClickEffect(event.component);
}

void GamePad::OnClick(const TouchComponent& button) {
    switch (button.id) {
        case ID_HITTEST: visibleTouchRange_ = !visibleTouchRange_; return;
        case ID_HIDE: hide_ = !hide_; return;
        case ID_OPTION: return SetOptionPage((optionPage_ + 1) % optionPageMax_);
        case ID_LAYOUT: return SetLayoutMode((layoutMode_ + 1) % 2);
        case ID_CAPTCHA: return Canvas::GetInstance().CaptureStart();
        default: return Canvas::GetInstance().KeyClick(button.value);
    }
}

// A mouse's click on a corner's soft key that changes what is up, as Back closing the menu does, leaves that corner
// drawn blank for as long as the system counts the next press there as the second click of a double click: a hand used
// to double clicks aims it at the key that it has just clicked, and it reaches nothing. Drawn lit meanwhile, Menu
// refused the click that it showed it would take; once the corner shows its label again it takes every click
// (`TouchOption::FLAG_TAKES_A_SECOND_CLICK`). A finger's taps make no double click, and the corner shows at once.
void GamePad::NoteCornerPress(const TouchEvent& event) {
    if (event.type == TouchEvent::TYPE_DOWN) cornerDownAt_ = JSystem::CurrentTimeMillis();
    if (event.type != TouchEvent::TYPE_CLICK) return;
    const bool byTheMouse = engine::Input::Get().GetMouseClicks() > 0;
    cornerClick_ = byTheMouse ? CornerClick{event.component->id, cornerDownAt_, FormManagerBase::FindFormChanges()}
                              : CornerClick{};
}

bool GamePad::HoldsTheClickedCorner(int position) const {
    const int id = position == Canvas::SOFT_KEY_1 ? ID_SOFT1 : position == Canvas::SOFT_KEY_2 ? ID_SOFT2 : -1;
    if (id == -1 || cornerClick_.id != id) return false;
    const std::int64_t since = JSystem::CurrentTimeMillis() - cornerClick_.downAt;
    return since >= 0 && since < MouseInput::SECOND_CLICK_MS &&
           FormManagerBase::FindFormChanges() != cornerClick_.formChanges;
}

// A very long press on the title screen opens the support form.
void GamePad::OnTouchWeb(const TouchEvent& event) {
    constexpr int kHoldMillis = 5000;
    if (!IsLongPress(event, webTouchBegin_, kHoldMillis) || !CheckFirstTouch(ID_WEB)) return;
    FormManagerBase& forms = *FormManagerBase::GetInstance();
    if (forms.GetTopForm()->GetId() != FORMID_TITLE) return;
    if (const Ref<FormBase> support = ServiceHooks::GetInstance().CreateSupportForm()) forms.Push(support);
}

void GamePad::OnTouchPadSwitch(const TouchEvent& event) {
    constexpr int kHoldMillis = 1000;
    if (event.type == TouchEvent::TYPE_CLICK) {
        SetMode(event.component->id == ID_PAD_ON ? MODE_FULL : MODE_PLAIN);
        AppData& app = AppData::GetInstance();
        app.sysSave_->ints[SYSSAVEI_PADMODE] = mode_;
        app.SaveSystem();
    } else if (Config::DEBUG && !Config::PTW && IsLongPress(event, padTouchBegin_, kHoldMillis)) {
        hideDebugButton_ = !hideDebugButton_;
        ClearTouchComponent();
    }
}

// The answer to a click: the key's pressed picture swells and fades over the next 400 ms where the key stands, as the
// pad's rule sets, and only the view's effects go when a form starts or ends. A Back that closes a window over another
// whose corner holds a Back too, as the news of a new paper does over the paper, so glows on for a moment over the
// window that follows; that window's key is not pressed, and the glow does nothing.
void GamePad::AddClickEffect(const Ref<TouchComponent>& button) {
    if (button->paintX == TouchComponent::PAINT_UNSET) return;
    const SheetTexture pressed = pad::GetTexture(pad::GetButtonStyle(button->id).pressed);
    TouchEffectManager::GetInstance().AddEffect(*this, TouchEffect::ID_BUTTON, button->paintX + pressed.x,
                                                button->paintY + pressed.y, button, pad::Sheets().AsButton(pressed, 1));
}

}  // namespace brix::game
