// The contents of an ".opt" file: a picture that is not stored whole, but put together when drawn
// from pieces of itself and of other pictures, per block of a grid or per sprite rectangle.
#pragma once

#include <optional>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/ref.h"

namespace brix {

class Image;
class InputStream;

class ImageOptimization {
public:
    static constexpr int REF_SELF = -1;

    struct Piece {
        int ref;  // REF_SELF, or the position of another picture of the package
        int x, y;
        int srcX, srcY, srcW, srcH;
    };
    struct SpriteRect {
        int u, v, w, h;
    };

    ImageOptimization(InputStream& stream, const Array<Ref<Image>>& images);

    bool IsSpriteLayout() const { return blockWidth < 0; }
    const std::vector<Piece>& GetBlockPieces(int bx, int by) const;
    // Null unless a sprite rectangle is exactly this one.
    const std::vector<Piece>* FindSpritePieces(int u, int v, int w, int h) const;
    std::optional<Piece> GetOptimize(int bx, int by, int passIndex) const;
    SpriteRect GetOptimizeSeb(int index) const;
    // The picture behind a ref other than REF_SELF; one that is missing is reported and null.
    Ref<Image> GetSource(int ref) const;

    int blockWidth = -1;
    int blockHeight = -1;
    int widthNum = 0;
    int heightNum = 0;

private:
    std::vector<std::vector<Piece>> pieces_;  // per block or sprite rectangle
    std::vector<SpriteRect> sprites_;
    std::vector<WeakRef<Image>> images_;
};

}  // namespace brix
