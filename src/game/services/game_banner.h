// The surface of the advert strip. While no network banner fills the strip, it shows the maker's own pictures in turn.
#pragma once

#include <cstdint>

#include "framework/base/j_random.h"
#include "framework/forms/surface_base.h"

namespace brix {
class Image;
}

namespace brix::game {

class GameBanner final : public SurfaceBase {
public:
    static const Ref<GameBanner>& GetInstance();

    GameBanner();

    void Draw(Graphics& g) override;
    void OnTouchEvent(const TouchEvent& e) override;
    bool IsGameSurface() const override { return false; }
    void RotateClear() override {}

    bool Visible() const;
    // Changes to another picture.
    void Load();
    void Unload();
    // The invitation to this game that the friend banner stands for.
    String FriendInvitation() const;
    // The picture shown now, or -1.
    int GetCurrent() const { return current_; }

private:
    static constexpr int NO_PICTURE = -1;

    void DrawPicture(Graphics& g);

    Ref<Image> image_;
    int current_ = NO_PICTURE;
    bool hasPictures_ = true;
    std::int64_t currentBeginTime_ = 0;
    std::int64_t showBeginTime_;
    JRandom random_;
    // Read with the pictures.
    String friendBanner_ = "";
};

}  // namespace brix::game
