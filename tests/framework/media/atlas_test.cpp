#include <gmock/gmock.h>

#include "engine/texture.h"
#include "framework/graphics/drawing_test.h"
#include "framework/io/storage.h"
#include "framework/media/image_atlas_manager.h"
#include "framework/platform/engine_util.h"

namespace brix::test {
namespace {

Ref<Image> Block(const String& name, int width, int height, int color = Graphics::RED) {
    Ref<Image> image = Image::CreateImage(width, height, Image::Format::ARGB32);
    image->Clear(color);
    image->SetName(name);
    image->imageAtlasId_ = 0;
    return image;
}

Point PlaceOf(const Ref<Image>& image) {
    return image->IsInAtlas() ? Point(image->atlasRegion_->X, image->atlasRegion_->Y) : Point::Null;
}

struct Atlases : DrawingTest {
    ImageAtlasManager& manager = ImageAtlasManager::GetInstance();
};

TEST_F(Atlases, APictureDrawsTheSameInsideAfterACompactionAndOutsideAgain) {
    const Art art = {"RG.", "B.Y"};
    const Ref<Image> filler = Block("filler", 40, 40);
    const Ref<Image> image = MakeImage(art);
    const auto drawsRight = [&] {
        NewPaint();
        g.DrawImage(image, 0, 0);
        return Shows({"RG..", "B.Y.", "...."});
    };
    filler->SetImageAtlasId(2);
    ASSERT_EQ(image->SetImageAtlasId(2), AtlasResult::Success);
    EXPECT_EQ(image->image_, nullptr);
    EXPECT_EQ(PlaceOf(image), Point(41, 0));
    EXPECT_TRUE(drawsRight());

    filler->Dispose();
    EXPECT_EQ(manager.GetAtlas(2)->GetAtlasInfo().fragmentPixels, 1600);
    manager.Compaction(ImageAtlasManager::ALL);
    EXPECT_EQ(PlaceOf(image), Point(0, 0));
    EXPECT_TRUE(drawsRight());

    manager.Dispose();
    EXPECT_FALSE(image->IsInAtlas());
    EXPECT_TRUE(drawsRight());
}

TEST_F(Atlases, OnlyASnugPictureTakesAFreeSlotWhileThereIsOtherRoom) {
    const Ref<Image> first = Block("first", 40, 40);
    first->SetImageAtlasId(0);
    first->SetImageAtlasId(Image::NO_ATLAS);
    const Ref<Image> loose = Block("loose", 30, 30);
    const Ref<Image> snug = Block("snug", 38, 38);
    loose->SetImageAtlasId(0);
    snug->SetImageAtlasId(0);
    EXPECT_EQ(PlaceOf(loose), Point(41, 0));
    EXPECT_EQ(PlaceOf(snug), Point(0, 0));
    EXPECT_EQ(first->GetARGBPixel(39, 39), Graphics::RED);
}

TEST_F(Atlases, ABatchSpillsIntoFurtherAtlasesAndLeavesWhatCannotFit) {
    const Ref<Image> whole = Block("whole", 64, 64);
    const Ref<Image> small = Block("small", 10, 10);
    const Ref<Image> wide = Block("wide", 65, 1);
    manager.ImageToAtlas(0, 2, 64, {small, nullptr, wide, whole});
    EXPECT_EQ(whole->imageAtlasId_, 0);
    EXPECT_EQ(small->imageAtlasId_, 1);
    EXPECT_TRUE(whole->IsInAtlas() && small->IsInAtlas());
    EXPECT_NE(wide->image_, nullptr);
    EXPECT_FALSE(manager.LockApply);

    manager.SavePng();
    const Bytes over = Storage::Read(Storage::MEDIA_DATAFOLDER, false, "atlas/ImageAtlas1_over.txt");
    EXPECT_EQ(AsChars(over.Span()), "wide");
}

TEST_F(Atlases, AHintKeepsEveryPlaceAndServesAPrebuiltAtlas) {
    manager.ImageToAtlas(0, 64, {Block("a.png", 20, 20), Block("b.png", 10, 10, Graphics::BLUE)});
    const String hint = manager.GetAtlas(0)->GetHint();
    const Bytes png = manager.GetAtlas(0)->GetPng();
    EXPECT_TRUE(hint.EndsWith("\n2\na.png,0,0,20,20,0\nb.png,21,0,10,10,0")) << hint;

    const Ref<Image> b = Block("b.png", 10, 10);
    const Ref<Image> stranger = Block("c.png", 15, 15);
    const Bytes file = EngineUtil::EncodeToPNG(*b->image_);
    manager.ImageToAtlas(1, 64, {stranger, b}, hint);
    EXPECT_EQ(PlaceOf(b), Point(21, 0));
    EXPECT_EQ(PlaceOf(stranger), Point(32, 0));

    const Ref<Image> misplaced = Block("b.png", 10, 10);
    manager.ImageToAtlas(2, 64, {misplaced}, "0\n1\nb.png,60,900,10,10");
    EXPECT_EQ(PlaceOf(misplaced), Point(0, 0));

    manager.ImageToAtlas(4, 64, {Block("big.png", 80, 80)});
    const String keptOut = manager.GetAtlas(4)->GetHint();
    EXPECT_TRUE(keptOut.EndsWith("\n1\nbig.png,-1,-1,80,80,0")) << keptOut;
    const Ref<Image> big = Block("big.png", 80, 80);
    manager.CheckAtlas(5, 64);
    manager.GetAtlas(5)->SetHint(keptOut);
    EXPECT_EQ(big->SetImageAtlasId(5), AtlasResult::Success);
    EXPECT_FALSE(big->IsInAtlas());
    EXPECT_NE(big->image_, nullptr);
    manager.GetAtlas(5)->SetHint(keptOut.Substring(0, keptOut.IndexOf("\n1\n")));
    EXPECT_EQ(big->SetImageAtlasId(5), AtlasResult::Over) << "a hint cut short holds no entry";

    manager.LoadImageAtlas(3, Image::Load(png), hint, {"a"});
    EXPECT_EQ(manager.LoadImageFromAtlas("b.png", file)->GetARGBPixel(9, 9), Graphics::BLUE);
    EXPECT_EQ(manager.LoadImageFromAtlas("a.png", EngineUtil::EncodeToPNG(*Block("", 20, 20)->image_)), nullptr);
}

TEST_F(Atlases, ADumpThatCannotBeTrimmedShowsTheWholeAtlas) {
    const auto target = MakeRef<Image>(std::make_shared<engine::Texture>(64, 64, engine::Texture::Kind::Target));
    manager.LoadImageAtlas(0, target, "0\n1\nb.png,0,0,10,10,0");
    ASSERT_TRUE(manager.LoadImageFromAtlas("b.png", EngineUtil::EncodeToPNG(*Block("b.png", 10, 10)->image_)));
    EXPECT_EQ(Image::GetAreaSize(manager.GetAtlas(0)->GetPng(true)), Size(64, 64));
}

}  // namespace
}  // namespace brix::test
