// A window that the floor, the tables, the clock or the month's end open over the game: its kind (window_kind.h) and
// the values that its opener sets. The windows implement what is declared here; the folders below them reach a window
// only through this header.
//
//     OpenWindow({.type = TYPE_TM_BONUS_ACHIVE, .tmBonusData = bonus});
#pragma once

#include <cstdint>

#include "framework/base/point.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/base/vector.h"
#include "game/app/window_kind.h"

namespace brix {
class FormBase;
}

namespace brix::game {

class ActivityData;
class GuestData;
class RivalData;
class SpCornerData;
class SubForm;
class TournamentBonusData;
class TournamentData;

// How the speaker of a talk moves.
inline constexpr int SPPROCTYPE_WALK = 1;
inline constexpr int SPPROCTYPE_APPLAUSE = 2;
inline constexpr int SPPROCTYPE_CHEER = 4;
inline constexpr int SPPROCTYPE_SAD = 8;
inline constexpr int SPPROCTYPE_GLAD = 16;
inline constexpr int SPPROCTYPE_ASSIST = 32;
inline constexpr int SPPROCTYPE_GOOD = 64;

// The table that the index of a talk's speaker points into.
enum SpeakerType : int {
    SPEAKER_EVENTCHARA,  // a FixedSpeaker
    SPEAKER_GUEST,
    SPEAKER_ENTRANT,     // of a tournament
    SPEAKER_TOURNAMENT,  // its entrant, or the association if that holds it
    SPEAKER_RIVAL,
    SPEAKER_FIGHTER,
    SPEAKER_RIVAL_ON_MAP,
};

enum FixedSpeaker : int {
    FIXED_SPEAKER_SECRETARY = -1,
    FIXED_SPEAKER_MERCHANT = 2,
    FIXED_SPEAKER_ASSOCIATION = 3,
    FIXED_SPEAKER_MASCOT = 4,
};

// The buttons of a yes-or-no dialog, and its results.
inline constexpr const char* BUTTONSTR_HAI_IIE = "はい\tいいえ";
inline constexpr int DIALOG_YES = 0;
inline constexpr int DIALOG_NO = 1;

// Each value goes to the window's field of the same name.
struct WindowRequest {
    int type = 0;
    int value1 = 0;
    int value2 = 0;
    // What a reward window hands out.
    int getObjType = 0;
    int getObjValue = 0;
    Ref<GuestData> guestData;
    Ref<ActivityData> activityData;
    Ref<TournamentData> tmData;
    Ref<TournamentBonusData> tmBonusData;
    Ref<SpCornerData> spCornerData;
    Ref<RivalData> rivalData;
    Vector<Ref<GuestData>> guestList;
};

// Pushes the window onto the form stack.
void OpenWindow(const WindowRequest& request);
// Starts the tournament show, then opens its window over the floor.
void OpenTournamentShow(const Ref<TournamentData>& tournament);

// A dialog, not yet pushed. `buttons` is a tab-separated list; without one there is a single OK. The caller
// translates both texts. It starts on the button `firstChoice`.
Ref<FormBase> MakeDialogWindow(const String& text, const String& buttons = "", int firstChoice = 0);
// The button that closed a dialog, DIALOG_YES or DIALOG_NO; -1 while it is open, or when it was left by the back key.
int GetDialogResult(const FormBase& dialog);

// Gives a talk that an event has opened its speaker, a row of the table that `type` names.
void SetTalkSpeaker(SubForm& talk, int type, int index);

// What the form manager saw on top of the stack at the last update.
struct TopFormSeen {
    int id = -1;
    // Of the last window that was on top.
    int windowType = -1;
    int speaker = 0;
    WeakRef<FormBase> form;
    // Whether that window came up by itself as a fight ended.
    bool afterFight = false;
    // Whether it was uncovered by the close of such a window, or of one of these, and since when it has waited for the
    // keys to rest.
    bool uncovered = false;
    std::int64_t keysHeldSince = 0;
    // Whether the floor that such a window uncovered still waits for the keys and clicks to rest.
    bool floorHeld = false;
    // When the talk on top came up over the show as a tip; 0 for none.
    std::int64_t tipShownAt = 0;
    // Since when the talk on top, come up over another window, has waited for the presses to rest, 0 for none, and
    // when it stops waiting however quickly they come.
    std::int64_t talkHeldSince = 0;
    std::int64_t talkHeldUntil = 0;
    // The floor that a talk read on by the confirm keys uncovered, and since when it has held them, 0 once it takes
    // them.
    WeakRef<FormBase> floorPaced;
    std::int64_t floorPacedSince = 0;
    // The pace at which the confirm keys read that talk on, the time between the last two of them, and when the last
    // of those that keep it, on the talk or on the floor, was seen; 0 for none, or once they have rested longer.
    std::int64_t floorRunPace = 0;
    std::int64_t floorRunAt = 0;
    // The window that such a talk left on top, which holds the keys that keep that pace as the floor does; only one of
    // it and the floor holds them at a time.
    WeakRef<FormBase> windowPaced;
    // The floor that a talk read on by clicks, or a click on the build list, uncovered, and since when it has held the
    // clicks at the spot, in screen pixels, that was clicked last; 0 once it takes them.
    WeakRef<FormBase> floorClicked;
    std::int64_t floorClickedSince = 0;
    Point floorClickedSpot;
    // How long after each click there the spot is held: a reader's pace, or the slower beat of the talk's clicks.
    int floorClickedPace = 0;
    // The ground of the build list's cell that the click went down on, which the placement it opened holds for the
    // cell's second click: its middle in screen pixels, its reach either side in the view's units, and since when, 0
    // for none.
    Point floorCellSpot;
    Point floorCellReach;
    std::int64_t floorCellSince = 0;
    // When and where, in screen pixels, a press was last seen down while the build list was on top, 0 for never; the
    // ground of the cell that it went down on, a reach of 0 for none.
    std::int64_t buildListPressedAt = 0;
    Point buildListPressedSpot;
    Point buildListCellSpot;
    Point buildListCellReach;
    // When a confirm key was last seen down while the build list was on top; 0 for never.
    std::int64_t buildListConfirmedAt = 0;
    // When and where, in screen pixels, a press was last seen down while a talk was on top, and the earliest that the
    // last such press went down, however long it was held; 0 for never.
    std::int64_t talkPressedAt = 0;
    Point talkPressedSpot;
    std::int64_t talkPressWentDownAfter = 0;
    // When and where, in screen pixels, a press, and when a confirm key, was last seen down while any other window
    // was on top, and the earliest that the last click or confirm key there went down; 0 for never.
    std::int64_t windowPressedAt = 0;
    Point windowPressedSpot;
    std::int64_t windowConfirmedAt = 0;
    std::int64_t windowPressWentDownAfter = 0;
    // When the window on top came up there, or came back there from under another.
    std::int64_t windowOnTopSince = 0;
    // When the click went down that last closed a question or a notice by one of its answers, while no other press has
    // been seen and nothing else has come on top or closed but the window that the answer closes with it; 0 for none.
    std::int64_t answeredAt = 0;
    // The floor's count of presses when the last of them was seen.
    int pressesSeen = 0;
    // When a confirm key was last seen down while a talk was on top, 0 for never, and how long after the press
    // before it, made on whatever was on top, it may have gone down, 0 for none.
    std::int64_t talkConfirmedAt = 0;
    std::int64_t talkConfirmedGap = 0;
    // When a confirm key was last seen down, whatever was on top; 0 for never.
    std::int64_t confirmedAt = 0;
    // When a click was last seen, whatever was on top; 0 for never. Whether a press was seen at the last look.
    std::int64_t clickedAt = 0;
    bool pressedAtTheLastLook = false;
    // When a press, a click or a confirm key, was last seen while a talk or a purchase's show was on top; 0 for never.
    std::int64_t talkReadOnAt = 0;
    // The slowest beat, no longer than a run's, at which the presses read on the talks and purchase's shows that have
    // stood on top one after another, the last of them on top or just closed; 0 for none, and again after a rest longer
    // than a run's beat. The first page counts from the press before it, made wherever the player was, while it is the
    // only page read on, or from when the first talk or show came up (`RecordTheReadOn`); a purchase's show starts from
    // the beat of the press that bought. Every hold of the presses that go on from them follows it (`ReadingHold`).
    // The same beat of the pages before the last read on, the first of them counted from when it came up; when that
    // first one came up, and whether its first page has been read on.
    std::int64_t readOnBeat = 0;
    std::int64_t earlierPagesBeat = 0;
    std::int64_t readingSince = 0;
    bool firstPageReadOn = false;
    // Whether the talk came up in answer to a press, rather than by itself; and whether that press was made on a window
    // that chooses at it, as a setting's OK, rather than one that only reads on.
    bool broughtByAPress = false;
    bool askedFor = false;
    // Whether the beat is that of a single page counted from when it came up, or from the press that brought it, with
    // no press before it to keep the hand's beat: how long the player stood on that page, not yet the beat at which the
    // presses go on.
    bool beatOfAPageAlone = false;
    // How long before the last press, a click or a confirm key, the one before it came, wherever; 0 for none.
    std::int64_t pressGap = 0;
    // Whether the month's report stood over the floor at the last look.
    bool reportShown = false;
    // Whether the presses on the month's report are being counted as read-ons, from its coming up on top; when and
    // where, in screen pixels, a click was last seen on it, 0 for none since then.
    bool reportBeingRead = false;
    // Whether the last press on it was the first to read it on.
    bool reportsFirstPress = false;
    std::int64_t reportClickedAt = 0;
    Point reportClickedSpot;
    // The beat at which those presses read on the talk that last closed, and when the last of the presses that keep it
    // was seen; 0 for none, or once they have rested longer or a key other than a confirm key was pressed. While they
    // keep it, a click confirms nothing in placement, nor in a window that spends at a press.
    std::int64_t clickRunPace = 0;
    std::int64_t clickRunAt = 0;
    // The pace at which the confirm keys read on the talk that left a window on top, and when the last of those that
    // keep it, in that window and in those that follow, was seen; 0 for none, or once they have rested longer or
    // another key was pressed.
    std::int64_t windowRunPace = 0;
    std::int64_t windowRunAt = 0;
    // When the last confirm key was seen of a run begun on a talk or window that came up by itself, while each comes
    // within the slowest run's pace of the one before, wherever it lands; 0 for none, or once a look, a click or
    // another key has ended it.
    std::int64_t unaskedRunAt = 0;
    // When the last of the presses that go on from a fight's end was seen, while they keep coming, each within a
    // reader's pace of the one before; 0 once they have rested, or a key other than a confirm key was pressed.
    std::int64_t fightsPressesAt = 0;
    // When the form on top was last looked at, and the time before that; 0 for never.
    std::int64_t lookedAt = 0;
    std::int64_t lookedAtBefore = 0;
};
// Called before each update with the form on top, and remembers it in `last`: a talk that interrupts play does not
// take the click that was meant for the floor, nor does a window that follows a fight take the clicks meant for its
// buttons, nor one that a talk leaves on top the clicks or confirm keys that went on past the talk's end; and a talk
// that follows the talk of another speaker waits a moment.
void PaceTopWindow(const Ref<FormBase>& top, TopFormSeen& last);

}  // namespace brix::game
