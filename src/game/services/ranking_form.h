// Registers scores on the account server's ranking, and opens its ranking pages in the browser. It is a form that is
// never pushed: a screen draws its button, and the work is done in routines that the application steps.
#pragma once

#include "framework/app/routine.h"
#include "framework/base/string.h"
#include "framework/forms/form_base.h"

namespace brix {
class Graphics;
struct TouchEvent;
}  // namespace brix

namespace brix::game {

class RankingForm final : public FormBase {
public:
    // What the button does. The two for the overall ranking do nothing.
    static constexpr int PROC_TYPE_OPEN = 10;
    static constexpr int PROC_TYPE_OPEN_ALL = 11;
    static constexpr int PROC_TYPE_SET = 20;
    static constexpr int PROC_TYPE_SET_VIEW = 21;
    static constexpr int PROC_TYPE_SET_OPEN = 22;
    static constexpr int PROC_TYPE_SET_OPEN_ALL = 23;

    RankingForm();
    bool Init() override;
    bool Finish() override;
    String ToString() const override { return "RankingForm"; }

    // `value` is the score, and may have its digits grouped.
    static void DrawButton(Graphics& g, int x, int y, int rankType, const String& score, int action);
    // False when the event was the button's.
    static bool OnTouchEvent(const TouchEvent& e);
    static void DoProcRanking(int action, const String& rankType, const String& score);

    static Routine OpenRankPage(String rankType, String pid);
    static Routine OpenAllRankPage();
    // Needs a linked account.
    static Routine SetRankData(String score, String rankType, String pid);
    // Then shows the result of the last registration, if that has not been shown.
    static Routine SetAndViewRankData(String score, String rankType, String pid);
    static Routine SetAndOpenRankData(String score, String rankType, String pid);
    static Routine SetAndOpenAllRankData();

    // The server error last shown to the player, empty until there is one.
    static const String& GetMsg() { return msg; }
    // Back to none shown and no button drawn, for a run that follows another in the same process.
    static void Forget();

private:
    static void ForgetResult();

    // As the button was last drawn.
    static inline String value;
    static inline String type;
    static inline int proc = 0;
    static inline String msg = "";
    // The server's reply to the last registration.
    static inline String ret = "";
};

}  // namespace brix::game
