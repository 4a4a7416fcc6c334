// The framework's own modal dialog: a title, a message and buttons over a darkened screen. It pops
// itself once a choice is made; the caller polls IsEnd and then reads GetResult.
#pragma once

#include <vector>

#include "framework/base/array.h"
#include "framework/forms/library_form_base.h"

namespace brix {

class TextLayout;

class DialogForm : public LibraryFormBase {
public:
    static constexpr int RESULT_OPEN = -99;
    static constexpr int RESULT_BACK = -1;

    // `type` is one of Dialog's. `commands` replaces its button labels, separated by commas.
    DialogForm(int type, const String& title, const String& message, const String& commands = nullptr,
               bool vertical = false);

    static void Start(int type, const String& title, const String& message, const String& commands = nullptr);
    static bool IsEnd();
    // One of Dialog's buttons; for a type of the caller's own, the index of the command.
    static int GetResult() { return dialogResult_; }

    // A line space of -1 is chosen to suit the number of lines.
    void ResizeWindow(int width, int height, int lineSpace = -1);
    void SetDrawBG(bool draw) { bgDraw_ = draw; }
    void Decide();
    void Back() { End(RESULT_BACK); }

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool Finish() override;

private:
    void MakeButtons(int type, const String& commands);
    int ButtonCount() const { return buttonTexts_.Length(); }
    // The height of everything but the message.
    int ChromeHeight() const;
    void ShowMessage(const String& message);
    void End(int result);
    void UpdateSaveDataDeletion();
    void DrawButton(Graphics& g, int index, int windowX, int windowY);

    static int dialogResult_;

    bool end_ = false;
    bool bgDraw_ = true;
    bool cmdsVertical_;
    String title_;
    String message_;
    Ref<TextLayout> textLay_;
    int buttonWidth_ = 0;
    std::vector<int> buttonResults_;
    Array<String> buttonTexts_;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    int removeCount_ = 0;
};

}  // namespace brix
