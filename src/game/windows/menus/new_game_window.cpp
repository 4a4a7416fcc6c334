#include "game/windows/menus/new_game_window.h"

#include <algorithm>

#include "framework/forms/touch_component.h"
#include "framework/forms/touch_option.h"
#include "framework/graphics/canvas.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/characters.h"
#include "game/app/draw/loop_picture.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/speech_balloons.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/main_panel.h"
#include "game/app/soft_label.h"
#include "game/app/translate.h"
#include "game/data/guest_data.h"
#include "game/data/rival_data.h"
#include "game/data/uniforms.h"
#include "game/screens/game_view.h"
#include "game/screens/title_form.h"
#include "game/screens/touch_effect.h"
#include "game/sim/human.h"
#include "game/state/display_figure.h"
#include "game/state/user_data.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"
#include "ids/event.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

constexpr Table kLabels = {"お店の名前", "店長の名前", "性別", "ﾕﾆﾌｫｰﾑ"};
constexpr Table kEntryY = {107, 129, 154, 183};
constexpr int kFieldX = 114;
constexpr int kFieldWidth = 100;
constexpr int kFieldHeight = 16;
// Left and right.
constexpr Table kArrowX = {122, 203};
constexpr Table kArrowKeyId = {KEYID_LEFT, KEYID_RIGHT};
constexpr int kArrowDrop = 7;
// The pointing hand's tip, below the row's top.
constexpr int kHandDrop = 6;
// How far round a small arrow a click still takes it.
constexpr int kArrowReach = 3;

constexpr int kStoreNameLength = 14;
constexpr int kManagerNameLength = 12;
constexpr int kWelcomeLeastFrames = 10;
constexpr int kWelcomeMostFrames = 60;

TitleForm& GetTitle() {
    return *AppData::GetInstance().frmTitle_;
}

Ref<GuestData> GetManager() {
    return GuestData::GetHeroData(0);
}

void FlashPressedArrow(int entry) {
    constexpr Table kFlashStyle = {2, 1};
    GameView& view = GameView::GetInstance();
    for (int side = 0; side < kArrowX.Length(); ++side) {
        if (!IsKeyPulse(1 << kArrowKeyId[side])) continue;
        const int x = kArrowX[side] + (view.GetGameWidth() - SubForm::BOX_SIZE) / 2;
        const int y = kEntryY[entry] + kArrowDrop + (view.GetGameHeight() - SubForm::BOX_SIZE) / 2;
        view.AddEffect(TouchEffect::ID_ARROW, 0, 0, GameView::TEX_NONE, nullptr)->arg_ =
            TouchEffect::Arrow{kFlashStyle[side], x, y};
    }
}

void DrawScene(const SubForm& window, Graphics& g) {
    const bool welcome = window.page_ == NewGameWindow::WELCOME;
    g.DrawImage(AppData::GetInstance().resEvent_->GetImage(RESEVENT_IMG_BACK_STOREFRONT), 30, 37, 0, 9, 180, 63);
    g.DrawRect(30, 37, 179, 62, Color(52, 133, 255));
    const int motion = welcome ? EVENTCHARA_SEB_CHEER : EVENTCHARA_SEB_MOVE;
    const int frame = welcome ? window.frame_ : 0;
    Draw_eventChara(g, 163, 99, EVENTCHARA_ID_PRESIDENT, motion, FACING_LEFT, frame);
    Draw_eventChara(g, 184, 99, EVENTCHARA_ID_HISHO, motion, FACING_LEFT, frame);
    Draw_fukidashi(g, LT(welcome ? "ようこそ!" : "募集中です"), 163, 46);
}

void DrawStartButton(const SubForm& window, Graphics& g) {
    constexpr int kTop = 211;
    const String label = LT("ゲームを開始する");
    const int width = g.StringWidth(label) + 16;
    const int left = SubForm::BOX_SIZE / 2 - width / 2;
    if (window.select_ == NewGameWindow::START) {
        g.FillRect(left, kTop, width, kFieldHeight, SC_WINDOW_SELECT);
        DrawHandRight(g, left - 4, kTop + 9, window.page_ == NewGameWindow::WELCOME);
    }
    g.DrawString(label, SubForm::BOX_SIZE / 2, kTop + 2, Graphics::ANCHOR_CENTER, SC_WINDOW_BLACK);
    if (window.page_ != NewGameWindow::SETTING_UP) return;
    GameView::GetInstance().AddTouch(
        g, ID_SLIST, left, kTop, width, kFieldHeight, VALUE_SELECT | NewGameWindow::START,
        TouchOption::Create(TouchOption::FLAG_TOUCH_F_RECT | TouchOption::FLAG_MARKER)->Margin(30, 30, 20, 20));
}

