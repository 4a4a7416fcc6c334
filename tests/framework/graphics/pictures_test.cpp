/*
 * Checks how pictures reach the screen: flips, scaling, clips, culling, atlases, optimised
 * layouts, blending and materials. The Pictures tests draw small lettered images unbatched and
 * batched and compare the same expected art, so both paths must agree to the pixel. Optimize()
 * builds the binary layout data for the pictures that are put together from pieces.
 */
#include <cmath>

#include "drawing_test.h"
#include "framework/graphics/material_manager.h"

namespace brix::test {
namespace {

// Optimisation data: each part is some single bytes followed by the seven 16-bit values of each of its pieces.
struct LayoutPart {
    // The seven values are the picture (-1 for the image itself, otherwise an index into the
    // list), the place in the block, the source corner and the size, the last three as x and y
    // pairs.
    std::vector<int> bytes, pieces;
};

void Optimize(Image& image, std::initializer_list<LayoutPart> parts, const Array<Ref<Image>>& images) {
    std::vector<std::uint8_t> data;
    for (const LayoutPart& part : parts) {
        data.insert(data.end(), part.bytes.begin(), part.bytes.end());
        for (const int value : part.pieces) {
            // High byte first. A -1 becomes 0xFF 0xFF, since each push keeps the low eight bits.
            data.push_back(value >> 8);
            data.push_back(value);
        }
    }
    image.LoadOptimize(Bytes::From(data), images);
}

TEST_ON_BOTH_PATHS(Pictures);

TEST_P(Pictures, FlipsAndTurnsStayInPlace) {
    const Ref<Image> image = MakeImage({"RG", "BW"});
    // Relies on the six flip constants being consecutive. Each picture is two columns wide, so a
    // step of three leaves a gap that would reveal a shifted turn.
    for (int mode = Graphics::FLIP_NONE; mode <= Graphics::FLIP_ROTATE_RIGHT; ++mode) {
        g.SetFlipMode(mode);
        g.DrawImage(image, 3 * mode, 0);
    }
    g.SetFlipMode(Graphics::FLIP_HORIZONTAL);  // Mirrored about the middle of what it covers.
    g.DrawScaledImage(image, 0, 3, 4, 2, 0, 0, 2, 2);
    EXPECT_TRUE(Shows({
        "RG.GR.BW.WB.GW.BR.",
        "BW.WB.RG.GR.RB.WG.",
        "..................",
        "GGRR..............",
        "WWBB..............",
        "..................",
    }));
}

TEST_P(Pictures, ScaledSpritesStayCrispAndShowNothingOfTheirNeighbours) {
    const Ref<Image> sheet = MakeImage({"WWWW", "WRGW", "WWWW"});
    // The scale is in percent, so position 1 becomes column 3 and each texel covers 3 x 3 pixels.
    // Any white from the neighbours would spoil the edges.
    g.Scale(300);
    g.DrawImage(sheet, 1, 0, 1, 1, 2, 1);
    EXPECT_TRUE(Shows({"...RRRGGG.", "...RRRGGG.", "...RRRGGG.", ".........."}));
}

TEST_P(Pictures, TheImageClipCutsAndMirrorsTheSource) {
    const Ref<Image> image = MakeImage({"RGBW"});
    // The area is fixed on the screen and does not travel with the picture: the mirrored WBGR is
    // cut to WBG, and the draw at column 3 shows nothing. The NAN height does not stop the first
    // two rows from drawing.
    g.SetImageClip(0, 0, 3, NAN);
    g.DrawImage(image, 0, 0);
    g.SetFlipMode(Graphics::FLIP_HORIZONTAL);
    g.DrawImage(image, 0, 1);
    g.DrawImage(image, 3, 2);
    EXPECT_TRUE(Shows({"RGB..", "WBG..", "....."}));
}

TEST_P(Pictures, CullingSkipsWhatLiesOutsideUnlessAMatrixIsOpen) {
    const Ref<Image> image = MakeImage({"R"});
    g.SetCulling(4, 0, 10, 10);
    g.DrawImage(image, 0, 0);
    // Ends exactly where the culling area begins, at column 4, and is still drawn.
    g.DrawImage(image, 3, 0);
    // Even a matrix that changes nothing switches the culling off.
    g.PushMatrix();
    g.DrawImage(image, 1, 0);
    EXPECT_TRUE(Shows({".R.R."}));
}

TEST_P(Pictures, SourcesFollowTheStandardSizeAndTheAtlas) {
    const Ref<Image> dense = MakeImage({"RRGG", "RRGG"});
    // The 4 x 2 pixels now count as 2 x 1, and source rectangles use these units too: column 1 is
    // the green half.
    dense->SetStandardResolution(2, 1);
    g.DrawImage(dense, 0, 0);
    g.DrawImage(dense, 3, 0, 1, 0, 1, 1);

    // The image's own yellow must not appear; the region at (1, 1) of the atlas supplies blue and
    // white instead.
    const Ref<Image> packed = MakeImage({"YY"});
    packed->atlasRegion_ = MakeRef<AtlasRegion>(
        AtlasRegion{.AtlasImage = MakeImage({"RRR", "RBW"}), .X = 1, .Y = 1, .Width = 2, .Height = 1, .Valid = true});
    g.DrawImage(packed, 0, 1);
    EXPECT_TRUE(Shows({"RG.G.", "BW..."}));
}

TEST_P(Pictures, BlocksArePutTogetherFromTheirPieces) {
    const Ref<Image> image = MakeImage({"RGW"}), other = MakeImage({"YBB"});
    Optimize(*image,
             {
                 {{4, 1, 2, 1}},                                      // Two blocks of 4 x 1.
                 {{2}, {-1, 0, 0, 0, 0, 2, 1, 0, 2, 0, 1, 0, 2, 1}},  // Its own left, the other's right.
                 {{2}, {-1, 1, 0, 2, 0, 1, 1, 1, 2, 0, 0, 0, 1, 1}},  // One texel, and one of a missing picture.
             },
             {other, nullptr});
    g.DrawImage(image, 0, 0);
    // Columns 1 and 2 span two pieces, the image's green and the other picture's blue.
    g.DrawImage(image, 0, 1, 1, 0, 2, 1);
    g.SetFlipMode(Graphics::FLIP_HORIZONTAL);
    g.DrawImage(image, 0, 2, 0, 0, 4, 1);
    g.SetFlipMode(Graphics::FLIP_NONE);
    g.PushMatrix(Matrix::Scale(2, 1));  // About each block's corner, not about each piece's.
    // The second block stays at column 4. Its white lies one column in, so it lands on 4 + 1 * 2 =
    // 6 and covers the end of the first block's blue.
    g.DrawImage(image, 0, 3);
    g.BeginFill();  // The pieces of a block meet where they lie in it.
    g.DrawImage(image, 0, 4);
    g.EndFill();
    g.PopMatrix();
    EXPECT_TRUE(
        Shows({"RGBB.W..........", "GB..............", "BBGR............", "RRGGBBWW........", "RRGGBBWW........"}));
}

TEST_P(Pictures, APictureOptimisedBySpriteDrawsOnlyWholeSprites) {
    const Ref<Image> image = MakeImage({"RG"});
    Optimize(*image, {{{0xFF, 1}}, {{2, 10, 20, 3, 1}, {-1, 0, 0, 1, 0, 1, 1, -1, 2, 0, 0, 0, 1, 1}}}, nullptr);
    // One column wide, yet the sprite below appears in full, because this clip does not cut such
    // sprites.
    g.SetImageClip(0, 0, 1, 9);
    // The source rectangle serves as the sprite's key; it lies far outside the 2 x 1 picture. The
    // next draw asks for a width of 2, matches no sprite and shows nothing.
    g.DrawImage(image, 0, 0, 10, 20, 3, 1);
    g.DrawImage(image, 0, 1, 10, 20, 2, 1);
    EXPECT_TRUE(Shows({"G.R.", "...."}));
}

TEST_P(Pictures, TranslucentTexelsBlendBesideOpaqueOnes) {
    g.FillRect(0, 0, 3, 1, Graphics::BLUE);
    g.DrawImage(MakeImage({"Gr "}), 0, 0);
    EXPECT_TRUE(Shows({"G?B"}));
    // Alpha 0x80 is about half, so red over blue gives 0x80 red and 0x7F blue.
    EXPECT_TRUE(IsColor(PixelAt(1, 0), 0x80007F));
}

TEST_P(Pictures, GrayscaleKeepsAlphaAndItsCopyLivesWhileItIsDrawn) {
    const Ref<Image> image = MakeImage({"WY "});
    auto paint = [&] {
        // Advances the count that image expiry goes by, so each paint acts as a new frame.
        ++Config::checkCount;
        NewPaint();
        g.FillRect(0, 0, 2, 1, Graphics::RED);
        g.SetBlendMode(Graphics::BLEND_GRAYSCALE, 0);
        g.DrawImage(image, 0, 0, 1, 0, 2, 1);
        // Gray is the plain average: yellow gives (255 + 255 + 0) / 3 = 170, or 0xAA.
        EXPECT_TRUE(IsColor(PixelAt(0, 0), 0xAAAAAA));
        Image::UnuseExpirationImages();
    };
    paint();
    EXPECT_TRUE(Shows({"?R"}));
    // Taken after the first paint, which may create the gray copy. The next 25 frames have to
    // reuse it.
    const auto textures = engine::Gpu::Get().Counters().texturesCreated;
    for (int frame = 0; frame < 25; ++frame) paint();
    EXPECT_EQ(engine::Gpu::Get().Counters().texturesCreated, textures);
}

TEST_P(Pictures, RepeatAndArcShowTheRightParts) {
    const Ref<Image> image = MakeImage({"RRGG", "RRGG", "BBWW", "BBWW"});
    // Angle 0 points right and positive angles turn counterclockwise, so 0 to 90 is the top right
    // quarter.
    g.DrawImageArc(image, 0, 0, 0, 90);
    // Goes clockwise from the top round to the left, leaving out the top left quarter.
    g.DrawImageArc(image, 5, 0, 90, -270);
    g.DrawImageArc(image, 10, 0, 30, 360);
    g.DrawImageArc(image, 15, 0, 0, 0.05f);
    // Starts at source column 1 and wraps round: G, B, R and so on for 7 columns.
    g.DrawImageRepeat(MakeImage({"RGB"}), 0, 4, 1, 0, 7, 1);
    EXPECT_TRUE(Shows({
        "..GG...GG.RRGG.....",
        "..GG...GG.RRGG.....",
        ".....BBWW.BBWW.....",
        ".....BBWW.BBWW.....",
        "GBRGBRG............",
    }));
}

TEST_P(Pictures, AFillWeldsTheCornersOfNeighbours) {
    const Ref<Image> red = MakeImage({"R"}), green = MakeImage({"G"});
    g.BeginFill();
    g.DrawScaledImage(red, 0, 0, 1, 1, 0, 0, 1, 1);
    g.SetOrigin(2, 0);
    // Lands on column 3 through the origin. The weld pulls its left edge back to the red's right
    // edge at column 1, so green fills columns 1 to 3.
    g.DrawScaledImage(green, 1, 0, 1, 1, 0, 0, 1, 1);
    g.EndFill();
    g.SetOrigin(0, 0);
    g.BeginFill();  // A flipped picture meets its neighbour with the corner that it shows there.
    g.SetFlipMode(Graphics::FLIP_HORIZONTAL);
    g.DrawImage(MakeImage({"RG"}), 0, 1);
    g.SetFlipMode(Graphics::FLIP_NONE);
    g.DrawImage(MakeImage({"BW"}), 2, 1);
    g.EndFill();
    EXPECT_TRUE(Shows({"RGGG.", "GRBW."}));
}

TEST_P(Pictures, AForcedMaterialOverridesTheModes) {
    ShaderBuilder tint;
    tint.useTexture = tint.useBlendColor = true;
    const Material::Parameter blue[]{{Material::BLEND_COLOR, ColorF{0, 0, 1, 1}}};
    const Ref<Image> image = MakeImage({"R G"});
    // Would subtract colours if the forced material did not take over.
    g.SetRenderMode(Graphics::OP_SUB, 100, 100);
    g.SetMaterial(MaterialManager::GetInstance().GetMaterial(tint.ToShader(), nullptr, blue));
    g.DrawImage(image, 0, 0);
    // The texture still supplies the alpha, so the gap stays while red and green both turn blue.
    EXPECT_TRUE(Shows({"B.B"}));
}

using ImageContext = DrawingTest;

TEST_F(ImageContext, DrawingReachesThePictureBeforeItIsDrawnOrRead) {
    const Ref<Image> image = MakeImage({"R  ", "BBB"});
    const Ref<Graphics> into = image->GetGraphics();
    // No flush follows; drawing the image, and below reading a pixel of it, must bring pending
    // work in by itself.
    into->FillRect(1, 0, 1, 1, Graphics::LIME);
    g.FillRect(0, 0, 3, 1, Graphics::WHITE);
    g.DrawImage(image, 0, 0);
    EXPECT_TRUE(Shows({"RGW", "BBB"}));

    into->FillRect(0, 1, 1, 1, Graphics::YELLOW);
    EXPECT_EQ(image->GetARGBPixel(0, 1), Graphics::YELLOW);
}

}  // namespace
}  // namespace brix::test
