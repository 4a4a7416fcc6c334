// The screen on which the arcade is played. While it is on top it runs the game step, and with it the store, the
// events and the clock; under a window it only draws. Each of its topics has a source file of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/point.h"
#include "framework/base/rect.h"
#include "framework/base/vector.h"
#include "framework/base/vector3d.h"
#include "framework/graphics/rectangle.h"
#include "game/app/game_screen.h"
#include "game/screens/my_form_base.h"

namespace brix {
class Offscreen;
class TouchComponent;
}  // namespace brix

namespace brix::game {

class GameData;
class GameMachine;
class Human;

class GameForm final : public MyFormBase, public GameScreen {
public:
    enum DayTimeId {
        DAYTIMEID_PRI_MORNING,
        DAYTIMEID_MORNING,
        DAYTIMEID_NOON,
        DAYTIMEID_EVENING,
        DAYTIMEID_NIGHT,
        DAYTIMEID_NIGHT2,
    };

    enum ExtensionState {
        EXTENSIONSTATE_0_NONE,
        EXTENSIONSTATE_1_WAIT,
        EXTENSIONSTATE_2_CAMERA,
        EXTENSIONSTATE_3_WAIT,
        EXTENSIONSTATE_4_EFF_W,     // the dust settles
        EXTENSIONSTATE_5_UPDATE_W,  // the new walls stand
    };

    // The kinds of `systemButton_`, with the ButtonArgs that each reads.
    enum SystemButtonKind {
        BUTTON_BUILD,      // value: 1 decide, 0 rotate
        BUTTON_LABEL,      // label, width, image
        BUTTON_INVISIBLE,  // the area of BUTTON_LABEL, with nothing drawn
        BUTTON_SPEED_UP,   // value: the sprite
    };

    struct Command {
        enum Kind { SCR_EVENT, SCR_WAIT, SCR_SCENE, SCR_SPECIAL, SCR_SUBFORM };
        Kind kind;
        Array<int> args;
    };

    struct SoftLabelPair {
        int left, right;
    };
    // By state.
    static const Table<SoftLabelPair, STATE_END> softLabels_;

    static constexpr int DLGID_TEST_SPEEDUP = 106;
    static constexpr int MANYAPPEARHUMAN_TIME = 500;
    // A touch that stays within this many pixels of the view is a tap.
    static constexpr int TAP_SLACK = 3;
    // A hand's second click of a double click comes within this many milliseconds of the first, at times later than
    // the system counts one.
    static constexpr int SECOND_CLICK_MILLIS = 1000;
    // Whether the view's point (x, y) lies within a tap's slack of `from`, in both directions.
    static bool WithinTapSlack(Point from, int x, int y);

    GameForm();
    // The form that AppData holds; it is made on first use if the application has not started.
    static GameForm& GetInstance();
    static void Setting();

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool Finish() override;
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    bool OnTouchEvent(const TouchEvent& e) override;
    bool ProcessBackKey() override;
    void AnswerKeysMeantForIt() override;
    String GetSeenSoftLabel(int position) const override;
    String ToString() const override;

    int GetState() const override { return state_; }
    int GetStateCount() const override { return stateCnt_; }
    bool IsDraggingBuild() const override { return touchBuildDrag_; }
    void ChangeState(int state) override;
    // Has the map's static layer rendered anew.
    void SetAllDraw() override;
    // One game step. True when the frame must not run another.
    bool _update();
    bool IsTopFormMain() const override;
    // The top of the Rotate and OK buttons of placing, in the view's map units.
    int BuildButtonsTop() const;
    // What placing lays over the floor: its help line and, while the floor runs, Rotate and OK.
    std::vector<Rect> GetBuildCovers() const;
    // Rotate's or OK's picture about the place where it is drawn.
    static Rect GetBuildButtonArea();
    bool HoldsTalksForThePlayer() const override { return holdsTalks_; }
    bool Is_existInStore() const override;
    // While the month's report covers the place of the notices, they wait, unaged and unseen, for it to close.
    static bool AreNoticesHeld();

    // --- The clock: a month passes as one displayed day, each week a quarter of it ---

