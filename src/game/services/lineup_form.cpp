/*
 * Shows the first entry of the lineup and holds back input until its text has been revealed.
 * Update advances frame_, and Draw works out the reveal step from it and sets push_ at the end, so
 * keys and touch begin to work only through drawing. Both write the same select_, an index over
 * the entries with one more position for the button.
 */
#include "game/services/lineup_form.h"

#include <algorithm>

#include "framework/base/scope_exit.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/io/storage.h"
#include "framework/media/image.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "framework/media/text_layout.h"
#include "game/app/app_data.h"
#include "game/app/colors.h"
#include "game/app/draw/wide_outline.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/form_id.h"
#include "game/app/form_manager.h"
#include "game/app/soft_label.h"
#include "game/app/velto_text.h"
#include "game/screens/game_view.h"
#include "game/services/service_drawing.h"
#include "ids/lineup_layout.h"

namespace brix::game {
namespace {

// One step of the reveal and one phase of the banner's blinking mark both last this many frames.
constexpr int STEP_FRAMES = 10;
constexpr int CENTRE_X = CentredScreen::SIZE / 2;
constexpr int TEXT_LEFT = 73;
constexpr int TEXT_WIDTH = 160;
constexpr int TEXT_HEIGHT = 58;
constexpr int LETTERING = Color(255, 255, 254);

}  // namespace

LineupForm::LineupForm(int type, LineupManager::Lineups entries)
    : MyFormBase(FORMID_LINEUP), type_(type), linups_(std::move(entries)) {}

bool LineupForm::Init() {
    MyFormBase::Init();
    resLineupLayout_ = MakeRef<ResourceManager>();
    resLineupLayout_->Load(Storage::Read(Storage::MEDIA_RESOURCE, false, "lineup_layout.dat"), "lineup_layout.dat");
    // Entries handed to the constructor are kept; the manager is asked only when there were none.
    if (!linups_) linups_ = LineupManager::GetInstance()->GetShowableLineups();
    // The button is selected at first, so a press of the select key leaves the form and doesn't
    // open the browser.
    select_ = linups_.Length();
    // This keeps the count of the showing.
    apdat_->SaveSystem();
    SetSoftlabel();
    return true;
}

void LineupForm::SetSoftlabel() {
    // The checked access throws for a type without a row in configData_, so a new type needs its
    // labels added there.
    const auto& labels = configData_.at(type_);
    SetSoftLabels(labels[0], labels[1]);
}

bool LineupForm::Finish() {
    MyFormBase::Finish();
    resLineupLayout_->Dispose();
    LineupManager::GetInstance()->UnloadImage();
    return true;
}

// Only the VALUE_SELECT kind belongs to this form, here and in SetTouchValue; other kinds must go
// on to the base class.
int LineupForm::GetTouchValue(int type, int index) {
    return TouchValueKind(type) == VALUE_SELECT ? select_ : MyFormBase::GetTouchValue(type, index);
}

void LineupForm::SetTouchValue(int type, int value) {
    if (TouchValueKind(type) != VALUE_SELECT) return MyFormBase::SetTouchValue(type, value);
    select_ = value;
}

bool LineupForm::Update() {
    MyFormBase::Update();
    frame_ = NextCount(frame_);
    if (push_) {
        // With one entry there are two positions, 0 for the advert and 1 for the button. Down from
        // 1 gives 2 % 2 = 0, and up from 0 gives (0 + 2 - 1) % 2 = 1; without adding positions
        // first, the remainder would be -1.
        const int positions = linups_.Length() + 1;
        if (canvas_->CheckKeyPulse(Canvas::KEY_UP)) select_ = (select_ + positions - 1) % positions;
        if (canvas_->CheckKeyPulse(Canvas::KEY_DOWN)) select_ = (select_ + 1) % positions;
        // The button is tested first because its position is one past the last entry and mustn't
        // be used as an index.
        if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT))
            IsOnButton() ? Pop() : Canvas::OpenBrowser(linups_[select_]->GetURL());
    }
    formMan_->DrawAllForms();
    SetSoftlabel();
    return true;
}

void LineupForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    Font::PushLocalizeSetting(false);
    // Restores the font setting on every way out, including the early return while the text is
    // still being revealed.
    const ScopeExit popSetting(Font::PopLocalizeSetting);
    const Sprite plate = resLineupLayout_->GetSeb(RESLINEUPLAY_SEB_BG)->RequireSprite(0, 0);
    const int width = view_->GetGameWidth();
    const int left = (width - CentredScreen::SIZE) / 2;
    // The 30 taken off lifts the plate 15 pixels above the centre: a height of 240 and a plate of
    // 150 give a top of 30, with 60 left below.
    const int top = (view_->GetGameHeight() - plate.H() - 30) / 2;

    // The heading stands above the plate and the button below the banner, in the places and colours that the advert's
    // layout sets. The form comes up at the start over the loading screen, not over the title screen.
    g.SetColor(COLOR_WHITE);
    {
        // The inner braces end the outline with the heading, before the plate and the text are
        // drawn.
        const WideOutlineScope outline;
        g.DrawStringBold(VeltoText::LT("オススメアプリ情報"), left + CENTRE_X, top - 31, Color(20, 20, 255),
                         Graphics::ANCHOR_CENTER);
    }
    // The plate is stretched sideways to the full game width but keeps its own height.
    g.DrawScaledImage(resLineupLayout_->GetImage(plate.TexId()), 0, top, width, plate.H(), plate.U(), plate.V(),
                      plate.W(), plate.H());
    DrawBanner(g, left, top);
    DrawExplanation(g, left, top);
    // The touch areas wait for the same flag as the keys in Update. DrawExplanation may have just
    // set it, so they can appear in that very draw.
    if (!push_) return;
    view_->AddTouch(g, ID_DLGCMD, 0, top, width, 77, Tv(VALUE_SELECT, 0));
    DrawTitleButton(g, left, top);
}

void LineupForm::DrawBanner(Graphics& g, int left, int top) {
    const Ref<Image>& banner = linups_[0]->GetImage();
    // Without an image the banner and its mark are skipped, and the explanation still appears.
    if (!banner) return;
    g.DrawImage(banner, left + 5, top + 9);
    // The integer division makes the mark blink: frames 0 to 9 show it, 10 to 19 hide it.
    if (frame_ / STEP_FRAMES % 2 == 0) {
        resLineupLayout_->DrawSeb(g, left + banner->GetWidth() / 2 + 8, top + banner->GetHeight() + 19,
                                  RESLINEUPLAY_SEB_DL);
    }
}

// Runs once, at the first draw of the explanation, and also picks the clip heights from the
// measured text.
void LineupForm::LayOutText() {
    lay_ = MakeRef<TextLayout>();
    lay_->SetSize(TEXT_WIDTH, TEXT_HEIGHT);
    lay_->SetAnchor(Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    lay_->SetColor(LETTERING);
    lay_->SetLineSpace(8);
    lay_->SetText(linups_[0]->GetExplain());
    lay_->Flush();
    // A height from 37 to 46 counts as two lines and is revealed in two steps; any other height,
    // even that of a single line, takes three. The last clip is always the full TEXT_HEIGHT.
    const bool twoLines = lay_->GetHeight() >= 37 && lay_->GetHeight() <= 46;
    clip_ = twoLines ? Array<int>{29, TEXT_HEIGHT} : Array<int>{19, 38, TEXT_HEIGHT};
}

void LineupForm::DrawExplanation(Graphics& g, int left, int top) {
    if (push_ && !IsOnButton()) g.FillRect(left + TEXT_LEFT, top + 8, TEXT_WIDTH, 61, Color(255, 187, 76));
    if (!lay_) LayOutText();
    // Frames 0 to 9 give -1 and draw no text; frames 10 to 19 give step 0 and the first clip. With
    // three clips, step 2 shows everything from frame 30, and step 3 opens the input at frame 40.
    const int step = frame_ / STEP_FRAMES - 1;
    if (step < 0) return;
    // The minimum holds the last clip once the steps have run past the array.
    g.PushClip(0, top + 10, view_->GetGameWidth(), clip_[std::min(step, clip_.Length() - 1)]);
    {
        // The explanation shows a line more at each step, cut at the clip's bottom until the last.
        const MediaDiagnostics::SlidingScope revealing(step < clip_.Length() - 1);
        lay_->Draw(g, left + TEXT_LEFT, top + 10);
    }
    g.PopClip();
    // Nothing sets the flag back, so input stays open for the rest of the form's life.
    if (step >= clip_.Length()) push_ = true;
}

// The command's highlight, pale green under near-white letters, is the one that every command of the game shows.
void LineupForm::DrawTitleButton(Graphics& g, int left, int top) {
    // The three rectangles lie on one another: a dark base, a light line one pixel high and the
    // face below it, which leave one pixel of the base as a border.
    g.FillRect(left + 49, top + 109, 148, 37, Color(79, 79, 79));
    g.FillRect(left + 50, top + 110, 146, 1, Color(217, 237, 255));
    g.FillRect(left + 50, top + 111, 146, 34, Color(108, 167, 255));
    g.SetColor(LETTERING);
    const Rect area = DrawCommand(g, VeltoText::LT("タイトル画面へ"), left + CENTRE_X, top + 123,
                                  Graphics::ANCHOR_CENTER, IsOnButton(), 5);
    // The touch value is the entry count, the position that IsOnButton recognises, so a touch
    // selects the button just as the keys do.
    view_->AddTouch(g, ID_DLGCMD, area.X, area.Y, area.Width, area.Height, Tv(VALUE_SELECT, linups_.Length()),
                    TouchOption::Create(TouchOption::FLAG_TOUCH_F_RECT)->Margin(50, 50, 10, 20));
}

}  // namespace brix::game
