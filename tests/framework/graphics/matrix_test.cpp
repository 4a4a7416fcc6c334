/*
 * Checks matrix composition by mapping one point per case, and the fixed-point transform of images
 * by its exact elements. The cases are chosen so that swapping the order of two steps gives a
 * different point.
 */
#include "framework/graphics/matrix.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/base/exceptions.h"
#include "framework/graphics/image_transform.h"

namespace brix {
namespace {

TEST(Matrix, AppliesPreStepsBeforeAndPostStepsAfter) {
    const struct {
        const char* name;
        Matrix matrix;
        float x, y, mappedX, mappedY;
    } cases[]{
        {"clockwise", Matrix::Rotate(90), 1, 0, 0, 1},
        {"turn about a pivot", Matrix::Rotate(90, 10, 10), 11, 10, 10, 11},
        {"scale about a pivot", Matrix::Scale(2, 3, 10, 10), 11, 11, 12, 13},
        {"pre translate", Matrix::Scale(2, 2).PreTranslate(5, 0), 0, 0, 10, 0},
        {"post translate", Matrix::Scale(2, 2).PostTranslate(5, 0), 0, 0, 5, 0},
        {"pre rotate", Matrix::Translate(100, 0).PreRotate(90, 1, 0), 2, 0, 101, 1},
        {"pre scale", Matrix::Translate(100, 0).PreScale(2, 2, 1, 1), 2, 2, 103, 3},
        {"pre concat", Matrix::Scale(2, 2).PreConcat(Matrix::Translate(1, 2)), 0, 0, 2, 4},
        {"set concat onto itself",
         [] {
             // The matrix is both an argument and the destination, so its old values must survive
             // until the product is done. The first argument applies first: x goes from 1 to 2 by
             // the scale, then to 3 by the shift.
             Matrix matrix = Matrix::Translate(1, 0);
             return matrix.SetConcat(Matrix::Scale(2, 2), matrix);
         }(),
         1, 0, 3, 0},
    };
    // Binds a copy of each case, because MapPoints writes its result back into x and y.
    for (auto [name, matrix, x, y, mappedX, mappedY] : cases) {
        matrix.MapPoints(x, y);
        EXPECT_NEAR(x, mappedX, 1e-5) << name;
        EXPECT_NEAR(y, mappedY, 1e-5) << name;
    }
}

TEST(Matrix, RejectsNaNWithoutChanging) {
    Matrix matrix;
    EXPECT_THROW(matrix.PostRotate(NAN, 1, 1), ArgumentException);
    EXPECT_THROW(matrix.PreScale(2, NAN, 1, 1), ArgumentException);
    EXPECT_THROW(matrix.PostTranslate(1, NAN), ArgumentException);
    // One matrix takes all three calls, so a partial write by any of them would show here.
    EXPECT_TRUE(matrix.IsIdentity());
}

TEST(ImageTransform, ScalesAndTurnsTheOffsetsButNotByTheImageScale) {
    // The offset (10, 0) turned by 90 degrees becomes (0, 10), which is added to (100, 50).
    EXPECT_EQ(ImageTransform::GetPoint(100, 50, 1, 1, 90, 10, 0), Point(100, 60));

    ImageTransform transform;
    // The shift is 1 + 2 * (10 + 1) = 23 and 2 + 3 * (20 + 1) = 65. The image scale enters only
    // the diagonal: 2 * 0.5 = 1 and 3 * 2 = 6.
    transform.Set(1, 2, 2, 3, 0, 10, 20, 1, 1, 0.5f, 2);
    constexpr int ONE = ImageTransform::ONE;
    EXPECT_EQ(transform.GetTransform(), (ImageTransform::Fixed{ONE, 0, 23 * ONE, 0, 6 * ONE, 65 * ONE}));
}

}  // namespace
}  // namespace brix