    // The clock units that this step is worth.
    int GetProgressTime() const;
    // May write the auto save, which reloads the whole game.
    void ProgressTime(int addTime);
    void UpdateTimeDay(int addTime);
    void Set_initTime(int hour) override;
    int GetTimeDayMinute() const override;
    int GetTimeDayOldMinute() const;
    int GetTimeDayDispHour() const override;
    int GetTimeDayDispMinute() const;
    // These three go by the calendar itself.
    int Get_dataTimeIndex() const;
    int Get_timeProgress() const;
    int GetTimeDayId() const;
    bool Is_timeJudge(int timeJudgeId) const override;
    int GetSeason(int month) const;

    void Update_lightAlpha();
    bool Is_tenantLight() const;
    // The brightness of the floor; 255 is full daylight.
    int GetWeatherAlpha() const override;

    // --- Hours and months ---

    // Answers the units by which the clock really moves: none while the store waits to close.
    int Proc_hourUpdate(int addTime);
    void Proc_setShutterClerkWork();
    void Proc_updateMonth(int oldMonth);
    void ChActLvUp();
    void StartManyAppearHuman();
    void Start_chProcTime() override;
    void End_chProcTime() override;
    static void Logout_script(const Human& human);

    // --- Commands for the next main step ---

    void AddCommandWait(int wait);
    void AddCommandEvent(int evtId);
    void AddCommandScene(int on);
    void AddCommandSpecial(const Array<int>& arg);
    void AddCommandSubForm(int type);
    std::optional<Command> GetFirstScript() const;
    void ClearScript() { script_.Clear(); }
    void Script();

    // --- Build mode ---

    // Null while the machine to move is being picked.
    Ref<GameData> GetSelectGame() const override;
    // In the current mode; the reason for a refusal goes to the help line, but for the tile just built on and the
    // tile where placing began.
    bool ChBuild(int ax, int ay) override;
    bool ChBuild(int ax, int ay, int buildMode, bool updateHelpMsg);
    bool IsJustBuilt(Point tile) const override;
    bool IsStartTile(Point tile) const;
    int Get_buildCost(bool isPayTicket) const override;
    void DrawLabelSystemButton(Graphics& g, int x, int y, int keyId, const String& label, int width,
                               int image) override;
    void ProcBuild(Point address, int mapchipFrame, bool isPayTicket);
    void Destruct_gameMachine(Point address, const Ref<GameData>& gameData, bool isGameForm);
    void Update_buildable();
    void Update_rotateInfo();

    // --- The store's extent ---

    void ChangeExtensionState(int state);
    // True once the extension has ended.
    bool Update_extension();
    void UpdateBuildArea();
    void Update_inStoreLTAddress();
    void Update_inStoreRBAddress();
    void Update_extendMaxBuldArea() {}

    // --- The view ---

    static void SetCursorPosition(int x, int y);
    static void SetCameraPosition(int x, int y);
    int GetScaleMin() const;
    int GetScaleMax() const;
    std::pair<int, int> GetScaleRange() const { return {GetScaleMin(), GetScaleMax()}; }
    void SetScale(int scale);
    int GetScale() const override { return scale_; }
    // The map pixels in view.
    int GetGameWidth() const;
    int GetGameHeight() const;
    void Draw_topBar(Graphics& g);
    // The right side of the column of menu buttons at the left edge where it stands now; 0 while it is not drawn.
    int GetMiniMenuRight() const override;
    Rect GetMiniMenuRect() const override;
    // The tab that opens and closes that column, which stays at the edge while the column is away; empty while the
    // menu is not drawn.
    Rect GetMiniMenuTabRect() const;
    // Where the side menu's tab and its column of buttons stand on the floor, whether drawn this frame or not.
    std::vector<Rect> GetSideMenuPlaces() const;
    // How far in from the screen's edge the friends' panel stands, clear of the buttons in the top left corner.
    int GetFriendsPanelLeft() const;
    // Where the popularity gauge stands in the bottom right corner.
    Rect GetPopularityGaugeRect() const;
    // What the top bar covers: its rows, which step in to the right as they go down, and the closed sign under it.
    std::vector<Rect> GetTopBarOutline() const;
    // What the bar's picture covers of the floor, outline and rim included, with the closed sign under it.
    std::vector<Rect> GetTopBarFloorOutline() const;
    // The meters of what the store has under way, under the bar; empty while there are none.
    Rect GetMetersRect() const;
    // The speed-up button in the top left corner, with its charge meter while it shows.
    Rect GetSpeedUpButtonRect() const;
    // What lies over the floor this frame, with the hint where it shows and the strip at the foot if it shows.
    std::vector<Rect> GetFloorCovers(const std::optional<Rect>& hint, bool stripShown) const;
    // The same, with the hint and the strip where the last paint showed them, and the menu's column.
    std::vector<Rect> GetShownFloorCovers() const;
    // Over the town map, drawn by it where only its panel reaches the bar: what the town's challenges are paid from.
    void DrawTopBarOverTown(Graphics& g);
    // Where the bar's figures stand over the town's corner this frame, in the form's units; none while they do not.
    std::vector<Rect> GetTopBarOverTownOutline() const;
    void Draw_confetti(Graphics& g, int ox, int oy) const;

