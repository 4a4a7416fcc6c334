// What the rest of the game asks of the screen on which the arcade is played: its state, its clock, its view and the
// store's corners. The play screen implements it; the folders below the screens reach it only through this header.
#pragma once

#include <algorithm>
#include <vector>

#include "framework/base/point.h"
#include "framework/base/rect.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/base/vector3d.h"
#include "framework/graphics/rectangle.h"

namespace brix {
class Graphics;
}

namespace brix::game {

class GameData;

class GameScreen {
public:
    enum State {
        STATE_MAIN,
        STATE_BUILD,
        STATE_USER,          // the developers' walk
        STATE_CHASE_CHARA,   // the camera glides to a person
        STATE_CHASE_TENANT,  // or to a machine
        STATE_EXTENSION,
        STATE_APPLI_QUIT,
        STATE_CAPTURE,
        STATE_END,
    };

    // Questions about the displayed day. Those that end in JUST, and ENTRANCE_CLOSE, hold for one step only.
    enum TimeJudge {
        TIMEJUDGE_SHUTTER_OPEN,
        TIMEJUDGE_SHUTTER_OPEN_JUST,
        TIMEJUDGE_SHUTTER_CLOSE_JUST,
        TIMEJUDGE_SELECTABLE_PLAY,
        TIMEJUDGE_SELECTABLE_PLAY_JUST,
        TIMEJUDGE_PLAY,
        TIMEJUDGE_APPEAR,
        TIMEJUDGE_APPEAR_GAMESTART,
        TIMEJUDGE_ENTRANCE_CLOSE_AFTER,
        TIMEJUDGE_ENTRANCE_CLOSE,
        TIMEJUDGE_REGIST_PAYSEAT,
        TIMEJUDGE_BOOM_APPEARFAST,
    };

    static constexpr int TIME_STORE_OPEN = 9;
    static constexpr int TIME_STORE_CLOSE = 22;

    // The view in screen pixels, and the part of the map that it shows.
    static inline int VIEW_W = 240;
    static inline int VIEW_H = 240;
    static inline int GAME_VIEW_W = 240;
    static inline int GAME_VIEW_H = 240;
    // Of a point of the floor's picture: it lies between the view's left and right edges. The view slides the text
    // balloons of the people and machines whose middle stands there in from its edges; one of something out of sight,
    // slid in whole, would stand over whatever is in sight beside it, and is not drawn.
    static bool IsAcrossView(int x) { return x >= 0 && x <= GAME_VIEW_W; }
    // A mark or balloon of the floor that slides in from the view's side or top stops a clear pixel inside the edge:
    // flush against it, its dark outline runs into the screen's border, and it reads as cut by the edge.
    static constexpr int kEdgeClear = 1;
    // The centre at which a picture `halfWidth` to either side of it stands whole across the view, a clear pixel
    // inside its edges: a picture balloon over a point near the view's left or right edge slides in as far.
    static int IntoView(int x, int halfWidth) {
        const int least = halfWidth + kEdgeClear;
        return std::clamp(x, least, std::max(least, GAME_VIEW_W - halfWidth - kEdgeClear));
    }
    // Whether a box of the floor's picture stands a clear pixel inside the view's left and right edges, as a mark that
    // steps aside from another must.
    static bool IsInsideTheSides(const Rect& box) {
        return box.X >= kEdgeClear && box.X + box.Width <= GAME_VIEW_W - kEdgeClear;
    }
    // What the screen lays over the floor, its bars, buttons, gauge, menu, panels, hint and strip, in the floor
    // picture's pixels: set while the play screen draws the picture's balloons and marks, none otherwise.
    static inline std::vector<RectangleF> floorCovers;
    // The frames of the windows laid over the floor, in its picture's pixels, each a clear pixel wider every way: a
    // label of the picture that one of them reaches waits under the window unpainted, as a text balloon does. Set while
    // the play screen draws the picture, none otherwise.
    static inline std::vector<RectangleF> floorFrames;
    // The move that takes a balloon or mark drawn into the floor's picture, whose box there is `box` with the room that
    // it hops or bobs in, down in from the view's top, a clear pixel below it, and then out from under every cover the
    // shortest way, as the text balloons slide: by up to three moves, each out of the cover that it then lies under,
    // that keep it so inside the view's top and as far inside its sides as it was, or a clear pixel inside them. Only
    // the slide down where it then lies under no cover, or where no way is open. The caller draws it only for a point
    // in sight (IsInSight).
    static Point KeepClear(const Rect& box);
    // Of the point where a person stands, or a machine's middle: it lies across the view and below its top. A text
    // balloon, which the view slides down from its top too, is drawn only then; one of something above the view
    // would stand over whatever is in sight below it. Below the bottom edge nothing slides: a balloon there is cut or
    // drawn as it stands.
    static bool IsInSight(int x, int y) { return IsAcrossView(x) && y >= 0; }
    // The corner tiles of the store's interior.
    static inline Point inStoreLeftTopAddress;
    static inline Point inStoreRightBtmAddress;

