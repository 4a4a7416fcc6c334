// A colour packed as 0xAARRGGBB.
#pragma once

#include <cstdint>

#include "framework/base/arithmetic.h"
#include "framework/base/color_f.h"
#include "framework/base/geometric_value.h"

namespace brix {

class Color {
public:
    constexpr Color() = default;
    constexpr Color(int argb) : color_(argb) {}
    constexpr Color(std::uint32_t argb) : color_(static_cast<int>(argb)) {}
    // Each channel is clamped to 0..255.
    constexpr Color(int r, int g, int b, int a = kFull)
        : color_(Clamped(a) << kAlpha | Clamped(r) << kRed | Clamped(g) << kGreen | Clamped(b) << kBlue) {}
    // The renderer's colour, each channel rounded to the nearest byte.
    constexpr Color(const ColorF& color) : Color(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)) {}

    constexpr void Set(int r, int g, int b, int a = kFull) { *this = Color(r, g, b, a); }

    constexpr int A() const { return Channel(kAlpha); }
    constexpr int R() const { return Channel(kRed); }
    constexpr int G() const { return Channel(kGreen); }
    constexpr int B() const { return Channel(kBlue); }
    // These store the low eight bits, without clamping.
    constexpr void SetA(int value) { SetChannel(kAlpha, value); }
    constexpr void SetR(int value) { SetChannel(kRed, value); }
    constexpr void SetG(int value) { SetChannel(kGreen, value); }
    constexpr void SetB(int value) { SetChannel(kBlue, value); }

    constexpr int GetArgb() const { return color_; }
    constexpr ColorF GetColor() const { return {R() / kFullF, G() / kFullF, B() / kFullF, A() / kFullF}; }
    constexpr operator int() const { return color_; }
    constexpr operator ColorF() const { return GetColor(); }
    constexpr int GetHashCode() const { return color_; }
    String ToString() const { return Concat("ARGB(", A(), ',', R(), ',', G(), ',', B(), ')'); }

    void Serialize(OutputStream& out) const { geometry::WriteField(out, color_); }
    void Deserialize(InputStream& in) { geometry::ReadField(in, color_); }

private:
    enum Shift { kBlue = 0, kGreen = 8, kRed = 16, kAlpha = 24 };
    static constexpr int kFull = 255;
    static constexpr float kFullF = kFull;

    static constexpr int Clamped(int value) { return value < 0 ? 0 : value > kFull ? kFull : value; }
    static constexpr int ToByte(float channel) { return ToInt(channel * kFull + 0.001f); }
    constexpr int Channel(Shift shift) const { return color_ >> shift & kFull; }
    constexpr void SetChannel(Shift shift, int value) {
        color_ = (color_ & ~(kFull << shift)) | (value & kFull) << shift;
    }

    int color_ = 0;
};

}  // namespace brix
