// The surface on which every screen and window is drawn and touched. While the top form draws, it registers touch
// areas here by kind and value; the view turns the touches on them into touch values of the form and key presses.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/base/rect.h"
#include "framework/forms/surface_base.h"
#include "framework/forms/touch_event.h"
#include "framework/forms/touch_value.h"
#include "framework/media/font.h"
#include "game/app/touch_ids.h"
#include "game/screens/touch_effect.h"

namespace brix {
class JarInflater;
class Seb;
class TouchValueAccessor;
}  // namespace brix

namespace brix::game {

class GameView final : public SurfaceBase {
public:
    // The view's own pictures. Those that end in _L are the pressed looks.
    enum Texture {
        TEX_NONE = -1,
        TEX_LEFT_ARW,
        TEX_RIGHT_ARW,
        TEX_LEFT_ARW_L,
        TEX_RIGHT_ARW_L,
        TEX_MINUS,
        TEX_PLUS,
        TEX_MINUS_L,
        TEX_PLUS_L,
        TEX_MARKER_LEFT,
        TEX_MARKER_CENTER,
        TEX_MARKER_RIGHT,
        TEX_TRACK_BAR,
        TEX_NOTES,
        TEX_UP_ARW,
        TEX_DOWN_ARW,
        TEX_UP_ARW_L,
        TEX_DOWN_ARW_L,
    };

    struct Thumb {
        int top;
        int height;
    };

    static GameView& GetInstance();

    // --- Registration. Each answers null when the area is refused. ---

    // Over the whole game area.
    Ref<TouchComponent> AddTouch(int kind, int value = 0, const Ref<TouchOption>& option = nullptr);
    Ref<TouchComponent> AddTouch(int kind, const Ref<TouchOption>& option) { return AddTouch(kind, 0, option); }
    Ref<TouchComponent> AddTouch(Graphics& g, int kind, int x, int y, int w, int h, int value = 0,
                                 const Ref<TouchOption>& option = nullptr);
    // Also draws the region (u, v, w, h) of the picture.
    Ref<TouchComponent> AddTouch(Graphics& g, int kind, const Ref<Image>& image, int x, int y, int u, int v, int w,
                                 int h, int value, const Ref<TouchOption>& option);
    // Over a frame of an animation, in whose place the arrow kinds draw the view's own arrow.
    Ref<TouchComponent> AddTouch(Graphics& g, int kind, int x, int y, const Ref<Seb>& seb, int frame, int value = 0,
                                 const Ref<TouchOption>& option = nullptr);
    // As the plain area, with the kind's margins cut at `frame`, the outline of the window that the area belongs to:
    // a click beside the window, where nothing of it is drawn, reaches none of its rows.
    Ref<TouchComponent> AddTouchWithin(Graphics& g, int kind, const Rect& area, const Rect& frame, int value = 0);
    // As the animation frame's area, with the kind's margins cut at `within` but never into the frame's own box.
    Ref<TouchComponent> AddTouchWithin(Graphics& g, int kind, int x, int y, const Ref<Seb>& seb, int frame, int value,
                                       const Rect& within);
    // The reach that an arrow button (`ID_ARROW`) holds round its picture before its option's margins grow it.
    static TouchMargin ArrowButtonReach(bool left) { return {left ? 30 : 10, left ? 10 : 30, 10, 10}; }
    // Margins that leave a control its plate, or an arrow button its picture, and a unit round it: `held`, the reach
    // that the control's kind already holds round what it draws, is taken off again.
    static Ref<TouchOption> UnitRound(const TouchMargin& held = {});
    // `drawn` is what the control shows where its area already holds a reach round it.
    Ref<TouchComponent> _addTouch(Graphics* g, int kind, int x, int y, int w, int h, int value, Ref<TouchOption> option,
                                  std::optional<Rect> drawn = std::nullopt);
    void EndTouchRegist(Graphics& g) override;

    // --- Touch values of the top form ---

    static TouchValueAccessor& GetTouchValueAccessor();
    static int Get(int valueType);
    static void Set(int value, const TouchComponent& component);
    static void Set(TouchValueAccessor& accessor, int type, int value, const TouchComponent& component);
    static int GetKey(const TouchComponent& component, int defaultKey) { return component.GetKeyCode(defaultKey); }
    // `type` is a VALUE_ constant, or its upper half as a small number.
    static constexpr int Join(int type, int value) { return MakeTouchValue(type > 0xffff ? type : type << 16, value); }
    // Rectangles that only touch overlap.
    static constexpr bool CheckHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
        return x1 <= x2 + w2 && x2 <= x1 + w1 && y1 <= y2 + h2 && y2 <= y1 + h1;
    }

    // --- The marker: in a marked list the first tap marks an entry and the second chooses it. ---

    static void ClearMarker();
    bool CheckMarker(std::int64_t key) const { return markComponentKey_ == key; }
    bool CheckMarker(int kind, int value) const { return CheckMarker(TouchComponent::GetKey(kind, value)); }
    // Draws a small mark that must stay readable, such as a row's new badge. Where the glow of an entry marked in
    // this frame reaches the mark's area (in the current origin), the drawing waits until the glow is painted and
    // lies over it; elsewhere it is done at once. A drawing over one that waits, as the hand over the chosen row's
    // badge, waits too and keeps its place above it.
    void DrawOverMarkers(Graphics& g, Rect area, const std::function<void(Graphics&)>& draw);
    // The glow of an entry registered while this lives keeps inside `pane` (in the current origin), so that it pulses
    // over its neighbours in the pane but not over the tabs or the frame around it.
    class MarkerPane {
    public:
        MarkerPane(const Graphics& g, Rect pane);
        ~MarkerPane();
        MarkerPane(const MarkerPane&) = delete;
        MarkerPane& operator=(const MarkerPane&) = delete;

