// A run of consecutive layers of one animation frame that sort at the same depth.
#pragma once

#include <limits>
#include <vector>

#include "framework/base/rect.h"

namespace brix {

class Seb;
class Sprite;

class DepthInfo {
public:
    static constexpr int UNSET = std::numeric_limits<int>::max();

    static constexpr int DLINE_X1 = 0;
    static constexpr int DLINE_Y1 = 1;
    static constexpr int DLINE_X2 = 2;
    static constexpr int DLINE_Y2 = 3;
    static constexpr int DLINE_SIZE = 4;

    // The animation owns its groups and so outlives them.
    explicit DepthInfo(const Seb& seb) : seb_(&seb) {}

    void CreateDepthLines(const Sprite& sp, int lineScale);
    void SetBoundingRect(int left, int top, int width, int height);
    // The box of the visible sprites, flipped with the animation, for an origin at originX, originY.
    Rect GetBoundingRect(int originX, int originY) const;
    int GetLast() const { return start + length - 1; }

    int depth = 0;
    int x = 0;
    int y = 0;
    int scale = 1;
    int start = 0;
    int length = 0;
    bool isDefaultDepth = false;
    std::vector<int> depthLines;

private:
    const Seb* seb_;
    Rect bound_{0, 0, 0, 0};
};

}  // namespace brix
