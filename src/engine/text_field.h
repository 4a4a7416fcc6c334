// One line of editable text, with the input method's unfinished text shown at the caret. Private to the engine.
#pragma once

#include <string>

#include "engine/input_event.h"
#include "engine/text.h"

namespace brix::engine {

class TextField {
public:
    // The text starts out selected, so that typing replaces it. A `maxLength` below 1 is no limit; it counts UTF-16
    // units, or half-width places when `wideCountsTwo`.
    TextField(const std::string& text, int maxLength, bool wideCountsTwo = false);

    std::string GetText() const;
    // While it composes, the input method owns the keyboard.
    bool IsComposing() const { return !composition_.empty(); }

    void Type(const TextInput& input);
    void PressKey(int code, bool withControl);
    // `box` and `style` are those that it is painted with.
    void PlaceCaret(float x, Box box, const TextStyle& style);
    void Paint(Box box, const TextStyle& style);

private:
    void Insert(std::u16string_view text);
    void Erase(std::size_t from, std::size_t to);
    void MoveCaret(std::size_t to);
    std::size_t Before(std::size_t position) const;
    std::size_t After(std::size_t position) const;
    std::size_t Length(std::u16string_view text) const;

    std::u16string text_;
    std::u16string composition_;
    std::size_t maxLength_;
    bool wideCountsTwo_;
    std::size_t caret_ = 0;
    bool allSelected_ = false;
    float scroll_ = 0;
};

}  // namespace brix::engine
