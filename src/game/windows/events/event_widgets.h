// What the windows of game events, contests and awards share: the stage, its figures, and pictographs.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "game/app/window_request.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class GameData;
class GuestData;

inline constexpr int kStageCentreX = 120;

// Pictographs for tagged texts.
String SeasonIcon(int season);
String GenreIcon(const GameData& game);

// The question is already translated; the dialog starts on "yes" unless told otherwise.
void AskToConfirm(SubForm& window, const String& question, int firstChoice = DIALOG_YES);
// One of a pair of buttons side by side, highlighted while it is the window's `select_`. The text is untranslated.
// A click in the gap between the two takes neither (`PairedButtonTouch`).
enum class PairSide;
void DrawChoice(const SubForm& window, Graphics& g, const String& text, int x, int y, int index, PairSide side);

// An announcement window whose scene is the stage. The title is untranslated.
void DrawStageWindow(Graphics& g, const String& title, bool withBox = true);
void DrawPlayingMachine(Graphics& g, int x, int y, const Ref<GameData>& game, int frame, bool mirrored = false);

// One picture of a motion of Human. Clerks walk and cheer in their own way.
void DrawFigure(Graphics& g, int x, int y, const Ref<GuestData>& person, int direct, int motion, int picture = 0);
void DrawFigureInMidAir(Graphics& g, int x, int y, const Ref<GuestData>& person, int direct);
// With a clerk's floor mark.
void DrawFigureCheering(Graphics& g, int x, int y, const Ref<GuestData>& person, int direct, int frame);
void DrawFloorMark(Graphics& g, int x, int y);
// Behind a person who is fired up, and nothing for the others.
void DrawAura(Graphics& g, int x, int y, const GuestData& person, int frame);

}  // namespace brix::game
