#include <array>
#include <utility>

#include "framework/base/color.h"
#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "framework/platform/sns_share_util.h"
#include "game/app/colors.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/stretched_images.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/draw/wide_outline.h"
#include "game/app/form_manager.h"
#include "game/app/game_util.h"
#include "game/app/my_config.h"
#include "game/app/soft_label.h"
#include "game/screens/game_form.h"
#include "game/screens/game_form_support.h"
#include "game/windows/sub_form.h"
#include "ids/common.h"
#include "ids/plazmora.h"
#include "ids/sp.h"

namespace brix::game {

using namespace screen;

namespace {

constexpr int kLabelFontSize = 10;
constexpr int kDecideIcon = 6;
constexpr int kRotateIcon = 7;
constexpr int kChargeMeterHeight = 19;
constexpr int kTimesFrame = 12;
constexpr int kHighQuality = 1;

Rect Bounds(int seb) {
    return App().resPlazMora_->GetSeb(seb)->GetBoundingRect();
}

constexpr int kSpeedUpOffScreenReach = 5;
constexpr int kSpeedUpFloorReach = 1;

// The speed-up button's face, with its charge meter right of it while a pair of shoes is held; the meter's back is 4
// wide.
Rect SpeedUpButtonRect(const Rect& button) {
    constexpr int kChargeMeterWidth = 4;
    const int face = App().resPlazMora_->GetImage(RESPLAZMORA_IMG_SPEEDUP_ACTIVE)->GetWidth();
    const int meter = Store().speedUp_.Get_speedUpModeNum() < 1 ? 0 : face + kChargeMeterWidth - button.Width;
    return {button.X, button.Y, button.Width + std::max(meter, 0), std::max(button.Height, kChargeMeterHeight + 1)};
}

// The pictures of the build and label buttons are twice the size at which they are shown.
std::optional<Rect> SystemButtonArea(const ButtonArgs& args) {
    switch (args.kind) {
        case GameForm::BUTTON_BUILD: {
            // Rotate and OK stand on the floor, where a click beside them slides the view to that tile: each takes
            // its picture and no more. A margin round them reached over the floor, and a click there bought a
            // machine the player never chose; nor does either reach over the narrow gap between them.
            return GameForm::GetBuildButtonArea();
        }
        case GameForm::BUTTON_LABEL:
        case GameForm::BUTTON_INVISIBLE: {
            const Rect r = Bounds(RESPLAZMORA_SEB_BUTTON00);
            return Rect(r.X - 5, r.Y - 5, args.width + 10, r.Height / 2 + 10);
        }
        case GameForm::BUTTON_SPEED_UP: {
            // The button stands in the screen's corner, and the layout's reach of five units runs off the screen
            // above and left of it, as set. Right of and under it is the floor, where that reach took a click on a
            // machine beside the button and pressed it: there the button takes its face, with the charge meter
            // while it shows, and a unit past them; its picture's last row is already that unit.
            const Rect r = Bounds(args.value);
            const Rect face = SpeedUpButtonRect(r);
            return Rect(r.X - kSpeedUpOffScreenReach, r.Y - kSpeedUpOffScreenReach,
                        kSpeedUpOffScreenReach + face.Width + kSpeedUpFloorReach, kSpeedUpOffScreenReach + r.Height);
        }
        default: return std::nullopt;
    }
}

void DrawBuildButton(Graphics& g, int x, int y, bool decide) {
    const Ref<ResourceManager>& package = App().resPlazMora_;
    DrawSeb_halfSize(g, x, y, package->GetSeb(RESPLAZMORA_SEB_MAIN_BUILDBUTTON),
                     package->GetImage(RESPLAZMORA_IMG_MAIN_BUILDBUTTON), decide ? 0 : 1);
    DrawSeb(g, x + 4, y + (decide ? 3 : 5), package, RESPLAZMORA_SEB_SOFTKEY_ICON, RESPLAZMORA_IMG_SOFTKEY_ICON,
            decide ? kDecideIcon : kRotateIcon);
    DrawString_colorAndFontSize(g, MyFormBase::LT(decide ? "決定" : "回転"), x + 43, y + 7, COLOR_WHITE, kLabelFontSize,
                                Graphics::ANCHOR_CENTER);
}

void DrawLabelButton(Graphics& g, int x, int y, const ButtonArgs& args) {
    const Rect r = Bounds(RESPLAZMORA_SEB_BUTTON00);
    Draw_extendImg_yoko2(g, App().resPlazMora_->GetImage(args.image), x, y, args.width, r.Height / 2, {0, 0, 15, 52},
                         {15, 0, 124, 52}, {139, 0, 15, 52}, 0.5f);
    const int size = Get_strFitLen_fontSize_pic(g, args.label, kLabelFontSize, args.width - 10, kMinFitFontSize);
    const Color shadow = args.image == RESPLAZMORA_IMG_BUTTON00 ? Color(0, 160, 207) : Color(201, 0, 124);
    DrawString2_shadow(g, args.label, x + args.width / 2, y + (kLabelFontSize - size) / 2 + 7, COLOR_WHITE, shadow,
                       size, Graphics::ANCHOR_CENTER);
}

void DrawSpeedUpButton(Graphics& g, int x, int y, int seb) {
    App().resPlazMora_->DrawSeb(g, x, y, seb, 0);
    const SpeedUpMode& speedUp = Store().speedUp_;
    if (speedUp.Get_speedUpModeNum() < 1) return;

    const Ref<Image> face = App().resPlazMora_->GetImage(RESPLAZMORA_IMG_SPEEDUP_ACTIVE);
    const int charge = GameUtil::RateConvert(speedUp.Get_speedUp_rate(), 0, kPercent, 0, kChargeMeterHeight - 2);
    DrawMeterTate(g, x + face->GetWidth(), y + 1, kChargeMeterHeight, charge, METERID_TATE_BTMBARPHISICAL);
    // The button's layout centres the count 8 rows above its foot, where the count's lowest rows lie over its edge.
    // The count is the pairs of shoes held, drawn as the layout sets it after a times sign, the way an item's stock is
    // counted: "×3" is three pairs, each a run of the one double speed, not a third speed.
    const MediaDiagnostics::FixedPlaceScope fixed;
    Draw_multiValue(g, x + face->GetWidth() / 2, y + face->GetHeight() - 8, speedUp.Get_speedUpModeNum(),
                    RESCOM_SEB_NUMBER32, Graphics::ANCHOR_CENTER, 2, kTimesFrame);
}

void DrawSystemButton(Graphics& g, float x, float y, const ButtonArgs& args) {
    const int dx = static_cast<int>(x);
    const int dy = static_cast<int>(y);
    if (args.kind == GameForm::BUTTON_BUILD) DrawBuildButton(g, dx, dy, args.value == 1);
    if (args.kind == GameForm::BUTTON_LABEL) DrawLabelButton(g, dx, dy, args);
    if (args.kind == GameForm::BUTTON_SPEED_UP) DrawSpeedUpButton(g, dx, dy, args.value);
}

}  // namespace

// The picture is twice the size at which it is shown.
Rect GameForm::GetBuildButtonArea() {
    const Rect r = Bounds(RESPLAZMORA_SEB_MAIN_BUILDBUTTON);
    return {r.X, r.Y, r.Width / 2, r.Height / 2};
}

// The speed-up button's place on the floor, with its charge meter right of it.
Rect GameForm::GetSpeedUpButtonRect() const {
    return SpeedUpButtonRect(Bounds(Store().speedUp_.Get_speedUp_drawSebId()));
}

void GameForm::Init_systemButton() {
    systemButton_.SetArea(SystemButtonArea);
    systemButton_.SetRender(DrawSystemButton);
}

void GameForm::DrawLabelSystemButton(Graphics& g, int x, int y, int keyId, const String& label, int width, int image) {
    systemButton_.Draw(g, x, y, GetTouchCommand_click(keyId),
                       {.kind = BUTTON_LABEL, .label = label, .width = width, .image = image});
}

void GameForm::CaptureMode() {
    captured_ = false;
    captureBackupQuality_ = std::exchange(SaveInt(SAVEI_QUALITY), kHighQuality);
    ChangeState(STATE_CAPTURE);
}

void GameForm::ProCapture() {
    if (captured_) return;
    if (Pressed(Canvas::KEY_SELECT)) {
        Capture();
        Store().Proc_photoBonus();
    } else if (IsPushSoftLabel(SOFT_MODORU)) {
        FinishCapture();
    }
}

void GameForm::Capture() {
    captured_ = true;
    SNSShareUtil::ShareScreenshot(LT("ﾌﾞﾘｸｿﾗｰﾄﾞでステキなお店をつくっているんだよ\n#クイルブレイ\n"),
                                  MyConfig::SHARE_URL, [form = RefOf(this)] {
                                      form->FinishCapture();
                                      form->AddCommandSubForm(TYPE_SAVE);
                                  });
}

void GameForm::FinishCapture() {
    captured_ = false;
    ChangeState(STATE_MAIN);
    SaveInt(SAVEI_QUALITY) = captureBackupQuality_;
    formMan_->DrawAllForms();
}

namespace {

constexpr int kCaptionSize = 11;
// The outline reaches two units past the letters' cells.
constexpr int kCaptionOutline = 2;
constexpr std::array<std::pair<const char*, int>, 2> kCaptions = {
    {{"店内の写真を撮って", 49}, {"SNSでシェアしよう!", 63}}};

Rect GetCaptureButtonRect(int viewWidth, int viewHeight) {
    const Sprite size = App().resSp_->GetSeb(RESSP_SEB_CAPTURE_BUTTON)->GetSprite(0, 0);
    return {(viewWidth - size.W()) / 2, viewHeight - size.H() - 32, size.W(), size.H()};
}

}  // namespace

// Measured before the floor is drawn, so that its balloons keep out from under the caption from the overlay's first
// frame on, and not only from the frame after it.
void GameForm::MeasureCaptureCovers(Graphics& g) {
    captureCovers_.clear();
    if (!Is_captureState() || captured_) return;
    captureCovers_.push_back(GetCaptureButtonRect(VIEW_W, VIEW_H));
    for (const auto& [text, y] : kCaptions) {
        const int width = Get_strLen(g, LT(text), kCaptionSize) + 2 * kCaptionOutline;
        captureCovers_.emplace_back(VIEW_W / 2 - width / 2, y - kCaptionOutline, width,
                                    kCaptionSize + 2 * kCaptionOutline);
    }
}

void GameForm::DrawCaptureOverlay(Graphics& g) {
    const Rect button = GetCaptureButtonRect(VIEW_W, VIEW_H);
    App().resSp_->DrawSeb(g, button.X, button.Y, RESSP_SEB_CAPTURE_BUTTON, 1);
    g.DrawString(LT("撮影"), button.Center().X, button.Center().Y, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE,
                 Color(20, 20, 255));
    AddTouch(g, button, GetTouchCommand_click(KEYID_SELECT, true));

    // The caption stands straight on the floor, white letters with a dark outline and no box, as the photo's
    // overlay is laid out: the picture taken is of the floor, and a box would hide more of it.
    const WideOutlineScope outline;
    for (const auto& [text, y] : kCaptions) {
        DrawStringBold_colorAndFontSize(g, LT(text), VIEW_W / 2, y, SC_WINDOW_WHITE, SC_WINDOW_BLACK, kCaptionSize,
                                        Graphics::ANCHOR_CENTER);
    }
}

}  // namespace brix::game
