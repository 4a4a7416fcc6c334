#include "game/data/tutorial_data.h"

#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/characters.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/stretched_images.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/form_manager.h"
#include "game/app/game_screen.h"
#include "game/app/game_surface.h"
#include "game/app/game_util.h"
#include "game/data/row_queries.h"
#include "game/data/row_reader.h"
#include "game/data/save_block.h"
#include "game/data/store.h"
#include "game/data/store_params.h"
#include "ids/effect.h"
#include "ids/plazmora.h"
#include "ids/sound.h"

namespace brix::game {

void TutorialData::Load(const String& line) {
    RowReader(line).Read(id_, explain_, termsScript_discover_, termsScript_finish_, delayTime_, saveDataVer_, flag_);
}

void TutorialData::Init() {
    ResetState();
    paramI_ = {};
}

void TutorialData::ChangeState(int state) {
    paramI_[PARAMI_STATE] = state;
    paramI_[PARAMI_STATECNT] = 0;
}

void TutorialData::Serialize(OutputStream& os) const {
    SaveBlock::WriteCountedInts(os, paramI_);
}

void TutorialData::Deserialize(InputStream& stream) {
    SaveBlock::ReadCountedInts(stream, paramI_);
}

void TutorialData::Update_tutorial() {
    const int left = GetGameSurface().GetSideSoftWidth();
    const int baseLine = store::GetOyBtmBar(BTMBAR_OY_BAR);
    for (const auto& hint : AppData::GetInstance().tutorialData_) {
        if (hint->Check(FLAG_NOTUSE)) continue;
        hint->Update(left, baseLine);
        if (hint->IsActive()) break;
    }
}

void TutorialData::Update(int left, int baseLine) {
    AppData& app = AppData::GetInstance();
    const auto place = [&] {
        paramI_[PARAMI_PX] = left;
        paramI_[PARAMI_PY] = baseLine - TUTORIAL_POPUP_HEIGHT + GetSunkDepth();
    };

    const int count = ++paramI_[PARAMI_STATECNT];
    switch (paramI_[PARAMI_STATE]) {
        case STATE_NONE:
            if (!app.CheckTermScript(termsScript_discover_)) break;
            ChangeState(STATE_DISP);
            place();
            paramI_[PARAMI_STATECNT] = -delayTime_;
            if (app.CheckTermScript(termsScript_finish_)) ChangeState(STATE_FINISH);
            break;
        case STATE_DISP:
            place();
            if (count == 1) app.PlaySe(RESSOUND_SND_06DECIDE);
            if (!app.CheckTermScript(termsScript_finish_)) break;
            ChangeState(STATE_DISAPPEAR);
            app.PlaySe(RESSOUND_SND_SE_KIRAN2);
            break;
        // A step done keeps its banner up for 30 steps, the guide in its pose of a step done and the sparkle over
        // it, and slides it out in the next 10: two seconds, and ten minutes of the floor's clock at its usual pace
        // (up to fifty while the clock runs faster), so the hint stays a moment after its goal is met.
        case STATE_DISAPPEAR:
            place();
            if (count >= TUTORIAL_POPUP_DISAPPEAR_ANIME[1]) ChangeState(STATE_FINISH);
            break;
        default: break;
    }
}

// How far the banner stands below its base line: all of its height while it waits, none after rising for its first
// ten frames, and all of it again from frames 30 to 40 of leaving. The base line is the bottom bar's top, so the banner
// rides up with that bar; a notice never moves it, since the notices stand on the banner. With the bar down the base
// line is the view's bottom, less the safe area's bottom inset. Where a square view leaves no room below it for the
// pad, as on a landscape screen, the view fills the screen and the soft keys overlap its lower corners, so the banner
// comes up from beyond the screen's lower edge and leaves the same way; elsewhere it comes out of the pad's top edge.
int TutorialData::GetSunkDepth() const {
    const int count = paramI_[PARAMI_STATECNT];
    const auto [leaves, gone] = TUTORIAL_POPUP_DISAPPEAR_ANIME.elements;
    return IsLeaving() ? GameUtil::RateConvert(count, leaves, gone, 0, TUTORIAL_POPUP_HEIGHT)
                       : GameUtil::RateConvert(count, 0, TUTORIAL_POPUP_MOVETIME, TUTORIAL_POPUP_HEIGHT, 0);
}

// Between the soft keys, as the layout counts them: their frames are 3 of the pad's units wider than that, so in a wide
// window they lie over the ends of the banner's caps, as over the bottom bar's.
int TutorialData::BannerWidth() {
    const SurfaceBase& view = GetGameSurface();
    return view.GetGameWidth() - 2 * view.GetSideSoftWidth();
}

Ref<TutorialData> TutorialData::FindActive() {
    return FindRow(AppData::GetInstance().tutorialData_, [](const TutorialData& hint) { return hint.IsActive(); });
}

int TutorialData::Get_tutorialHeight() {
    const Ref<TutorialData> hint = FindActive();
    return hint ? TUTORIAL_POPUP_HEIGHT - hint->GetSunkDepth() : 0;
}

bool TutorialData::IsExist_tutorial() {
    const auto isShowing = [](const TutorialData& hint) {
        return hint.IsActive() && hint.paramI_[PARAMI_STATECNT] >= 0;
    };
    return FindRow(AppData::GetInstance().tutorialData_, isShowing) != nullptr;
}

std::optional<Rect> TutorialData::GetShownBanner() {
    const Ref<TutorialData> hint = FindActive();
    if (!hint) return std::nullopt;
    return Rect(hint->paramI_[PARAMI_PX], hint->paramI_[PARAMI_PY], BannerWidth(), TUTORIAL_POPUP_HEIGHT);
}

bool TutorialData::IsGoalMet() {
    const Ref<TutorialData> hint = FindActive();
    return hint && (hint->IsLeaving() || AppData::GetInstance().CheckTermScript(hint->termsScript_finish_));
}

void TutorialData::Draw_tutorialAll(Graphics& g) {
    if (GameScreen::Get().GetState() == GameScreen::STATE_BUILD || FormManager::GetInstance().IsPause()) return;
    if (const Ref<TutorialData> hint = FindActive()) hint->Draw_tutorial(g);
}

void TutorialData::Draw_tutorial(Graphics& g) const {
    constexpr int kHeight = TUTORIAL_POPUP_HEIGHT;
    const int width = BannerWidth();
    Draw_extendImg_yoko(g, AppData::GetInstance().resPlazMora_->GetImage(RESPLAZMORA_IMG_TUTORIAL_BAR),
                        paramI_[PARAMI_PX], paramI_[PARAMI_PY], width, kHeight, {0, 0, 20, kHeight},
                        {20, 0, 214, kHeight}, {234, 0, 6, kHeight});
    DrawText(g, width);
    DrawGuide(g);
}

void TutorialData::DrawText(Graphics& g, int width) const {
    constexpr int kFontSize = 10;
    constexpr int kPictureWidth = 18;
    constexpr int kMargins = 46;

    const int room = width - kPictureWidth * Get_picTagNum(explain_) - kMargins;
    const int size = Get_strFitLen_fontSize(g, Get_removeTagStr(explain_), kFontSize, room, kMinFitFontSize);
    const int x = paramI_[PARAMI_PX];
    const int y = paramI_[PARAMI_PY] + (kFontSize - size) / 2;
    const ClipScope clip(g, x + 38, y + 1, width, size + 11);
    DrawString2_colorAndFontSize(g, explain_, x + 40, y + 6, Color(0, 15, 115), size, Graphics::ANCHOR_LEFT);
}

void TutorialData::DrawGuide(Graphics& g) const {
    constexpr int kCheerFrame = 6;
    constexpr int kSparkleFrames = 12;
    constexpr int kSparkleStep = 4;

    const int x = paramI_[PARAMI_PX];
    const int y = paramI_[PARAMI_PY];
    {
        // The layout clips the guide to a band that reaches past the text's start, so her face meets its first letter.
        const MediaDiagnostics::FixedPlaceScope fixed;
        const ClipScope clip(g, x + 11, y + 2, 40, 17);
        if (IsLeaving()) {
            Draw_eventChara(g, x + 29, y + 30, EVENTCHARA_ID_HISHO, EVENTCHARA_SEB_CHEER, FACING_RIGHT, kCheerFrame);
        } else {
            Draw_eventChara(g, x + 29, y + 29, EVENTCHARA_ID_HISHO, EVENTCHARA_SEB_MOVE, FACING_RIGHT, 0);
        }
    }
    const int count = paramI_[PARAMI_STATECNT];
    if (IsLeaving() && count < kSparkleFrames) {
        DrawSeb(g, x + 28, y + 13, AppData::GetInstance().resEffect_, RESEFFECT_SEB_DROPITEM, RESEFFECT_IMG_DROPITEM,
                count / kSparkleStep);
    }
}

}  // namespace brix::game