// The form's rules give only the focused entry's arrows to the finger, whose first tap on another row chooses that row,
// as its field around the arrows does. A mouse aims: a click on an arrow of another row chooses the row and turns it
// at once, so four clicks are four steps. Those arrows keep the small look of a row not chosen.
void DrawArrows(Graphics& g, int entry, bool focused) {
    const Ref<Seb>& arrows = AppData::GetInstance().resCom_->GetSeb(RESCOM_SEB_ARROW00);
    const int y = kEntryY[entry] + kArrowDrop;
    const bool finger = Canvas::GetInstance().GetCurrentInputDevice() == InputDevices::Touch;
    for (int side = 0; side < kArrowX.Length(); ++side) {
        const int x = kArrowX[side];
        const int key = kArrowKeyId[side];
        if (focused) {
            GameView::GetInstance().AddTouch(
                g, ID_ARROW, x, y, arrows, side, key,
                TouchOption::Create()->Margin(0, 0, 0, 0)->ExtendValues(VALUE_SELECT | entry));
            continue;
        }
        DrawCommonSeb(g, x, y, RESCOM_SEB_ARROW00, RESCOM_IMG_ARROW00, side);
        if (finger) continue;
        const Rect box = arrows->GetBoundingRect(side);
        const Ref<TouchComponent> area =
            GameView::GetInstance().AddTouch(g, ID_ARROW, x + box.X, y + box.Y, box.Width, box.Height, key,
                                             TouchOption::Create()
                                                 ->Margin(kArrowReach, kArrowReach, kArrowReach, kArrowReach)
                                                 ->ExtendValues(VALUE_SELECT | entry));
        if (area) area->SetPaint(x + g.GetOriginX(), y + g.GetOriginY(), side);
    }
}

// A name sits centred in its field. The hand that points at the chosen row reaches a little into the field, so a name
// too wide to stay clear of it on both sides is squeezed into the room right of the hand instead, in every row alike
// so that it does not jump as the hand moves on.
void DrawName(Graphics& g, const String& name, int y) {
    const int handReach = std::max(0, GetHandRightArea(kFieldX, y + kHandDrop).Right() - kFieldX);
    g.SetColor(SC_WINDOW_BLACK);
    if (g.StringWidth(name) <= kFieldWidth - 2 * handReach) {
        g.DrawText(name, kFieldX, y, kFieldWidth, Graphics::ANCHOR_CENTER);
    } else {
        g.DrawText(name, kFieldX + handReach, y, kFieldWidth - handReach, Graphics::ANCHOR_CENTER);
    }
}

}  // namespace

// The rules start the form on the first face, with no name typed. Yet every choice is written at once into the
// manager's row, and Back keeps it there, so a form opened again would name the first face beside the one the row
// wears and give a typed name away at the next change of face. It opens on what the row holds instead. The uniform
// starts again from the store's, as the rules set, and the manager, who walks in the face row, wears it again too.
void NewGameWindow::Init(SubForm& /*window*/) {
    const Ref<GuestData> manager = GetManager();
    const auto& faces = GuestData::INIT_SELECT_FACEDATA;
    const auto worn = std::ranges::find_if(faces, [&](const GuestData::HeroLook& look) {
        return look.gender == manager->gender_ && look.faceImg == manager->faceImg_ &&
               look.faceIndex == manager->faceIndex_;
    });
    faceIndex_ = worn == faces.end() ? 0 : static_cast<int>(worn - faces.begin());
    nameChanged_ = manager->name_ != GuestData::DEFAULT_HERO_NAME[manager->gender_];
    if (worn == faces.end()) SetNewGameCharaInfo();

    const bool hasCostume = UserData::GetInstance().CheckGameFlag(GAMEFLAG_SPUNIFORM);
    uniformCount_ = UNIFORM_NAME.Length() - (hasCostume ? 0 : 1);
    uniform_ = manager->uniform_ = GetTitle().newGame_uniform_ = RivalData::data_myStore->Get_clerkUniform();
}

