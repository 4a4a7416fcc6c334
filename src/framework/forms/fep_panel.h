// Text entry through the platform's own input. A panel holds a prompt, a text box and two buttons,
// hands them to the plug-in, and turns its answer into the press of one of the buttons.
#pragma once

#include "framework/base/array.h"
#include "framework/base/object.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"

namespace brix {

class Canvas;

class FepPanel : public Object {
public:
    static constexpr int SOFT_KEY_1 = 0;
    static constexpr int SOFT_KEY_2 = 1;

    static constexpr int BUTTON_PRESSED = 1;
    static constexpr int SELECTION_CHANGED = 2;
    static constexpr int TEXT_CHANGED = 3;

    static constexpr int SIZE = 240;

    // The parts report the sizes of a phone's input screen, but the platform lays its input out itself.
    struct Component {
        int GetWidth() const { return width_; }
        int GetHeight() const { return 12; }
        void SetLocation(int /*x*/, int /*y*/) {}

        int width_ = SIZE;
    };

    struct Label : Component {
        Label() = default;
        explicit Label(const String& text);
        void SetText(const String& /*text*/) {}

        String text_ = "";
    };

    struct TextBox : Component {
        static constexpr int NUMBER = 0;
        static constexpr int ALPHA = 1;
        static constexpr int KANA = 2;
        static constexpr int DISPLAY_ANY = 0;
        static constexpr int DISPLAY_PASSWORD = 0;

        explicit TextBox(const String& text);
        void SetInputMode(int mode) { mode_ = mode; }
        void SetMaxLength(int maxLength) { maxLength_ = maxLength; }
        const String& GetText() const { return text_; }

        String text_;
        int mode_ = KANA;
        int maxLength_ = 0;
    };

    struct Button : Component {
        explicit Button(const String& text);
        void SetEnabled(bool /*enabled*/) {}

        String label_;
    };

    struct Display {
        static void SetCurrent(FepPanel& /*panel*/) {}
        static void SetCurrent(Canvas& /*canvas*/) {}
    };

    // The panel whose non-blocking input is open, else null. The form manager polls it.
    static Ref<FepPanel> Current();

    void Add(const Ref<Label>& label) { label_ = label; }
    void Add(const Ref<TextBox>& textBox) { text_ = textBox; }
    // The first button confirms, the second goes back.
    void Add(const Ref<Button>& button) { (btn1_ ? btn2_ : btn1_) = button; }

    // Opens the input and waits for its answer.
    void Show();
    // Opens the input and returns; Update is true once it has closed.
    void Start();
    bool Update();
    virtual void ComponentAction(const Component& component, int type, int param) = 0;

    // The rest of the phone's interface, which has nothing to do here.
    int GetWidth() const { return SIZE; }
    int GetHeight() const { return SIZE; }
    void SetLayoutManager(const Ref<Object>& /*manager*/) {}
    void SetComponentListener(const FepPanel* /*listener*/) {}
    void SetSoftLabel(int /*key*/, const String& /*label*/) {}

    // Up to this maximum, characters are counted whatever their width.
    static constexpr int MAX_COUNTED_LENGTH = 3;
    // The length in half-width characters.
    static int GetStringLength(const String& text);
    static bool IsSimpleChara(char16_t c);

private:
    void TakeAnswer(const Array<String>& answer);

    Ref<Label> label_;
    Ref<TextBox> text_;
    Ref<Button> btn1_;
    Ref<Button> btn2_;
    int delay_ = 0;
};

}  // namespace brix
