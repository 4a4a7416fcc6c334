// The title picture: the arcade's front with its row of machines, the guests who walk past, and the chasing lights.
#pragma once

#include "framework/base/point.h"
#include "framework/base/ref.h"
#include "framework/base/table.h"
#include "framework/base/vector.h"

namespace brix {
class Graphics;
class ResourceManager;
}  // namespace brix

namespace brix::game {

class GuestData;

class TitleScene {
public:
    static constexpr int WIDTH = 240;
    static constexpr int HEIGHT = 280;

    // Sets the machines up and finds the guests that the player has met. The lights blink on from the last visit.
    void Init();
    void Update();
    // `left` and `bottom` place the picture on a screen that is `screenWidth` wide.
    void Draw(Graphics& g, const Ref<ResourceManager>& package, int screenWidth, int bottom) const;

    const Vector<Ref<GuestData>>& GetAppearGuests() const { return titleAppearGuestList; }
    // Relative to the picture's top left corner.
    static Point GetLightPos(int index);

private:
    static constexpr int HOBJ_MAX = 60;

    enum ObjectType { TITLE_TYPE_GAMEMACHINE, TITLE_TYPE_GUEST, TITLE_TYPE_GLASS };
    struct TitleObject {
        bool exist = false;
        ObjectType type = TITLE_TYPE_GAMEMACHINE;
        int guestId = 0;
        int x = 0;
        int y = 0;
        bool walksRight = false;
        int frame = 0;
    };

    void FindAppearGuests();
    void ChangeLightType();
    void Update_light();
    void Update_titleAnime();
    void SetAppearCnt();
    void SendGuest();
    bool IsWalking(int guestId) const;
    bool IsLit() const;
    void Draw_titleAnime(Graphics& g, ResourceManager& package, Point corner) const;
    void Draw_allLight(Graphics& g, const Ref<ResourceManager>& package, Point corner) const;
    void Draw_light(Graphics& g, const Ref<ResourceManager>& package, Point corner) const;
    static void DrawLightPoint(Graphics& g, const Ref<ResourceManager>& package, Point corner, int index, bool lit);

    Table<TitleObject, HOBJ_MAX> ta_data{};
    Vector<Ref<GuestData>> titleAppearGuestList;
    int APPEAR_TIME = 0;
    int apeear_cnt = 0;
    int frame_ = 0;
    int titleFrame_ = 0;
    int lightCount_ = 0;
    int lightTime_ = 0;
};

}  // namespace brix::game
