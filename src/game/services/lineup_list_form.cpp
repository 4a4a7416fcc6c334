/*
 * Shows a list of games, three rows at a time, and opens a web page for the chosen one. Load fills
 * a static list and static pictures that outlive the form, and Init calls it when the list is
 * still empty. Update moves the focus by keys, while touches change the same focus and scroll
 * position through SetTouchValue. Choosing a row either opens its page at once or first switches
 * to a question drawn over the list. Draw sets up the 320-unit space, then Render paints it and
 * registers the touch areas anew.
 */
#include "game/services/lineup_list_form.h"

#include <algorithm>

#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_string.h"
#include "framework/base/scope_exit.h"
#include "framework/base/string_util.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/io/jar_inflater.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/image.h"
#include "framework/media/text_layout.h"
#include "framework/services/lineup_manager.h"
#include "game/app/colors.h"
#include "game/app/draw/text_util.h"
#include "game/app/form_manager.h"
#include "game/app/soft_label.h"
#include "game/screens/game_view.h"
#include "game/services/service_drawing.h"

namespace brix::game {
namespace {

constexpr int FORMID_LINEUP_LIST = 1;
constexpr int SHOW_MAX = 3;
constexpr int LAYOUT_SIZE = 320;
constexpr int CENTRE_X = LAYOUT_SIZE / 2;

// The order follows the Picture enum, because images_, this table and IMAGE_WIDTH share one index.
constexpr Table FILENAMES = {"lineup_window.png", "lineup_parts.png"};
// The widths in which the pictures' parts are measured; the files may be larger.
constexpr Table IMAGE_WIDTH = {320, 512};

enum Field { FIELD_ICON, FIELD_ACTION, FIELD_GAME_ID, FIELD_TEXT, FIELD_LINK };

bool IsOnAndroid() {
    return Config::APPLI_TYPE == Config::APPLITYPE_ANDROID;
}

void DrawCentred(Graphics& g, const char* text, int y, int size, int color = COLOR_WHITE) {
    const FontScope font(g, size);
    g.DrawString(MyFormBase::LT(text), CENTRE_X, y, Graphics::ANCHOR_CENTER, color);
}

}  // namespace

void LineupListForm::Load(const JarInflater& archive) {
    for (int i = 0; i < FILENAMES.Length(); ++i) images_[i] = Image::Load(archive.GetData(FILENAMES[i]));
    Vector<LineupObj> rows;
    std::map<int, Ref<Image>> icons;
    // Rows are parted by "<br>" and their fields by tabs, in the order of the Field enum. The
    // first three fields must be present, since they are read without a check; the text and the
    // link may be missing and then become empty strings.
    for (const String& row : StringUtil::Split(JString::New(archive.GetData("lineup.txt")).Trim(), "<br>")) {
        const Array<String> fields = row.Split(u'\t');
        const auto optional = [&](Field field) { return field < fields.Length() ? fields[field] : ""; };
        const int number = JInteger::ParseInt(fields[FIELD_ICON]);
        // Rows that share a picture number share one image: indexing the map adds an empty
        // reference, which the first row fills and later rows find filled.
        Ref<Image>& icon = icons[number];
        if (const Bytes picture = icon ? nullptr : archive.GetData(Concat(number, ".png"))) icon = Image::Load(picture);
        rows.Add({icon, JInteger::ParseInt(fields[FIELD_ACTION]), JInteger::ParseInt(fields[FIELD_GAME_ID]),
                  optional(FIELD_TEXT), optional(FIELD_LINK).Replace("<pid>", Concat(Config::PID))});
    }
    // The list is replaced only after the whole text has been read, so an exception in some row
    // leaves the previous list as it was.
    lineup_ = rows;
}

LineupListForm::LineupListForm() : MyFormBase(FORMID_LINEUP_LIST) {}

bool LineupListForm::Init() {
    MyFormBase::Init();
    scroll_ = animFrame1_ = animFrame2_ = 0;
    anyPush_ = true;
    focus_ = 0;
    ChangeState(STATE_SELECT);
    if (lineup_.IsEmpty()) {
        if (const Ref<JarInflater> archive = LineupManager::OpenArchive()) Load(*archive);
    }
    // Render, Choose and Confirm index the list by focus_ without a check, so the form must not go
    // on with an empty one.
    if (lineup_.IsEmpty()) throw FileNotFoundException("The game has no list of other games.");
    return true;
}

// Rows register their touch value as a kind packed with an index; TouchValueKind takes the kind
// back out, so the comparison holds whichever row was touched.
int LineupListForm::GetTouchValue(int type, int index) {
    if (TouchValueKind(type) == VALUE_SCROLL) return scroll_;
    return TouchValueKind(type) == VALUE_SELECT ? focus_ : MyFormBase::GetTouchValue(type, index);
}

void LineupListForm::SetTouchValue(int type, int value) {
    switch (TouchValueKind(type)) {
        case VALUE_SCROLL: scroll_ = value; break;
        case VALUE_SELECT: focus_ = value; break;
        default: MyFormBase::SetTouchValue(type, value);
    }
}

void LineupListForm::ChangeState(State state) {
    SetSoftLabels(softLabels_.at(state)[0], softLabels_.at(state)[1]);
    state_ = state;
}

bool LineupListForm::Update() {
    MyFormBase::Update();
    animFrame1_ = (animFrame1_ + 1) % 20;
    animFrame2_ = NextCount(animFrame2_);
    // The keys stop moving the focus while the question is up, so Confirm acts on the row that was
    // asked about.
    if (state_ == STATE_SELECT) ScrollControl(lineup_.Size(), SHOW_MAX);
    if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
        state_ == STATE_SELECT ? Choose() : Confirm();
    } else if (IsPushSoftLabel(SOFT_MODORU)) {
        // The question goes before the list does.
        if (state_ == STATE_SELECT) {
            Pop();
        } else {
            ChangeState(STATE_SELECT);
        }
    }
    formMan_->DrawAllForms();
    return true;
}

