// The body of a speech balloon: nine parts and a tail, or one piece of the shared template.
#pragma once

namespace brix {

class Graphics;
class Seb;

class BalloonBody {
public:
    // How far the tail hangs below the body.
    static constexpr int TAIL_DROP = 2;

    // Without an animation the body has no border and draws nothing.
    explicit BalloonBody(const Seb* seb);

    void DrawParts(Graphics& g, float left, float top, int width, int height) const;
    // The tail points at tailX; it is left out where it would not fit.
    void DrawTail(Graphics& g, float left, float top, int width, int height, float tailX) const;
    // Body and centred tail in one quad; false if the template has nothing of this size.
    bool DrawFromTemplate(Graphics& g, float left, float top, int width, int height) const;

    int leftWidth = 0;
    int rightWidth = 0;
    int topHeight = 0;
    int bottomHeight = 0;

private:
    const Seb* seb_;
};

}  // namespace brix