    // --- Taking a picture of the store ---

    void CaptureMode();
    bool Is_captureState() const override { return state_ == STATE_CAPTURE; }
    bool IsTakingPicture() const { return Is_captureState() || captured_; }

    // Developers' displays.
    static inline bool SHOW_FPS = false;
    static inline bool SHOW_MEMORY = false;
    static inline bool SHOW_ROUTETIME = false;
    static inline bool SHOW_PROCTIME = false;
    static inline bool SHOW_PDTIME = false;
    static inline bool SHOW_DRAWNUM = false;
    static inline bool SHOW_CHUUSER = false;
    static inline bool SHOW_DEBUGDRAW = false;
    static inline bool SHOW_DEBUGDRAW3 = false;
    static inline bool SHOW_MAPCHIPDEPTH = false;

    int state_ = STATE_MAIN;
    int stateCnt_ = 0;
    int frame_ = 0;
    // The steps left of a rush of guests.
    int manyAppearHumanCnt_ = 0;
    int& ManyAppearHumanCount() override { return manyAppearHumanCnt_; }
    // In percent.
    int scale_ = 100;
    Ref<SubForm> menu_;
    Button systemButton_{*this};

    // The current touch drags the build cursor.
    bool touchBuildDrag_ = false;
    // The glide after a drag, which the camera applies: x and z in map pixels a step, and the fractions left over.
    Vector3D touchCameraSpeed_;
    Vector3D touchCameraDecimal_;
    Vector3D& TouchCameraSpeed() override { return touchCameraSpeed_; }
    Vector3D& TouchCameraDecimal() override { return touchCameraDecimal_; }

private:
    // The presses on the floor that the event phase has looked at.
    int pressesSeenByEvents_ = 0;
    // The state of the last picture that showed the floor on top: what the player saw of it.
    int seenState_ = STATE_MAIN;
    // Whether the keys that a window come up by itself passes on are answered as on the floor the player saw.
    bool KeepsTheFloorSeen() const;
    // The floor's corners as the player saw them, for a window come up by itself that passes its keys on.
    SoftLabelPair GetSeenCorners() const;
    // Set through a step of the shop that the player's press holds talks back in.
    bool holdsTalks_ = false;
    // A step of this frame has found the player asking.
    bool askedInFrame_ = false;

    enum ErrorPlace { ERRFUNC_NONE = -1, ERRFUNC_UPDATE = 1, ERRFUNC_DRAW = 2 };

    // The frames in which the side menu slides in or out.
    static constexpr int kMiniMenuSlide = 4;
    static constexpr int kSmallestScale = 60;

    // How the work of a state ends a game step.
    enum class Step { Continue, End, EndFrame };

    struct Extension {
        int state = EXTENSIONSTATE_0_NONE;
        int stateCnt = 0;
        int direction = 0;
        int width = 0;
        // The corner tiles of the growing side, before and after.
        Table<Point, 2> start;
        Table<Point, 2> end;
    };

