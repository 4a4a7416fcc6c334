/*
 * Shows message dialogs, text input, the language panel and toasts, by whichever means the
 * configuration offers: the game's own forms, the Android plug-in or an editor dialog. Most of the
 * work runs on the main thread, where the state kept between calls lives. ShowDialog, ImeOnBlock
 * and ShowFepPanel return the answer themselves. The text and language panels also come as a
 * sequence: start, ask whether it has finished, then fetch the result. In the editor the text
 * dialog opens only when the result is fetched, while the language dialog opens at the start.
 */
#include <optional>

#include "engine/console.h"
#include "framework/app/application.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/forms/fep_panel.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/language_select_form.h"
#include "framework/i18n/language.h"
#include "framework/platform/editor_dialog.h"
#include "framework/platform/plugin_call.h"
#include "framework/platform/velto_plugin.h"

namespace brix::VeltoPlugin {
namespace {

using util::Dialog::ShowEditorDialog;

// Returned by ShowDialog when the game draws its own dialogs and when the editor gives no answer.
constexpr int NO_DIALOG = -1;

// One request for text input, kept in the program's own strings and converted for the plug-in or
// the editor only when it is sent.
struct FepRequest {
    String fepTitle_;
    String fepText_;
    int fepMode_ = 0;
    String fepPositive_;
    String fepNegative_;
    int fepMaxLength_ = 0;

    // Above three, the name's rule counts a wide letter as two half-width ones; the entry counts so too, so that its
    // counter never shows room that the rule refuses. In other languages the rule measures the width in the default
    // font against as many "w"s and three tenths more: the entry's places, filled with the widest capitals or with wide
    // letters two to a place, stay short of that too. So three kana read 6/12 where three Latin letters read 3/12.
    // The README says so.
    engine::TextRequest ForPlugin() const {
        return {fepTitle_.ToUtf8(),
                fepText_.ToUtf8(),
                fepMode_,
                fepPositive_.ToUtf8(),
                fepNegative_.ToUtf8(),
                fepMaxLength_,
                fepMaxLength_ > FepPanel::MAX_COUNTED_LENGTH};
    }

