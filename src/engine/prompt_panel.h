// The box of one prompt: a title, a message or a text field, and a row of buttons. Private to the engine.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/prompt_types.h"
#include "engine/text_field.h"

namespace brix::engine {

class PromptPanel {
public:
    explicit PromptPanel(const DialogRequest& request);
    explicit PromptPanel(const TextRequest& request);

    void Handle(const InputEvent& event);
    // Gives the last button's answer, which is the negative one.
    void Dismiss() { answer_ = buttons_.back().answer; }
    void Paint();
    // Where the box stands on the screen, in its pixels.
    Box GetFrame() {
        Layout();
        return frame_;
    }

    const std::optional<DialogAnswer>& GetAnswer() const { return answer_; }
    TextAnswer GetTextAnswer() const { return {answer_ == DialogAnswer::Ok, field_->GetText()}; }

private:
    struct Button {
        std::u16string caption;
        DialogAnswer answer;
        Box box{};
    };

    void AddButton(const std::string& caption, DialogAnswer answer);
    void Layout();
    void FitMessage(float width, float maxHeight);
    TextStyle CaptionStyle() const;
    void PaintButton(std::size_t index, const TextStyle& captions) const;

    void HandleKey(const KeyInput& event);
    void MovePointer(Vec2 position);
    void PressPointer(bool down);
    void MoveFocus(int by);
    std::optional<std::size_t> ButtonUnderPointer() const;

    Color accent_;
    std::u16string title_;
    std::u16string message_;
    std::optional<TextField> field_;
    std::vector<Button> buttons_;

    Vec2 laidOutFor_;
    Box frame_;
    Box body_;
    TextStyle bodyStyle_;
    std::vector<std::u16string> lines_;

    Vec2 pointer_;
    std::size_t focus_ = 0;
    std::optional<std::size_t> pressed_;
    bool pointerDown_ = false;
    bool controlHeld_ = false;
    std::optional<DialogAnswer> answer_;
};

}  // namespace brix::engine
