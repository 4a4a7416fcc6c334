/*
 * Lists the achievement ids in columns with three commands beneath, and acts on the selected
 * entry. Trophies and commands share one numbering in select_: a value below TrophyCount() is a
 * row of trophyList_, and anything from there on is a Command once that count is taken off. Update
 * moves the selection and sends a press to Toggle or Execute, whose answer becomes log_. Draw lays
 * the entries out under the same numbering, gives them touch areas and shows log_ while it is set.
 * Init has to fill the list first, as the count fixes where the commands begin.
 */
#include "framework/forms/trophy_management_form.h"

#include <algorithm>

#include "framework/forms/library_window.h"
#include "framework/forms/surface_base.h"
#include "framework/graphics/canvas.h"
#include "framework/platform/steam_input_manager.h"
#include "framework/platform/trophy.h"

namespace brix {
namespace {

constexpr int LOG_FRAMES = 20;
constexpr int FONT_SIZE = 8;
constexpr int MARGIN = 10;
constexpr int LIST_X = 25;
constexpr int STEP = 11;
constexpr int ROWS_PER_COLUMN = 14;  // The first has one more.
constexpr int COLUMN_W = 150;
constexpr int MIN_ID_W = 80;
constexpr int STATE_GAP = 20;
constexpr int MARKER_W = 15;
constexpr int RULE_GAP = 5;
constexpr int TEXT_COLOR = Graphics::GetColorOfRGB(255, 255, 255);
constexpr int LOG_COLOR = Graphics::GetColorOfRGB(255, 255, 0);

}  // namespace

bool TrophyManagementForm::Init() {
    LibraryFormBase::Init();
    SetSoftLabel("", LibraryWindow::BACK_LABEL);
    trophyList_.clear();
    for (int number = 0; number < Trophy::ACHIEVEMENT_ID_MAX; ++number) {
        // Numbers without an id are skipped, so a row need not equal its achievement number. That
        // is why the id is turned back into a number before the store is asked about it.
        if (const String id = Trophy::GetAchievementId(number); !id.IsNull()) trophyList_.push_back(id);
    }
    return true;
}

bool TrophyManagementForm::Update() {
    LibraryFormBase::Update();
    const int entries = TrophyCount() + COMMAND_COUNT;
    // Down is tried only if up did not move the selection, so one update takes at most one step.
    if (!StepSelection(select_, entries, Canvas::KEY_UP, -1)) StepSelection(select_, entries, Canvas::KEY_DOWN, 1);
    if (Canvas::GetInstance().CheckKeyPulse(Canvas::KEY_SELECT)) {
        // With 30 trophies, select_ 29 toggles the last of them and 31 becomes Execute(1), which
        // is ALL_RESET.
        log_ = select_ < TrophyCount() ? Toggle(trophyList_.at(select_)) : Execute(select_ - TrophyCount());
        logTime_ = 0;
    } else if (IsPushSoftLabel(LibraryWindow::BACK_LABEL)) {
        Pop();
    }
    // The press that zeroes the counter also raises it to 1 here, so a message goes in the 19th
    // update after the press.
    if (++logTime_ >= LOG_FRAMES) log_ = nullptr;
    return true;
}

String TrophyManagementForm::Toggle(const String& id) {
    const int number = Trophy::GetAchievementIndex(id);
    if (Trophy::IsUnlock(number)) {
        Trophy::Lock(number);
        return Replace(LT("[<0>] をリセットしました"), id);
    }
    Trophy::Unlock(number, true);
    return Replace(LT("[<0>] をアンロックしました"), id);
}

String TrophyManagementForm::Execute(int command) const {
    switch (command) {
        case ALL_UNLOCK:
            for (const String& id : trophyList_) Trophy::Unlock(Trophy::GetAchievementIndex(id), false);
            return LT("全ての実績をアンロックしました");
        case ALL_RESET: Trophy::Clear(); return LT("全ての実績をリセットしました");
        // THANKS_RESET takes this branch.
        default: SteamInputManager::ResetThanks(); return LT("フラグをリセットしました");
    }
}

void TrophyManagementForm::Draw(Graphics& g) {
    const auto origin = LibraryWindow::UseScreenOrigin(g);
    const Size screen = GetLogicalSize();
    LibraryWindow::DarkenScreen(g, 192);
    g.PushFont(FONT_SIZE);
    // Pops the font on the early return for an empty log_ as well as at the end.
    const ScopeExit popFont([&] { g.PopFont(); });
    g.SetColor(TEXT_COLOR);

    // The widest id is measured over the whole list, so the state texts line up in every column.
    int idWidth = MIN_ID_W;
    for (const String& id : trophyList_) idWidth = std::max(idWidth, g.StringWidth(id));
    Point at(LIST_X, MARGIN);
    int bottom = 0;
    for (int row = 0; row < TrophyCount(); ++row) {
        const String& id = trophyList_[row];
        DrawEntry(g, row, Concat("No.", Concat(row).PadRight(2), " ", id), at.X, at.Y);
        g.DrawString(Trophy::IsUnlock(Trophy::GetAchievementIndex(id)) ? "[UNLOCK]" : "[------]",
                     at.X + idWidth + STATE_GAP, at.Y);
        // The break comes after rows 14, 28 and so on. Row 0 is exempt, since 0 % 14 is 0 and it
        // would otherwise stand alone in its column.
        at = row > 0 && row % ROWS_PER_COLUMN == 0 ? Point(at.X + COLUMN_W, MARGIN) : Point(at.X, at.Y + STEP);
        // at.Y is already the next row's here, or MARGIN after a break. Three rows give 43; 15 or
        // more give 164, the y of row 14 itself.
        bottom = std::max(bottom, at.Y);
    }

    int y = bottom + STEP;
    // Both lambdas use the old y and then advance it, so the order of the calls is the layout.
    // From y 175 the rule is at 175, the commands at 180 and 191, the next rule at 202 and the
    // last command at 207.
    const auto rule = [&] { g.FillRect(MARGIN, std::exchange(y, y + RULE_GAP), screen.Width - 2 * MARGIN, 1); };
    const auto command = [&](Command which, const char* text) {
        DrawEntry(g, TrophyCount() + which, text, at.X, std::exchange(y, y + STEP));
    };
    rule();
    command(ALL_UNLOCK, "All Unlock");
    command(ALL_RESET, "All Reset");
    rule();
    command(THANKS_RESET, "Thanks Reset");
    if (log_.IsNull()) return;
    // On a portrait screen the soft keys take a strip below the game view, which would hide the message.
    const int viewBottom = view_ ? std::min(screen.Height, view_->GetGameHeight()) : screen.Height;
    g.DrawString(log_, screen.Width / 2, viewBottom - MARGIN, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM,
                 LOG_COLOR);
}

void TrophyManagementForm::DrawEntry(Graphics& g, int entry, const String& text, int x, int y) const {
    if (entry == select_) g.DrawString("○", x - MARKER_W, y);
    g.DrawString(text, x, y);
    const int reach = entry < TrophyCount() ? 2 : 1;
    // The area reaches equally far above and below a 12-high line: a trophy at y 21 is touched
    // from 19 to 35, a command there from 20 to 34.
    AddTouch(ID_DLGCMD, x, y - reach, GetLogicalSize().Width, 12 + 2 * reach, VALUE_SELECT + entry,
             TouchOption::Create(TouchOption::FLAG_MARKER));
}

}  // namespace brix
