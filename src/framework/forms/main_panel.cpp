/*
 * Runs a text entry from the first prompt to the accepted result. Init builds the controls, and
 * either Show starts the input, one by looping until the end and the other by keeping a handler.
 * Button presses arrive in ComponentAction, where the text is cleaned, judged, and then either
 * refused with a dialog or passed through Accept to End. End stores the result, stops the loop and
 * calls the handler, so both ways of showing share one exit.
 */
#include "framework/forms/main_panel.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "framework/app/config.h"
#include "framework/app/dialog.h"
#include "framework/app/main_thread.h"
#include "framework/base/arithmetic.h"
#include "framework/base/string_util.h"
#include "framework/graphics/canvas.h"
#include "framework/i18n/language.h"
#include "framework/media/font.h"
#include "framework/platform/log.h"
#include "framework/platform/velto_plugin.h"

namespace brix {

namespace {

constexpr std::u16string_view END_MARK = u"\b";
constexpr const char* FORBIDDEN_PAIR = "';";
constexpr const char* NOT_ALLOWED = "システムの都合上 <0> は使えません";
constexpr float WIDTH_ALLOWANCE = 1.3f;
constexpr int BACK_GUARD_MILLIS = 100;

std::u16string_view TrimEnd(std::u16string_view text, std::u16string_view characters) {
    // If nothing but `characters` is left, the search gives npos, and npos + 1 wraps to 0, which
    // yields an empty view.
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::u16string_view Trim(std::u16string_view text, std::u16string_view characters) {
    text = TrimEnd(text, characters);
    // A text that is not empty here holds at least one other character, so the search cannot give
    // npos.
    return text.empty() ? text : text.substr(text.find_first_not_of(characters));
}

}  // namespace

MainPanel::MainPanel(const String& prompt, const String& defaultText, int maxLength, int inputMode,
                     const String& itemName) {
    Init(prompt, defaultText, maxLength, inputMode, itemName);
}

void MainPanel::Init(const String& prompt, const String& defaultText, int maxLength, int inputMode,
                     const String& itemName) {
    originalText_ = defaultText.IsNull() ? "" : defaultText;
    maxLength_ = maxLength;
    inputMode_ = inputMode;
    if (!itemName.IsNull()) itemName_ = itemName;
    // Modes other than KANA override earlier SetEndMark and SetTrim calls; to differ from this,
    // call those after Init.
    if (inputMode != TextBox::KANA) {
        endMark_ = false;
        trim_ = true;
    }
    // Must precede FitToWidth, which reads it. If a "w" is 6 wide and maxLength is 10, the limit
    // is 60 * 1.3 = 78.
    maxWidth_ = ToInt(static_cast<float>(GetStringWidth(String(u'w', std::max(maxLength, 0)))) * WIDTH_ALLOWANCE);

    txtBox = MakeRef<TextBox>(Language::Japanese() ? originalText_ : FitToWidth(originalText_));
    txtBox->SetInputMode(inputMode);
    txtBox->SetMaxLength(maxLength);
    // Read back from the box, because Accept compares the entered text with what the box held at
    // the start.
    defaultText_ = txtBox->GetText();
    Add(MakeRef<Label>(IsSupportsLanguage() ? prompt : "Change Name"));
    Add(txtBox);
    if (btn) return;
    btn = MakeRef<Button>("決定");
    Add(btn);
    Add(MakeRef<Button>("戻る"));
}

// Finds the longest beginning that fits into maxWidth_, measuring the whole prefix anew for each
// added character.
String MainPanel::FitToWidth(const String& text) const {
    int length = 0;
    while (length < text.Length() && GetStringWidth(text.Substring(0, length + 1)) <= maxWidth_) ++length;
    return text.Substring(0, length);
}

int MainPanel::GetStringWidth(const String& text) {
    return Font().StringWidth(text);
}

bool MainPanel::IsSupportsLanguage() {
    return Config::Platform() != Platforms::NSwitch || Language::GetLanguage() != Language::Languages::Thai;
}

String MainPanel::Show(Canvas& canvas) {
    bkCanvas_ = &canvas;
    blocking_ = true;
    end_ = false;
    // A refused text leaves end_ false, so the next round opens the input again; only End stops
    // the loop.
    while (!end_) {
        FepPanel::Show();
        MainThread::Sleep(1);
    }
    return result_;
}

void MainPanel::Show(Canvas& canvas, OnFinishMethod onFinish) {
    bkCanvas_ = &canvas;
    // Saved before they are blanked, since End puts them back.
    for (std::size_t i = 0; i < bkSoftLabels_.size(); ++i) bkSoftLabels_[i] = canvas.GetSoftLabel(static_cast<int>(i));
    canvas.SetSoftLabel("", "");
    canvas.UpdateSoftLabel();
    blocking_ = false;
    end_ = false;
    onFinishMethod_ = std::move(onFinish);
    Start();
}

void MainPanel::ComponentAction(const Component& component, int type, int /*param*/) {
    if (type != BUTTON_PRESSED) return;
    // Any button other than the confirming one counts as "back" and ends with null, without
    // judging the text.
    if (&component != btn.Get()) {
        Canvas::GetInstance().SetInputGuard(BACK_GUARD_MILLIS);
        End(nullptr);
        return;
    }

    String text = StringUtil::Replace(txtBox->GetText(), "\n", " ");
    if (trim_) text = text.Trim();
    if (const Verdict verdict = Judge(text); verdict != TB_OK) {
        Refuse(verdict);
    } else {
        End(Accept(text));
    }
}

// Up to MAX_COUNTED_LENGTH the limit counts characters. Beyond it, Japanese text is measured by
// GetStringLength, and text in other languages by its drawn width.
bool MainPanel::IsTooLong(const String& text) const {
    if (maxLength_ <= MAX_COUNTED_LENGTH) return text.Length() > maxLength_;
    return Language::Japanese() ? GetStringLength(text) > maxLength_ : GetStringWidth(text) > maxWidth_;
}

// The first failing test decides the warning, so the order matters. The word check passes over a
// text equal to the original without its end marks, so that keeping the old name is not refused.
MainPanel::Verdict MainPanel::Judge(const String& text) const {
    if (Config::CHECK_NGWORD_PANEL && text != StringUtil::Replace(originalText_, "\b", "") &&
        VeltoPlugin::CheckNgWord(text)) {
        return TB_NG_WORD;
    }
    if (text.Contains(FORBIDDEN_PAIR)) return TB_NG_SYMBOL2;
    // End marks are stripped before blanks, so a text made only of them counts as empty.
    if (String(Trim(text.View(), END_MARK)).Trim().IsEmpty()) return TB_NG_EMPTY;
    if (text.View().find_first_of(prohibition_) != std::u16string_view::npos) return TB_NG_SYMBOL;
    if (!IsTooLong(text)) return TB_OK;
    if (!Config::DEBUG || inputMode_ != TextBox::NUMBER) return TB_NG_OVER;
    Log::Print("文字数を超えましたが無視します　※デバッグ版");
    return TB_OK;
}

String MainPanel::GetWarning(Verdict verdict) const {
    switch (verdict) {
        case TB_NG_SYMBOL: {
            std::u16string list;
            // For "/|<>" this builds "/ | < > ", and the last blank is trimmed off for the
            // message.
            for (const char16_t c : prohibition_) list += {c, u' '};
            return Language::LT(NOT_ALLOWED, String(TrimEnd(list, u" ")));
        }
        case TB_NG_SYMBOL2: return Language::LT(NOT_ALLOWED, FORBIDDEN_PAIR);
        case TB_NG_EMPTY: return Language::LT("<0>を入力して下さい", itemName_);
        case TB_NG_WORD: return Language::LT("入力された言葉（単語）はご使用になれません。");
        default: break;
    }
    // From here on the text is too long. Other languages get no number, as their limit may be a
    // width.
    if (!Language::Japanese()) return Language::LT("内容を短くして下さい");
    if (inputMode_ == TextBox::KANA && maxLength_ > MAX_COUNTED_LENGTH) {
        // A full-width character counts as two here: a maxLength_ of 20 is announced as 10.
        return Language::LT("全角<0>文字以内にして下さい", maxLength_ / 2);
    }
    return Language::LT("<0>文字以内にして下さい", maxLength_);
}

// The handler holds a reference to the panel, so that it can restart the input once the dialog is
// answered.
void MainPanel::Refuse(Verdict verdict) {
    ui::Dialog dialog(ui::Dialog::DIALOG_WARNING, "ﾒｯｾｰｼﾞ");
    dialog.SetTextWithoutLink(GetWarning(verdict));
    // The blocking loop opens the input again by itself.
    dialog.Show([self = RefOf(this)](int /*answer*/) {
        if (!self->blocking_) self->Start();
    });
}

// An untouched text returns the original, even if the box showed it shortened. A changed "Bob"
// becomes "Bob\b", or "Bob" again when end marks are off.
String MainPanel::Accept(const String& text) const {
    const String result = text == defaultText_ ? originalText_ : text + String(END_MARK);
    return endMark_ ? result : String(TrimEnd(result.View(), END_MARK));
}

void MainPanel::End(const String& result) {
    // Both are set before the handler runs, because a Show inside it resets end_ and must have the
    // last word.
    result_ = result;
    end_ = true;
    // A copy, since the handler may show the panel again.
    if (const OnFinishMethod onFinish = onFinishMethod_) onFinish(result);
    if (bkCanvas_ != nullptr)
        bkCanvas_->SetSoftLabel(bkSoftLabels_[0], bkSoftLabels_[1], bkSoftLabels_[2], bkSoftLabels_[3]);
}

}  // namespace brix