void LineupListForm::ScrollControl(int num, int showMax) {
    if (num <= 0) return;
    // Adding num before the subtraction keeps the left operand of % from going negative. With 5
    // rows, moving up from row 0 gives (0 + 5 - 1) % 5 = 4, the last row.
    if (canvas_->CheckKeyRepeat(Canvas::KEY_UP)) focus_ = (focus_ + num - 1) % num;
    if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN)) focus_ = (focus_ + 1) % num;
    // This runs even when no key is pressed, so a focus set by touch is brought into view as well,
    // and a scroll position that would hide the focused row is pulled back.
    ScrollUpdate(num, showMax, focus_);
}

void LineupListForm::ScrollUpdate(int num, int showMax, int value) {
    if (num <= 0) return;
    if (value < scroll_) scroll_ = value;
    // With showMax 3 and scroll_ 0, a value of 5 gives 5 - 3 + 1 = 3, so rows 3 to 5 show and the
    // value is the lowest of them.
    if (value >= scroll_ + showMax) scroll_ = value - showMax + 1;
    // Leaves no blank rows below the end: with 10 rows and scroll_ 9 it falls back to 7. A list
    // shorter than the window starts at 0.
    if (scroll_ > 0 && scroll_ + showMax > num) scroll_ = num < showMax ? 0 : num - showMax;
}

void LineupListForm::Choose() {
    const int action = lineup_[focus_].action_;
    // On Android these two actions skip the question and go straight to the browser. A row with
    // ACTION_NONE does nothing on either platform.
    if (IsOnAndroid() && (action == ACTION_SITE || action == ACTION_DOWNLOAD)) {
        Confirm();
    } else if (action != ACTION_NONE) {
        ChangeState(STATE_DIALOG);
    }
}

