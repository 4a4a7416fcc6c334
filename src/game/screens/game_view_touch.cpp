#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

#include "framework/forms/form_manager_base.h"
#include "framework/graphics/canvas.h"
#include "game/app/game_constants.h"
#include "game/screens/game_view.h"
#include "game/screens/menu_windows.h"
#include "game/screens/my_form_base.h"
#include "game/tournament/tournament_manager.h"

namespace brix::game {
namespace {

constexpr int kLeftArrowFrame = 3;

constexpr int KeyOf(int value) {
    return static_cast<int>(1u << (value & 31));
}

// One event on one area. The area's value is either a value type with a number, or the number of a key.
class Touch {
public:
    explicit Touch(const TouchEvent& event) : event_(event), area_(*event.component), value_(area_.value) {}

    void OnTouchTitleMenu(PressOrigin& pressedOn) const {
        if (IsReleaseOfItsPress(pressedOn)) ClickSelect();
        if (Is(TouchEvent::TYPE_ENTER)) GameView::GetTouchValueAccessor().SetTouchValue(VALUE_SELMENU, value_);
    }

    // A page arrow turns the page as any arrow steps (`StepOf`), where its rule pressed the key as the finger went
    // down: the arrow's margin reaches over the window's title bar, and a press there turned the page before it could
    // slide.
    void OnTouchDlgPage(GameView::ArrowPress& press) const {
        const Step step = StepOf(press);
        if (step == Step::kNone) return;
        canvas_.KeyClick(area_.GetKeyCode(KeyOf(value_)));
        const int direction = PageDirection();
        if (step == Step::kFirst && direction) AddSideEffect(area_.paintFrame == kLeftArrowFrame, direction);
    }

    // A tap anywhere, the whole screen's area of a conversation, a piece of news, an event's pages or a report, reads
    // on at a tap, and a slide is no tap: the area's rule reads on at every release, so a drag over the window (to
    // look round the floor) turned its page; such a drag is let go past a tap's reach, and its release is kept from
    // it. A click that strays a few pixels is still a tap. A button acts at its release only when the press went down
    // on it (`IsReleaseOfItsPress`).
    void OnTouchDlgCmd(bool& tapped, PressOrigin& pressedOn) const {
        if (IsTapAnywhere()) {
            if (Is(TouchEvent::TYPE_DOWN)) tapped = false;
            if (Is(TouchEvent::TYPE_CLICK)) tapped = true;
            if (Is(TouchEvent::TYPE_UP) && !std::exchange(tapped, false)) return;
        }
        const bool itsPress = IsReleaseOfItsPress(pressedOn);
        if (SetOnArrival() && itsPress) ClickSelect();
    }

    void OnTouchRect(PressOrigin& pressedOn) const {
        const bool itsPress = IsReleaseOfItsPress(pressedOn);
        if (SetOnArrival() && itsPress) canvas_.KeyClick(Canvas::KEY_SELECT);
    }

    // The rules of the rows and buttons act at every release on them, so a slide from one row let go on another
    // opened that one: a slide is no tap. A release that ends a slide from elsewhere only chooses the row where the
    // rule chooses at a release.
    bool IsReleaseOfItsPress(PressOrigin& pressedOn) const { return pressedOn.IsReleaseOfItsPress(event_); }

    void OnTouchKeyClick() const {
        if (Is(TouchEvent::TYPE_CLICK) && !SetIfTyped()) canvas_.KeyClick(Key());
    }

    void OnTouchKeyPress() const {
        if (Is(TouchEvent::TYPE_DOWN) && !SetIfTyped()) canvas_.KeyDown(Key(), false);
        if (Is(TouchEvent::TYPE_ON) && !SetIfTyped()) canvas_.KeyDown(OwnKey());
        if (IsLetGo() && !IsTyped()) canvas_.KeyUp(Key());
    }

    void PressKeyOn(int type) const {
        if (Is(type) && !SetIfTyped()) canvas_.KeyDown(Key());
    }

    void OnTouchMainMenu(PressOrigin& pressedOn) const {
        if (!GameView::GetInstance().GetComponentId(ID_SUBMENU)) return OnTouchRect(pressedOn);
        if (!Is(TouchEvent::TYPE_UP) && !Is(TouchEvent::TYPE_ENTER)) return;
        const Ref<FormBase> menu = FindMainMenuWindow();
        if (!menu || menu->GetTouchValue(TouchValueKind(value_), 0) == TouchValueIndex(value_)) return;
        FormManagerBase::GetInstance()->Pop();
        GameView::Set(*menu, value_, TouchValueLow(value_), area_);
    }