    private:
        std::optional<Rect> outer_;
    };

    // --- Drawing aids ---

    static void Load(JarInflater& archive);
    static void DrawImage(Graphics& g, float x, float y, int tex);
    static void DrawScaledImage(Graphics& g, float x, float y, float w, float h, int tex);
    // Where a texture lies relative to the point it is drawn at.
    static RectF GetImageRect(int tex);
    // `maximum` is the last row and `largeChange` the number of rows in view.
    static Thumb DrawVerticalScroll(Graphics& g, int x, int y, int w, int h, int value, int maximum, int largeChange,
                                    bool touch, bool pink);
    // `kind` is one of TouchEffect's. The caller may go on to set the effect's speed or argument.
    Ref<TouchEffect> AddEffect(int kind, float x, float y, int tex, const Ref<TouchComponent>& component);
    int GetSideSoftWidth() const override;
    // The frames of the soft keys where they stand over the view's bottom corners, in the view's units; none where
    // they stand below it.
    std::vector<Rect> GetSoftKeyFrames() const;
    // The box of the watch and the battery that stand over the view above the right soft key while a menu is up, in
    // the view's units; empty where they do not show.
    Rect GetMenuReadoutFrame() const;

    // --- The surface ---

    void Draw(Graphics& g) override;
    void OnTouchEvent(const TouchEvent& event) override;
    void DoEnd() override;
    bool IsGameSurface() const override { return true; }
    void RotateClear() override { ClearMarker(); }
    using SurfaceBase::OnKeyDown;
    void OnKeyDown(int /*key*/) override { ClearMarker(); }

    // The press on an arrow: the area it went down on and the spot, the frames it has been held still, whether it has
    // moved from there at all or past a click's reach, and whether its hold has stepped.
    struct ArrowPress {
        std::int64_t key = kNoMarker;
        Point at;
        int frames = 0;
        bool moved = false;
        bool slid = false;
        bool stepped = false;
    };

private:
    static constexpr std::int64_t kNoMarker = -1;

    // An area on its way through registration.
    struct Request {
        int kind;
        Rect area;
        int value;
        Ref<TouchOption> option;
        Point origin;
        std::optional<Rect> window;  // the frame of the window it lies in, with the origin added, as the area
        std::optional<Rect> drawn;   // what it shows, where the area is larger; with the origin added, as the area

        void AddFlag(int flag);
        bool Has(int flag) const { return option && option->Check(flag); }
    };
    // A marker frame that waits to be painted over everything else.
    struct DelayedMarker {
        Rect area;
        float scale;
        std::optional<Rect> pane;  // with the origin added, as the area
    };

    void DrawKind(Graphics& g, Request& request);
    void DrawScrollBarKind(Graphics& g, Request& request);
    void Decorate(Graphics& g, const Request& request);
    Rect Surround(Request& request) const;
    void KeepClearOfButtons(Rect& area, bool downward) const;
    void KeepThumbClearOfButtons(Rect& area, const Rect& thumb) const;
    Ref<TouchComponent> Register(Request& request, float scale);

    void PaintMarkers(Graphics& g);
    void PaintMarker(Graphics& g, Rect area);
    void DrawDebugOverlay(Graphics& g) const;

    void OnTouchList(const TouchEvent& event);
    bool IsClickOnChosenEntry(const TouchEvent& event);
    void KeepChoiceOfSlide(const TouchEvent& event);
    void KeepChoiceOfSlide(const TouchEvent& event, int kind);
    void OnTouchUnMarker(const TouchEvent& event);
    bool HasScrollBarEvent(int type) const;

    Font font_;
    std::int64_t markComponentKey_ = kNoMarker;
    int markComponentFrame_ = 0;
    // The list entry that the pointer came onto, whether that entry was the chosen one then, and whether the press
    // went down on it there rather than sliding on.
    std::int64_t arrivalKey_ = kNoMarker;
    bool arrivedOnChosenEntry_ = false;
    bool pressedOnArrival_ = false;
    // The row that a list chose before the press under way, forgotten as the press ends, wherever it is let go.
    ChoiceBeforeSlide choiceBeforeSlide_;
    std::vector<DelayedMarker> delayPaintBuffer_;
    std::optional<Rect> markerPane_;
    struct DelayedDrawing {
        Rect area;  // with the origin added, as a marker's
        float originX;
        float originY;
        float scale;
        std::function<void(Graphics&)> draw;
    };
    std::vector<DelayedDrawing> overMarkers_;
    ArrowPress arrowPress_;
    bool tapped_ = false;  // the touch under way on a tap anywhere was let go as a tap
    // A row or a button confirms only at the release of a press that went down on it.
    PressOrigin pressedOn_;
    int loopFrame_ = 0;
    // The rows of a scroll list reach further right after a bar that asks for it.
    bool addScrollMargin_ = false;
};

}  // namespace brix::game