void LineupListForm::Confirm() const {
    const LineupObj& row = lineup_[focus_];
    if (row.action_ != ACTION_SITE && row.action_ != ACTION_DOWNLOAD) return;
    // Used for downloads outside Android, where the address is built from the game's id; an id of
    // 123 gives "?id=123&mt=8". On Android the row's own link serves both actions. The state is
    // not changed here, so the question is still up when the player comes back.
    const String storePage = Endpoints::Address(Config::endpoints.iosStorePage, Concat("?id=", row.gameId_, "&mt=8"));
    Canvas::OpenBrowser(IsOnAndroid() ? row.url_ : row.action_ == ACTION_SITE ? Config::URL_SITE : storePage);
}

void LineupListForm::DrawScaledImage(Graphics& g, Picture picture, const Rect& to, const Rect& from) {
    // `from` is given in the units of IMAGE_WIDTH and converted to the file's real pixels. If the
    // parts file is 1024 wide, the scale is 2 and unit 147 becomes pixel 294.
    const float scale = static_cast<float>(images_[picture]->GetWidth()) / static_cast<float>(IMAGE_WIDTH[picture]);
    // The added 0.1 keeps a product that float arithmetic leaves just under a whole number from
    // being cut down to the number below.
    const auto texels = [scale](int units) { return static_cast<int>(static_cast<float>(units) * scale + 0.1f); };
    g.DrawScaledImage(images_[picture], to.X, to.Y, to.Width, to.Height, texels(from.X), texels(from.Y),
                      texels(from.Width), texels(from.Height));
}

void LineupListForm::DrawPart(Graphics& g, int x, int y, const Rect& from) {
    DrawScaledImage(g, IMG_PRT, {x, y, from.Width, from.Height}, from);
}

std::optional<std::pair<int, int>> LineupListForm::DrawVerticalScroll(Graphics& g, int x, int y, int h, int value,
                                                                      int maximum, int largeChange, bool touch) {
    // `maximum` is the highest index, not the count, hence the + 1. The bounds keep the divisor at
    // 1 or more, and a list shorter than the window gets a thumb as long as the track.
    const int rows = std::max({maximum, largeChange - 1, 0}) + 1;
    const int top = y + h * value / rows;
    // For h 218, value 2, maximum 9 and largeChange 3 there are 10 rows, so the thumb starts 43
    // below y and is 65 long. The minimum stops it at the foot of the track.
    const int length = std::min(h * largeChange / rows, y + h - top);
    if (length < 1) return std::nullopt;
    const int v = touch ? 191 : 145;
    DrawPart(g, x - 2, top, {1, v, 12, 2});
    // The middle is stretched between two ends of fixed height, 2 units each, so the ends keep
    // their shape at any length.
    DrawScaledImage(g, IMG_PRT, {x - 2, top + 2, 12, length - 4}, {1, v + 1, 12, 43});
    DrawPart(g, x - 2, top + length - 2, {1, v + 43, 12, 2});
    return std::pair{top, length};
}

void LineupListForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    const float scale = g.GetScale();
    // The caller's scale comes back and the clipping is cleared on leaving, even if Render throws.
    const ScopeExit restore([&] {
        g.Scale(scale);
        g.ClearRenderRect();
    });
    g.Screen(CentredScreen::SIZE, CentredScreen::SIZE);
    g.Scale(scale * CentredScreen::SIZE / LAYOUT_SIZE);
    Render(g);
}

int LineupListForm::ListTouchFlag() const {
    return state_ == STATE_DIALOG ? TouchOption::FLAG_CANCEL_COMPONENT : 0;
}