    void OnTouchVScrollBar() const {
        const bool byCell = Is(TouchEvent::TYPE_CELL_DRAG);
        if (!byCell && !Is(TouchEvent::TYPE_GRID_DRAG)) return;
        const int old = GameView::Get(value_);
        const int wanted = byCell ? event_.dy : old + event_.dy;
        const int scroll = std::max(std::min(wanted, Total() - Visible()), 0);
        if (wanted == INT_MAX || scroll == old) return;
        Write(value_, scroll);

        const std::optional<int> type = SelectionType();
        if (!type) return;
        const bool twoPerRow = area_.id == ID_VSCROLLBAR2 || area_.id == ID_VSCROLLBAR_2LINE;
        const int selection = std::max(GameView::Get(*type) + (scroll - old) * (twoPerRow ? 2 : 1), 0);
        Write(*type, twoPerRow ? selection : std::min(selection, Total() - 1));
    }

    void OnTouchVScrollButton(int perRow) const {
        const std::optional<int> type = SelectionType();
        if (!Is(TouchEvent::TYPE_ON) || !type) return;
        int selection = GameView::Get(*type);
        const bool down = TouchValueLow(value_) == 1;
        if (down ? selection / perRow < Total() - 1 : selection >= perRow) selection += down ? perRow : -perRow;
        Write(*type, selection);

        const int row = selection / perRow;
        int scroll = GameView::Get(value_);
        if (row >= scroll / perRow + Visible()) scroll = row - Visible() + 1;
        if (row < scroll / perRow) scroll = row;
        while (scroll >= perRow && Total() < Visible() + scroll / perRow) --scroll;
        Write(value_, scroll);
    }

    // Every arrow that steps a setting or turns a page steps on a click, and held still where the press went down on
    // it, it repeats as a held key does. Their rules step at the press, or click the key on every frame that a press
    // rests on the arrow, so a drag that scrolled a list over the chosen row's arrows changed that row's setting, a
    // press on a window's title bar, inside a page arrow's margin, turned the page, and a click held a frame too long
    // stepped twice: a press that slides steps nothing, whether it slid onto the arrow or went down on it and slid
    // off, and a hold steps once it has rested half a second and then on every frame, which the keys' own repeat
    // paces as for a held key.
    enum class Step { kNone, kFirst, kAgain };
    Step StepOf(GameView::ArrowPress& press) const {
        constexpr int kHoldFrames = BASE_FRAMERATE / 2;
        constexpr int kStrayReach = 15;  // as far as a click may stray
        constexpr int kHoldReach = 3;    // as far as a finger held down trembles
        const std::int64_t key = area_.GetKey();
        if (Is(TouchEvent::TYPE_DOWN)) press = {.key = key, .at = Point(event_.x, event_.y)};
        if (press.key != key) return Step::kNone;
        if (Is(TouchEvent::TYPE_ON)) {
            const int dx = std::abs(event_.x - press.at.X);
            const int dy = std::abs(event_.y - press.at.Y);
            if (dx > kStrayReach || dy > kStrayReach) press.slid = true;
            if (dx > kHoldReach || dy > kHoldReach) press.moved = true;
            if (press.moved || ++press.frames < kHoldFrames) return Step::kNone;
            return std::exchange(press.stepped, true) ? Step::kAgain : Step::kFirst;
        }
        if (!Is(TouchEvent::TYPE_CLICK)) {
            if (Is(TouchEvent::TYPE_UP) || IsLetGo()) press = {};
            return Step::kNone;
        }
        const bool step = !press.slid && !press.stepped;
        press = {};
        return step ? Step::kFirst : Step::kNone;
    }

    void OnTouchDlgPage_arrow(GameView::ArrowPress& press) const {
        const Step step = StepOf(press);
        if (step == Step::kNone) return;
        Set();
        canvas_.KeyClick(KeyOf(value_));
        if (step != Step::kFirst) return;
        if (value_ == KEYID_LEFT || value_ == KEYID_RIGHT) AddSideEffect(value_ == KEYID_LEFT, PageDirection());
        if (value_ == KEYID_UP) AddEffect(GameView::TEX_UP_ARW_L, 0, -1);
        if (value_ == KEYID_DOWN) AddEffect(GameView::TEX_DOWN_ARW_L, 0, 1);
    }

