// The keys and taps that all windows read alike.
#pragma once

#include "framework/app/keys.h"

namespace brix::game {

bool IsKeyPulse(int key);
bool IsKeyRepeat(int key);
// The select key, or while debug commands are on, its held stand-in.
bool IsSelectPressed();
bool IsSelectHeld();
bool IsBackPressed();
// Escape, Backspace or the right soft key, whatever the corner shows.
bool IsBackKeyPressed();
// The select key, or one of those. A window of news that shows no Back moves on by them, as a confirm does, so that on
// the desktop the keys that go back elsewhere never hold the player in it.
bool IsMoveOnPressed();

// Move `value` round 0 to count - 1 by repeating keys, and answer whether it changed. An empty range is left alone.
bool CycleUpDown(int& value, int count);
bool CycleLeftRight(int& value, int count);

// A list on which one press buys comes back from a purchase with no row chosen, so that the presses that got the player
// past what the purchase showed buy nothing more. While none is chosen, select or an arrow only chooses `row`; answers
// whether it took the press.
constexpr int kNoRow = -1;
bool ChooseRowOnFirstPress(int& select, int row);

// A tap that hits nothing else acts as the select key, or as the right soft key. Call them while drawing.
void AddTapToSelect();
void AddTapToGoBack();
// A finger anywhere holds the select key down.
void AddTouchToHoldSelect();

}  // namespace brix::game
