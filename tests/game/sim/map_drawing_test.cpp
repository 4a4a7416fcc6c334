#include <algorithm>
#include <span>
#include <vector>

#include "floor_test.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/draw/z_sort.h"
#include "game/data/store_params.h"
#include "game/screens/game_form.h"
#include "game/sim/camera.h"
#include "ids/common.h"
#include "ids/plazmora.h"
#include "support/easel_test.h"

namespace brix::game {
namespace {

class MapDrawing : public FloorTest {
protected:
    void SetUp() override {
        FloorTest::SetUp();
        FormManagerBase::GetInstance()->Push(easel);
        driver.Step(10);
    }

    // What the floor's still layer (or its moving one) asks to be drawn, and where the given tile lies in it.
    struct Layer {
        std::vector<DrawObject> objects;
        Point tile;

        long CountAtTile() const {
            return std::ranges::count_if(objects, [&](const DrawObject& o) { return o.x == tile.X && o.y == tile.Y; });
        }
    };

    Layer StaticLayer(Point address, bool still = true) {
        Layer layer;
        easel->draw = [&](Graphics& g) {
            ClearZSortObjects(ZLIST_TMP);
            Map::Draw(g, still);
            const std::span<const DrawObject> filed = GetDrawObjects(ZLIST_TMP);
            layer.objects.assign(filed.begin(), filed.end());
            layer.tile = Camera::ConvertScreenToCamera(Map::GetScreenPos(address));
            ClearZSortObjects(ZLIST_TMP);
        };
        driver.Step(2);
        easel->draw = nullptr;
        return layer;
    }

    static void SetOpen(bool open) {
        UserData::GetInstance().paramI_[PARAMI_STORE_OPENSTATE] = open ? STORE_OPENSTATE_OPEN : STORE_OPENSTATE_CLOSE;
    }

