// The surface around the game view: soft keys, the direction keys of the full layout, watch, battery and the
// developer buttons. Touches on it become key presses, so that every form can be driven by keys alone.
#pragma once

#include <array>
#include <cstdint>

#include "framework/base/rect.h"
#include "framework/forms/surface_base.h"
#include "framework/media/font.h"

namespace brix {
class JarInflater;
}

namespace brix::game {

class GamePad final : public SurfaceBase {
public:
    enum Mode {
        MODE_FULL,     // a whole key pad below the view
        MODE_PLAIN,    // a strip of soft keys below the view
        MODE_OVERLAP,  // soft keys over the view's bottom corners
    };

    enum ButtonId {
        ID_SOFT1,
        ID_SOFT2,
        ID_SOFT3,
        ID_SOFT4,
        ID_SOFTM,
        ID_WEB,
        ID_UP,
        ID_DOWN,
        ID_LEFT,
        ID_RIGHT,
        ID_SELECT,
        ID_DEBUG,
        ID_SKIP,
        ID_DIALOG,
        ID_HITTEST,
        ID_SLOW,
        ID_OPTION,
        ID_LAYOUT,
        ID_PAUSE,
        ID_CAPTCHA,
        ID_HIDE,
        ID_PAD_ON,
        ID_PAD_OFF,
        ID_BLANK,  // a soft key's plate without a label, over the view: it takes a click and does nothing
    };

    struct Division {
        float left, right, centre;
    };

    // In pad units, of which 320 span the view's 240.
    static constexpr int WIDTH = 320;
    static constexpr int SIZE_PLAIN = 90;
    static constexpr int SIZE_PLAIN_MIN = 40;
    // What a soft key over the view's bottom corner covers of it.
    static constexpr int SIDE_KEY_WIDTH = 82;
    // Over the view a soft key stands this far under the top edge of its corner's plate.
    static constexpr int kCornerKeyBelowPlateTop = 7;
    static int SIZE_FULL();

    GamePad();
    static GamePad& GetInstance();
    static void Load(JarInflater& archive);
    // The pad's scale on this screen, in percent.
    static float AutomaticScaleRatio();

    void SetMode(int mode);
    int GetMode() const { return mode_; }
    void SetLayoutMode(int mode);
    int GetLayoutMode() const { return layoutMode_; }
    void SetOptionPage(int page) { optionPage_ = page; }
    int GetOptionPage() const { return optionPage_; }

    // The soft label at `position` that the keys show: that of the form that the player saw.
    static String GetSoftLabel(int position);
    // Whether the latest press went down where a soft key shows nothing: on its blank plate over the view, which takes
    // it and does nothing, or on the strip below the view, off its keys.
    bool WasLatestPressOnABlankKey();
    // Forgets the latest click on a corner, for a run that follows another in the same process.
    void ForgetCornerClick() { cornerClick_ = {}; }
    // Draws and registers one button; `value` is its key.
    void AddTouch(Graphics& g, int x, int y, int id, int value = 0, bool enable = true);
    static void DrawImage(Graphics& g, float x, float y, int tex);
    static void DrawScaledImage(Graphics& g, float x, float y, float w, float h, int tex);
    void DrawWatch(Graphics& g, int x, int y);
    static void DrawBattery(Graphics& g, int x, int y);
    static void DrawVersion(Graphics& g, int rightKeyX);
    // Over a menu on a wide screen the watch and the battery stand over the view just above the right soft key: their
    // box in the screen's pixels; empty where they do not show.
    RectF GetMenuReadoutBox() const;
    // Slot `index` of `max` equal ones.
    static Division GetDivisionArea(int left, int right, int spacing, int index, int max);

    void Draw(Graphics& g) override;
    void OnTouchEvent(const TouchEvent& event) override;
    bool IsGameSurface() const override { return false; }
    void RotateClear() override {}
    void NotePressArrival() override { cornerLabelsPressed_ = cornerLabelsDrawn_; }
    bool ShowsWhatThePressSaw(const TouchComponent& component) const override;
    bool HoldsWhatComesUpForPressAt(const TouchPosition& at) const override;

    static inline bool versionVisible_ = true;
    // Shows the touch areas and the pointer while the screen is touched.
    bool visibleTouchRange_ = false;
    bool hide_ = false;
    bool twelveHourWatch_ = false;

private:
    static constexpr int optionPageMax_ = 2;

    // The local time, good for the minute that starts at `begin`.
    struct WatchMinute {
        std::int64_t begin = -1;
        int hour = 0;
        int minute = 0;
    };

    void DrawButton(Graphics& g, int x, int y, int id) const;
    String GetLabel(int id) const;
    void RegisterButton(int x, int y, int id, int value, int shape);

    void DrawBackground(Graphics& g, int below) const;
    void DrawFull(Graphics& g, int stripHeight);
    void DrawPlain(Graphics& g, int width, int stripHeight);
    void DrawOverlap(Graphics& g, int width, int height);
    void DrawSoftKeys(Graphics& g, int leftX, int rightX, int y, Point notice);
    void DrawDeveloperRow(Graphics& g, int width, int y);
    bool ShowsDebugButtons() const;
    bool ShowsMenuReadout() const;

    // The soft label at `position` that its key answers to now.
    static String GetAnsweredSoftLabel(int position);
    bool ShowsWhatThePressSawAt(int id) const;
    void NoteCornerPress(const TouchEvent& event);
    bool HoldsTheClickedCorner(int position) const;
    void OnTouchWeb(const TouchEvent& event);
    void OnTouchPadSwitch(const TouchEvent& event);
    void OnClick(const TouchComponent& button);
    void AddClickEffect(const Ref<TouchComponent>& button);

    int mode_ = MODE_PLAIN;
    int layoutMode_ = 0;
    int optionPage_ = 0;
    bool hideDebugButton_ = false;
    Font font_;
    // When a long press began; 0 for none.
    std::int64_t webTouchBegin_ = 0;
    std::int64_t padTouchBegin_ = 0;
    WatchMinute watch_;
    // The latest click of the mouse on a corner's soft key: its key, when its press went down, and the forms' changes
    // as it was taken.
    struct CornerClick {
        int id = -1;
        std::int64_t downAt = 0;
        int formChanges = 0;
    };
    CornerClick cornerClick_;
    // The labels of the left and right soft keys in the latest picture, and in the one that the latest press saw.
    std::array<String, 2> cornerLabelsDrawn_;
    std::array<String, 2> cornerLabelsPressed_;
    std::int64_t cornerDownAt_ = 0;
};

}  // namespace brix::game