    bool TakeDialogAnswer();
    int CountSteps();
    void UpdateCamera();
    Step UpdateState();
    void AdvanceClock();
    Step UpdateMain();
    bool IsPlayerAsking();
    // `pushed` tells whether the soft key that shows a label has been pressed.
    Step AnswerKeys(const std::function<bool(int)>& pushed);
    Step AnswerCorners(const std::function<bool(int)>& pushed);
    Step SelectUnderCursor();
    Step SelectPerson(const Ref<Human>& person);
    Step SelectMachine(const Ref<GameMachine>& machine);
    void PressSpeedUp();
    void UpdateUserWalk();
    Step ChasePerson();
    Step ChaseMachine();
    // Where the view stops to show the machine.
    Point GetMachineLookGoal(const GameMachine& machine) const;
    void FinishExtension();
    // Moves the camera one step; true once it stands on the goal.
    static bool GlideTo(Point goal);

    void StartWeek();
    bool CloseStore();

    Step UpdateBuild();
    bool ConfirmBuild();
    void CancelBuild();
    void PickMachine(Point address, const GameMachine& machine);
    // The selected row; null in the modes that place nothing.
    Ref<GameData> GetPlacedGame() const;
    bool CanRotate() const;
    void Draw_buildObj(Graphics& g);
    void Draw_buildObj_notScale(Graphics& g);
    int BuildButtonsY() const;
    // Where Rotate and OK stand, or OK alone where the piece cannot turn, and the key each stands for.
    std::vector<std::pair<Rect, int>> GetBuildButtons() const;
    void DrawPlacement(Graphics& g, Point at);

    bool SetExtensionAddress();
    void ExtendStore();

    void CreateOffscreen();
    bool KeepsPicture(const Offscreen& offscreen) const;
    // What the floor's picture keeps its balloons and marks out from under, in its pixels; and what the last picture
    // kept them from.
    std::vector<RectangleF> GetPictureCovers() const;
    std::vector<RectangleF> pictureCovers_;
    // What stands over the floor, in the screen's pixels, of the frames `marked` and the quit question's box.
    std::vector<RectangleF> GetFramesOverFloor(const std::vector<RectangleF>& marked) const;
    // The frames of the windows over the floor, in its picture's pixels, under which its labels wait; and those that
    // the last picture's labels waited under. Where the view stood on the screen at the last paint.
    std::vector<RectangleF> GetFramesOverPicture() const;
    std::vector<RectangleF> pictureFrames_;
    RectangleF viewOnScreen_;
    // Where the floor's labels and the machines' marks stood in the last picture, in its pixels, slid as it drew them:
    // what its balloons land clear of, and what a person's balloon keeps off.
    std::vector<Rect> pictureLabels_;
    std::vector<Rect> pictureMarks_;
    // Whose each of those marks is: a person's id, or -1 for a machine's.
    std::vector<int> pictureMarkOwners_;
    bool StaticRender(Graphics& g, Offscreen& offscreen);
    bool DynamicRender(Graphics& g, Offscreen& offscreen);
    void _draw(Graphics& g);
    // `passedOver`, a frame that does not count.
    bool IsUnderWindow(const Graphics& g, const Rect& part, const RectangleF* passedOver = nullptr) const;
    bool IsCovered(const Graphics& g, const std::vector<Rect>& outline) const;
    // A window over the floor, or the question whether to quit, stops it.
    bool IsFloorStopped() const;
    bool IsCaughtSliding(bool sliding) const;
    bool ShowsNotices() const;
    void DrawGauges(Graphics& g);
    void DrawTopBarUnderWindows(Graphics& g);
    bool IsUnderMonthsReport(const std::vector<Rect>& outline) const;
    bool IsTopBarOnlyUnderTheTown(const Graphics& g) const;
    void DrawTopBarFigures(Graphics& g);
    // The bar's rows without the closed sign.
    std::vector<Rect> GetTopBarFiguresOutline() const;
    // Of the bar's picture, from the bar's left end and the screen's top; the top row stands further left on a screen
    // with cut-outs.
    struct TopBarRow {
        int left, top, bottom;
    };
    std::vector<Rect> TopBarRows(const std::vector<TopBarRow>& rows) const;
    std::vector<Rect> WithTheClosedSign(std::vector<Rect> outline) const;
    void DrawStateOverlay(Graphics& g);
    void DrawBuildOverlay(Graphics& g);
    void DrawMiniMenu(Graphics& g);
    // Whether the last paint laid the hint and the strip at the foot over the floor: the balloons and marks drawn into
    // the next picture of the floor keep out from under them too.
    bool hintOverFloor_ = false;
    bool stripOverFloor_ = false;
    // The column of menu buttons at the left edge, which slides in and out: its left side at this step of the slide.
    int GetMiniMenuX(int count) const;
    static int GetMiniMenuTabY();
    void DrawDebugNumbers(Graphics& g) const;