    // The editor dialog takes texts only, so the numbers go through Concat. The order of the
    // entries is what tells them apart.
    Array<String> AskEditor() const {
        return ShowEditorDialog(
            {"input", fepTitle_, fepText_, Concat(fepMode_), fepPositive_, fepNegative_, Concat(fepMaxLength_)});
    }
};

// Main thread only.
constinit FepRequest lastFepRequest_;
// Set when the form opens and emptied when GetLanguagePanelResult takes the result.
constinit Ref<LanguageSelectForm> languageDialog_;
// The editor dialog answers while the panel is being started, so its answer waits here to be
// fetched.
constinit Array<String> langPanelResult_;

// An editor set up for the iPhone does not count, so it still gets its dialogs.
bool OnIPhone() {
    return Config::APPLI_TYPE == Config::APPLITYPE_IPHONE && !Config::ENGINE_EDITOR;
}

String FirstOf(const Array<String>& tokens) {
    return tokens.IsNullOrEmpty() ? nullptr : tokens[0];
}

// Has the two places of a real result, both null, so callers can index it without checking the
// length.
Array<String> NothingChosen() {
    return Array<String>(2);
}

// The first place tells whether the entry was confirmed, the second holds the text either way.
// Typing "abc" and cancelling gives {null, "abc"}; confirming gives {"abc", "abc"}.
Array<String> ToResult(const engine::TextAnswer& answer) {
    return {answer.confirmed ? String(answer.text) : nullptr, answer.text};
}

// Unlike ToResult, this drops the text of an entry that was not confirmed: both places are then
// null.
Array<String> ResultOfBuiltInInput() {
    const IApplication& app = IApplication::GetInstance();
    if (app.GetGUI_Result() != INPUT_IDOK) return NothingChosen();
    return {app.GetGUI_InputText(), app.GetGUI_InputText()};
}

// Must run on the main thread, as it writes the kept panel state. It returns with the panel open
// on Android or as a form, but with the answer already stored in the editor.
void OpenLanguagePanel(const Array<String>& languages, int index, const String& location, int mode) {
    if (Config::FORM_LANGUAGESELECT) {
        languageDialog_ = MakeRef<LanguageSelectForm>(languages, index, location);
        if (FormManagerBase* forms = FormManagerBase::GetInstance()) forms->Push(languageDialog_);
        return;
    }
    std::vector<std::string> titles;
    String joined = "";
    for (const String& language : languages) {
        // Looks at titles before this language is added, so only the first one goes without a
        // comma: "ja" and "en" give "ja,en". The two lines must keep their order.
        joined += titles.empty() ? language : "," + language;
        titles.push_back(language.ToUtf8());
    }
    if (OnAndroid()) {
        Plugin::Get().StartLanguagePanel(titles, index, location.ToUtf8(), mode);
    } else {
        langPanelResult_ = ShowEditorDialog({"lang", joined, Concat(index), location, Concat(mode)});
    }
}

}  // namespace

int ShowDialog(int type, const String& title, const String& message, const String& buttons, int focus) {
    return MainThread::RunOnUiThread([&] {
        IApplication::Deactivate();
        if (Config::GUI_DIALOG) return NO_DIALOG;
        if (OnAndroid()) {
            // A focus of 0 means that no button is preselected; other values are passed on as a
            // DialogAnswer.
            const auto chosen = focus != 0 ? std::optional(static_cast<engine::DialogAnswer>(focus)) : std::nullopt;
            return static_cast<int>(Plugin::Get().ShowDialog(
                {static_cast<engine::DialogType>(type), title.ToUtf8(), message.ToUtf8(), buttons.ToUtf8(), chosen}));
        }
        String answer = FirstOf(ShowEditorDialog({"dialog", Concat(type), title, message, buttons}));
        // Asks again without the buttons, but only if the first request brought no answer.
        if (answer.IsNull()) answer = FirstOf(ShowEditorDialog({"dialog", Concat(type), title, message}));
        return answer.IsNull() ? NO_DIALOG : JInteger::ParseInt(answer);
    });
}

// Takes the same arguments as ShowDialog and builds the same request, but shows nothing and leaves
// the application active. There is no frame where the game draws its own dialogs or off Android.
std::optional<RectangleF> GetDialogFrame(int type, const String& title, const String& message, const String& buttons,
                                         int focus) {
    return MainThread::RunOnUiThread([&]() -> std::optional<RectangleF> {
        if (Config::GUI_DIALOG || !OnAndroid()) return std::nullopt;
        const auto chosen = focus != 0 ? std::optional(static_cast<engine::DialogAnswer>(focus)) : std::nullopt;
        const std::optional<engine::Box> box = Plugin::Get().GetDialogFrame(
            {static_cast<engine::DialogType>(type), title.ToUtf8(), message.ToUtf8(), buttons.ToUtf8(), chosen});
        if (!box) return std::nullopt;
        // Turns a size into edges: a box at 10, 20 that is 300 wide and 200 high becomes 10, 20,
        // 310, 220.
        return RectangleF(box->x, box->y, box->x + box->width, box->y + box->height);
    });
}

String ImeOnBlock(const String& text, int displayMode, int inputMode) {
    return MainThread::RunOnUiThread([&]() -> String {
        IApplication::Deactivate();
        if (OnAndroid()) return Plugin::Get().ImeOnBlock(text.ToUtf8(), displayMode, inputMode);
        // On the iPhone the text comes back unchanged, as if it had been accepted.
        return OnIPhone() ? text : FirstOf(ShowEditorDialog({"ime", text}));
    });
}

Array<String> ShowFepPanel(const String& title, const String& text, int mode, const String& positive,
                           const String& negative, int maxLength) {
    // The built-in input cannot be waited for here; with it, callers use StartFepPanel and fetch
    // the result later.
    if (Config::GUI_INPUTPANEL) throw Exception("\t\t<<< DA ME DEATH >>>\tCustom Keyboard Change! [A]\t\t");
    const FepRequest request{title, text, mode, positive, negative, maxLength};
    return MainThread::RunOnUiThread([&] {
        IApplication::Deactivate();
        if (OnAndroid()) return ToResult(Plugin::Get().ShowInputPanel(request.ForPlugin()));
        return OnIPhone() ? Array<String>{text, text} : request.AskEditor();
    });
}

void StartFepPanel(const String& title, const String& text, int mode, const String& positive, const String& negative,
                   int maxLength) {
    MainThread::RunOnUiThread([&] {
        IApplication::Deactivate();
        // Stored before anything opens, because off Android GetFepPanelResult builds its editor
        // dialog from this request.
        lastFepRequest_ = {title, text, mode, positive, negative, maxLength};
        if (Config::GUI_INPUTPANEL) {
            IApplication::GetInstance().StartGUI_Input(title, text, mode, positive, negative);
        } else if (OnAndroid()) {
            Plugin::Get().StartInputPanel(lastFepRequest_.ForPlugin());
        }
    });
}

bool IsFepPanelFinish() {
    // The fallback is true, so that a wait ends at once where the dialog opens only on fetching
    // the result.
    if (!Config::GUI_INPUTPANEL) return Ask(&Plugin::IsInputPanelFinish, true);
    return MainThread::RunOnUiThread([] { return IApplication::GetInstance().IsEndGUI(); });
}

Array<String> GetFepPanelResult() {
    return MainThread::RunOnUiThread([]() -> Array<String> {
        if (Config::GUI_INPUTPANEL) return ResultOfBuiltInInput();
        if (!OnAndroid()) return lastFepRequest_.AskEditor();
        const std::optional<engine::TextAnswer> answer = Plugin::Get().GetInputPanelResult();
        // Null means that the plug-in has no answer yet, unlike a cancelled entry, which still has
        // two places.
        return answer ? ToResult(*answer) : nullptr;
    });
}

void StartLanguagePanel(const Array<String>& languages, int index, const String& customPackLocation, int mode) {
    MainThread::RunOnUiThread([&] {
        IApplication::Deactivate();
        OpenLanguagePanel(languages, index, customPackLocation, mode);
    });
    Language::SaveNewLanguage();
}

// The form, the hatch build and an unanswered call count as finished from the start, without
// asking the plug-in.
bool IsLanguagePanelFinish() {
    return Config::FORM_LANGUAGESELECT || Config::BUILD_TYPE == Config::BUILDTYPE_HATCH ||
           Ask(&Plugin::IsLanguagePanelFinish, true);
}

Array<String> GetLanguagePanelResult() {
    return MainThread::RunOnUiThread([]() -> Array<String> {
        if (Config::FORM_LANGUAGESELECT) {
            // Hands the form out once and lets go of it. A second call finds none and gets two
            // null places.
            const Ref<LanguageSelectForm> form = std::exchange(languageDialog_, nullptr);
            return form ? form->GetResults() : NothingChosen();
        }
        if (!OnAndroid()) return langPanelResult_;
        const engine::LanguageChoice choice = Plugin::Get().GetLanguagePanelResult();
        // The first place is the chosen index as text, or null without a choice; the second is the
        // location.
        return {choice.index ? Concat(*choice.index) : nullptr, ToString(choice.location)};
    });
}

void ShowToast(const String& text, int duration) {
    MainThread::RunOnUiThread([&] {
        if (OnAndroid()) {
            Plugin::Get().ShowToast(text.ToUtf8(), duration);
        } else {
            // Off Android the text goes to the console and the duration has no effect.
            engine::console::Info(text.ToUtf8());
        }
    });
}

void Vibrator(const std::vector<std::int64_t>& pattern) {
    Tell([&](Plugin& plugin) { plugin.Vibrator(pattern); });
}

}  // namespace brix::VeltoPlugin
