// A window over the title or the game screen. This shell holds what all windows share: the arguments that an opener
// sets, the cursors that touches write, the frame counters, waiting, centring and effects. What a window of one kind
// shows and does is its WindowBehaviour.
//
//     const auto window = MakeRef<SubForm>(TYPE_TENANT_INFO_NEWVER);
//     window->gameData_ = game;
//     Push(window);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "framework/base/point.h"
#include "framework/base/vector.h"
#include "game/app/window_kind.h"
#include "game/app/window_request.h"
#include "game/screens/my_form_base.h"
#include "game/windows/widgets/staged_animation.h"
#include "game/windows/window_effects.h"

namespace brix {
class Offscreen;
}

namespace brix::game {

class ActCharaData;
class ActivityData;
class GameData;
class GameMachine;
class GuestData;
class HighScoreRankingData;
class Human;
class ItemData;
class RivalData;
class SpCornerData;
class TournamentBonusData;
class TournamentData;
class WindowBehaviour;
struct GameEventRecord;

class SubForm final : public MyFormBase {
public:
    // Windows are laid out in a square of this size.
    static constexpr int BOX_SIZE = 240;
    // A talk that comes up by itself over the floor takes no click for this long, so that a click meant for the floor
    // does not skip its first line.
    static constexpr int TOUCH_GUARD_MILLIS = 500;
    // A player reading a talk on presses about once a second, and goes on at that pace as its last page closes: paced
    // by the words, a reader's presses come up to a second and a half apart, and those at 1.25-1.4 s went on into
    // the window that the talk left and hired, bought or placed what it showed for that moment. Presses further apart
    // than this are the player's own, and are taken wherever they land: a press 1.6 s after the last has come to a
    // window that has stood on the screen for longer than a page takes to read, and so has been seen, even where it
    // spends, as an item's list that uses its highlighted row or a contest's page that enters.
    static constexpr int TALK_PACE_MILLIS = 1500;

    explicit SubForm(int type, int value1 = 0);
    SubForm(int type, int x, int y);
    SubForm(int type, std::unique_ptr<WindowBehaviour> behaviour);
    ~SubForm() override;

    // --- Factories; none of them pushes its window ---

    // `buttons` is a tab-separated list; without one there is a single OK. The caller translates both texts.
    static Ref<SubForm> MakeDialog(const String& text, const String& buttons = "", int defaultSelect = 0);
    // From `at` the window takes no touch while the presses keep coming.
    void HoldTouchWhilePressed(std::int64_t at);
    // As HoldTouchFromAPressMade, for a talk: a press while its line still types once it has been drawn is taken, and
    // shows the whole line; the presses that would turn the page or close it are held.
    void HoldTalkWhilePressed(std::int64_t at);
    // As HoldTouchWhilePressed, from a press already made at `at`: that press and those before it start nothing again.
    void HoldTouchFromAPressMade(std::int64_t at);
    // Whether a press now only shows the rest of the line of a talk so held.
    bool ShowsTheWholeLineAtAPress() const;
    // Whether a talk so held is still in its moment at `at`, which each press within it started again.
    bool HoldsTheTalkAt(std::int64_t at) const;
    // A press on a talk so held showed the rest of its line at `at`: the talk takes no touch for half a second from
    // then, while the presses keep coming, and its keys are held so too (`lineShownAtAPress_`).
    void ShowedTheWholeLineAt(std::int64_t at);
    // From `at` the window takes no confirm key for a reader's pace (TALK_PACE_MILLIS).
    void HoldConfirmKeys(std::int64_t at);
    // Translates the question, and starts on "no".
    static Ref<SubForm> MakeYesNoDialog(const String& question);
    static Ref<SubForm> MakeWait(int wait);
    static Ref<SubForm> MakeTalkForm(int msgId, const String& arg);
    // From a whole talk record. A `spProcType` of -1 takes the record's own.
    static Ref<SubForm> MakeTalkForm(const String& text, const String& arg, int charaType, int charaIndex,
                                     int spProcType);
    // From tab-separated pages alone.
    static Ref<SubForm> MakeTalkForm2(const String& text, const String& arg, int characterType, int characterIndex,
                                      int spProcType);
    static Ref<SubForm> MakeEvent(const String& var_event, const String& arg);
    // A null `arg` stands for the store's name.
    static Ref<SubForm> MakeNews(int id, const String& arg);

    // --- The form ---

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool Finish() override;
    bool CheckMainWindow() const override { return false; }
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    bool OnTouchEvent(const TouchEvent& e) override;
    bool HasUseForKey(int code) const override;
    String ToString() const override;
    // Whether a draw paints the window's own content, not only the backdrops or nothing.
    bool ShowsContent() const;

    // --- Queries ---

    // Null for a form that is no window.
    static Ref<SubForm> From(const Ref<FormBase>& form) { return form.As<SubForm>(); }
    static bool Is_topForm_subFormAndType(int type);
    static bool CheckOnAnchor(int anchor, int on) { return (anchor & on) == on; }
    bool IsMenu() const;
    bool IsDrawWindow() const { return type_ == TYPE_TM; }
    bool IsTop() const;
    // Where a centred window's square stands from the view's left.
    int GetBoxLeft() const;
    // How far below the window's place it is drawn: by the square's place where centred, and for a window that asks
    // a price, lower still where that keeps it clear of the top bar.
    int GetBoxTop() const;
    bool IsSpProc(int spProcType) const { return (spProcType_ & spProcType) != 0; }
    // Throws if the behaviour is of another class.
    template <class Behaviour>
    Behaviour& GetBehaviour() const {
        return dynamic_cast<Behaviour&>(*behaviour_);
    }
    template <class Behaviour>
    bool HasBehaviour() const {
        return dynamic_cast<const Behaviour*>(behaviour_.get()) != nullptr;
    }

