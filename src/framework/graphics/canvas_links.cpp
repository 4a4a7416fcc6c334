// Opening web and store pages in the player's browser.
#include <regex>

#include "engine/url_opener.h"
#include "framework/app/app_event.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/dialog.h"
#include "framework/base/exceptions.h"
#include "framework/forms/form_manager_base.h"
#include "framework/graphics/canvas.h"
#include "framework/i18n/language.h"
#include "framework/io/http.h"
#include "framework/platform/log.h"
#include "framework/platform/velto_plugin.h"
#include "framework/services/service_hooks.h"

namespace brix {
namespace {

// The package that a store link names, or null for any other address.
String FindMarketPackage(const String& url) {
    static const std::regex link(R"(market://details\?id=([a-zA-Z0-9._<>]{1,255}))");
    const std::string text = url.ToUtf8();
    std::smatch match;
    return std::regex_search(text, match, link) ? String(match.str(1)) : nullptr;
}

String GetAndroidStorePage(const String& package) {
    return Concat(Config::endpoints.androidStorePage, "?id=", package);
}

String GetConsoleStorePage() {
    return Config::endpoints.consoleStorePage + Config::MAINPRODUCT_ID;
}

String GetPortalPage() {
    return Concat(Config::endpoints.commonAppServer, "/?gid=", Config::PID);
}

String RewriteForConsole(const String& url) {
    const String lower = url.ToLower();
    if (lower == Config::endpoints.desktopStorePage.ToLower()) return Config::endpoints.consoleMakerPage;
    // Both sides are lower-cased so that case can't hide a match. This is the shape of address
    // that JumpReview builds, so the two must change together.
    const bool isReview = lower.StartsWith(GetPortalPage().ToLower() + "&") && lower.Contains("action=write-review");
    return isReview ? GetConsoleStorePage() : lower;
}

// The same game on the iOS store, by preference in the player's language; null when it is not sold there.
String FindIosStorePage(const String& package) {
    // Packages match regardless of case, and a listing may lack either of its two names.
    const auto names = [&](const String& other) { return !other.IsNull() && other.ToLower() == package.ToLower(); };
    String page;
    for (const StoreListing& app : ServiceHooks::GetInstance().GetAppList()) {
        if (app.appStoreId.IsNullOrEmpty() || !(names(app.androidPackage) || names(app.secondPackage))) continue;
        const bool japanese = app.language == "ja";
        String found =
            (japanese ? Config::endpoints.iosStorePageJapanese : Config::endpoints.iosStorePage) + app.appStoreId;
        // A listing in the player's language ends the search at once, while the first other one is
        // kept as a fallback. An English player offered a "ja" listing and then an "en" one gets
        // the second, and would get the first if it stood alone. Every language but "ja" counts as
        // the same here.
        if (japanese == Language::Japanese()) return found;
        if (page.IsNull()) page = found;
    }
    // The dialog only informs in debug builds; the result is still null, which OpenBrowser treats
    // as a failure.
    if (page.IsNull() && Config::DEBUG) {
        ui::Dialog dialog(ui::Dialog::DIALOG_INFO, "OpenBrowser");
        dialog.SetTextWithoutLink(Concat("ﾊﾟｯｹｰｼﾞ「", package, "」からAppleIdへの変換に失敗しました。\n",
                                         "共有DBに登録されているか確認してください。"));
        dialog.Show();
    }
    return page;
}

// Null when this platform has no such page.
String RewriteForPlatform(String url) {
    if (Config::Platform() == Platforms::Android && Config::JUMP_TO_PLAY_STORE && url == Config::URL_SITE) {
        url = GetAndroidStorePage(VeltoPlugin::GetPackageName());
    }
    if (Config::IsXbox()) url = RewriteForConsole(url);
    if (Config::APPLI_TYPE != Config::APPLITYPE_IPHONE) return url;
    const String package = FindMarketPackage(url);
    return package.IsNull() ? url : FindIosStorePage(package);
}

String ToWebAddress(const String& url) {
    // Store links return from this branch, so the language parameter below is added only to
    // ordinary addresses.
    if (const String package = FindMarketPackage(url); !package.IsNull()) {
        if (Config::IsXbox()) return GetConsoleStorePage();
        // The inner "=" and "&" are written as %3D and %26 so that the whole campaign text stays
        // one value of referrer.
        return Concat(GetAndroidStorePage(package),
                      "&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_campaign%3Dpz", Config::PID);
    }
    // The parameter has to go before the fragment, because browsers don't send what follows "#" to
    // the server. In Japanese, "page?a=1#top" becomes "page?a=1&_lh=ja#top".
    const int fragment = url.LastIndexOf(u'#');
    return url.Insert(fragment < 0 ? url.Length() : fragment,
                      Concat(url.Contains(u'?') ? "&" : "?", "_lh=", Language::GetLanguageCode()));
}

bool Open(const String& url) {
    const String address = ToWebAddress(url);
    // The check comes before the event and the frame number, so a refused address leaves neither
    // behind.
    if (!engine::IsWebUrl(address.ToUtf8())) return false;
    IApplication* app = IApplication::GetCurrentApp();
    if (app && Config::ENGINE_EDITOR) app->openBrowsing_ = true;
    // Listeners receive the address as it was before ToWebAddress changed it.
    FormManagerBase::ProcessEvent(AppEventType::Browser, {url});
    Canvas::lastOpenBrowserFrame_ = IApplication::TotalFrames();
    Log::Info("[OpenURL] " + Http::WithoutQuery(address));
    return engine::OpenUrl(address.ToUtf8());
}

}  // namespace

bool Canvas::OpenBrowser(const String& url) {
    try {
        // A null address skips rewriting, and a null result of rewriting ends in the same failure
        // message below.
        const String page = url.IsNull() ? url : RewriteForPlatform(url);
        if (!page.IsNull() && MainThread::RunOnUiThread([&] { return Open(page); })) return true;
    } catch (const std::exception& e) {
        ReportIgnored(e);
    }
    Log::Info("ブラウザの起動に失敗しました。" + Http::WithoutQuery(url.ViewOrEmpty()));
    return false;
}

bool Canvas::JumpReview() {
    return OpenBrowser(Concat(GetPortalPage(), "&lh=", Language::Japanese() ? "ja" : "en", "&action=write-review"));
}

}  // namespace brix
