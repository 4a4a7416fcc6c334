// Reading the inline tags of a displayed text. A value that makes no sense never fails: it counts as 0 or is ignored.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/base/ref.h"
#include "framework/base/string.h"

namespace brix {

struct Pictograph;

struct TextTag {
    enum class Kind {
        Color,
        ColorEnd,
        Size,
        SizeEnd,
        Style,
        StyleEnd,
        Blink,
        BlinkEnd,
        Position,
        Pictograph,
        Border,
        BorderEnd,
        Button,
        PageBreak,
        KoreanParticle,
        Emphasis,
        EmphasisEnd,
        Ruby,
        RubyEnd,
    };

    // The furthest that a tag's '>' may be from its '<'.
    static constexpr int MAX_SPAN = 32;

    // `tag` includes both brackets.
    static std::optional<TextTag> Parse(std::u16string_view tag);

    int Number() const;
    // From RRGGBB or R,G,B.
    int Color() const;
    std::vector<String> Parameters() const;

    Kind kind;
    String parameter;
};

// A pictograph with the overrides of a tag's parameters: key, frame, wait, x, y.
struct PictographUse {
    // Nothing when the key is not registered.
    static std::optional<PictographUse> Resolve(const std::vector<String>& parameters);

    int Advance(int fontSize) const;
    int FrameAt(int drawCount) const;

    Ref<Pictograph> pictograph;
    int frame;
    int wait;
    int x;
    int y;
};

// The form of particle number `particle` that follows the character `before`.
std::u16string_view KoreanParticle(int particle, char16_t before);

// Puts every page break on a line of its own.
String NormalizePageBreaks(const String& text);

}  // namespace brix
