#include "game/windows/narration/event_window.h"

#include "framework/base/j_integer.h"
#include "framework/base/string_util.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/text_layout.h"
#include "game/app/app_data.h"
#include "game/app/clamp.h"
#include "game/app/draw/loop_picture.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/window_colors.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/translate.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/staged_reveal.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"
#include "ids/event.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

// A pause, then the text unrolls.
constexpr StagedReveal kReveal{5, 40};
constexpr int kUnrolling = 1;

// The figures pop up or slump, one entry for two frames.
constexpr Table EVENT_HAPPY_ANIME_OY = {13, 11, 10, 9, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0,
                                        0,  0,  1,  1, 2, 3, 3, 2, 2, 1, 1, 0, 0};
constexpr Table EVENT_SAD_ANIME_OY = {0, 0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 6, 7, 7, 6, 5, 4, 3, 2, 1, 1, 1, 2, 3};
constexpr Table kFigureX = {65, 120, 175};

constexpr int kSceneX = 30;
constexpr int kSceneY = 67;

template <int N>
void DrawTrio(Graphics& g, int firstSeb, int baseY, const Table<int, N>& offsets, int frame) {
    const ClipScope clip(g, 0, kSceneY, SubForm::BOX_SIZE, 79);
    const int y = baseY + offsets[Min(frame / 2, N - 1)];
    for (int i = 0; i < kFigureX.Length(); ++i)
        AppData::GetInstance().resEvent_->DrawSeb(g, kFigureX[i], y, firstSeb + i, 0);
}

}  // namespace

// The message is a tab-separated list of "mood&text", of which only the first is shown.
Ref<SubForm> SubForm::MakeEvent(const String& var_event, const String& arg) {
    const String first = StringUtil::Split(StringUtil::Replace(var_event, arg), "\t")[0];
    const int mark = first.IndexOf(u'&');
    const int mood = JInteger::ParseInt(first.Substring(0, mark));
    return MakeRef<SubForm>(TYPE_EVENT, std::make_unique<EventWindow>(mood, first.Substring(mark + 1)));
}

bool EventWindow::Update(SubForm& window) {
    if (window.frame_ == 1 && (mood_ == HAPPY || mood_ == SAD)) {
        AppData::GetInstance().PlayJingle(mood_ == HAPPY ? RESSOUND_SND_SE_YOROKOBI : RESSOUND_SND_SE_KANASHIMI);
    }
    // A back press closes the window at once, before its text is whole too. The window shows no Back, so on the desktop
    // the keys that go back elsewhere are that press.
    if (kReveal.Confirm(window.frame_) || IsBackPressed() || IsBackKeyPressed()) window.Pop();
    return true;
}

void EventWindow::Draw(SubForm& window, Graphics& g) {
    DrawWindow(g, 222, 170, 0, LT("イベント"));
    DrawBox(g, 15, 139, 224, 202);
    const int scene = mood_ == HAPPY ? RESEVENT_IMG_BACK_HAPPY : RESEVENT_IMG_BACK_SAD;
    g.DrawImage(AppData::GetInstance().resEvent_->GetImage(scene), kSceneX, kSceneY);
    DrawText(g, window.frame_);
    DrawEventNextMark(g, window.frame_);
    if (mood_ == HAPPY) DrawHappyFigures(g, window.frame_);
    if (mood_ == SAD) DrawTrio(g, RESEVENT_SEB_SAD_0, 143, EVENT_SAD_ANIME_OY, window.frame_);
    AddTapToSelect();
}

void EventWindow::DrawText(Graphics& g, int frame) const {
    constexpr int kSmallFontSize = 11;
    constexpr int kLineSpace = 6;
    constexpr int kTextHeight = 48;
    const int shown = kReveal.Tween(kUnrolling, frame, 0, kTextHeight);
    const ClipScope clip(g, 0, 157, SubForm::BOX_SIZE, shown + 2);
    // The text unrolls from the top down, cut at the clip's bottom until it has.
    const MediaDiagnostics::SlidingScope unrolling(shown < kTextHeight);
    const FontScope font(g, AppData::smallFlag ? kSmallFontSize : g.GetFont().GetSize());
    TextLayout::Draw(g, text_, 28, 159, 182, 49, SC_WINDOW_BLACK, kLineSpace, Graphics::ANCHOR_CENTER);
}

void DrawHappyFigures(Graphics& g, int frame) {
    constexpr int kBannerHeight = 24;
    DrawTrio(g, RESEVENT_SEB_HAPPY_0, 147, EVENT_HAPPY_ANIME_OY, frame);
    g.DrawImage(AppData::GetInstance().resEvent_->GetImage(RESEVENT_IMG_HAPPY_BANNER), kSceneX, kSceneY, 0,
                LoopPicture(frame, 2, 10) * kBannerHeight, 180, kBannerHeight);
}

void DrawEventNextMark(Graphics& g, int frame) {
    if (kReveal.IsDone(frame) && frame % 40 > 20) DrawCommonSeb(g, 213, 204, RESCOM_SEB_ARROW01, RESCOM_IMG_ARROW01, 0);
}

}  // namespace brix::game