    void OnTouchDlgPage_press(GameView::ArrowPress& press) const {
        const Step step = StepOf(press);
        if (step == Step::kNone) return;
        Set();
        canvas_.KeyClick(KeyOf(value_));
        int direction = PageDirection();
        const bool paged = TouchValueKind(value_) == VALUE_PAGE && area_.option && !area_.option->args.IsNullOrEmpty();
        if (paged) direction = DirectionOfKey(area_.option->args[0]);
        if (step == Step::kFirst && direction) AddSideEffect(direction < 0, direction);
        if (paged) Set();
    }

    // The rule presses the left or right key as the finger goes down and lets it go with the finger; it steps as
    // every arrow does instead.
    void OnTouchArrowPress(GameView::ArrowPress& press) const {
        const bool leftKind = area_.id == ID_ARROWPRESS_L;
        const Step step = StepOf(press);
        if (step == Step::kNone) return;
        SetIfTyped();
        canvas_.KeyClick(IsTyped() ? area_.GetKeyCode(leftKind ? Canvas::KEY_LEFT : Canvas::KEY_RIGHT) : Key());
        if (step != Step::kFirst) return;
        const bool pointsLeft = area_.paintFrame == kLeftArrowFrame || area_.paintFrame == 0;
        AddSideEffect(pointsLeft, leftKind || value_ == KEYID_LEFT ? -1 : 1);
    }

    void OnTouchTrackBar() const {
        if (Is(TouchEvent::TYPE_CELL_DRAG)) Write(value_, event_.dx);
    }

    void OnTouchOver() const {
        if (Is(TouchEvent::TYPE_ON)) Set();
    }

    void OnTouchButton() const {
        constexpr int kFirstFightButton = 10;
        if (Is(TouchEvent::TYPE_DOWN)) {
            Set();
            canvas_.KeyClick(Canvas::KEY_SELECT);
        }
        const int button = TouchValueLow(value_) - kFirstFightButton;
        if (button < 0 || button >= TournamentManager::isOnButton_.Length()) return;
        if (Is(TouchEvent::TYPE_ON)) TournamentManager::isOnButton_[button] = true;
        if (Is(TouchEvent::TYPE_LEAVE) || IsLetGo()) TournamentManager::isOnButton_[button] = false;
    }

    // Sets the value as a finger enters or is lifted; true when it is lifted.
    bool SetOnArrival() const {
        const bool lifted = Is(TouchEvent::TYPE_UP);
        if (lifted || Is(TouchEvent::TYPE_ENTER)) Set();
        return lifted;
    }

    void ClickSelect() const { canvas_.KeyClick(area_.GetKeyCode(Canvas::KEY_SELECT)); }

private:
    bool Is(int type) const { return event_.type == type; }
    bool IsTapAnywhere() const {
        const GameView& view = GameView::GetInstance();
        return area_.x <= 0 && area_.y <= 0 && area_.x + area_.width >= view.GetGameWidth() &&
               area_.y + area_.height >= view.GetGameHeight();
    }
    bool IsLetGo() const { return Is(TouchEvent::TYPE_LOST) || Is(TouchEvent::TYPE_CANCEL); }
    bool IsTyped() const { return TouchValueKind(value_) != 0; }
    int OwnKey() const { return KeyOf(value_ == 0 ? KEYID_SELECT : value_); }
    int Key() const { return area_.GetKeyCode(OwnKey()); }

    void Set() const { GameView::Set(value_, area_); }
    void Write(int type, int number) const { GameView::Set(GameView::GetTouchValueAccessor(), type, number, area_); }

    bool SetIfTyped() const {
        if (IsTyped()) Set();
        return IsTyped();
    }

    // Of a scroll bar.
    int Total() const { return area_.option->args[0]; }
    int Visible() const { return area_.option->args[1]; }
    std::optional<int> SelectionType() const {
        const Array<int>& args = area_.option->args;
        return args.Length() == 3 && args[2] != -1 ? std::optional(args[2]) : std::nullopt;
    }

    // -1 is back, 1 forward and 0 neither.
    static int DirectionOfKey(int key) { return key == KEYID_LEFT ? -1 : key == KEYID_RIGHT ? 1 : 0; }
    int PageDirection() const { return value_ == 0 ? -1 : value_ == 1 ? 1 : DirectionOfKey(value_); }

    void AddSideEffect(bool pointsLeft, int direction) const {
        AddEffect(pointsLeft ? GameView::TEX_LEFT_ARW_L : GameView::TEX_RIGHT_ARW_L, direction, 0);
    }

