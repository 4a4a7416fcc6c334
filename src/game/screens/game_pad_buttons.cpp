#include <algorithm>

#include "framework/app/config.h"
#include "framework/base/j_system.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/form_manager_base.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/i18n/language.h"
#include "framework/media/draw_scopes.h"
#include "game/app/draw/text_util.h"
#include "game/app/form_id.h"
#include "game/app/soft_label.h"
#include "game/screens/game_pad.h"
#include "game/screens/game_pad_textures.h"
#include "game/screens/game_view.h"

namespace brix::game {
namespace {

constexpr int kLabelWidth = 60;

bool IsDirectionKey(int id) {
    return id >= GamePad::ID_UP && id <= GamePad::ID_RIGHT;
}

// Null when the form has set neither of the two labels.
String MiddleLabel() {
    const String third = GamePad::GetSoftLabel(Canvas::SOFT_KEY_3);
    return third.IsNull() ? GamePad::GetSoftLabel(Canvas::SOFT_KEY_4) : third;
}

void DrawMakerLogo(Graphics& g, int x, int y) {
    constexpr int kBlinkMillis = 400;
    const ScopeExit restore([&, filtered = g.IsLinearFilter()] { g.LinearFilter(filtered); });
    g.LinearFilter(true);
    GamePad::DrawImage(g, x, y, JSystem::CurrentTimeMillis() / kBlinkMillis % 2 ? pad::TEX_VELTO2 : pad::TEX_VELTO1);
}

void DrawCentredLabel(Graphics& g, const String& label, Point centre, bool small) {
    const String text = Language::TranslateSoftLabel(label);
    const FontScope font(g, small ? 8 : En() && text == "Dismissal" ? 12 : g.GetFont().GetSize());
    g.SetColor(Graphics::WHITE);
    g.DrawText(text, centre.X - kLabelWidth / 2, centre.Y, kLabelWidth,
               Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
}

// The back key is easier to hit under a window, and keeps out of the way of the debug form.
void AdjustBackKey(TouchMargin& margin) {
    const Ref<FormBase> top = FormManagerBase::FindTopForm();
    if (!top || GamePad::GetSoftLabel(Canvas::SOFT_KEY_2) != softLabels_[SOFT_MODORU]) return;
    if (top->GetId() == FORMID_RANK || top->GetId() == FORMID_SUB) {
        margin.left += 10;
        margin.top += 30;
    } else if (top->GetId() == FORMID_DEBUG) {
        margin.left -= 30;
    }
}

}  // namespace

void GamePad::DrawImage(Graphics& g, float x, float y, int tex) {
    const SheetTexture texture = pad::GetTexture(tex);
    DrawScaledImage(g, x, y, texture.w, texture.h, tex);
}

void GamePad::DrawScaledImage(Graphics& g, float x, float y, float w, float h, int tex) {
    const SheetTexture texture = pad::GetTexture(tex);
    pad::Sheets().Draw(g, texture, {x + texture.x, y + texture.y, w, h});
}

// A key without a label, such as either soft key under a conversation, takes no touch, as its rule sets: upright, where
// the soft keys stand on a strip below the view, a click on their blank plates reads no conversation on, though the
// conversation takes a click anywhere on the view. Over the view a blank plate is still drawn as a key's plate, and a
// click on it went on to the view, where a window that a tap anywhere reads on or closes took it (a tournament's
// result closed so), though the player aimed at a key that shows nothing: there the plate takes the click and does
// nothing, as it does upright.
void GamePad::AddTouch(Graphics& g, int x, int y, int id, int value, bool enable) {
    if (!enable) {
        // A soft key with no label shows its disabled plate, as the pad's rules draw it: the key unlit in its corner,
        // as on the title's slots, where the site's key stands on the title itself. It does nothing, as the README
        // says.
        const pad::Texture disabled = pad::GetButtonStyle(id).disabled;
        const bool absent = id == ID_SOFTM && (MiddleLabel().IsNull() || mode_ == MODE_FULL);
        if (disabled != pad::TEX_NONE && !absent) DrawImage(g, x, y, disabled);
        const bool softKey = id == ID_SOFT1 || id == ID_SOFT2;
        if (softKey && mode_ == MODE_OVERLAP) RegisterButton(x + g.GetOriginX(), y + g.GetOriginY(), ID_BLANK, 0, id);
        return;
    }
    DrawButton(g, x, y, id);
    RegisterButton(x + g.GetOriginX(), y + g.GetOriginY(), id, value, id);
}

void GamePad::DrawButton(Graphics& g, int x, int y, int id) const {
    const pad::ButtonStyle style = pad::GetButtonStyle(id);
    const bool inBackground = IsDirectionKey(id) || id == ID_SELECT;
    if (!inBackground) DrawImage(g, x, y, style.normal);
    if (CheckFirstTouch(id)) DrawImage(g, x, y, style.pressed);
    if (inBackground) return;

    if (id == ID_PAD_ON || id == ID_PAD_OFF) {
        return DrawImage(g, x + (Config::DEBUG ? 10 : 27), y + 4, id == ID_PAD_ON ? pad::TEX_PAD_ON : pad::TEX_PAD_OFF);
    }
    const String label = GetLabel(id);
    if (label.IsNull()) return;
    const SheetTexture face = pad::GetTexture(style.normal);
    Point centre(x + (face.x + face.w) / 2 - 1, y + (face.y + face.h) / 2 - 1);
    if (id == ID_WEB) {
        DrawMakerLogo(g, centre.X - 27, centre.Y - 10);
        centre.X += 12;
    }
    DrawCentredLabel(g, label, centre, style.normal == pad::TEX_SBUTTON);
}

String GamePad::GetLabel(int id) const {
    switch (id) {
        case ID_SOFT2: return GetSoftLabel(Canvas::SOFT_KEY_2);
        case ID_SOFTM: return MiddleLabel();
        case ID_DEBUG: return "debug";
        case ID_SKIP: return "skip";
        case ID_DIALOG: return "dialog";
        case ID_HITTEST: return "hittest";
        case ID_SLOW: return "slow";
        case ID_OPTION: return Concat(optionPage_ + 1, " / ", optionPageMax_);
        case ID_LAYOUT: return "layout";
        case ID_PAUSE: return FormManagerBase::GetInstance()->IsPause() ? "play" : "pause";
        case ID_CAPTCHA: return "captcha";
        case ID_HIDE: return "hide";
        default: return GetSoftLabel(Canvas::SOFT_KEY_1);
    }
}

// The keys show the labels that the top form sets, as their rule has it. A form that comes up by itself, though, is
// not seen at once, and an interruption, such as a talk or an event's stage, is not taken in for its first half
// second: until then the keys are still those of the form under it that the player saw, which answers them (m or
// right Shift opens the floor's menu so). A click on the Menu that the player saw, aimed at it before the window was
// drawn, lands on the floor's corner, drawn lit in that last picture, and opens the menu over the window. From the
// window's first picture on, though, the corners are the window's, which takes no key in that moment: they show no
// label and take no click, however short its first line, rather than show the floor's Save and Menu over the window
// and go dark half a second later. A press that went down on a corner drawn lit keeps the label that it saw while it
// is held, and the click takes that key (`ShowsWhatThePressSaw`), as the pad's soft keys follow the form that the
// keys go to (`GetAnsweredSoftLabel`).
// In the frame after a window that the player saw has gone, before what it leaves can have been seen, a key pressed
// was meant for the window that went and does nothing, and the keys show no label, whatever lies under: otherwise a
// talk closing onto the floor would show the floor's Menu in that frame, as would the first picture of a talk that
// follows a talk, and m pressed on either would not open the menu. A corner whose key the mouse has just clicked
// shows no label either while a second click there is held (`HoldsTheClickedCorner`). A press that went down before
// the window went, on its corner drawn lit, was aimed at what that corner showed: while it is held on a corner whose
// key answers to the same label, as Save does after Back has closed the menu, the corner goes on showing it, and the
// click takes that key.
String GamePad::GetSoftLabel(int position) {
    GamePad& pad = GetInstance();
    const int id = position == Canvas::SOFT_KEY_1 ? ID_SOFT1 : position == Canvas::SOFT_KEY_2 ? ID_SOFT2 : -1;
    const bool heldAsSeen = id != -1 && pad.CheckFirstTouch(id) && pad.ShowsWhatThePressSawAt(id);
    const FormManagerBase* forms = FormManagerBase::GetInstance();
    const bool takingIn = forms && forms->PassesKeysOn();
    return (FormManagerBase::HasSeenTopGone() || takingIn) && !heldAsSeen ? nullptr : GetAnsweredSoftLabel(position);
}

String GamePad::GetAnsweredSoftLabel(int position) {
    const FormManagerBase* forms = FormManagerBase::GetInstance();
    const Ref<FormBase> seen = forms && forms->PassesKeysOn() ? forms->FindFormKeysAreMeantFor() : nullptr;
    if (GetInstance().HoldsTheClickedCorner(position)) return nullptr;
    if (!seen) return Canvas::GetInstance().GetSoftLabel(position);
    return seen->GetSeenSoftLabel(position);
}

// The player aimed a press at the label that its corner showed. When a window has changed under it, as Back's click
// closing the menu as Save goes down, the press is still the click on the key that now answers to the same label,
// and it is no click on one that answers to another, such as Menu where the menu's Back stood.
bool GamePad::ShowsWhatThePressSaw(const TouchComponent& component) const {
    return ShowsWhatThePressSawAt(component.id);
}

// A press on a corner drawn lit was aimed at its Save or Menu, and a window that comes up by itself while it is held,
// as what the clock brings does, has not been seen at its release: the click is still that key's.
bool GamePad::HoldsWhatComesUpForPressAt(const TouchPosition& at) const {
    return std::ranges::any_of(components_, [&](const Ref<TouchComponent>& area) {
        if (area->id != ID_SOFT1 && area->id != ID_SOFT2) return false;
        return !cornerLabelsPressed_[area->id == ID_SOFT1 ? 0 : 1].IsNullOrEmpty() && area->Contains(at.x, at.y);
    });
}

bool GamePad::ShowsWhatThePressSawAt(int id) const {
    if (id != ID_SOFT1 && id != ID_SOFT2) return false;
    const String& seen = cornerLabelsPressed_[id == ID_SOFT1 ? 0 : 1];
    return !seen.IsNullOrEmpty() &&
           seen == GetAnsweredSoftLabel(id == ID_SOFT1 ? Canvas::SOFT_KEY_1 : Canvas::SOFT_KEY_2);
}

// Over the view a blank key has a plate that takes the press. Below the view it has none, and a press on the strip that
// meets no key there reaches nothing at all. The pad spans the whole screen, under the view too: a press on the view
// is no press on the strip.
bool GamePad::WasLatestPressOnABlankKey() {
    const TouchPosition at = GetLatestPressAt();
    if (mode_ == MODE_OVERLAP) {
        return std::ranges::any_of(components_, [&](const Ref<TouchComponent>& area) {
            return area->id == ID_BLANK && area->Contains(at.x, at.y);
        });
    }
    GameView& view = GameView::GetInstance();
    const TouchPosition onTheView = view.GetLatestPressAt();
    if (CheckHitPointRect(onTheView.x, onTheView.y, 0, 0, view.GetGameWidth(), view.GetGameHeight())) return false;
    return std::ranges::none_of(components_,
                                [&](const Ref<TouchComponent>& area) { return area->Contains(at.x, at.y); });
}

// The button takes the place and size of the button `shape`.
void GamePad::RegisterButton(int x, int y, int id, int value, int shape) {
    auto [margin, normal, pressed, disabled] = pad::GetButtonStyle(shape);
    const bool corner = id == ID_SOFT1 || id == ID_SOFT2;
    const SheetTexture face = pad::GetTexture(pressed);
    // Over the view a corner key stands in its corner's plate, whose top edge is the last thing drawn above it: the
    // layout's reach of ten units over the key ran past that edge onto the floor, where a click on a machine by the
    // corner saved or opened the menu. There the key reaches a unit over its plate's edge; its reach beside and under
    // the key stays as the layout sets it, within the plate and off the screen.
    if (corner && mode_ == MODE_OVERLAP) margin.top = std::min(margin.top, kCornerKeyBelowPlateTop + 1 + face.y);
    if (id == ID_SOFT2 && mode_ == MODE_OVERLAP) AdjustBackKey(margin);
    const bool through = IsDirectionKey(id) || id == ID_DIALOG || (id == ID_SKIP && mode_ == MODE_FULL);
    const int flag = (through ? TouchOption::FLAG_THROUGH : 0) |
                     (mode_ == MODE_OVERLAP ? 0 : TouchOption::FLAG_MIN_PRIORITY) |
                     (corner ? TouchOption::FLAG_TAKES_A_SECOND_CLICK : 0);
    const Ref<TouchComponent> button = AddTouchComponent(
        id, x - margin.left + face.x, y - margin.top + face.y, margin.left + face.w + margin.right - face.x,
        margin.top + face.h + margin.bottom - face.y, value, TouchOption::Create(flag));
    if (button) button->SetPaint(x, y);
}

}  // namespace brix::game
