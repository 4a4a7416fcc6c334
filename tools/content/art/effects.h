// The options that every drawing step takes: how its pixels are reshaped, edged and laid on the canvas.
#pragma once

#include "content/art/scope.h"

namespace brix::content {

class Effects {
public:
    Effects(const Scope& scope, Arguments& arguments);

    // Applied to a shape before it is painted, so that gradients stay fine and upright.
    Picture Reshape(Picture layer) const;
    Picture Finish(Picture layer) const;
    void LayOn(Picture& canvas, const Picture& layer) const;

private:
    std::vector<int> crop_;
    int flip_;
    std::vector<double> scale_;
    bool rounded_;
    double turn_;
    int skew_;
    bool italic_;
    int hollow_;

    std::optional<Colour> tint_;
    int shade_;
    int bevel_;
    std::vector<Colour> outlines_;
    bool square_;
    std::optional<Colour> shadow_;
    std::vector<int> drop_;
    int alpha_;

    bool inside_;
    bool behind_;
    bool erase_;
};

// Reads flip=x, y or xy as bits: 1 for left to right, 2 for upside down.
int ReadFlip(Arguments& arguments);

}  // namespace brix::content