    void AddEffect(int texture, int dx, int dy) const {
        constexpr float kSpeed = 10;
        const Ref<TouchEffect> effect = GameView::GetInstance().AddEffect(TouchEffect::ID_BUTTON, area_.paintX,
                                                                          area_.paintY, texture, event_.component);
        effect->vx_ = kSpeed * dx;
        effect->vy_ = kSpeed * dy;
    }

    const TouchEvent& event_;
    const TouchComponent& area_;
    int value_;
    Canvas& canvas_ = Canvas::GetInstance();
};

}  // namespace

void GameView::OnTouchEvent(const TouchEvent& event) {
    const Ref<MyFormBase> form = FormManagerBase::FindTopForm().As<MyFormBase>();
    if (form && !form->OnTouchEvent(event)) return;

    const Touch touch(event);
    switch (event.component->id) {
        case ID_TITLEMENU: KeepChoiceOfSlide(event, VALUE_SELMENU); return touch.OnTouchTitleMenu(pressedOn_);
        case ID_DLGPAGE: return touch.OnTouchDlgPage(arrowPress_);
        case ID_ARROW_UD: touch.OnTouchDlgPage(arrowPress_); return FormManagerBase::GetInstance()->DrawAllForms();
        case ID_DLGCMD:
        case ID_SUBMENU: KeepChoiceOfSlide(event); return touch.OnTouchDlgCmd(tapped_, pressedOn_);
        case ID_DLGSEL:
        case ID_LIST:
        case ID_SLIST:
        case ID_SLIST_2LINE: return OnTouchList(event);
        case ID_KEYCLICK:
        case ID_PLUS:
        case ID_MINUS:
        case ID_RECT_CLICK: return touch.OnTouchKeyClick();
        case ID_KEYPRESS: return touch.OnTouchKeyPress();
        case ID_KEYDOWN: return touch.PressKeyOn(TouchEvent::TYPE_DOWN);
        case ID_KEYUP: return touch.PressKeyOn(TouchEvent::TYPE_UP);
        // A category opens as a slide comes onto it, and one let go off the categories leaves open the last it
        // crossed. A gap lies between the categories and the entries, so as a category is left nothing tells a
        // slide on into its own entries from one let go off the panel: giving back the one open before the press
        // there would show the entries of that one under the pointer, and Enter would open one of them.
        case ID_MAINMENU: return touch.OnTouchMainMenu(pressedOn_);
        case ID_VSCROLLBAR:
        case ID_VSCROLLBAR2:
        case ID_VSCROLLBAR3:
        case ID_VSCROLLBAR_2LINE: return touch.OnTouchVScrollBar();
        case ID_VSCROLLBTN: return touch.OnTouchVScrollButton(1);
        case ID_VSCROLLBTN_2LINE: return touch.OnTouchVScrollButton(2);
        case ID_UNMARKER: return OnTouchUnMarker(event);
        case ID_ARROW: return touch.OnTouchDlgPage_arrow(arrowPress_);
        case ID_ARROWPRESS_L:
        case ID_ARROWPRESS_R: return touch.OnTouchArrowPress(arrowPress_);
        case ID_ARROWPRESS2: return touch.OnTouchDlgPage_press(arrowPress_);
        case ID_TRACKBAR: return touch.OnTouchTrackBar();
        case ID_OVER: return touch.OnTouchOver();
        case ID_RECT: KeepChoiceOfSlide(event); return touch.OnTouchRect(pressedOn_);
        case ID_TOUCH_BUTTON: return touch.OnTouchButton();
        default: return;
    }
}

// A press let go off the rows, on a list's scroll area say, leaves no row that would give the choice back: what it
// kept would go to the next slide, which may be on another list.
void GameView::DoEnd() {
    SurfaceBase::DoEnd();
    if (!IsPressDown()) choiceBeforeSlide_.Forget();
}

// A finger marks an entry with its first tap, even the one that the keys have chosen: the marker's two taps are the
// game's own for a finger. A click on the entry drawn as chosen confirms it at once, as the mouse does in every list
// of the desktop; on any other a click marks it first. A lone button (one that pulses until it is chosen) is chosen by
// the press that lands on it, so a click on it confirms it too. A press that began elsewhere and slid on only marks,
// or, in a list without a marker, only chooses. A drag over the rows is a finger's slide: the cursor follows it row by
// row, the view scrolls only once it goes on past the first or the last visible row, and its lift is the finger's,
// which marks or chooses the row it ends on and confirms none.
// A list that spends at its confirm with no question, or that opens a page over the figures a player clicked to read
// (`FLAG_MARK_CHOSEN_FIRST`), keeps the marker's two clicks for the mouse too: it opens with its first row chosen under
// the pointing hand, and a click there to look at the row spent on it or hid it. Its first click marks the row, chosen
// or not, and the frame round it shows which row the next click takes.
void GameView::OnTouchList(const TouchEvent& event) {
    const Touch touch(event);
    const TouchComponent& entry = *event.component;
    const bool onChosen = IsClickOnChosenEntry(event) && !entry.Check(TouchOption::FLAG_MARK_CHOSEN_FIRST);
    const bool itsPress = touch.IsReleaseOfItsPress(pressedOn_);
    KeepChoiceOfSlide(event);
    if (!touch.SetOnArrival()) return;
    if (entry.Check(TouchOption::FLAG_MARKER) && !CheckMarker(entry.GetKey()) && !onChosen) {
        markComponentKey_ = entry.GetKey();
    } else if (itsPress) {
        touch.ClickSelect();
    }
}

// At a release on an entry: whether a mouse went down on it while it was already the chosen one. The arrival is
// noted before it chooses the entry: at the enter, or at the press of a click so quick that the view saw no enter.
bool GameView::IsClickOnChosenEntry(const TouchEvent& event) {
    const TouchComponent& entry = *event.component;
    const bool arrives =
        event.type == TouchEvent::TYPE_ENTER || (event.type == TouchEvent::TYPE_DOWN && arrivalKey_ != entry.GetKey());
    if (arrives) {
        arrivalKey_ = entry.GetKey();
        const bool button = entry.Check(TouchOption::FLAG_TOUCH_F_RECT);
        const bool chosen =
            button || (TouchValueKind(entry.value) != 0 && Get(entry.value) == TouchValueLow(entry.value));
        arrivedOnChosenEntry_ = chosen && !Canvas::GetInstance().IsFingerTouch();
        pressedOnArrival_ = false;
    }
    if (event.type == TouchEvent::TYPE_DOWN && arrivalKey_ == entry.GetKey()) pressedOnArrival_ = true;
    const bool ends = event.type == TouchEvent::TYPE_UP || event.type == TouchEvent::TYPE_LEAVE ||
                      event.type == TouchEvent::TYPE_LOST || event.type == TouchEvent::TYPE_CANCEL;
    if (!ends || arrivalKey_ != entry.GetKey()) return false;
    arrivalKey_ = kNoMarker;
    return event.type == TouchEvent::TYPE_UP && arrivedOnChosenEntry_ && pressedOnArrival_;
}

// A slide let go off the rows leaves the row chosen before the press (`ChoiceBeforeSlide`).
void GameView::KeepChoiceOfSlide(const TouchEvent& event) {
    const int value = event.component->value;
    if (TouchValueKind(value) == 0) return;
    if (const std::optional<int> before = choiceBeforeSlide_.Follow(event, Get(value))) {
        Set(GetTouchValueAccessor(), value, *before, *event.component);
    }
}

// The title's buttons hold their bare number and choose it as the value of `kind`, as they come onto it: a slide from
// Start over Net Ranking let go off them left Net Ranking lit, and Enter opened it.
void GameView::KeepChoiceOfSlide(const TouchEvent& event, int kind) {
    if (const std::optional<int> before = choiceBeforeSlide_.Follow(event, Get(kind))) {
        GetTouchValueAccessor().SetTouchValue(kind, *before);
    }
}

void GameView::OnTouchUnMarker(const TouchEvent& event) {
    const int type = event.type;
    const bool pressOrLift = type == TouchEvent::TYPE_DOWN || type == TouchEvent::TYPE_UP;
    if (type == TouchEvent::TYPE_DOWN) markComponentFrame_ = 0;
    if (pressOrLift ? HasScrollBarEvent(type) : type != TouchEvent::TYPE_DRAG) return;
    if (!GetTouchEventKey(markComponentKey_, type)) ClearMarker();
}

bool GameView::HasScrollBarEvent(int type) const {
    return GetTouchEventId(ID_VSCROLLBAR, type) || GetTouchEventId(ID_VSCROLLBAR2, type) ||
           GetTouchEventId(ID_VSCROLLBAR3, type);
}

}  // namespace brix::game