    void RefreshGameView();
    void AddCameraTouch(Graphics& g);
    void OnTouchCamera(const TouchEvent& e);
    bool AdmitReportTap(const TouchEvent& e);
    // The month's report is up, or was drawn less than half a second ago.
    bool IsReportInSight() const;
    bool IsAimedAtTheReportJustGone(const TouchEvent& e) const;
    void NoteWhereTheReportStands();
    Point TouchedMapPoint(const TouchEvent& e) const;
    Point ToMapUnits(int x, int y) const;
    void OnCameraDown(const TouchEvent& e);
    void OnCameraDrag(const TouchEvent& e);
    void OnCameraUp(const TouchEvent& e);
    void OnCameraClick(const TouchEvent& e);
    bool SecondOfTheClickThatSlid(const TouchEvent& e) const;
    void OnCameraPinch(const TouchEvent& e);

    void Init_systemButton();
    void ProCapture();
    void Capture();
    void FinishCapture();
    void MeasureCaptureCovers(Graphics& g);
    void DrawCaptureOverlay(Graphics& g);

    // Where an error struck, for the error log.
    int errFunc_ = ERRFUNC_NONE;
    int errLine_ = 0;
    // Milliseconds, for the developers' displays.
    std::int64_t proc_time = 0;
    std::int64_t draw_time = 0;
    std::int64_t pri_calTIme = 0;
    std::int64_t calTime = 0;

    Vector<Command> script_;
    Extension extension_;

    // Where the last machine went, until the cursor leaves the tile.
    std::optional<Point> builtTile_;
    // Where placing began, until the cursor leaves the tile or OK is pressed there.
    std::optional<Point> startTile_;

    Ref<Offscreen> offscreen_;
    // The renders that still renew the static layer.
    int updateStaticRenderNum = 0;
    int weekDrawCnt = 0;

    int pinchScaleValue_ = 0;
    bool touchDragCamera_ = false;
    // The press on the month's report went down once it could be seen.
    bool reportPressTaken_ = false;
    // When the month's report was last drawn, and where it and its Details button have stood within a reader's pace,
    // each with when it was last drawn there.
    std::optional<std::int64_t> reportDrawnAtMillis_;
    std::vector<std::pair<Rect, std::int64_t>> reportCovers_;
    // The same for the Details button alone, and whether the press on the report went down where it had just stood.
    std::vector<std::pair<Rect, std::int64_t>> detailsStood_;
    bool detailsPressed_ = false;
    // The press on the floor went down where the report had only just stood, and is taken by nothing.
    bool floorPressDropped_ = false;
    // The touch has not yet strayed far enough from `buildDown_` to be a drag.
    bool buildLock_ = false;
    Point buildDown_;
    int touchBuildDragFrame_ = 0;
    // The gap between placement's Rotate and OK as last drawn; empty while only OK shows.
    Rect buildButtonsGap_;
    // Where and when the click that last slid the view to another tile in placement went down, while the presses
    // since are one double click with it; whether the press now down is one of them; and when that press went down.
    struct SlideClick {
        Point at;
        std::int64_t since = 0;
    };
    std::optional<SlideClick> buildSlideClick_;
    bool buildPressIsSecond_ = false;
    std::int64_t buildDownSince_ = 0;
    Point touch_startDragPos;
    Point touch_startDragSPosCenter;
    // The newest step of the drag in map pixels; none for a tap.
    std::optional<Point> touchCameraPoint_;

    bool captured_ = false;
    // The photo's caption and its button, where the capture overlay draws them this frame.
    std::vector<Rect> captureCovers_;
    // Set as the floor draws: the town map draws the bar over its own corner.
    bool topBarOverTown_ = false;
    int captureBackupQuality_ = 0;
};

}  // namespace brix::game
