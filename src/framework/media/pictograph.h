// A small picture that the "<pic=key>" tag places inside laid-out text.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/graphics/matrix.h"

namespace brix {

class Seb;

struct Pictograph {
    // As the frame: runs through all frames.
    static constexpr int ANIMATED = -1;
    // Offsets and margins are in pixels of a font of this size.
    static constexpr float AUTHORED_FONT_SIZE = 12;

    Pictograph(const String& key, const Ref<brix::Seb>& seb, int frame, int wait, int x, int y, int margin, int scale,
               int enableColor)
        : Key(key),
          Seb(seb),
          Frame(frame),
          Wait(wait < 1 ? 1 : wait),
          X(x),
          Y(y),
          Margin(margin),
          Scale(scale),
          EnableColor((enableColor & 1) != 0) {}

    String Key;
    Ref<brix::Seb> Seb;
    int Frame;
    int Wait;  // draws per frame
    int X;
    int Y;
    int Margin;
    Matrix Transform;
    int Scale;         // percent
    bool EnableColor;  // tint the opaque sprites with the text colour; only the low bit of what is given counts
};

}  // namespace brix
