// Overrides the font size, position or anchor of one text call in languages other than Japanese.
// Written "size,x,y,anchor": ",-20" moves 20 pixels left, "10,,+2" is size 10, 2 pixels lower.
#pragma once

#include "framework/base/string.h"

namespace brix {

class TextFormat {
public:
    static constexpr int UNSET = -1;

    TextFormat() = default;
    explicit TextFormat(const String& format) { Init(format); }

    // The shared instance, valid until the next call.
    static const TextFormat* Create(const String& format);

    void Init(const String& format);
    int GetFont() const { return font_; }
    float GetX(float x) const { return x_.Apply(x); }
    float GetY(float y) const { return y_.Apply(y); }
    int GetAnchor(int anchor) const;

    int font_ = UNSET;

private:
    struct Position {
        enum class Operation { Keep, Absolute, Add, Subtract, Multiply, Divide };

        static Position Parse(const String& field);
        float Apply(float base) const;

        Operation operation = Operation::Keep;
        int tenths = 0;
    };

    Position x_;
    Position y_;
    int anchor_ = UNSET;
};

}  // namespace brix