void LineupListForm::Render(Graphics& g) {
    constexpr Rect WHOLE{0, 0, LAYOUT_SIZE, LAYOUT_SIZE};
    DrawScaledImage(g, IMG_WND, WHOLE, WHOLE);
    DrawCentred(g, "ヴェルトニュース", 14, 16, Color(27, 158, 250));
    for (int line = 0; line < SHOW_MAX && scroll_ + line < lineup_.Size(); ++line) DrawRow(g, line);
    view_->AddTouch(g, ID_VSCROLLBAR3, 293, 52, 8, 218, VALUE_SCROLL,
                    TouchOption::Create({lineup_.Size(), SHOW_MAX, VALUE_SELECT}, ListTouchFlag()));

    if (lineup_[focus_].action_ == ACTION_DOWNLOAD) DrawCentred(g, "アプリ紹介ページに飛びます", 291, 14);
    if (lineup_[focus_].action_ == ACTION_SITE) DrawCentred(g, "ヴェルトポータルに飛びます", 291, 14);
    // The two frames of such a part lie side by side in the picture, so Phase picks the source
    // column: 341 or 381 here, 420 or 456 below.
    DrawPart(g, 13, 290, {341 + 40 * Phase(), 1, 38, 30});
    DrawPart(g, 272, 290, {420 + 36 * Phase(), 1, 35, 30});
    // Drawn last, so that the question covers the list.
    if (state_ == STATE_DIALOG) DrawConfirmation(g);
}

void LineupListForm::DrawRow(Graphics& g, int line) {
    const int index = scroll_ + line;
    const int y = 100 + 73 * line;
    DrawPart(g, 33, y - 47, {1, index == focus_ ? 1 : 74, 254, 70});
    if (index == focus_) {
        DrawPart(g, 110, y, {299 + 21 * Phase(), 26, 20, 22});
        DrawPart(g, 252, y - 2, {280 + 30 * Phase(), 1, 29, 24});
    }
    // The value holds the index within the whole list, not the line on screen, so it can go into
    // focus_ unchanged.
    view_->AddTouch(g, ID_SLIST, 33, y - 47, 254, 70, Tv(VALUE_SELECT, index),
                    TouchOption::Create(ListTouchFlag())->Margin(120, -10, 3, 3));
    g.DrawImage(lineup_[index].icon_, 42, y - 39);
    // The product is taken before the division, which puts the text of the three lines at 73, 147
    // and 221.
    TextLayout::Draw(g, lineup_[index].explain_, 117, (55 + 55 * line) * 134 / 100, 156, 30, COLOR_WHITE, 6,
                     Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
}

void LineupListForm::DrawConfirmation(Graphics& g) {
    constexpr Rect BUTTON{147, 175, 127, 28};
    DrawScaledImage(g, IMG_PRT, {0, 103, LAYOUT_SIZE, 128}, {258, 2, 20, 128});
    DrawPart(g, 96, 193, BUTTON);
    view_->AddTouch(g, ID_DLGCMD, 96, 193, BUTTON.Width, BUTTON.Height);
    if (!canvas_->IsFingerTouch()) {
        // Every two frames the glow grows by one step, from 0 to 15, while its strength falls from
        // 192 to 12. At step 4 it covers 92, 191 with a size of 135 by 32, still centred on the
        // button.
        const int spread = animFrame2_ / 2 % 16;
        g.SetRenderMode(Graphics::OP_ADD, 192 - 12 * spread);
        DrawScaledImage(g, IMG_PRT, {96 - spread, 193 - spread / 2, BUTTON.Width + 2 * spread, BUTTON.Height + spread},
                        BUTTON);
        // Without this the captions and parts below would be drawn in the additive mode too.
        g.SetRenderMode();
    }
    const bool toSite = lineup_[focus_].action_ == ACTION_SITE;
    DrawCentred(g, toSite ? "ヴェルトポータルへ接続します" : "アプリ紹介ページへ接続します", 142, 16);
    DrawCentred(g, "サイトへ行く", 199, 16);
    DrawPart(g, 8, 194, {280 + 32 * Phase(), 49, 31, 32});
    DrawPart(g, 280, 194, {376 - 32 * Phase(), 49, 31, 32});
}

}  // namespace brix::game
