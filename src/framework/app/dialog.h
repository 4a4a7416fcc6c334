// A message or question that is shown once: as the platform's dialog, which blocks until it is
// answered, or with Config::GUI_DIALOG as a form, which answers later.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/graphics/rectangle.h"
#include "framework/media/font.h"

namespace brix::ui {

// A plain value: a dialog shown as a form is copied, so the caller need not keep it.
class Dialog {
public:
    static constexpr int DIALOG_INFO = 0;
    static constexpr int DIALOG_WARNING = 1;
    static constexpr int DIALOG_ERROR = 2;
    static constexpr int DIALOG_YESNO = 3;
    static constexpr int DIALOG_YESNOCANCEL = 4;

    static constexpr int BUTTON_OK = 1;
    static constexpr int BUTTON_CANCEL = 2;
    static constexpr int BUTTON_YES = 4;
    static constexpr int BUTTON_NO = 8;
    static constexpr int NO_ANSWER_YET = -1;

    using OnFinishMethod = std::function<void(int result)>;

    struct Button {
        String text;
        int result;
    };

    // The buttons of a dialog that names none, in the game's language.
    static std::vector<Button> StockButtons(int type);

    Dialog(int type, const String& title);

    // The form-based dialog that is open, or null.
    static Ref<Dialog> Current();

    // What follows a tab is a link, opened on OK or Yes.
    void SetText(const String& msg);
    // For text from outside the program, which must never choose a link.
    void SetTextWithoutLink(const String& msg);
    void SetButtons(std::vector<String> buttons) { cmds_ = std::move(buttons); }
    // The button that the platform's dialog shows chosen at first, as BUTTON_NO; 0 leaves that to the platform.
    void SetFocus(int button) { focus_ = button; }
    void SetFont(const Font& font) { font_ = font; }
    void SetBackground(int color) { background_ = color; }
    void SetSoftLabel(int /*key*/, const String& /*label*/) {}

    // From any thread. Answers the button, or NO_ANSWER_YET when the dialog is a form.
    int ShowSelection();
    int Show() { return ShowSelection(); }
    void Show(OnFinishMethod onFinishMethod);

    // Where the platform's dialog would stand over the game's picture, in the screen's pixels: none where it is shown
    // apart from the picture, or as a form.
    std::optional<RectangleF> GetFrameOverPicture() const;

    void Start();
    // Called by the dialog form as it closes, with the button that was chosen.
    void Finish(int dialogResult);

private:
    String JoinButtons() const;
    // The captions that the platform's dialog shows.
    String NativeButtons() const;
    int ShowNative() const;
    void OpenLinkIfAccepted(int answer) const;

    int type_;
    String title_;
    String msg_ = "";
    std::vector<String> cmds_;
    String url_;
    int focus_ = 0;
    Font font_;
    int background_;
    OnFinishMethod onFinishMethod_;
};

}  // namespace brix::ui