    // The play screen; it is made on first use if the application has not started.
    static GameScreen& Get();
    // Puts the play screen on top of the form stack.
    static void MakeCurrent();

    virtual int GetState() const = 0;
    // The steps since the state began.
    virtual int GetStateCount() const = 0;
    virtual void ChangeState(int state) = 0;
    // Has the map's static layer rendered anew.
    virtual void SetAllDraw() = 0;
    virtual bool Is_existInStore() const = 0;
    virtual bool Is_captureState() const = 0;
    // The current touch drags the build cursor.
    virtual bool IsDraggingBuild() const = 0;
    // In percent.
    virtual int GetScale() const = 0;
    // The right side of the menu's column over the view's left edge, in screen pixels; 0 while it is not drawn.
    virtual int GetMiniMenuRight() const = 0;
    // The box of the menu's buttons in that column, from the first one's top to the last one's foot, in screen
    // pixels; empty while it is not drawn. Above and below it the floor shows through the column.
    virtual Rect GetMiniMenuRect() const = 0;
    // No window stands over the screen.
    virtual bool IsTopFormMain() const = 0;
    // The step under way follows a press that the player has made for the floor, or one still down on it. What the
    // floor's people and machines would bring up by themselves in it, a talk or a window, waits for a step without
    // one: come up now, it would take the place of what the press was aimed at, and the press would be lost.
    virtual bool HoldsTalksForThePlayer() const = 0;
    // The glide after a drag, which the camera applies: x and z in map pixels a step, and the fractions left over.
    virtual Vector3D& TouchCameraSpeed() = 0;
    virtual Vector3D& TouchCameraDecimal() = 0;

    virtual bool Is_timeJudge(int timeJudgeId) const = 0;
    virtual int GetTimeDayMinute() const = 0;
    virtual int GetTimeDayDispHour() const = 0;
    virtual void Set_initTime(int hour) = 0;
    // The brightness of the floor; 255 is full daylight.
    virtual int GetWeatherAlpha() const = 0;
    // The steps left of a rush of guests.
    virtual int& ManyAppearHumanCount() = 0;
    virtual void Start_chProcTime() = 0;
    virtual void End_chProcTime() = 0;

    // Draws the screen's own button with a label, which a click on it presses as the key `keyId` (KEYID_).
    virtual void DrawLabelSystemButton(Graphics& g, int x, int y, int keyId, const String& label, int width,
                                       int image) = 0;

    // Null while the machine to move is being picked.
    virtual Ref<GameData> GetSelectGame() const = 0;
    virtual int Get_buildCost(bool isPayTicket) const = 0;
    // In the current mode; the reason for a refusal goes to the help line, but for the tile just built on.
    virtual bool ChBuild(int ax, int ay) = 0;
    // Whether the cursor still rests on the tile where the last machine was placed.
    virtual bool IsJustBuilt(Point tile) const = 0;

protected:
    GameScreen() = default;
    GameScreen(const GameScreen&) = default;
    GameScreen& operator=(const GameScreen&) = default;
    ~GameScreen() = default;
};

}  // namespace brix::game
