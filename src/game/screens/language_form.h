// The title screen's language button, and the form behind it, which shows the language panel and acts on its answer.
#pragma once

#include <functional>

#include "framework/base/vector.h"
#include "framework/i18n/language.h"
#include "game/screens/my_form_base.h"

namespace brix::game {

class LanguageForm final : public MyFormBase {
public:
    static constexpr int BUTTON_ID = 3;
    static constexpr int BUTTON_VALUE = 20160614;

    enum class Mode { WithTemplates = 0, AfterFailedDownload = 1, WithoutTemplates = 2 };

    explicit LanguageForm(Mode mode = Mode::WithTemplates);

    String ToString() const override { return "LanguageForm"; }
    bool Init() override;
    bool Update() override;
    bool CheckMainWindow() const override { return false; }

    // Both draw nothing unless the language may be switched. `callback` runs after a switch.
    static void DrawButton(Graphics& g, std::function<void()> callback, int anchor);
    static void DrawButton(Graphics& g, int x, int y, std::function<void()> callback);
    // False when the event was the button's.
    static bool OnButtonTouch(const TouchEvent& e);
    // The custom pack at an address the player typed: only over HTTP or HTTPS, and refused when it is too large.
    static Bytes DownloadPack(const String& url);
    // The hash that the pack service is sent with a template: the same for the same text on every run and device.
    static int TemplateHash(const String& text);

private:
    void OpenPanel();
    void ActOn(int answer, const String& argument);

    Vector<Language::LanguagePackEntry> languages_;
    bool start_ = false;
    Mode mode_;
};

}  // namespace brix::game
