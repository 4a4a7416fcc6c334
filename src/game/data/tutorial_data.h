// A row of "tutorialData.txt": a hint that slides in above the bottom bar when its time comes and stays until the
// player has done what it says. Earlier rows come first, and one is shown at a time.
#pragma once

#include <optional>

#include "framework/base/rect.h"
#include "game/data/base_data.h"

namespace brix::game {

class TutorialData final : public BaseData {
public:
    static constexpr int FLAG_NOTUSE = 1;
    static constexpr int PARAMI_STATE = 0, PARAMI_STATECNT = 1, PARAMI_PX = 2, PARAMI_PY = 3, PARAMI_MAX = 4;
    // These live in PARAMI_STATE, not in state_.
    static constexpr int STATE_NONE = 0, STATE_DISP = 1, STATE_DISAPPEAR = 2, STATE_FINISH = 3;
    static constexpr int TUTORIAL_POPUP_WIDTH = 240, TUTORIAL_POPUP_HEIGHT = 21, TUTORIAL_POPUP_MOVETIME = 10;
    // The frames between which a completed hint slides out.
    static constexpr Table TUTORIAL_POPUP_DISAPPEAR_ANIME = {30, 40};

    TutorialData() = default;
    explicit TutorialData(const String& line) { Load(line); }

    void Load(const String& line);
    static void Setting() {}
    void Init();
    void NewGame() { Init(); }
    void ChangeState(int state);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& stream);
    String Get_explain() const { return explain_; }

    static void Update_tutorial();
    // One frame of this hint, whose banner rises from `baseLine`.
    void Update(int left, int baseLine);
    // The place of the banner that Draw_tutorialAll draws, in the game view, if any hint is up or leaving.
    static std::optional<Rect> GetShownBanner();
    // Whether the hint up has met its goal: it is leaving, or it met it without having stepped since, the floor that
    // steps it having stopped.
    static bool IsGoalMet();
    static void Draw_tutorialAll(Graphics& g);
    void Draw_tutorial(Graphics& g) const;
    // How far the banner has risen.
    static int Get_tutorialHeight();
    static bool IsExist_tutorial();

    String explain_;
    Script termsScript_discover_;
    Script termsScript_finish_;
    int delayTime_ = 0;
    int saveDataVer_ = 0;

    Table<int, PARAMI_MAX> paramI_{};

private:
    static Ref<TutorialData> FindActive();
    static int BannerWidth();
    bool IsLeaving() const { return paramI_[PARAMI_STATE] == STATE_DISAPPEAR; }
    bool IsActive() const { return paramI_[PARAMI_STATE] == STATE_DISP || IsLeaving(); }
    // How far the banner is below its full height.
    int GetSunkDepth() const;
    void DrawText(Graphics& g, int width) const;
    void DrawGuide(Graphics& g) const;
};

}  // namespace brix::game
