// A speech balloon: one line of text in a nine-part body with a tail. Drawn into an image, where
// text cannot be rendered, it queues a copy of itself to be replayed when that image is drawn.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/base/object.h"
#include "framework/base/point.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/graphics/rectangle.h"

namespace brix {

class Graphics;
class Matrix;
class Seb;

class Balloon : public Object {
public:
    static constexpr int COLOR_BLUE = static_cast<int>(0xFF0C45FB);
    static constexpr int COLOR_RED = static_cast<int>(0xFFFF3838);
    static constexpr int COLOR_BLACK = static_cast<int>(0xFF1E1E1E);
    static constexpr int COLOR_SHADOW = static_cast<int>(0xFFACACAC);
    enum Colors : int { Blue = COLOR_BLUE, Red = COLOR_RED, Black = COLOR_BLACK, Shadow = COLOR_SHADOW };

    // Draws into the rooms left and right of the text; the second kind also gets the draw counter.
    using BalloonRender =
        std::function<void(Graphics& g, float textTop, const RectangleF& left, const RectangleF& right)>;
    using BalloonRender2 =
        std::function<void(Graphics& g, float textTop, const RectangleF& left, const RectangleF& right, int frame)>;

    Balloon(const String& text, int color);

    const String& GetText() const { return text_; }
    void SetText(const String& text);
    void SetSpace(int left, int right, int top, int bottom, const BalloonRender& render);
    void SetSpace(int left, int right, int top, int bottom, BalloonRender2 render2 = {});
    void SetSpace(const Ref<brix::Seb>& leftSeb, int leftFrame, const Ref<brix::Seb>& rightSeb, int rightFrame, int top,
                  int bottom, const BalloonRender& render);
    void SetSpace(const Ref<brix::Seb>& leftSeb, int leftFrame, const Ref<brix::Seb>& rightSeb, int rightFrame, int top,
                  int bottom, BalloonRender2 render2 = {});
    void SetTail(bool show) { isTail_ = show; }
    void SetShadow(bool show, int color = COLOR_SHADOW);
    void SetClip(float x, float y, float width, float height);
    // Something covers this area: the balloon is cut there, or hidden if one cut will not do.
    void AddMask(int x, int y, int width, int height);
    // Keeps every balloon inside these lines; NaN leaves a side open.
    static void SetBorder(float left, float right, float top, float bottom);
    // What the screen lays over the balloons, in the screen's own pixels: a balloon that would run under any of it
    // slides out from under it. A balloon that slides so lands clear of `toKeepClear` too where it can, though one
    // that stands on it where it is set stays there. A balloon that keeps off `marks` (KeepsOffMarks), the words and
    // signs that the scene shows under its balloons, slides off one that it would stand over as it would out from
    // under a cover, to where it lies over no mark, no cover and nothing kept clear; where no such way is open it
    // stays. Slid out from under a cover, it lands on a mark only where nothing else is open. None by default. Each
    // mark may name who shows it (`markOwners`, in the marks' order; -1 or none for no one): a balloon of that owner
    // (MarksOwner) does not keep off it, as a person's balloon stands over his own plate.
    static void SetCovers(std::vector<RectangleF> laidOver, std::vector<RectangleF> toKeepClear = {},
                          std::vector<RectangleF> marks = {}, std::vector<int> markOwners = {});
    // The frames of the windows laid over the scene, in the screen's own pixels: a balloon whose body or tail one of
    // them reaches waits under it, not drawn, rather than show cut by its edge, where the frame's border would read as
    // the balloon's own. It slides for none of them: it stands where it stood, and shows again once they have gone.
    // None by default.
    static void SetFramesOver(std::vector<RectangleF> frames);
    // Whether one of the `frames` reaches `seen` (both in one unit): what waits under a window by the rule above. The
    // scene's other labels over the floor wait so too.
    static bool IsReachedByAFrame(const RectangleF& seen, const std::vector<RectangleF>& frames);

    // The body is centred on x and ends just above y. The matrix maps borders, clip and masks.
    void Draw(Graphics& g, float x, float y);
    void Draw(Graphics& g, float x, float y, const Matrix& matrix);
    // Where Draw would put the body on the screen, before a partial clip or mask; empty when it would be hidden.
    RectangleF Body(Graphics& g, float x, float y, const Matrix& matrix);
    // How far the borders, the covers and the marks move the body from where it is set, in the screen's pixels;
    // (0, 0) where they leave it, or where it would be hidden.
    PointF Slide(Graphics& g, float x, float y, const Matrix& matrix);

    // The template holds the common small bodies ready drawn, so that each is a single quad.
    static void MakeTemplate();
    static bool HasTemplate();
    static void DrawTemplate(Graphics& g, int x, int y, int width, int height);
    static void DrawRepeat(Graphics& g, float x, float y, int width, int height, const brix::Seb& seb, int frame);

    static float ClampMin(float v, float min) { return v < min ? min : v; }
    static float ClampMax(float v, float max) { return v > max ? max : v; }
    static float Clamp(float v, float min, float max) { return ClampMin(ClampMax(v, max), min); }

    int TextColor;
    float Scale = 1;
    Ref<brix::Seb> Seb;  // null: no body
    int FontSize = 9;
    int WidthMax = 0;  // above 0: the font shrinks until the text fits
    int Frame = 0;
    // Multiplied by the drawing context while it replays a queued balloon.
    float scale2_ = 1;
    // Of two queued balloons of one picture that would run into each other, one that gives way waits for the nearer
    // one. A warning that the player must act on stands, whatever lies in front of it.
    bool GivesWay = true;
    // Slides off the marks of the scene that it is drawn over (SetCovers) rather than hide their words.
    bool KeepsOffMarks = false;
    // Who shows this balloon, among the owners of the marks (SetCovers); -1 for no one.
    int MarksOwner = -1;

private:
    friend class BalloonPainter;

    struct Side {
        int space = 0;
        Ref<brix::Seb> seb;
        int frame = 0;
    };

    void Queue(Graphics& g, float x, float y) const;

    String text_;
    bool isTail_ = true;
    Side left_;
    Side right_;
    int topSpace_ = 0;
    int bottomSpace_ = 0;
    int shadowColor_ = COLOR_SHADOW;
    bool isShadow_ = true;
    BalloonRender2 render_;
    std::vector<RectangleF> maskList_;
    std::optional<RectangleF> clip_;
};

}  // namespace brix
