#include "game/windows/sub_form.h"

#include <algorithm>

#include "framework/base/j_system.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/offscreen.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/form_id.h"
#include "game/app/form_manager.h"
#include "game/app/soft_label.h"
#include "game/screens/game_form.h"
#include "game/screens/game_view.h"
#include "game/state/popularity_gauge.h"
#include "game/windows/narration/talk_window.h"
#include "game/windows/window_behaviour.h"
#include "game/windows/window_soft_keys.h"
#include "ids/common.h"

namespace brix::game {
namespace {

// The lowest window of one of two kinds that has run an update.
Ref<SubForm> FindRunningWindow(int kind, int otherKind) {
    const FormManager& forms = FormManager::GetInstance();
    for (int i = 0; i < forms.GetFormsNum(); ++i) {
        Ref<SubForm> window = SubForm::From(forms.GetForm(i));
        if (window && (window->type_ == kind || window->type_ == otherKind) && window->frame_ > 0) return window;
    }
    return nullptr;
}

std::span<const int> GetStageLengths(int type) {
    switch (type) {
        case TYPE_DEVEL_NV_ANIME_ITEM: return ANIME_GAMEDEVEL_ITEM;
        case TYPE_GETGUEST_CAP_FINISH:
        case TYPE_GETGUEST_POPULAR_BUILD: return ANIME_ACTLVUP_GETGUEST;
        case TYPE_TENANT_ITEM_ANIME: return ANIME_GAMESTREN;
        case TYPE_WORLDMAP_RIVALAPPEAR: return ANIME_WORLDMAP_RIVALAPPEAR;
        case TYPE_WORLDMAP_RIVALDAMAGE: return ANIME_WORLDMAP_RIVALDAMAGE2;
        default: return {};
    }
}

// The long last stage of a rival's arrival can be cut short by holding the select key.
bool IsArrivalCutShort(const StagedAnimation& anime) {
    constexpr int kLeastFrames = 20;
    return anime.stage == ANIME_WORLDMAP_RIVALAPPEAR.Length() - 1 && anime.count >= kLeastFrames &&
           Canvas::GetInstance().CheckKeyState(Canvas::KEY_SELECT);
}

}  // namespace

SubForm::SubForm(int type, std::unique_ptr<WindowBehaviour> behaviour)
    : MyFormBase(FORMID_SUB), type_(type), behaviour_(std::move(behaviour)) {}

SubForm::SubForm(int type, int value1) : SubForm(type, MakeWindowBehaviour(type)) {
    value1_ = value1;
}

SubForm::SubForm(int type, int x, int y) : SubForm(type) {
    x_ = x;
    y_ = y;
}

SubForm::~SubForm() = default;

bool SubForm::Init() {
    MyFormBase::Init();
    err_method = "init()";
    jingle_ = -1;
    frame_ = 0;
    const SoftKeys keys = GetSoftKeys(type_);
    SetSoftLabels(keys.left, keys.right);
    behaviour_->Init(*this);
    return true;
}

bool SubForm::Update() {
    MyFormBase::Update();
    effect_.UpdateEffect();

    err_method = "_update()_start";
    frame_ = NextCount(frame_);
    frame2_ = NextCount(frame2_);
    untilActiveHide_ = false;
    if (wait_ > 0) {
        formMan_->DrawAllForms();
        if (--wait_ > 0) return true;
    }
    loopCounter_ = NextCount(loopCounter_);
    if (jingle_ != -1) apdat_->PlayJingle(std::exchange(jingle_, -1));
    for (const int hand : {RESCOM_SEB_FINGER_L, RESCOM_SEB_FINGER_R, RESCOM_SEB_FINGER_D}) {
        apdat_->resCom_->GetSeb(hand)->Frame();
    }

    const bool done = behaviour_->Update(*this);
    err_method = "_update()_end";
    return done;
}

void SubForm::HoldTouchWhilePressed(std::int64_t at) {
    touchInvalidTime_ = at;
    touchGuardRenewedByPresses_ = true;
    touchGuardLetsTheLineShow_ = false;
}

void SubForm::HoldTalkWhilePressed(std::int64_t at) {
    HoldTouchFromAPressMade(at);
    touchGuardLetsTheLineShow_ = true;
}

void SubForm::HoldTouchFromAPressMade(std::int64_t at) {
    HoldTouchWhilePressed(at);
    view_->HasPressedSince(pressesSeen_);
}

void SubForm::ShowedTheWholeLineAt(std::int64_t at) {
    touchInvalidTime_ = lineShownAtAPress_ = at;
}

bool SubForm::ShowsTheWholeLineAtAPress() const {
    if (!touchGuardLetsTheLineShow_ || !contentDrawn_ || !HasBehaviour<TalkWindow>()) return false;
    return !GetBehaviour<TalkWindow>().GetPage().IsEnd();
}

bool SubForm::HoldsTheTalkAt(std::int64_t at) const {
    return touchGuardLetsTheLineShow_ && touchInvalidTime_ != 0 && at >= touchInvalidTime_ &&
           at - touchInvalidTime_ < TOUCH_GUARD_MILLIS;
}

bool SubForm::HasUseForKey(int code) const {
    return !behaviour_ || behaviour_->HasUseForKey(code);
}

void SubForm::HoldConfirmKeys(std::int64_t at) {
    keyInvalidTime_ = at;
}

void SubForm::Draw(Graphics& g) {
    err_method = "_draw()_start";
    Point origin(x_, y_);
    if (IsCentred()) origin.X += GetBoxLeft();
    origin.Y += GetBoxTop();
    g.SetOrigin(origin.X, origin.Y);
    const ScopeExit finish([&] {
        g.SetOrigin(0, 0);
        const std::int64_t now = JSystem::CurrentTimeMillis();
        const bool pressed = view_->HasPressedSince(pressesSeen_);
        const int guard = talkClickSpot_ ? talkClickPace_ : TOUCH_GUARD_MILLIS;
        const auto within = [&](std::int64_t at) { return at >= touchInvalidTime_ && at - touchInvalidTime_ < guard; };
        // A press belongs to the moment it went down, which is known only to lie after the frame before took in the
        // input: the mouse is read as a frame's update starts, a finger as it paints. On a loaded machine the frame's
        // own work before its draw can run for tenths of a second, so a press found now came within the moment if the
        // moment was still going at the last intake that the window drew after, however long ago it last drew.
        const bool renewed = touchGuardRenewedByPresses_ && pressed;
        const bool cameWithin = renewed && pressesTakenInAfter_ != 0 && within(pressesTakenInAfter_);
        const std::int64_t takenIn = view_->GetInputTakenAt();
        pressesTakenInAfter_ = takenIn != 0 && takenIn <= now ? takenIn : now;
        // A window that holds only the spot where the clicks went on leaves its areas in place: every surface holds
        // the presses at that spot itself, a resting hand's slack round it, and a click anywhere else, on the same
        // door or row too, is aimed at what the player sees and is taken at once.
        if (touchInvalidTime_ != 0 && (within(now) || cameWithin)) {
            if (renewed) touchInvalidTime_ = now;
            if (!talkClickSpot_ && !ShowsTheWholeLineAtAPress()) view_->ClearTouchComponent();
        }
    });
    DrawContent(g);
    effect_.DrawEffect(g);
    err_method = "_draw()_end";
}

void SubForm::DrawContent(Graphics& g) {
    if (wait_ > 0) {
        DrawBackdrops(g, false);
    } else if (ShowsContent()) {
        DrawBackdrops(g, true);
        behaviour_->Draw(*this, g);
        contentDrawn_ = true;
    }
}

// A tournament show hides the world map, even while the show itself is not drawn.
void SubForm::DrawBackdrops(Graphics& g, bool withTournament) {
    Ref<SubForm> backdrop = FindRunningWindow(TYPE_TM, TYPE_TM);
    if (backdrop && !withTournament) return;
    if (!backdrop) backdrop = FindRunningWindow(TYPE_WORLDMAP_RIVALAPPEAR, TYPE_WORLDMAP_NEWVER);
    if (!backdrop || backdrop->IsTop()) return;

    {
        g.PushOrigin(0, 0, false);
        const ScopeExit restore([&] { g.PopOrigin(); });
        backdrop->behaviour_->DrawBehind(*backdrop, *this, g);
    }
    // The town's panel and the show's stage are the scene's frames, not this window's: the window's own frames start
    // after them, so that its controls stop their reach at its frame rather than at the scene's, which fills the view.
    g.StartFormFrames();
}

namespace {

// Whether the town or the tournament's show is open: each fills the view around its centred square, and the windows
// over it keep to that square.
bool IsSceneOpen() {
    const FormManager& forms = FormManager::GetInstance();
    for (int i = 0; i < forms.GetFormsNum(); ++i) {
        const Ref<SubForm> window = SubForm::From(forms.GetForm(i));
        if (!window) continue;
        const int type = window->type_;
        if (type == TYPE_WORLDMAP_NEWVER || type == TYPE_WORLDMAP_RIVALAPPEAR || type == TYPE_WORLDMAP_RIVALDAMAGE ||
            type == TYPE_TM)
            return true;
    }
    return false;
}

}  // namespace

// Centred on a wide view, the square reaches the floor's top bar and its popularity gauge, which then wait whole under
// the window: the Ticket Shop, which spends the money and adds tickets, would hide both while the player buys. Where
// the view has room left of the two, as a landscape one has, the square stands there instead; upright it stays centred.
int SubForm::GetBoxLeft() const {
    const int width = view_->GetGameWidth();
    const int centred = (width - BOX_SIZE) / 2;
    if (formMan_->GetForm(0)->GetId() != FORMID_GAME || IsSceneOpen()) return centred;
    const int barLeft = width - apdat_->resCom_->GetImage(RESCOM_IMG_TOP_BAR)->GetWidth();
    const int gaugeLeft = GetPopularityGaugeRight(width, view_->GetSideSoftWidth()) - kPopularityGaugeWidth;
    const int right = std::min(barLeft, gaugeLeft);
    return right >= BOX_SIZE ? std::min(centred, right - BOX_SIZE) : centred;
}

// Centred, the Ticket Shop reaches the top bar's rows where the view is upright but short, as on a screen a little
// wider than half its height, whose view is scaled up by its width and holds fewer units of height; so does any of
// the merchant's windows while the closed sign hangs under the bar. The bar then waits whole under the window and
// hides the money that its prices are asked against: where the view has room below, the square stands lower, the
// window's frame clear of the bar and its foot inside the view. Where it has none, as on a square view, it stays.
// While the strip is up at the view's foot, as by night, the popularity gauge stands on it, in reach of a centred
// list, which hid it though the view had room for the list between the sign and the gauge: there the window stands
// as near its centred place as keeps it clear of both, and only where the view has no such room does the bar decide.
int SubForm::GetBoxTop() const {
    const int height = view_->GetGameHeight();
    const int square = IsCentred() ? (height - BOX_SIZE) / 2 : 0;
    const std::optional<Rect> frame = behaviour_ ? behaviour_->GetFrameAskingAPrice() : std::nullopt;
    if (!frame || formMan_->GetForm(0)->GetId() != FORMID_GAME || IsSceneOpen()) return square;
    const int left = x_ + (IsCentred() ? GetBoxLeft() : 0);
    const Rect placed(left + frame->X, y_ + square + frame->Y, frame->Width, frame->Height);
    const auto across = [&](const Rect& r) { return r.X < placed.Right() && placed.X < r.Right(); };
    const GameForm& floor = GameForm::GetInstance();
    int highest = 0;
    for (const Rect& row : floor.GetTopBarOutline()) {
        if (across(row)) highest = std::max(highest, row.Bottom() + 1);
    }
    const Rect gauge = floor.GetPopularityGaugeRect();
    const int lowest = (across(gauge) ? std::min(height, gauge.Y) : height) - placed.Height;
    if (highest <= lowest) return square + std::clamp(placed.Y, highest, lowest) - placed.Y;
    const int drop = std::max(highest - placed.Y, 0);
    return placed.Bottom() + drop <= height ? square + drop : square;
}

bool SubForm::IsCentred() const {
    if (view_->GetGameWidth() <= BOX_SIZE && view_->GetGameHeight() <= BOX_SIZE) return false;
    if (type_ == TYPE_MAIN_MENU || type_ == TYPE_BUILD) return formMan_->GetForm(0)->GetId() != FORMID_GAME;
    return !IsMenu() && !IsDrawWindow();
}

bool SubForm::ShowsContent() const {
    return wait_ <= 0 && !untilActiveHide_ && IsVisible();
}

// Menus stay in sight under one another, and under screens that are no windows. Any other window but the tournament's
// show is drawn only while it is on top: a question hides the window it asks about, as "Stop hiring for now?" the
// applicants, and what lies under that window shows behind the question.
bool SubForm::IsVisible() const {
    if (IsDrawWindow() || IsTop()) return true;
    const Ref<SubForm> top = From(formMan_->GetTopForm());
    return IsMenu() && (!top || top->IsMenu());
}

bool SubForm::Finish() {
    effect_.RemoveeEffect();
    if (offscreen_) std::exchange(offscreen_, nullptr)->Dispose();
    return true;
}

int* SubForm::FindCursor(int type) {
    switch (TouchValueKind(type)) {
        case VALUE_SELECT: return &select_;
        case VALUE_SELECT2: return &select2_;
        case VALUE_SCROLL: return &scrollValue_;
        case VALUE_BUILDCATEGORY:
        case VALUE_PAGE: return &page_;
        case VALUE_PAGE2: return &page2_;
        default: return behaviour_->FindTouchValue(TouchValueKind(type));
    }
}

int SubForm::GetTouchValue(int type, int index) {
    const int* cursor = FindCursor(type);
    return cursor ? *cursor : MyFormBase::GetTouchValue(type, index);
}

void SubForm::SetTouchValue(int type, int value) {
    if (int* cursor = FindCursor(type)) {
        *cursor = value;
    } else if (TouchValueKind(type) != VALUE_UDARROWCNT) {
        MyFormBase::SetTouchValue(type, value);
    }
}

bool SubForm::OnTouchEvent(const TouchEvent& e) {
    return behaviour_->OnTouchEvent(*this, e);
}

String SubForm::ToString() const {
    return Concat("SubForm:", type_, ',', err_method, ',', err_line);
}

bool SubForm::Is_topForm_subFormAndType(int type) {
    const Ref<SubForm> top = From(FormManagerBase::FindTopForm());
    return top && top->type_ == type;
}

bool SubForm::IsMenu() const {
    return type_ == TYPE_MAIN_MENU || type_ == TYPE_SAVE_MENU || type_ == TYPE_MATCH_MENU || type_ == TYPE_BUILD;
}

bool SubForm::IsTop() const {
    return FormManagerBase::FindTopForm().Get() == this;
}

void SubForm::ShowSoftKeys(int left, int right) {
    if (GetLeftSoftLabel() != softLabels_[left] || GetRightSoftLabel() != softLabels_[right])
        SetSoftLabels(left, right);
}

Ref<SubForm> SubForm::Open(int type, int value1) {
    auto window = MakeRef<SubForm>(type, value1);
    Push(window);
    return window;
}

void SubForm::AskYesNo(const String& question) {
    dialog_ = MakeYesNoDialog(question);
    Push(dialog_);
}

int SubForm::TakeAnswer() {
    return dialog_ ? std::exchange(dialog_, nullptr)->result_ : -1;
}

bool SubForm::Update_anime(int type) {
    return anime_.Update(GetStageLengths(type), [&](bool isOpen) {
        if (isOpen) return behaviour_->UpdateOpenStage(*this);
        return type == TYPE_WORLDMAP_RIVALAPPEAR && IsArrivalCutShort(anime_);
    });
}

}  // namespace brix::game
