/*
 * Draws a language button, opens the platform's language panel from the form behind it, and turns
 * the panel's answer into a pack switch, a download, a template upload or a web page. Control runs
 * from OnButtonTouch, which pushes a LanguageForm, through Update, which opens the panel and then
 * polls it, to ActOn. Network work goes to HttpForm objects, each given a work function and a
 * completion function. The switch callback and the last address sit in one static object, so they
 * outlast a single form.
 */
#include "game/screens/language_form.h"

#include <cstdint>

#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/touch_event.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/io/http.h"
#include "framework/media/seb.h"
#include "framework/media/veltolib.h"
#include "framework/platform/velto_plugin.h"
#include "framework/services/velto_base.h"
#include "game/app/form_id.h"
#include "game/app/form_manager.h"
#include "game/screens/game_view.h"
#include "game/services/http_form.h"
#include "game/services/service_drawing.h"
#include "game/windows/sub_form.h"

namespace brix::game {
namespace {

// The panel's answers that are not a line of its list.
constexpr int kAnswerDownload = -1;
constexpr int kAnswerUpload = -2;
constexpr int kAnswerAboutPacks = -3;

// Goes into the template and into both service calls, so the check and the upload speak of the
// same version.
constexpr int kTemplateVersion = 122;

struct Shared {
    // Replaced whenever the button is drawn and run later by SwitchTo, so whatever it captures
    // must still be alive at that time.
    std::function<void()> callback_;
    // Where the custom pack came from, or what the player last typed.
    String langDownloadUrl_;
    bool warningTextLayout_ = false;
};

// A function-local static is built on first use, so it does not depend on the initialization order
// of other files.
Shared& TheShared() {
    static Shared shared;
    return shared;
}

// The callback runs only when SetLanguagePack reports success. It is tested first because calling
// an empty std::function throws.
void SwitchTo(const String& file, const Bytes& data) {
    if (Language::SetLanguagePack(file, data, true) && TheShared().callback_) TheShared().callback_();
}

// Gives no entry when no location is stored, when no bytes come back, or when reading throws. A
// damaged pack thus drops out of the list instead of keeping the panel from opening.
std::optional<Language::LanguagePackEntry> StoredCustomPack() {
    const String location = Language::GetCustomLanguagePackLocation();
    if (location.IsNull()) return std::nullopt;
    try {
        const Bytes pack = Language::ReadCustomPack(location);
        if (!pack) return std::nullopt;
        const Language::LanguagePackInfo info = Language::GetLanguagePackInfo(pack);
        // Title "Foo" by author "Bar" is listed as "Foo@Bar"; a null author leaves the "@" out.
        // The location serves as the entry's file, which OpenPanel compares with the pack in use.
        return Language::LanguagePackEntry{Concat(info.Title, info.Author.IsNull() ? "" : "@", info.Author), location};
    } catch (const std::exception& unreadable) {
        ReportIgnored(unreadable);
        return std::nullopt;
    }
}

void UploadTemplate(bool japanese, HttpForm::ResultData& result) {
    const Language::LanguagePackTemplate made = Language::MakeLangPackTemplate(japanese, kTemplateVersion, true);
    const auto upload = [&](const char* key, const String& name, const String& text) {
        VeltoBase& service = VeltoBase::GetInstance();
        const int hash = LanguageForm::TemplateHash(text);
        // The text is sent only if the check on name, version and hash asks for it. The name is
        // recorded either way, because the completion function in StartUpload passes it on.
        if (service.ConnectLangPackCheck(name, kTemplateVersion, hash)) {
            service.ConnectLangPackSet(name, kTemplateVersion, hash, text);
        }
        result.Add(key, name);
    };
    // Null copyData means there is a single file, which keeps its own name and leaves "copyFile"
    // unset.
    if (made.copyData.IsNull()) return upload("orgFile", made.file, made.orgData);
    // "abc.csv" is cut to "abc", which gives "abc(org).csv" and "abc(cpy).csv".
    const String base = made.file.Substring(0, made.file.LastIndexOf(u'.'));
    upload("orgFile", base + "(org).csv", made.orgData);
    upload("copyFile", base + "(cpy).csv", made.copyData);
}

void StartUpload(bool japanese) {
    FormManager::GetInstance().Push(MakeRef<HttpForm>(
        [japanese](HttpForm&, HttpForm::ResultData& result) { UploadTemplate(japanese, result); },
        [](HttpForm&, HttpForm::ResultData& result) {
            VeltoBase::GetInstance().ConnectLangPackWeb(result.Get("orgFile"), result.Get("copyFile"));
        }));
}

void StartDownload(const String& url) {
    // Stored before the request starts, so a panel reopened after a failure offers the address
    // that was tried.
    TheShared().langDownloadUrl_ = url;
    // Both functions below hold this reference by value: the first fills the bytes, the second
    // reads them after this call has returned.
    const auto langDownloadData_ = MakeRef<Bytes>();
    const auto request = MakeRef<HttpForm>(
        [=](HttpForm&, HttpForm::ResultData&) { *langDownloadData_ = LanguageForm::DownloadPack(url); },
        [=](HttpForm&, HttpForm::ResultData& result) {
            if (result.Succeed) return SwitchTo(url, *langDownloadData_);
            const auto panel = MakeRef<LanguageForm>(LanguageForm::Mode::AfterFailedDownload);
            FormManager::GetInstance().Push(panel);
            FormManager::GetInstance().Push(panel, SubForm::MakeDialog(result.Error));
        });
    // Failure is dealt with in the completion function above, through Succeed and Error.
    request->ProcessError = false;
    FormManager::GetInstance().Push(request);
}

void AdviseAutoTextLayoutOnce() {
    // The order matters: without DEBUG the flag stays untouched, and with it the first call uses
    // up the flag even if automatic layout is on, so later calls never warn.
    if (!Config::DEBUG || std::exchange(TheShared().warningTextLayout_, true) || Graphics::IsAutoTextLayout()) return;
    VeltoPlugin::ShowToast(
        "自動テキストレイアウトが無効になっています。\nGraphics.SetAutoTextLayout() を使って有効にする事を推奨します。",
        1);
}

}  // namespace

LanguageForm::LanguageForm(Mode mode) : MyFormBase(FORMID_LANGUAGE), mode_(mode) {}

bool LanguageForm::Init() {
    MyFormBase::Init();
    // Only the default mode is downgraded; a form opened after a failed download keeps its mode.
    if (mode_ == Mode::WithTemplates && !Language::IsLanguageCreate()) mode_ = Mode::WithoutTemplates;
    return true;
}

bool LanguageForm::Update() {
    MyFormBase::Update();
    // The first call only opens the panel; polling begins with the next one.
    if (!std::exchange(start_, true)) {
        OpenPanel();
    } else if (VeltoPlugin::IsLanguagePanelFinish()) {
        const Array<String> answer = VeltoPlugin::GetLanguagePanelResult();
        // A null first element means there is nothing to act on, and the form just closes. ActOn
        // reads languages_, so it runs before Pop.
        if (!answer[0].IsNull()) ActOn(JInteger::ParseInt(answer[0]), answer[1]);
        Pop();
    }
    return true;
}

void LanguageForm::OpenPanel() {
    languages_ = Vector<Language::LanguagePackEntry>::From(Language::GetSystemLanguagePackFiles());
    // Added last, so the system packs keep their indices. The titles follow the same order, which
    // lets ActOn use the answer as an index.
    if (const auto custom = StoredCustomPack()) languages_.Add(*custom);

    const Array<String> titles(languages_.Size());
    // Stays 0 when no entry matches the pack in use.
    int selected = 0;
    for (int i = 0; i < languages_.Size(); ++i) {
        titles[i] = languages_[i].title;
        if (languages_[i].file == Language::GetLanguagePackFile()) selected = i;
    }
    // A reference, so the stored location fills the shared address the first time, while an
    // address already there is kept.
    String& location = TheShared().langDownloadUrl_;
    if (location.IsNull()) location = Language::GetCustomLanguagePackLocation();
    VeltoPlugin::StartLanguagePanel(titles, selected, location, static_cast<int>(mode_));
}

void LanguageForm::ActOn(int answer, const String& argument) {
    switch (answer) {
        case kAnswerUpload: return StartUpload(argument == "ja");
        case kAnswerDownload: return StartDownload(argument);
        case kAnswerAboutPacks:
            Canvas::OpenBrowser(Endpoints::Address(Config::endpoints.portalBase, "/language_pack_en.html"));
            return;
        default:
            // Any other answer indexes the list built by OpenPanel. Choosing the pack already in
            // use does nothing, so the callback does not run either.
            if (languages_[answer].file != Language::GetLanguagePackFile()) SwitchTo(languages_[answer].file, nullptr);
    }
}

void LanguageForm::DrawButton(Graphics& g, std::function<void()> callback, int anchor) {
    constexpr int kInset = 20;
    // Works out one axis: with size 240 the centre bit gives 120, the far bit 220 and neither
    // gives 20. The centre bit wins if both are set.
    const auto place = [anchor](int size, int centreBit, int farBit) {
        return Check(anchor, centreBit) ? size / 2 : Check(anchor, farBit) ? size - kInset : kInset;
    };
    const GameView& view = GameView::GetInstance();
    DrawButton(g, place(view.GetGameWidth(), Graphics::ANCHOR_CENTER, Graphics::ANCHOR_RIGHT),
               place(view.GetGameHeight(), Graphics::ANCHOR_MIDDLE, Graphics::ANCHOR_BOTTOM), std::move(callback));
}

void LanguageForm::DrawButton(Graphics& g, int x, int y, std::function<void()> callback) {
    constexpr int kBadgeFrame = 8;
    if (!Language::IsLanguageSwitch()) return;
    TheShared().callback_ = std::move(callback);

    g.PushOrigin(0, 0, false);
    // Restores the origin even if one of the draws below throws.
    const ScopeExit popOrigin([&] { g.PopOrigin(); });
    LibraryButton{BUTTON_VALUE}.Draw(g, Veltolib::ButtonLanguage(), x, y);
    Language::DrawNewLanguage(g, x, y, -1, kBadgeFrame);
    AdviseAutoTextLayoutOnce();
}

Bytes LanguageForm::DownloadPack(const String& url) {
    const String scheme = url.ToLower();
    if (!scheme.StartsWith("http://") && !scheme.StartsWith("https://")) {
        throw ArgumentException(LT("httpかhttpsのアドレスを入力してください"));
    }
    return Http::Connect(url, nullptr, false);
}

// The server compares this across runs and devices, so it cannot be std::hash. It wraps at 32 bits, which a sum in
// int would overflow into undefined behaviour.
int LanguageForm::TemplateHash(const String& text) {
    // For "ab" the steps are 97, then 97 * 31 + 98 = 3105. It runs over UTF-16 units, so a
    // character stored as a surrogate pair counts as two.
    std::uint32_t hash = 0;
    for (const char16_t unit : text) hash = hash * 31 + unit;
    return static_cast<std::int32_t>(hash);
}

// Other components' events return true. The button's own return false even when they are not a
// tap, but only a tap opens the form.
bool LanguageForm::OnButtonTouch(const TouchEvent& e) {
    if (!e.component || e.component->id != BUTTON_ID || e.component->value != BUTTON_VALUE) return true;
    if (LibraryButton::IsTap(e)) FormManager::GetInstance().Push(MakeRef<LanguageForm>());
    return false;
}

}  // namespace brix::game
