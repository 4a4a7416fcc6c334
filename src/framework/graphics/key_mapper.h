// Turns keyboard, wheel and controller into key edges for the canvas. Several physical keys may press one logical
// key, which still makes exactly one down edge and one up edge.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/ref.h"
#include "framework/graphics/editor_pad.h"

namespace brix {

class Canvas;
class FormBase;
class Keypad;

class KeyMapper {
public:
    explicit KeyMapper(Canvas& canvas);

    // The editor's paint mode needs the shift keys for itself.
    static bool ControlIsSoftKey();
    static bool IsBuiltInGuiOpen();

    void ReportKeys(Keypad& keypad);
    // The debug switch, the key codes assigned to ZL and ZR, and the fading of glyphs.
    void ReportControllerExtras(Keypad& keypad);
    bool HasKeyboard() const { return pressKeyboardCount_ > 0; }

private:
    // The engine key codes that press one logical key; the first is the one reported.
    using ValidKey = std::vector<int>;

    static std::vector<ValidKey> MakeValidKeys();

    void ReleaseWheelLock();
    void CancelGuiOnEscape();
    bool IsPressed(const ValidKey& row);
    bool IsConsidered(int code) const;
    bool IsHeldOnKeyboard(int code);
    bool IsPressedByWheel(int code);
    bool IsPressedOnController(int code);
    bool WasClickedOn(int index, int code, const WeakRef<FormBase>& pressedOn);
    void ReportEdge(int code, bool down, Keypad& keypad);

    Canvas& canvas_;
    const std::vector<ValidKey> VALID_KEYS;
    std::vector<bool> onValidKeys_;
    EditorPad editorPad_;
    const bool BOOT_FIRST_DEBUG;
    std::int64_t pressKeyboardCount_ = 0;
    // Once the wheel has scrolled a form sideways it keeps doing so for the rest of that turn of the wheel.
    bool verticalWheelScrollLock_ = false;
    WeakRef<FormBase> verticalWheelScrollDialog_;
    // The wheel's last step while the lock holds.
    std::int64_t verticalWheelScrollTime_ = 0;
};

}  // namespace brix