    Ref<test::Easel> easel = MakeRef<test::Easel>();
};

TEST_F(MapDrawing, AClosedStoreIsAllDarkAndAnOpenOneLightsItsFloor) {
    const Point inside = Inside(2, 3);
    SetOpen(false);
    const Layer closed = StaticLayer(inside);
    ASSERT_FALSE(closed.objects.empty());
    EXPECT_TRUE(std::ranges::all_of(closed.objects, &DrawObject::dark));

    SetOpen(true);
    const Layer open = StaticLayer(inside);
    EXPECT_TRUE(std::ranges::any_of(
        open.objects, [&](const DrawObject& o) { return !o.dark && o.x == open.tile.X && o.y == open.tile.Y; }));
    EXPECT_TRUE(std::ranges::any_of(open.objects, &DrawObject::dark));
}

// The picked machine's ground is marked, though the cursor rests on the top of its cabinet, over the tile of the
// machine behind it.
TEST_F(MapDrawing, ThePickedCabinetsGroundIsMarkedWhereTheCursorRestsOnItsTop) {
    const Ref<GameMachine> front = Place("star_shooter", Inside(2, 3));
    const Ref<Mapchip> tile = Map::Get_mapchip(front->baseAddress_);
    const Rect picture = tile->GetMapchipData()->GetPictureRect(tile->mapchipFrame_);
    const Point top = Map::GetScreenPos(front->baseAddress_) +
                      Point(picture.X + picture.Width / 2, -(picture.Y + picture.Height / 4));
    const Ref<GameMachine> behind = Place("brick_bounce", Camera::ConvertScreenToAddress(top));
    ASSERT_TRUE(behind);
    DismissWindows();
    App().humans_.Clear();
    // The floor under the easel does not step: the cursor is set where its update would leave it.
    GameForm::SetCursorPosition(top.X, top.Y);
    Camera::camera_address = behind->baseAddress_;
    std::vector<Point> marked;
    Point frontTile;
    easel->draw = [&](Graphics& g) {
        // The easel stands over the floor, whose hit test then picks nothing: the pick is the click's.
        Camera::GetInstance().subGameMachine_ = front;
        Camera::GetInstance().subPlayer_ = nullptr;
        ClearZSortObjects(ZLIST_TMP);
        Map::Draw(g, false);
        for (const DrawObject& o : GetDrawObjects(ZLIST_TMP)) {
            if (o.seb == RESCOM_SEB_CURSOR_RECT02) marked.emplace_back(o.x, o.y);
        }
        ClearZSortObjects(ZLIST_TMP);
        frontTile = Camera::ConvertScreenToCamera(Map::GetScreenPos(front->baseAddress_));
    };
    driver.Step();
    easel->draw = nullptr;
    EXPECT_EQ(marked, std::vector<Point>{frontTile});
}

TEST_F(MapDrawing, AMachineUnderConstructionShowsOnlyTheFloorBeneathIt) {
    const Point address = Inside(2, 3);
    const Ref<GameMachine> machine = GameData::Build(address, Row("star_shooter"), 0, false);
    machine->ChangeState(GameMachine::STATE_BUILD);
    const long building = StaticLayer(address).CountAtTile();
    machine->ChangeState(GameMachine::STATE_NORMAL);
    const long standing = StaticLayer(address).CountAtTile();
    EXPECT_GT(building, 0);
    EXPECT_GT(standing, building);
}

// The machine stands on its site from the moment it is paid for, in the moving layer under the dust, for the still
// layer leaves it out until it is built; once built, the still layer has it and the moving one no longer does. While
// the player places more, the floor stands still, and the machine stands without its dust.
TEST_F(MapDrawing, ABuildingSiteRaisesDustOverTheMachineUntilItStands) {
    const Point address = Inside(2, 3);
    const Ref<GameMachine> machine = GameData::Build(address, Row("star_shooter"), 0, false);
    // The pictures at the tile that the given layer draws, by picture.
    const auto pictures = [&](bool still) {
        const Layer layer = StaticLayer(address, still);
        std::vector<DrawObject> found;
        for (const DrawObject& o : layer.objects) {
            if (o.x == layer.tile.X && o.y == layer.tile.Y) found.push_back(o);
        }
        return found;
    };
    const auto dust = [&] {
        const Layer moving = StaticLayer(address, false);
        std::vector<int> frames;
        for (const DrawObject& o : moving.objects) {
            if (o.type == GOBJTYPE_PLAZMORA && o.img == RESPLAZMORA_IMG_EFFECT_BUILD && o.x == moving.tile.X + 30 &&
                o.y == moving.tile.Y + 29) {
                frames.push_back(o.frame);
            }
        }
        return frames;
    };
    // The cloud's last two frames are the puff thinning away, which would leave the site all but empty between
    // loops; they belong to the end of the building.
    constexpr int kThinning = 5;
    machine->ChangeState(GameMachine::STATE_BUILD);
    const std::vector<DrawObject> site = pictures(true);
    machine->ChangeState(GameMachine::STATE_NORMAL);
    std::vector<DrawObject> standing;
    for (const DrawObject& o : pictures(true)) {
        if (std::ranges::none_of(site, [&](const DrawObject& s) { return s.img == o.img; })) standing.push_back(o);
    }
    ASSERT_FALSE(standing.empty()) << "the built machine's own pictures";
    machine->ChangeState(GameMachine::STATE_BUILD);
    const std::vector<DrawObject> moving = pictures(false);
    const Layer wholeMoving = StaticLayer(address, false);
    const auto dustAt = std::ranges::find(wholeMoving.objects, RESPLAZMORA_IMG_EFFECT_BUILD, &DrawObject::img);
    ASSERT_NE(dustAt, wholeMoving.objects.end());
    for (const DrawObject& part : standing) {
        const auto onSite = std::ranges::find(moving, part.img, &DrawObject::img);
        ASSERT_NE(onSite, moving.end()) << "the machine stands under the dust";
        EXPECT_LT(onSite->depth, dustAt->depth);
    }

    // While the player goes on placing, the floor stands still and so would the dust: the machine stands alone.
    GameForm::GetInstance().state_ = GameForm::STATE_BUILD;
    EXPECT_TRUE(dust().empty()) << "no still cloud while placing";
    const std::vector<DrawObject> whilePlacing = pictures(false);
    for (const DrawObject& part : standing) {
        EXPECT_NE(std::ranges::find(whilePlacing, part.img, &DrawObject::img), whilePlacing.end())
            << "the machine stands while placing";
    }
    GameForm::GetInstance().state_ = GameForm::STATE_MAIN;

    for (int step = 0; step < 30; ++step) {
        machine->stateCnt_ = step;
        const std::vector<int> frames = dust();
        ASSERT_EQ(frames.size(), 1u) << step;
        EXPECT_LT(frames[0], kThinning) << step;
    }
    machine->ChangeState(GameMachine::STATE_NORMAL);
    EXPECT_TRUE(dust().empty());
    for (const DrawObject& part : pictures(false)) {
        EXPECT_TRUE(std::ranges::none_of(standing, [&](const DrawObject& s) { return s.img == part.img; }))
            << "a built machine stands in the still layer alone";
    }
}

// The puff that ends the building takes the site's cloud's place: it must not jump away from the machine.
TEST_F(MapDrawing, TheEndOfTheBuildingPuffsWhereTheSiteCloudStood) {
    const Point address = Inside(2, 3);
    const Ref<GameMachine> machine = GameData::Build(address, Row("star_shooter"), 0, false);
    machine->ChangeState(GameMachine::STATE_BUILD);
    const Layer site = StaticLayer(address, false);
    const auto cloud = std::ranges::find(site.objects, RESPLAZMORA_IMG_EFFECT_BUILD, &DrawObject::img);
    ASSERT_NE(cloud, site.objects.end());

    machine->BuildFinish();
    const auto puff = std::ranges::find(GetEffects(), EFFID_BUILD, &Effect::id);
    ASSERT_NE(puff, GetEffects().end());
    EXPECT_EQ(Camera::ConvertScreenToCamera((*puff).x, (*puff).y), Point(cloud->x, cloud->y));
}

}  // namespace
}  // namespace brix::game
