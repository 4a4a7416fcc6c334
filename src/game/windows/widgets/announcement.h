// The common shape of good news: a scene, and under it a few lines that unroll and then wait for the player.
#pragma once

#include "framework/base/string.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/media_diagnostics.h"
#include "game/windows/widgets/staged_reveal.h"

namespace brix::game {

class SubForm;

// A pause, then the text unrolls.
inline constexpr StagedReveal kAnnouncement{5, 40};

// Plays the jingle in the first update. A first press may only finish the text; true for one after that.
bool UpdateAnnouncement(SubForm& window, int jingle);

void DrawEventImage(Graphics& g, int x, int y, int image);
// The window, its text box and a scene of the event package. The title is untranslated.
void DrawAnnouncementWindow(Graphics& g, int scene, int sceneY = 66, const String& title = "イベント",
                            bool withBox = true);
// Translated text in the middle of the window, shrunk if it is wider than the text box.
void DrawCentredLine(Graphics& g, const String& text, int y);

// Until the end of the block, hides what the text has not yet unrolled to. Every event window's text is uncovered
// so, from the top, by a clip that grows over the announcement's frames 5 to 40: while it grows, the line at its
// foot stands cut through the middle. That is the reveal itself, not a clip left behind the text, and it is kept;
// once unrolled every line stands whole.
class [[nodiscard]] UnrollingText {
public:
    UnrollingText(Graphics& g, int frame, int top = 152, int height = 58);

private:
    ClipScope clip_;
    // The lines show from the top down, cut at the clip's bottom until they have unrolled.
    MediaDiagnostics::SlidingScope unrolling_;
};

}  // namespace brix::game
