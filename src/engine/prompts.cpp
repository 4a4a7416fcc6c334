/*
 * Puts questions, text entry and toasts over the game's picture. A blocking prompt runs a loop of
 * its own: it copies the screen, then paints its panel over that copy and feeds it input until
 * there is an answer. Text entry begun with OpenText, and toasts, advance instead through
 * TakeInput and Paint. A queued script answer comes before all this, and then the prompt opens no
 * panel.
 */
#include "engine/prompts.h"

#include <algorithm>

#include "engine/charset.h"
#include "engine/clock.h"
#include "engine/devices.h"
#include "engine/gui.h"
#include "engine/prompt_panel.h"
#include "engine/prompt_style.h"
#include "engine/texture.h"

namespace brix::engine {
namespace {

constexpr int PROMPT_FRAME_MILLISECONDS = 16;
constexpr std::size_t MAX_WAITING_TOASTS = 4;
constexpr float TOAST_FADE_MILLISECONDS = 150;

template <typename Answer>
std::optional<Answer> TakeNext(std::deque<Answer>& answers) {
    if (answers.empty()) return std::nullopt;
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

void GiveInputTo(PromptPanel& panel) {
    // Stops at the answer, so that events after it stay in the queue: if the first of two key
    // presses closes the panel, the second is not swallowed.
    Input& input = Input::Get();
    while (!panel.GetAnswer() && input.HasPendingEvents()) panel.Handle(input.TakePendingEvent());
}

// The picture that a blocking prompt covers. A prompt can open in the middle of a paint, so it is put back afterwards.
class Backdrop {
public:
    Backdrop() : picture_(screen::Width(), screen::Height(), Texture::Kind::OpaqueTarget) {
        Copy(Gpu::Get().Screen(), &picture_);
    }

    void Restore() const { Copy(picture_, nullptr); }

private:
    // A null `to` means the screen. Blending is off so that the copy replaces every pixel,
    // whatever was painted there before.
    static void Copy(const Texture& from, Texture* to) {
        const TargetScope target(to);
        Gpu::Get().DrawFullTarget({.texture = &from, .blend = Blend::Off});
    }

    Texture picture_;
};

// The picture goes back before each painting, or whatever the panel blends would pile up from one
// turn to the next.
void PaintOver(const Backdrop& backdrop, PromptPanel& panel) {
    const TargetScope screen(nullptr);
    backdrop.Restore();
    panel.Paint();
}

}  // namespace

Prompts::Prompts() = default;

// Defined here, where PromptPanel is a complete type; the header only declares it, and the
// unique_ptr could not delete it there.
Prompts::~Prompts() = default;

DialogAnswer Prompts::Ask(const DialogRequest& request) {
    if (Engine::Get().IsHeadless()) script_.dialogs.push_back(request);
    if (const auto answer = TakeNext(script_.dialogAnswers)) return *answer;
    PromptPanel panel(request);
    RunUntilAnswered(panel);
    // Relies on RunUntilAnswered never returning without an answer: it dismisses the panel when
    // nothing else has closed it.
    return *panel.GetAnswer();
}

Box Prompts::FrameOf(const DialogRequest& request) {
    return PromptPanel(request).GetFrame();
}

TextAnswer Prompts::AskText(const TextRequest& request) {
    if (const auto answer = ScriptedText(request)) return *answer;
    PromptPanel panel(request);
    RunUntilAnswered(panel);
    screen::StopTextInput();
    return panel.GetTextAnswer();
}

void Prompts::OpenText(const TextRequest& request) {
    // Either the answer is there at once and no panel opens, or the old answer is cleared and a
    // panel waits for input. A panel that was still open is replaced.
    textAnswer_ = ScriptedText(request);
    textPanel_ = textAnswer_ ? nullptr : std::make_unique<PromptPanel>(request);
    Input::Get().ReleaseAll();
}

std::optional<TextAnswer> Prompts::ScriptedText(const TextRequest& request) {
    if (Engine::Get().IsHeadless()) script_.textRequests.push_back(request);
    return TakeNext(script_.textAnswers);
}

void Prompts::RunUntilAnswered(PromptPanel& panel) {
    Engine& engine = Engine::Get();
    Input::Get().ReleaseAll();
    // Taken before the first painting, or the copy would hold the panel itself.
    const Backdrop backdrop;
    if (engine.IsHeadless()) {
        PaintOver(backdrop, panel);
        if (script_.onPainted) script_.onPainted();
        GiveInputTo(panel);
    }
    Engine::Devices& devices = engine.GetDevices();
    const auto closeWaits = [&] { return devices.closeAsked && !devices.closeBeingDecided; };
    while (!engine.IsHeadless() && !engine.IsQuitRequested() && !closeWaits() && !panel.GetAnswer()) {
        PaintOver(backdrop, panel);
        devices.Present();
        Clock::Sleep(PROMPT_FRAME_MILLISECONDS);
        devices.Poll();
        GiveInputTo(panel);
    }
    // Reached without an answer after a request to quit, a waiting close, or a headless run whose
    // input ran out.
    if (!panel.GetAnswer()) panel.Dismiss();
    backdrop.Restore();
}

void Prompts::Toast(const std::string& text, int milliseconds) {
    if (Engine::Get().IsHeadless()) script_.toasts.push_back(text);
    // The front one goes, which may be the toast now on show: with A, B, C and D waiting, E pushes
    // out A.
    if (toasts_.size() == MAX_WAITING_TOASTS) toasts_.pop_front();
    toasts_.push_back({Utf8ToUtf16(text), milliseconds});
}

void Prompts::TakeInput() {
    if (!textPanel_) return;
    GiveInputTo(*textPanel_);
    if (!textPanel_->GetAnswer()) return;
    // Fetched before the reset, which destroys the panel that holds it.
    textAnswer_ = textPanel_->GetTextAnswer();
    textPanel_.reset();
    screen::StopTextInput();
}

void Prompts::Paint() {
    if (textPanel_) textPanel_->Paint();
    if (!toasts_.empty()) PaintToast();
    // Cleared even when no toast was painted, or the boxes of past frames would gather here.
    toastClearOf_.clear();
}

namespace {

bool Overlaps(const Box& a, const Box& b) {
    // Boxes that merely touch do not overlap: with one ending at 10 and the next beginning at 10,
    // 10 > 10 is false.
    return std::min(a.x + a.width, b.x + b.width) > std::max(a.x, b.x) &&
           std::min(a.y + a.height, b.y + b.height) > std::max(a.y, b.y);
}

std::u16string ToastLines(std::u16string_view text, const TextStyle& style) {
    std::u16string lines;
    for (const std::u16string& line : prompt_style::BreakLines(text, style, prompt_style::Pixels(300)))
        lines += (lines.empty() ? u"" : u"\n") + line;
    return lines;
}

}  // namespace

// Centred a little above the foot, where the game keeps its own buttons clear. A box of the game's that it would
// hide there, as a gauge at the foot of an upright view, sends it up above that box; where the screen has no room
// above, it stays at the foot.
Box Prompts::ToastFrame(std::u16string_view text, const std::vector<Box>& clearOf) {
    using namespace prompt_style;
    // PaintToast must use the same lettering, since the box is measured with this one.
    const TextStyle style = Lettering(12);
    const std::u16string lines = ToastLines(text, style);
    const Vec2 size{MeasureWidth(lines, style) + Pixels(26), MeasureHeight(lines, style) + Pixels(16)};
    const Box atFoot{(static_cast<float>(screen::Width()) - size.x) / 2,
                     static_cast<float>(screen::Height()) - size.y - Pixels(44), size.x, size.y};
    Box box = atFoot;
    // A move can bring the box onto one already passed, so the boxes are gone through until none
    // moves it. Each move goes up, so this ends. With a unit of 2 pixels, a toast 60 high over a
    // box at 600 goes to 600 - 8 - 60 = 532.
    for (bool moved = true; moved;) {
        moved = false;
        for (const Box& kept : clearOf) {
            if (!Overlaps(box, kept)) continue;
            box.y = kept.y - Pixels(4) - box.height;
            moved = true;
        }
        if (box.y < 0) return atFoot;
    }
    return box;
}

void Prompts::PaintToast() {
    using namespace prompt_style;
    ToastEntry& toast = toasts_.front();
    // The time runs from the first painting, so waiting behind another toast costs none of it.
    if (!toast.shownAt) toast.shownAt = Clock::SteadyMillis();
    const std::int64_t left = *toast.shownAt + toast.milliseconds - Clock::SteadyMillis();
    if (left <= 0) return toasts_.pop_front();
    // Full until the last 150 milliseconds, then falling evenly: with 75 left the opacity is 0.5
    // and the alpha 120.
    const float opacity = std::min(1.0f, static_cast<float>(left) / TOAST_FADE_MILLISECONDS);
    const auto faded = [&](Color color) { return color.WithAlpha(static_cast<std::uint8_t>(240 * opacity)); };

    const TextStyle style = Lettering(12);
    const Box box = ToastFrame(toast.text, toastClearOf_);
    if (Engine::Get().IsHeadless()) script_.toastFrame = box;
    // One unit larger on each side and painted first, so that it shows as a rim around the ink.
    gui::FillRoundRect(box.Inset(-Pixels(1)), Pixels(11), faded(LILAC_SHADE));
    gui::FillRoundRect(box, Pixels(10), faded(INK));
    PaintCentred(box, ToastLines(toast.text, style), style, faded(PAPER));
}

}  // namespace brix::engine
