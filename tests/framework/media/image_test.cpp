/*
 * Checks when a picture decodes, drops and regains its pixels, how they are read and changed, and
 * what encoded bytes tell before decoding. Pictures are made from rows of letters; Png() encodes
 * them and Lazy() wraps the bytes undecoded. Paint() ages pictures by raising a shared frame
 * counter and running the expiry sweep. The pixel limit, the default lifetime and the asynchronous
 * time are static, so a value set in one test reaches beyond the picture at hand.
 */
#include "engine/clock.h"
#include "engine/gpu.h"
#include "engine/texture.h"
#include "framework/base/exceptions.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/drawing_test.h"
#include "framework/media/media_diagnostics.h"

namespace brix::test {
namespace {

using ImageTest = DrawingTest;

Bytes Png(const Art& art) {
    const Ref<Image> image = MakeImage(art);
    return Bytes::From(engine::EncodePng(image->GetImage()->ToBitmap()));
}

// Starts without pixels: they are decoded at the first draw or Use().
Ref<Image> Lazy(const Art& art) {
    return MakeRef<Image>(Png(art), -1, -1);
}

void Paint(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Raised before the sweep, so that each pass counts as a new frame.
        ++Config::checkCount;
        Image::UnuseExpirationImages();
    }
}

TEST_F(ImageTest, DecodesWhenFirstDrawnAndAgainAfterExpiry) {
    const Ref<Image> image = Lazy({"RG", "BW", "YY"});
    image->SetExpiration(true, 40);
    EXPECT_EQ(std::pair(image->GetWidth(), image->GetHeight()), std::pair(2, 3));
    EXPECT_FALSE(image->GetImage());

    g.DrawImage(image, 0, 0);
    // With a lifetime of 40, the pixels last through forty sweeps after the draw and go on the
    // forty-first.
    Paint(40);
    EXPECT_TRUE(image->GetImage());
    Paint(1);
    EXPECT_FALSE(image->GetImage());
    EXPECT_EQ(Image::GetSourceImagePixels(), 0);

    // Drawn two pixels right of the first copy, which is still on the screen, so the row RG reads
    // RGRG.
    g.DrawImage(image, 2, 0);
    EXPECT_TRUE(Shows({"RGRG", "BWBW", "YYYY"}));
}

TEST_F(ImageTest, ExpiryDisposesWhatCannotComeBackAndSparesWhatIsLocked) {
    Image::SetSourceImageValidateFrames(2);
    // SetExpiration is not called on this one, which keeps it out of the sweep's reach. The other
    // two take the default lifetime of 2 and are past it at the third sweep.
    const Ref<Image> locked = MakeImage({"R"});
    const Ref<Image> created = MakeImage({"R"});
    const Ref<Image> loaded = Image::Load(Png({"R"}));
    created->SetExpiration(true);
    loaded->SetExpiration(true);
    Paint(3);

    EXPECT_TRUE(locked->GetImage());
    EXPECT_TRUE(created->IsDisposed());
    EXPECT_TRUE(loaded->IsDisposed());
}

TEST_F(ImageTest, APictureDecodedAheadDecodesTheSamePixelsAgainAfterLettingThemGo) {
    const Bytes png = Png({"R "});
    // RGB24 holds no alpha, so the clear pixel must come back opaque there, also when it is
    // decoded the second time.
    const std::pair<int, int> alphaOfClearPixel[] = {{Image::Format::ARGB32, 0}, {Image::Format::RGB24, 0xFF}};
    for (const auto& [format, alpha] : alphaOfClearPixel) {
        const Ref<Image> image = Image::Load(png, engine::DecodeImage(png.Span()), format, Image::Filter::Default);
        engine::Gpu::Get().EndFrame();
        EXPECT_EQ(image->GetARGBPixel(0, 0), Graphics::RED) << format;
        EXPECT_EQ(image->GetPixel(1, 0).a, alpha) << format;
    }
}

TEST_F(ImageTest, ALimitEvictsTheOldestButNeverTheNewest) {
    const Ref<Image> images[] = {Lazy({"R"}), Lazy({"G"}), Lazy({"B"}), Lazy({"WWW"})};
    // The limit outlives the test, and would let go of the pictures of the tests that follow it in this process.
    const ScopeExit unlimited([] { Image::SetSourceImageMaxPixels(0); });
    Image::SetSourceImageMaxPixels(2);
    // The sweep after each Use() gives the pictures different ages. Three pictures of one pixel
    // exceed the limit of 2, so the oldest, images[0], goes.
    for (int i = 0; i < 3; ++i, Paint(1)) images[i]->Use();
    EXPECT_FALSE(images[0]->GetImage());
    EXPECT_TRUE(images[1]->GetImage());

    // Three pixels exceed the limit on their own. The older pictures go, but the one just asked
    // for stays, or it could not be drawn at all.
    images[3]->Use();
    EXPECT_FALSE(images[2]->GetImage());
    EXPECT_TRUE(images[3]->GetImage());
}

TEST_F(ImageTest, UndecodableBytesAreAnErrorThatNamesThePicture) {
    // Thirty bytes keep the PNG signature and the size, at bytes 16 to 23, but no pixel data.
    const Bytes damaged = Png({"RG"}).Slice(0, 30);
    EXPECT_THROW(Image::Load(damaged), IllegalFileException);

    const auto lazy = MakeRef<Image>(damaged, -1, -1);
    lazy->SetName("sign.png");
    // Load() throws at once, but a lazy picture fails only here, in the middle of drawing: nothing
    // is drawn and the failure is recorded under the picture's name.
    g.DrawImage(lazy, 0, 0);
    EXPECT_TRUE(Shows({".."}));
    EXPECT_EQ(MediaDiagnostics::Findings(MediaDiagnostics::Fault::MissingResource).at(0).subject, "picture sign.png");
}

TEST_F(ImageTest, TellsItsAlphaTypeFromItsPixels) {
    const std::pair<std::string, int> cases[] = {{"RG", Image::ALPHATYPE_OPAQUE},
                                                 {"R ", Image::ALPHATYPE_ALPHATEST},
                                                 {"r ", Image::ALPHATYPE_TRANSPARENT},
                                                 {"rR", Image::ALPHATYPE_OPATRANS}};
    for (const auto& [row, type] : cases) {
        const Ref<Image> image = Lazy({row});
        image->GetAlphaType();  // Too early to know.
        // The answer given before decoding must not stick, so the type is asked for again once the
        // pixels exist.
        image->Use();
        EXPECT_EQ(image->GetAlphaType(), type) << row;
    }
}

TEST_F(ImageTest, ReadsRowsFromTheTopAlsoThroughAnAtlas) {
    const Ref<Image> atlas = MakeImage({"RG", "Br", "YW"});
    // Column 1, rows 0 and 1: the G, then the half-transparent r.
    EXPECT_EQ(atlas->GetARGBPixels(1, 0, 1, 2), std::vector({Graphics::LIME, int(0x80FF0000)}));
    // The same r without its alpha: 0x80FF0000 reads as opaque red.
    EXPECT_EQ(atlas->GetRGBPixel(1, 1), Graphics::RED);

    const auto packed = MakeRef<Image>();
    packed->atlasRegion_ =
        MakeRef<AtlasRegion>(AtlasRegion{.AtlasImage = atlas, .X = 0, .Y = 1, .Width = 2, .Height = 2, .Valid = true});
    // The region starts at row 1 of the atlas, so (1, 1) here is (1, 2) there, the W.
    EXPECT_EQ(packed->GetARGBPixel(1, 1), Graphics::WHITE);
    EXPECT_THROW(packed->Resize(50.0f), InvalidOperationException);
}

TEST_F(ImageTest, AColourKeyGivesAnOpaquePictureItsAlpha) {
    const Ref<Image> image = Image::CreateImage(std::vector{0xFF0000, 0x00FF00}, 2, 1, -1, -1);
    // The picture has no alpha yet, so the zero alpha written here is ignored and the pixel reads
    // as opaque lime below.
    image->SetARGBPixel(1, 0, 0x0000FF00);
    EXPECT_EQ(image->GetAlphaType(), Image::ALPHATYPE_OPAQUE);

    image->SetTransparentColor(0xFF0000);
    image->SetTransparentEnabled(true);
    // The keyed pixel loses only its alpha and keeps its red, which is why switching the key off
    // can restore it.
    EXPECT_EQ(image->GetARGBPixels(0, 0, 2, 1), std::vector({0x00FF0000, Graphics::LIME}));
    EXPECT_EQ(image->GetAlphaType(), Image::ALPHATYPE_ALPHATEST);

    image->SetTransparentEnabled(false);
    EXPECT_EQ(image->GetARGBPixel(0, 0), Graphics::RED);
}

TEST_F(ImageTest, RescalesEvenASourceOnePixelWide) {
    const Ref<Image> column = MakeImage({"W", "."});
    Image::Resize(*column->GetImage(), 3, 20, Image::Filter::Bilinear);
    // The texture counts rows from the bottom, so row 0 is the black one. Row 10 of 20 lies
    // halfway to white, about 128.
    EXPECT_EQ(column->GetImage()->GetPixel(2, 0), engine::BLACK);
    EXPECT_NEAR(column->GetImage()->GetPixel(2, 10).r, 128, 1);

    const Ref<Image> image = Image::CreateImage(101, 33);
    image->Resize(50.0f);
    // Halves are dropped: 50.5 gives 50 and 16.5 gives 16.
    EXPECT_EQ(std::pair(image->GetWidth(), image->GetHeight()), std::pair(50, 16));
}

TEST_F(ImageTest, AsynchronousCreationWaitsForTheFramesBudget) {
    Image::asyncImageTime_ = 10;
    const Ref<Image> image = Image::CreateAsyncImage([] { return MakeImage({"RG"}); });
    engine::Clock::Advance(100);
    // With the time at 10 the creator does not run, however far the clock advances, and the width
    // reads 0 meanwhile. At 0 the next advance runs it.
    EXPECT_EQ(image->GetWidth(), 0);

    Image::asyncImageTime_ = 0;
    engine::Clock::Advance(10);
    EXPECT_EQ(image->GetARGBPixel(1, 0), Graphics::LIME);
}

TEST(ImageBytes, HeadersGiveKindSizeAndPalette) {
    const Bytes jpeg = Bytes::From(engine::EncodeJpeg(engine::Bitmap(300, 7)));
    EXPECT_EQ(Image::GetFileFormat(jpeg), "jpg");
    EXPECT_EQ(Image::GetAreaSize(jpeg), Size(300, 7));
    // Five bytes are only part of the eight-byte PNG signature, so no kind is given.
    EXPECT_TRUE(Image::GetFileFormat({0x89, 'P', 'N', 'G', '\r'}).IsNull());

    const Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 2, 1, 3, 0, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, ','};
    // GIF sizes are stored low byte first: 2 + 1 * 256 = 258.
    EXPECT_EQ(Image::GetAreaSize(gif), Size(258, 3));
    // The flags byte 0x80 declares a palette of two colours, six bytes from offset 13. Nine are
    // offered, but only six may be written, or the comma that opens the image block would be lost.
    Image::OverwritePaletteData(gif, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_TRUE(gif.Slice(12, 8).SameElements({0, 1, 2, 3, 4, 5, 6, ','}));
}

}  // namespace
}  // namespace brix::test
