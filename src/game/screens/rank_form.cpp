#include "game/screens/rank_form.h"

#include "framework/base/color.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/calendar.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/window_colors.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/form_id.h"
#include "game/app/soft_label.h"
#include "game/app/translate.h"
#include "game/screens/game_view.h"
#include "game/screens/title_form.h"
#include "game/services/ranking_form.h"
#include "ids/event.h"

namespace brix::game {
namespace {

constexpr int kBoxSize = 240;
constexpr int kWindowWidth = 200;
constexpr int kWindowHeight = 170;
constexpr int kTitleOffset = -12;
constexpr Color kHeading(60, 100, 200);

// The top of the box. In a screen too short for the window and the title's start and ranking buttons under it (the
// landscape window), it rises to stand centred above them, so that its foot cuts no button's word; opened from the
// menu over the game, it stands as high.
int BoxTop(const GameView& view) {
    const int centred = (view.GetGameHeight() - kBoxSize) / 2 + 13;
    const Rect frame = GetWindowFrame(kWindowWidth, kWindowHeight, 0, kTitleOffset);
    const int buttons = TitleForm::MenuTop(view);
    if (centred + frame.Bottom() < buttons) return centred;
    return (buttons - frame.Height) / 2 - frame.Y;
}

// Over the picture, what sets the record: the play points are counted at the start of every business year, and the
// funds whenever they pass their best. The line stands there with a record too: the picture alone is a bare sunburst,
// and the best play points, which no figure of the top bar shows, would otherwise pass for today's hearts. It is
// written in the windows' dark ink, ringed in white, for a light fill read poorly on the sunburst's yellow.
void DrawWhatSetsTheRecord(Graphics& g, bool funds) {
    const String text =
        LT(funds ? "お店の資金が<br>増えると記録されます" : "新しい年度が始まると<br>成果が採点されます");
    const Array<String> lines = text.Split("<br>");
    constexpr int kLineHeight = 16;
    const int top = 113 - kLineHeight * lines.Length() / 2;
    for (int i = 0; i < lines.Length(); ++i) {
        DrawStringBold_colorAndFontSize(g, lines[i], kBoxSize / 2, top + kLineHeight * i, SC_WINDOW_BLACK,
                                        Graphics::WHITE, 12, Graphics::ANCHOR_CENTER);
    }
}

}  // namespace

RankForm::RankForm() : MyFormBase(FORMID_RANK) {}

bool RankForm::Init() {
    MyFormBase::Init();
    SetSoftLabels(SOFT_NONE, SOFT_MODORU);
    return true;
}

bool RankForm::Update() {
    if (canvas_->CheckKeyRepeat(Canvas::KEY_LEFT) || canvas_->CheckKeyRepeat(Canvas::KEY_RIGHT)) {
        showsFunds_ = !showsFunds_;
    } else if (IsPushSoftLabel(SOFT_MODORU)) {
        Pop();
    }
    return true;
}

void RankForm::Draw(Graphics& g) {
    const Graphics::StateScope restore(g);
    g.PushOrigin((view_->GetGameWidth() - kBoxSize) / 2, BoxTop(*view_));
    game::DrawWindow(g, kWindowWidth, kWindowHeight, 0, LT("Netﾗﾝｷﾝｸﾞ"), kTitleOffset);

    const String heading = showsFunds_ ? LT("<0>年までの最高資金", ENDING_YEAR) : LT("最高プレイポイント");
    const String store = apdat_->sysSave_->strs[showsFunds_ ? SYSSAVES_MONEY_HIGHSCORE_NAME : SYSSAVES_HIGHSCORE_NAME];
    // The points' unit letter is Japanese only, as the game's unit rule writes every such figure: in English the
    // points stand bare under the heading that names them, "Most play points".
    const String record =
        showsFunds_ ? YEN(LT(Jp() ? "円" : "G"), apdat_->GetMoneyHighScore()) : UNI("P", apdat_->GetHighScore());
    g.DrawString(heading, kBoxSize / 2, 59, Graphics::ANCHOR_CENTER, kHeading);
    g.DrawImage(apdat_->resEvent_->GetImage(RESEVENT_IMG_BACK_HAPPY), 30, 78);
    DrawWhatSetsTheRecord(g, showsFunds_);
    g.DrawString(LT(store), kBoxSize / 2, 166, Graphics::ANCHOR_CENTER, Color(0, 0, 60));
    g.DrawString(LT("ﾊｲｽｺｱ"), Jp() ? 58 : 46, 186, Graphics::ANCHOR_LEFT, kHeading);
    g.DrawString(record, Jp() ? 186 : 198, 186, Graphics::ANCHOR_RIGHT, Color(200, 100, 60));
}

bool RankForm::OnTouchEvent(const TouchEvent& e) {
    return RankingForm::OnTouchEvent(e);
}

}  // namespace brix::game
