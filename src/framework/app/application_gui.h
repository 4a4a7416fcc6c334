// The application's built-in text input and button dialog, drawn over the game on platforms that
// have no panel of their own. IApplication inherits all of this.
#pragma once

#include <vector>

#include "framework/app/dialog.h"
#include "framework/base/array.h"
#include "framework/base/string.h"
#include "framework/media/gui_style.h"

namespace brix {

class ApplicationGui {
public:
    static constexpr int GUI_MODE_NONE = 0;
    static constexpr int GUI_MODE_INPUT = 1;
    static constexpr int GUI_MODE_DIALOG = 2;

    static constexpr int GUI_RESULT_OK = 1;
    static constexpr int GUI_RESULT_CANCEL = 2;

    virtual ~ApplicationGui() = default;

    void StartGUI_Input(const String& title, const String& text, int mode, const String& positive,
                        const String& negative);
    // `cmds` are button texts joined by commas; null chooses those of the dialog's type.
    void StartGUI_Dialog(int type, const String& title, const String& msg, const String& cmds);

    // Handles this frame's keys, and answers true when they have just closed the GUI.
    bool UpdateGUI();
    bool IsEndGUI();
    void DrawGUI();

    void EndGUI_DialogButton(int result) { Close(result); }
    void EndGUI_InputOK() { Close(GUI_RESULT_OK); }
    void EndGUI_InputCancel() { Close(GUI_RESULT_CANCEL); }
    void CancelGUI_Dialog();

    int GetGUI_Mode() const { return guiMode_; }
    String GetGUI_InputText() const { return inputText_; }
    int GetGUI_Result() const { return guiResult_; }
    static Array<String> GetGUI_ResultTexts() { return nullptr; }

protected:
    // The text field, the buttons, the title and the message.
    struct GuiStyles {
        GUIStyle input;
        GUIStyle button;
        GUIStyle label;
        GUIStyle message;
    };

    virtual void InitGUI(float scale);
    // `scaleRatio` is the application's UI scale in percent.
    static void DrawBootError(const String& text, float scaleRatio);

    GuiStyles guiStyles_;

private:
    static constexpr int SELECT_FIELD = 0;
    static constexpr int SELECT_NEGATIVE = 1;
    static constexpr int SELECT_POSITIVE = 2;
    static constexpr int FONT_SIZE = 20;

    using Button = ui::Dialog::Button;

    static std::vector<Button> MakeButtons(int type, const String& cmds);
    void Open(int mode, const String& title, const String& text);
    void Close(int result);
    void UpdateGUI_Dialog();
    void UpdateGUI_InputField();
    void DrawGUI_Dialog(float scale);
    void DrawGUI_InputField(float scale);
    void EditInputText();

    int guiMode_ = GUI_MODE_NONE;
    int guiSelect_ = 0;
    int guiResult_ = 0;
    String inputTitle_ = "Title";
    String inputText_ = "Empty";
    String inputPositive_ = "OK";
    String inputNegative_ = "Cancel";
    std::vector<Button> inputButtons_;
    int guiFontSizeLabel_ = FONT_SIZE;
};

}  // namespace brix
