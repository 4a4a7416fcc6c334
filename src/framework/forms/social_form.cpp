/*
 * Runs a menu that tries out the game service's score and achievement commands. Update acts on the
 * state: the main menu moves the selection and executes commands, while the ranking load is polled
 * once a frame until its result can be shown in a dialog. Draw follows the same state and
 * registers the touch areas of the rows and arrows. State changes go through ChangeState, which
 * keeps the soft label in step with the state.
 */
#include "framework/forms/social_form.h"

#include <algorithm>

#include "framework/app/dialog.h"
#include "framework/base/j_random.h"
#include "framework/base/j_system.h"
#include "framework/forms/dialog_form.h"
#include "framework/forms/library_window.h"
#include "framework/forms/surface_base.h"
#include "framework/graphics/canvas.h"
#include "framework/media/image.h"
#include "framework/media/text_layout.h"
#include "framework/media/veltolib.h"
#include "framework/platform/log.h"
#include "framework/platform/velto_plugin.h"
#include "framework/services/achievement.h"
#include "framework/services/leaderboard.h"

namespace brix {
namespace {

constexpr const char* TITLE_SOCIAL_MENU = "Game Center";
// The texts must keep the order of the Menu enum, since a row's index picks both its text here and
// its command in Execute.
constexpr std::array<const char*, SocialForm::MENU_MAX> MENUS = {
    "Show Scores",      "Load Scores",        "Send Score",       "Show Achievements",
    "Log Achievements", "Unlock Achievement", "Reset Achievement"};

constexpr int FRAME = 8;
constexpr int MENU_W = 152;
constexpr int HEADER_H = 24;
constexpr int ROW_H = 28;
constexpr int ROW_W = 150;
// The bar has a margin of 16 pixels on both sides, 16 + 118 + 16 = 150, which is the row's width.
// The arrows are drawn in those margins.
constexpr int BAR_X = 16;
constexpr int BAR_W = 118;
constexpr int KEY_FONT_SIZE = 8;
constexpr int GLYPH_LEFT = 12;
constexpr int GLYPH_RIGHT = 14;
constexpr float GLYPH_SCALE = 0.3F;
constexpr int LIST_W = 224;
constexpr int LIST_MAX_H = 304;
constexpr int LIST_ROW_H = 32;
constexpr int MAX_TEST_SCORE = 99;

// A null table counts as empty, so callers need no check of their own.
template <class Table>
int CountOf(const Table& table) {
    return table ? table.Length() : 0;
}

String RankingMessage(int status) {
    switch (status) {
        case Leaderboard::RESULT_ERROR_CLOSE: return LibraryFormBase::LT("このランキングは現在開催していません。");
        case Leaderboard::RESULT_ERROR_NODATA: return LibraryFormBase::LT("このランキングにはまだ登録していません。");
        case Leaderboard::RESULT_ERROR_OS:
            return LibraryFormBase::LT("この機能をご利用になるには[iOS 14～]が必要です。");
        default:
            // A positive status means that a ranking was loaded. Any other status without a case
            // of its own ends in the general failure text, with its number shown.
            if (status > 0) return Leaderboard::GetResultRankingLoad();
            return Concat(LibraryFormBase::LT("順位を取得できませんでした。"), "<br><br>(", status, ")");
    }
}

}  // namespace

SocialForm::SocialForm() : LibraryFormBase(FORMID_SOCIAL) {
    // Starts on the second achievement when the first is a "(null)" placeholder, provided that
    // there is a second one.
    if (CountOf(Achievement::GetData()) > 1 && Achievement::GetKey(0) == "(null)") selectACV = 1;
}

bool SocialForm::Init() {
    LibraryFormBase::Init();
    // Reopening the form leads back to the menu, but the chosen leaderboard and achievement are
    // kept.
    ChangeState(STATE_MAINSELECT);
    return true;
}

bool SocialForm::Finish() {
    LibraryFormBase::Finish();
    SetSoftLabel("", "");
    return true;
}

void SocialForm::ChangeState(State next) {
    SetSoftLabel("", next == STATE_LEADERBOARD_RECV ? LibraryWindow::CANCEL_LABEL : LibraryWindow::BACK_LABEL);
    state = next;
}

bool SocialForm::IsLogin() {
    return VeltoPlugin::IsAuthenticateNativeUser();
}

// The first three commands need at least one leaderboard, and unlocking needs at least one
// achievement. The other achievement commands are enabled even with an empty table.
bool SocialForm::IsEnabledMenu(int index) {
    if (index <= MENU_SEND_SCORE) return CountOf(Leaderboard::GetData()) > 0;
    return index != MENU_UNLOCK_ACHIEVEMENT || CountOf(Achievement::GetData()) > 0;
}

String SocialForm::GetMenuStringID(int index) const {
    String key;
    if (index == MENU_LOAD_SCORE || index == MENU_SEND_SCORE) key = Leaderboard::GetKey(selectLDB);
    if (index == MENU_UNLOCK_ACHIEVEMENT) key = Achievement::GetKey(selectACV);
    // An empty key is turned into null too, so DrawRow can decide on the second line and the
    // arrows with one test.
    return key.IsNullOrEmpty() ? nullptr : key;
}

Ref<DialogForm> SocialForm::MakeInductionDialog() {
    return MakeRef<DialogForm>(
        ui::Dialog::DIALOG_INFO, LT("メッセージ"),
        LT("この機能を利用するにはGame Centerへのログインが必要です。<br><br>設定アプリ > Game Center"));
}

bool SocialForm::Update() {
    LibraryFormBase::Update();
    if (state == STATE_MAINSELECT) {
        UpdateMenu();
    } else if (state == STATE_LEADERBOARD_RECV) {
        UpdateRankingLoad();
    } else if (state != STATE_NONE && IsPushSoftLabel(LibraryWindow::BACK_LABEL)) {
        ChangeState(STATE_MAINSELECT);
    }
    return true;
}

void SocialForm::UpdateMenu() {
    const bool scores = select_ <= MENU_SEND_SCORE;
    // Left and right change the leaderboard on the first three rows and the achievement on the
    // others. The reference lets the same calls serve both members.
    int& choice = scores ? selectLDB : selectACV;
    const int choices = scores ? CountOf(Leaderboard::GetData()) : CountOf(Achievement::GetData());
    // The chain ends at the first call that answers true, so a row change and a left or right step
    // do not both happen in one update.
    if (!StepSelection(select_, MENU_MAX, Canvas::KEY_UP, -1) &&
        !StepSelection(select_, MENU_MAX, Canvas::KEY_DOWN, 1) &&
        !StepSelection(choice, choices, Canvas::KEY_LEFT, -1)) {
        StepSelection(choice, choices, Canvas::KEY_RIGHT, 1);
    }
    if (Canvas::GetInstance().CheckKeyPulse(Canvas::KEY_SELECT)) {
        // The login is checked first, so even a disabled row brings up the login dialog. Once
        // logged in, selecting a disabled row does nothing.
        if (!IsLogin()) {
            Push(MakeInductionDialog());
        } else if (IsEnabledMenu(select_)) {
            Execute(select_);
        }
    } else if (IsPushSoftLabel(LibraryWindow::BACK_LABEL)) {
        Pop();
    }
}

void SocialForm::Execute(int command) {
    switch (command) {
        case MENU_SHOW_SCORES: return Leaderboard::Show();
        // The load is started before the state changes, because UpdateRankingLoad begins to poll
        // it on the next update.
        case MENU_LOAD_SCORE: Leaderboard::StartRankingLoad(); return ChangeState(STATE_LEADERBOARD_RECV);
        case MENU_SEND_SCORE: return SendRandomScore();
        case MENU_SHOW_ACHIEVEMENTS: return Achievement::Show();
        case MENU_LOG_ACHIEVEMENTS: return Achievement::LoadAll();
        case MENU_UNLOCK_ACHIEVEMENT: return Achievement::Unlock(selectACV, 100, true);
        // As a menu row, only the reset command gets here. It applies to the whole set, whichever
        // achievement is selected.
        default: return Achievement::ResetAll();
    }
}

void SocialForm::SendRandomScore() const {
    // The bound is exclusive, so adding 1 makes the score range from 0 to 99.
    const int score = std::abs(JRandom(JSystem::CurrentTimeMillis()).NextInt(MAX_TEST_SCORE + 1));
    Leaderboard::Send(selectLDB, score);
    Log::Println(Concat(Leaderboard::GetKey(selectLDB), "へ\n", score, "点 を送信しました。"));
}

// The question does not block, so it is asked once a frame.
void SocialForm::UpdateRankingLoad() {
    // A dialog that is still set was pushed by an earlier update and has been closed since.
    // Clearing it and leaving here keeps the finished load from being polled and shown again.
    if (std::exchange(dialogForm, nullptr) || IsPushSoftLabel(LibraryWindow::CANCEL_LABEL))
        return ChangeState(STATE_MAINSELECT);
    const int status = Leaderboard::IsEndRankingLoad();
    Log::Println(Concat("SocialForm.Run(", status, ")"));
    if (status == Leaderboard::RESULT_CONNECTING) return;
    Log::Println("SocialForm.Run(Push)");
    dialogForm = MakeRef<DialogForm>(ui::Dialog::DIALOG_INFO, LT("メッセージ"), RankingMessage(status));
    dialogForm->SetDrawBG(false);
    Push(dialogForm);
}

void SocialForm::Draw(Graphics& g) {
    const auto origin = LibraryWindow::UseScreenOrigin(g);
    const Size view(view_->GetGameWidth(), view_->GetGameHeight());
    if (state == STATE_MAINSELECT) DrawMenu(g, view);
    if (state == STATE_LEADERBOARD || state == STATE_ACHIEVEMENT) DrawList(g, view);
    if (state == STATE_LEADERBOARD_RECV) {
        LibraryWindow::DarkenScreen(g, 64);
        Veltolib::DrawConnectingAnim(g, view.Width / 2, view.Height / 2 + 12, true);
    }
}

void SocialForm::DrawMenu(Graphics& g, const Size& view) const {
    // With seven rows the menu is 24 + 7 * 28 = 220 pixels high.
    constexpr int HEIGHT = HEADER_H + MENU_MAX * ROW_H;
    const int x = (view.Width - MENU_W) / 2;
    const int y = (view.Height - HEIGHT) / 2;
    LibraryWindow::Draw(g, x, y, MENU_W, HEIGHT, "");
    // The title's box is the menu's own, as wide as the bar between its end marks, so that a long state shrinks to
    // meet them.
    const String title = Concat(TITLE_SOCIAL_MENU, "(", LT(IsLogin() ? "ログイン済み" : "未ログイン"), ")");
    TextLayout::Draw(g, title, x + 3, y + 4, MENU_W - 6, 13, LibraryWindow::TITLE_COLOR, 0,
                     Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    for (int index = 0; index < MENU_MAX; ++index) DrawRow(g, index, x, y + HEADER_H + index * ROW_H);
}

void SocialForm::DrawRow(Graphics& g, int index, int x, int y) const {
    const bool highlighted = index == select_;
    // A disabled row has its bar drawn with the other blend mode. The mode is popped before the
    // caption, so the text is not affected.
    g.PushBlendMode(IsEnabledMenu(index) ? Graphics::BLEND_NONE : Graphics::BLEND_LIGHT, 128, 128, 128, 255);
    LibraryWindow::DrawBar(g, x + BAR_X, y, BAR_W,
                           highlighted ? LibraryWindow::Bar::Highlighted : LibraryWindow::Bar::Normal);
    g.PopBlendMode();
    const String key = GetMenuStringID(index);
    // A command's key goes on a second line in the row's box, which is taller than its bar: the key hangs over the
    // bar's foot, as the menu lays it out.
    const String caption =
        key.IsNull() ? LT(MENUS[index]) : Concat(LT(MENUS[index]), "<br><si=", KEY_FONT_SIZE, ">(", key, ")");
    TextLayout::Draw(g, caption, x + BAR_X + 4, y, BAR_W - 8, 20,
                     highlighted ? LibraryWindow::HIGHLIGHT_COLOR : LibraryWindow::TEXT_COLOR, 0,
                     Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    AddTouch(ID_DLGCMD, x, y, ROW_W, ROW_H, VALUE_SELECT + index);
    // Without a key there is nothing to switch between, so the row gets no arrows.
    if (key.IsNull()) return;

    // Only the glyph is drawn under the scale. The touch area is added after the pop and is a full
    // 28 by 28 pixels, much larger than the glyph's margin.
    const auto arrow = [&](int glyph, int glyphX, int areaX, int keyId) {
        g.PushMatrix(Matrix::Scale(GLYPH_SCALE, GLYPH_SCALE));
        Veltolib::DrawButtons(g, glyphX, y + 10, glyph, 0, false, true);
        g.PopMatrix();
        AddTouch(ID_ARROW, areaX, y, ROW_H, ROW_H, VALUE_SELECT + index,
                 TouchOption::Create()->ExtendValues(VALUE_KEY + keyId));
    };
    // The left glyph sits at x + 8 and the right one at x + 142, the middles of the two margins.
    // Their touch areas reach inwards over the ends of the bar.
    arrow(GLYPH_LEFT, x + BAR_X / 2, x, Canvas::KEYID_LEFT);
    arrow(GLYPH_RIGHT, x + ROW_W - BAR_X / 2, x + ROW_W - ROW_H, Canvas::KEYID_RIGHT);
}

void SocialForm::DrawList(Graphics& g, const Size& view) const {
    // The list keeps 8 pixels free above and below until it reaches its largest height: a view 240
    // high gives 224, and one of 320 or more gives 304.
    const int height = std::min(view.Height - 2 * FRAME, LIST_MAX_H);
    const int x = (view.Width - LIST_W) / 2;
    const int y = (view.Height - height) / 2;
    LibraryWindow::Draw(g, x, y, LIST_W, height, LT(MENUS[state]));
    g.FillRect(x, y + HEADER_H, LIST_W, height - HEADER_H, LibraryWindow::TITLE_COLOR);
    // The last row can run past the frame. At a height of 304 the rows start at 24, 56 and so on
    // up to 280, and the ninth would end at 312 without the clip.
    g.ClipRect(x, y + HEADER_H, LIST_W, height - HEADER_H);
    for (int top = HEADER_H; top < height; top += LIST_ROW_H)
        g.DrawRect(x, y + top, LIST_W - 1, LIST_ROW_H - 1, LibraryWindow::INK_COLOR);
    g.PopClip();
}

void SocialForm::DrawButtonImage(Graphics& g, const Ref<Image>& image, int cx, int cy, int width, int height,
                                 bool focus) {
    // The named object lives until the function returns, so it is still in place while the image
    // is drawn.
    const LibraryWindow::PressedLook look(g, focus, width / 2, height / 2);
    g.DrawScaledImage(image, cx - width / 2, cy - height / 2, width, height, 0, 0, image->GetWidth(),
                      image->GetHeight());
}

}  // namespace brix
