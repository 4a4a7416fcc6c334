// Dialogs, text entry and toasts, drawn over the game in its own window. While a prompt is open it takes all input.
// Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/prompt_types.h"

namespace brix::engine {

class PromptPanel;

class Prompts {
public:
    // For headless runs, where nobody can be waited for. A prompt takes the next answer queued here. Without one, a
    // blocking prompt is painted, calls `onPainted`, takes the input that has been posted, and is dismissed if that
    // did not close it. What was shown is kept here too.
    struct Script {
        std::deque<DialogAnswer> dialogAnswers;
        std::deque<TextAnswer> textAnswers;
        std::function<void()> onPainted;

        std::vector<DialogRequest> dialogs;
        std::vector<TextRequest> textRequests;
        std::vector<std::string> toasts;
        // Where the toast last painted stood.
        std::optional<Box> toastFrame;
    };

    static Prompts& Get();

    Prompts();
    ~Prompts();

    // These two keep the window alive but run no frame. Escape, a request to quit and a click on the window's close
    // button give the negative answer; the close is then still to be asked about. A click on the close button while
    // the question is whether the window may close leaves it open: a double click must not answer it unread.
    DialogAnswer Ask(const DialogRequest& request);
    // Where the box of that question would stand on the screen now, in its pixels.
    static Box FrameOf(const DialogRequest& request);
    TextAnswer AskText(const TextRequest& request);

    // Text entry while frames go on. The answer is there once it has closed.
    void OpenText(const TextRequest& request);
    bool IsTextOpen() const { return textPanel_ != nullptr; }
    const std::optional<TextAnswer>& GetTextAnswer() const { return textAnswer_; }

    void Toast(const std::string& text, int milliseconds);
    // What the game painted this frame that a toast would hide, in the screen's pixels. A toast stands above such a
    // box where the screen has room; the boxes hold for the frame being painted only.
    void KeepToastClearOf(const Box& box) { toastClearOf_.push_back(box); }

    Script& GetScript() { return script_; }

    // For the frame loop: before the game reads its input, and after it has painted.
    void TakeInput();
    void Paint();

private:
    struct ToastEntry {
        std::u16string text;
        int milliseconds = 0;
        std::optional<std::int64_t> shownAt;
    };

    std::optional<TextAnswer> ScriptedText(const TextRequest& request);
    void RunUntilAnswered(PromptPanel& panel);
    // Where a toast of that text stands on the screen now, clear of those boxes where it can be.
    static Box ToastFrame(std::u16string_view text, const std::vector<Box>& clearOf);
    void PaintToast();

    Script script_;
    std::unique_ptr<PromptPanel> textPanel_;
    std::optional<TextAnswer> textAnswer_;
    std::deque<ToastEntry> toasts_;
    std::vector<Box> toastClearOf_;
};

}  // namespace brix::engine