    // --- For behaviours ---

    // By SOFT_ number. Labels that are already shown are left alone.
    void ShowSoftKeys(int left, int right);
    // Pushes a window directly above this one and answers it, so that its arguments can be set.
    Ref<SubForm> Open(int type, int value1 = 0);
    // The question is untranslated. TakeAnswer gives the result once the dialog has closed.
    void AskYesNo(const String& question);
    // Forgets the dialog. -1 when it was left by the back key, or there was none.
    int TakeAnswer();

    void Init_anime() { anime_ = {}; }
    void ChangeAnimeState(int state) { anime_.Change(state); }
    // Advances `anime_` through the stage table of a kind. True once it has finished.
    bool Update_anime(int type);

    const int type_;

    // --- Set by the opener, before or just after the push ---

    int x_ = 0;
    int y_ = 0;
    int value1_ = 0;
    int value2_ = 0;
    // The window only shows its subject.
    bool isConfirm_ = false;
    int dialogId_ = -1;
    // Updates to pass before the window shows.
    int wait_ = 0;
    // For half a second from this time the window takes no touch; 0 for never.
    std::int64_t touchInvalidTime_ = 0;
    // A press within that half second starts it again: the window takes no touch while presses keep coming.
    bool touchGuardRenewedByPresses_ = false;
    // Within that moment a talk takes a press that shows the whole line (`HoldTalkWhilePressed`).
    bool touchGuardLetsTheLineShow_ = false;
    // When a press last showed it so; 0 for never.
    std::int64_t lineShownAtAPress_ = 0;
    // The view's count of presses when the window last drew, and when the view had taken in its input before that
    // draw; 0 for never.
    int pressesSeen_ = 0;
    std::int64_t pressesTakenInAfter_ = 0;
    // Where the talk that this window follows was last clicked, or the window under it clicked as it opened this one,
    // in screen pixels. The clicks that go on there are that one's: for `talkClickPace_` from the last of them, the
    // spot, a resting hand's slack round it, takes none, and the rest of the window takes every click at once.
    std::optional<Point> talkClickSpot_;
    // How long after the last of those clicks the spot takes none: TALK_PACE_MILLIS, or longer where the talk or the
    // purchase's show that this window follows was read on at a slower beat.
    int talkClickPace_ = TALK_PACE_MILLIS;
    // For TALK_PACE_MILLIS from this time the window takes no confirm key, and one pressed then sounds the buzzer and
    // does not start it again; any other key ends it, and is taken. 0 for never.
    std::int64_t keyInvalidTime_ = 0;

    int humanCharaType_ = SPEAKER_EVENTCHARA;
    int humanCharaDataId_ = 0;
    int spProcType_ = 0;

    Ref<Human> chara_;
    int charaInfoChase_ = 0;
    Ref<GuestData> guestData_;
    Ref<GameMachine> gameMachine_;
    Ref<GameData> gameData_;
    Ref<ActivityData> activityData_;
    Ref<ItemData> itemData_;
    Ref<TournamentData> tmData_;
    Ref<TournamentBonusData> tmBonusData_;
    Ref<SpCornerData> spCornerData_;
    Ref<RivalData> rivalData_;
    Ref<HighScoreRankingData> highScoreRankingData_;
    Ref<ActCharaData> actCharaData_;
    int rank_ = 0;

    // What a reward window hands out, and from whom.
    int getObjType_ = 0;
    int getObjValue_ = 0;
    int getObjValue2_ = 0;
    int getObjFromDataId_ = 0;

    // The people that the window is about, such as the applicants for a job.
    Vector<Ref<GuestData>> guestList_;
    // The machines that a machine's window pages through.
    Vector<Ref<GameMachine>> machineList_;
    // Passed along the windows of one game event.
    Ref<GameEventRecord> gameEvent_;

    // --- Cursors, which touches write ---

    int select_ = 0;
    int select2_ = 0;
    int scrollValue_ = 0;
    int page_ = 0;
    int page2_ = 0;

    // --- Counters of updates ---

    // A behaviour may restart or hold this one.
    int frame_ = 0;
    int frame2_ = 0;
    // Does not count the wait.
    int loopCounter_ = 0;

    // Played at the next update; -1 for none.
    int jingle_ = -1;
    // A window that this one has opened and whose result it waits for.
    Ref<SubForm> subForm_;
    // Disposed when the window closes.
    Ref<Offscreen> offscreen_;
    WindowEffects effect_;
    StagedAnimation anime_;

    // How far the window has got, for the error log.
    const char* err_method = "";
    int err_line = 0;

private:
    bool IsCentred() const;
    bool IsVisible() const;
    void DrawContent(Graphics& g);
    void DrawBackdrops(Graphics& g, bool withTournament);
    int* FindCursor(int type);

    std::unique_ptr<WindowBehaviour> behaviour_;
    bool untilActiveHide_ = true;
    // Whether the window has drawn what it shows at least once.
    bool contentDrawn_ = false;
};

}  // namespace brix::game
