// One sprite of an animation frame: a piece of a picture, a shape or a depth marker.
#pragma once

#include <array>

namespace brix {

// The slots of a sprite record and the texture ids that name no picture. Reached as Seb::SP_W etc.
struct SpriteConstants {
    static constexpr int SP_FRAME_NO = 0;
    static constexpr int SP_TEX_ID = 1;
    static constexpr int SP_U = 2;
    static constexpr int SP_V = 3;
    static constexpr int SP_W = 4;
    static constexpr int SP_H = 5;
    static constexpr int SP_TRANS_X = 6;
    static constexpr int SP_TRANS_Y = 7;
    static constexpr int SP_REVERS_U = 8;
    static constexpr int SP_REVERS_V = 9;
    static constexpr int SP_BLEND = 10;
    static constexpr int SP_COLOR = 11;
    static constexpr int SP_END = 12;

    static constexpr int TEXID_NONE = -1;
    static constexpr int TEXID_FRECT = -2;
    static constexpr int TEXID_RECT = -3;
    static constexpr int TEXID_LINE = -4;
    static constexpr int TEXID_HIDELINE = -8;
    static constexpr int TEXID_HIDERECT = -9;

    static constexpr int SPBLEND_OPAQUE = 0;
    static constexpr int SPBLEND_TRANSLUCENT = 1;
    static constexpr int SPBLEND_ADD = 2;
    static constexpr int SPBLEND_SUB = 3;
};

// A plain value. A layer that shows nothing in a frame gives an empty one, whose slots throw.
class Sprite : public SpriteConstants {
public:
    using Record = std::array<int, SP_END>;

    Sprite() = default;
    explicit Sprite(const Record& value) : value_(value), present_(true) {}

    bool IsEmpty() const { return !present_; }
    explicit operator bool() const { return present_; }
    bool operator==(const Sprite& other) const;

    int operator[](int slot) const { return value_[Checked(slot)]; }
    int& operator[](int slot) { return value_[Checked(slot)]; }

    int FrameNo() const { return (*this)[SP_FRAME_NO]; }
    int TexId() const { return (*this)[SP_TEX_ID]; }
    int U() const { return (*this)[SP_U]; }
    int V() const { return (*this)[SP_V]; }
    int W() const { return (*this)[SP_W]; }
    int H() const { return (*this)[SP_H]; }
    int X() const { return (*this)[SP_TRANS_X]; }
    int Y() const { return (*this)[SP_TRANS_Y]; }
    int TransX() const { return X(); }
    int TransY() const { return Y(); }
    int ReverseU() const { return (*this)[SP_REVERS_U]; }
    int ReverseV() const { return (*this)[SP_REVERS_V]; }
    int Blend() const { return (*this)[SP_BLEND]; }
    int Color() const { return (*this)[SP_COLOR]; }

    bool IsTextured() const { return TexId() >= 0; }
    bool IsShape() const { return TexId() <= TEXID_FRECT && TexId() >= TEXID_LINE; }
    bool IsDepthMarker() const { return TexId() == TEXID_HIDELINE || TexId() == TEXID_HIDERECT; }

private:
    unsigned Checked(int slot) const {
        if (!present_ || slot < 0 || slot >= SP_END) ThrowBadAccess(slot);
        return static_cast<unsigned>(slot);
    }
    [[noreturn]] void ThrowBadAccess(int slot) const;

    Record value_{};
    bool present_ = false;
};

}  // namespace brix
