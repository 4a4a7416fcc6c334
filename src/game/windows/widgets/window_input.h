// The keys and taps that all windows read alike.
#pragma once

#include "framework/app/keys.h"

namespace brix {
class Graphics;
}

namespace brix::game {

bool IsKeyPulse(int key);
bool IsKeyRepeat(int key);
// The select key, or while debug commands are on, its held stand-in.
bool IsSelectPressed();
bool IsSelectHeld();
bool IsBackPressed();
// Escape, Backspace, or the right soft key where its corner shows a label.
bool IsBackKeyPressed();
// The select key, or one of those. A window of news that shows no Back moves on by them, as a confirm does, so that on
// the desktop the keys that go back elsewhere never hold the player in it.
bool IsMoveOnPressed();

// Move `value` round 0 to count - 1 by repeating keys, and answer whether it changed. An empty range is left alone.
bool CycleUpDown(int& value, int count);
bool CycleLeftRight(int& value, int count);
// As CycleUpDown, for a window whose rows the keys step once a press: a held key moves one row.
bool CycleUpDownByPresses(int& value, int count);

// A list on which one press buys comes back from a purchase with no row chosen. However many presses of Enter a
// player makes to get past what the purchase showed, they choose nothing on it: no press can tell one who presses on
// from one who means to buy again, and any press that chose a row would leave the next one to buy. An arrow chooses,
// or the wheel, which turns into the arrows: a step that a player takes on purpose and sees. A click on a row chooses
// that row, as on every list, and buys nothing: a click lands where the player aims, and the next one on the
// highlighted row buys it. Clicks that go on at the spot that closed the purchase's show, at the beat at which they
// read it on, are held by the window until they rest, so that those too choose nothing. (The lists' own rule brings
// them back with the first row chosen, which let the presses past the message buy it.)
constexpr int kNoRow = -1;
class RowAfterPurchase {
public:
    void Forget(int& select);
    // While none is chosen: keeps `select` at kNoRow until an arrow chooses `row`, or a touch chooses the row it
    // wrote there; answers whether one was chosen in this frame.
    bool Choose(int& select, int row);
    // Chooses `row` at once, for a step of the player's own that the window takes itself, such as turning its page.
    void ChooseNow(int& select, int row);
    bool IsNoneChosen() const { return noneChosen_; }
    // What a list says while none is chosen.
    static constexpr const char* kHowToChooseARow = "矢印・ホイール・クリックで選んでね";

private:
    bool noneChosen_ = false;
};

// A tap that hits nothing else acts as the select key, or as the right soft key. Call them while drawing.
void AddTapToSelect();
void AddTapToGoBack();
// Where buttons or rows stand apart, a click in the gap between two of them acts on none: an area laid under them, over
// the whole span that they and their gaps take, that takes a click and does nothing with it. Call it before the
// buttons' own areas, which then lie over it. A slide goes on through it to the next button.
void AddTouchToIgnore(Graphics& g, int x, int y, int width, int height);
// A finger anywhere holds the select key down.
void AddTouchToHoldSelect();
// The blinking mark at the foot of a window that shows no Back, which says that Enter or a click goes on; a click on
// the mark itself goes on as Enter does, also in a window whose other clicks only choose its rows.
void DrawGoOnMark(Graphics& g, int x, int y, int frame);
// Where the lists that close a game event have it: at the right of their foot, on the line of its words, past the
// faces that stand beside them.
inline constexpr int kGoOnMarkX = 218;
inline constexpr int kGoOnMarkY = 213;

}  // namespace brix::game