bool NewGameWindow::Update(SubForm& window) {
    if (window.page_ == WELCOME) {
        if (window.frame_ > kWelcomeMostFrames || (window.frame_ > kWelcomeLeastFrames && IsSelectPressed()))
            window.Pop(STARTED);
        return true;
    }
    // The game's own keys go round the four rows and leave the start button to the finger. On the desktop the keys
    // stand for the finger, so they step on from the uniform to the start button, where Enter starts as a click there
    // does, and round again to the store's name; the wheel stops at the store's name and at the start button, as in
    // every list.
    CycleUpDownByPresses(window.select_, START + 1);
    if (window.select_ == FACE || window.select_ == UNIFORM) UpdateChoice(window.select_);

    if (IsSelectPressed()) {
        Confirm(window);
    } else if (IsBackPressed()) {
        window.Pop(CANCELLED);
    }
    return true;
}

void NewGameWindow::UpdateChoice(int entry) {
    if (entry == FACE && CycleLeftRight(faceIndex_, GuestData::INIT_SELECT_FACEDATA.Length())) SetNewGameCharaInfo();
    if (entry == UNIFORM && CycleLeftRight(uniform_, uniformCount_))
        GetManager()->uniform_ = GetTitle().newGame_uniform_ = uniform_;
    FlashPressedArrow(entry);
}

void NewGameWindow::Confirm(SubForm& window) {
    const auto enterName = [&](int length, const String& name, MainPanel::OnFinishMethod onFinish) {
        MakeRef<panel::MainPanel>(LT(kLabels[window.select_]), LT(name), length)
            ->Show(Canvas::GetInstance(), std::move(onFinish));
    };
    if (window.select_ == START) {
        GetManager()->Note_builtInName();
        window.page_ = WELCOME;
        window.frame_ = 0;
        // The welcome only waits to close with the new game, and Back would undo nothing there: its key goes.
        window.ShowSoftKeys(SOFT_NONE, SOFT_NONE);
        // The floor starts with the tune of a new store, which the welcome leaves time to decode.
        AppData::GetInstance().DecodeBgmAhead(RESSOUND_SND_BGM_MAIN);
    } else if (window.select_ == STORE_NAME) {
        enterName(kStoreNameLength, GetTitle().newGameName_, OnFinishMethod_SetNewGameName);
    } else if (window.select_ == MANAGER_NAME) {
        enterName(kManagerNameLength, GetManager()->name_,
                  [weak = WeakRef<SubForm>(RefOf(&window))](const String& ret) {
                      if (weak) weak->GetBehaviour<NewGameWindow>().OnFinishMethod_SetCharaName(ret);
                  });
    }
}

// Null is a cancelled entry, which changes nothing; an empty text is a name like any other.
void NewGameWindow::OnFinishMethod_SetNewGameName(const String& ret) {
    if (!ret.IsNull()) GetTitle().newGameName_ = ret;
}

void NewGameWindow::OnFinishMethod_SetCharaName(const String& ret) {
    if (ret.IsNull()) return;
    GetManager()->name_ = ret;
    nameChanged_ = true;
}

// The second hero becomes the default of the other gender.
void NewGameWindow::SetNewGameCharaInfo() const {
    const auto& [gender, faceImg, faceIndex] = GuestData::INIT_SELECT_FACEDATA[faceIndex_];
    const Ref<GuestData> manager = GetManager();
    const String name = nameChanged_ ? manager->name_ : GuestData::DEFAULT_HERO_NAME[gender];
    manager->SetGameInfo(name, faceImg, faceIndex, gender, manager->tmUseChara_);

    const int other = 1 - gender;
    GuestData::GetHeroData(1)->SetGameInfo(GuestData::DEFAULT_HERO_NAME[other], GuestData::DEFAULT_HERO_FACEIMG[other],
                                           GuestData::DEFAULT_HERO_FACEINDEX[other],
                                           GuestData::DEFAULT_HERO_GENDER[other],
                                           GuestData::DEFAULT_HERO_TMUSERCHARA[other]);
}

