// The desktop store's controller service, which is not linked and so reports no controller, and the three small
// buttons that the desktop platform draws. On other platforms they draw nothing.
#pragma once

#include <functional>
#include <utility>

#include "framework/base/ref.h"
#include "framework/base/string.h"

namespace brix {
class Graphics;
class Image;
class TouchOption;
}  // namespace brix

namespace brix::SteamInputManager {

class Button {
public:
    virtual ~Button() = default;

    virtual void Update();
    virtual Ref<Image> GetImage() const { return image_; }
    // Reading consumes the press.
    bool Pulse() { return std::exchange(pulse_, false); }
    void SetPulse(bool pulse) { pulse_ = pulse; }
    explicit operator bool() const { return State; }
    // Turns a glyph that is all white black.
    static void CreateVisibility(Image& img);

    const String Name;
    float X = 0;
    float Y = 0;
    bool State = false;

protected:
    explicit Button(const String& name) : Name(name) {}

private:
    bool pulse_ = false;
    Ref<Image> image_;
};

class DigialButton final : public Button {
public:
    explicit DigialButton(const String& name) : Button(name) {}
    bool Check() const { return false; }
};

class AnalogButton final : public Button {
public:
    explicit AnalogButton(const String& name) : Button(name) {}
    bool Check() const { return false; }
};

struct Buttons {
    static Buttons& Get();

    DigialButton Up{"Up"}, Down{"Down"}, Left{"Left"}, Right{"Right"};
    DigialButton SoftL{"L"}, SoftR{"R"}, TriggerL{"TriggerL"}, TriggerR{"TriggerR"};
    DigialButton Start{"Start"}, Option{"Option"};
    DigialButton Select{"A"}, Back{"B"}, X{"X"}, Y{"Y"};
    AnalogButton StickL{"StickL"}, StickR{"StickR"};
};

inline void Update() {}
inline void ShowBindingPanel() {}
inline bool HasController() {
    return false;
}
inline bool IsSteamDeck() {
    return false;
}
inline void Vibrator(int /*ms*/) {}
inline void StartVibration() {}
inline void StopVibration() {}
inline void Dipose() {}
inline Ref<Image> GetDPadImage() {
    return nullptr;
}
Ref<Image> GetMouseButtonImage(int button);

inline constexpr const char* PREF_STEAM_REVIEW = "@STEAM_THANKS";
inline constexpr int NO_BUTTON = -1;

// The touch values of the three buttons.
inline constexpr int VALUE_CONTROLLER = 20211130;
inline constexpr int VALUE_KEYBOARD = 20220329;
inline constexpr int VALUE_REVIEW = 20220418;

// Registers a button's touch area with the caller's surface.
using AddTouchDelegate =
    std::function<void(Graphics& g, int id, int x, int y, int w, int h, int value, const Ref<TouchOption>& opt)>;

// Positions are absolute.
void DrawButton(Graphics& g, int x, int y, int id, const AddTouchDelegate& method);
void DrawKeyboardButton(Graphics& g, int x, int y, int id, const AddTouchDelegate& method);
// Once used, this one is never drawn again. `button` is the controller's button that clicks it.
void DrawReviewButton(Graphics& g, int x, int y, float scale, int anchor, int id, const AddTouchDelegate& method,
                      int button = NO_BUTTON);
inline void DrawReviewButton(Graphics& g, int x, int y, int anchor, int id, const AddTouchDelegate& method,
                             int button = NO_BUTTON) {
    DrawReviewButton(g, x, y, 1, anchor, id, method, button);
}
// Brings the review button back.
void ResetThanks();

}  // namespace brix::SteamInputManager