void NewGameWindow::Draw(SubForm& window, Graphics& g) {
    DrawWindow(g, 220, 218, 0, LT("はじめから"));
    DrawBox(g, 17, 20, 219, 197);
    DrawScene(window, g);
    DrawStartButton(window, g);
    for (int entry = STORE_NAME; entry < START; ++entry) DrawEntry(window, g, entry);
    if (window.page_ == WELCOME) AddTapToSelect();
}

void NewGameWindow::DrawEntry(const SubForm& window, Graphics& g, int entry) const {
    const int y = kEntryY[entry];
    const bool focused = entry == window.select_;
    const bool isName = entry == STORE_NAME || entry == MANAGER_NAME;
    const int labelSize = EnglishFontSize(g, 10);
    const String label = LT(kLabels[entry]);
    DrawString_colorAndFontSize(g, label, 27, y, SC_WINDOW_BLUE, labelSize, Graphics::ANCHOR_LEFT);

    const int noteX = 38 + Get_strLen(g, label, labelSize);
    if (isName) {
        if (focused) g.FillRect(kFieldX, y - 2, kFieldWidth, kFieldHeight, SC_WINDOW_SELECT);
        DrawName(g, LT(entry == STORE_NAME ? GetTitle().newGameName_ : GetManager()->name_), y);
    } else if (entry == FACE) {
        DrawFace(window, g, noteX, y);
    } else {
        DrawUniform(g, noteX, y);
    }

    if (window.page_ == SETTING_UP) {
        GameView::GetInstance().AddTouch(
            g, ID_SLIST, kFieldX, y - 2, kFieldWidth, kFieldHeight, VALUE_SELECT | entry,
            TouchOption::Create(isName ? TouchOption::FLAG_TOUCH_F_RECT : 0)->Margin(30, 20, 10, 10));
    }
    if (!isName) DrawArrows(g, entry, focused);
    if (focused) DrawHandRight(g, kFieldX, y + kHandDrop);
}

void NewGameWindow::DrawFace(const SubForm& window, Graphics& g, int noteX, int y) const {
    constexpr int kFacesPerGender = GuestData::INIT_SELECT_FACEDATA.Length() / 2;
    const int gender = GuestData::INIT_SELECT_FACEDATA[faceIndex_].gender;
    // The face's code, as the set-up window's rules give it: its gender and its number within the gender, "男00"; the
    // face itself walks in the field beside it. An English word would run into the
    // digits and read as one name ("Male00"), so there a space parts them, and a size smaller than the nine
    // that the row's layout gives keeps "Female 03" clear of the hand that points at the row.
    const String number = Concat('0', faceIndex_ % kFacesPerGender);
    const String word = LT(GuestData::GENDER_STR[gender]);
    const String code = En() ? Concat(word, ' ', number) : Concat(word, number);
    DrawString_colorAndFontSize(g, code, En() ? noteX - 7 : noteX, En() ? y + 2 : y,
                                gender == GuestData::GENDER_MALE ? SC_WINDOW_BLACK : SC_WINDOW_RED,
                                EnglishFontSize(g, 8), Graphics::ANCHOR_LEFT);
    SetDispPlayerData(Human::SEB_H_WALK, GetManager(), LoopPicture(window.frame_, 4, 4), FACING_LEFT, 0);
    DrawDispPlayer(g, 162, y + 20);
}

void NewGameWindow::DrawUniform(Graphics& g, int noteX, int y) const {
    constexpr int kBadgeWidth = 16;
    const FontScope font(g, EnglishFontSize(g, 10));
    g.SetColor(SC_WINDOW_BLACK);
    g.DrawString(Concat(uniform_ + 1, '/', uniformCount_), noteX, y);
    const String name = LT(UNIFORM_NAME[uniform_]);
    const int left = 164 - (kBadgeWidth + g.StringWidth(name)) / 2;
    DrawCommonSeb(g, left, y, RESCOM_SEB_UNIFORM, RESCOM_IMG_UNIFORM, UNIFORM_FRAME[uniform_][GetManager()->gender_]);
    g.DrawString(name, left + kBadgeWidth, y);
}

}  // namespace brix::game
