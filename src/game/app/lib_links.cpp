// The library's addresses of the maker's server and pages.
#include "framework/app/config.h"
#include "framework/forms/form_base.h"
#include "framework/graphics/canvas.h"
#include "framework/i18n/language.h"
#include "framework/io/http.h"
#include "framework/io/http_object.h"
#include "framework/services/lineup_manager.h"
#include "game/app/lib.h"
#include "game/app/velto_text.h"
#include "game/app/window_request.h"

namespace brix::game::Lib {
namespace {

// Ends in "/"; null or empty while there is none.
String host_;

const char* PlatformFolder() {
    switch (Config::APPLI_TYPE) {
        case Config::APPLITYPE_ANDROID: return "android";
        case Config::APPLITYPE_DOCOMO: return "docomo";
        case Config::APPLITYPE_SOFTBANK: return "softbank";
        default: return "";
    }
}

}  // namespace

// The scripts are only ever reached over a verified connection, whatever scheme the setting gives.
void SetHost(const String& host) {
    // A null host is treated as an empty one, which leaves host_ empty and makes ConnectPHP throw
    // again.
    String bare = host.IsNull() ? String::Empty() : host;
    for (const char* scheme : {"https://", "http://"}) {
        // The scheme is matched in lower case but cut from the text as given, so the rest keeps
        // its capitals.
        if (bare.ToLower().StartsWith(scheme)) bare = bare.Substring(String(scheme).Length());
    }
    // An empty host gets neither scheme nor slash, because ConnectPHP recognises a missing host by
    // its emptiness. Otherwise the closing slash is added only if it is lacking, as the folder is
    // appended directly.
    host_ = bare.IsEmpty() ? bare : Concat("https://", bare, bare.EndsWith("/") ? "" : "/");
}

Bytes ConnectPHP(const String& cgi) {
    if (host_.IsNullOrEmpty()) throw ConnectionException("No service host is set.");
    return Http::Connect(Concat(host_, PlatformFolder(), "/pz", Config::PID, "/cgi/", cgi), nullptr, true);
}

String GetNotesUrl() {
    return Endpoints::Address(Config::endpoints.portalBase, Concat("/android", Language::Japanese() ? "" : "/en",
                                                                   "/policy/app_pz", Config::PID, "_kiyaku.html"));
}

void OpenNotesPage(const Ref<FormBase>& form) {
    // The browser is tried first, and the form matters only if that fails. Without a form the
    // failure passes silently.
    if (!Canvas::OpenBrowser(GetNotesUrl()) && form) form->Push(MakeDialogWindow(VeltoText::LT("通信に失敗しました")));
}

String GetStoreUrl(const String& packageName, const String& referrerContent) {
    return MakeStoreLink(packageName, referrerContent);
}

void OpenGooglePlayBrowser(const String& destPackageName, const String& srcPackageName, const String& referrerName) {
    // Keeps what follows the last dot of the package name, so "com.sample.puzzle" with the
    // referrer "menu" is passed on as "puzzle_menu".
    const String source = srcPackageName.Substring(srcPackageName.LastIndexOf(u'.') + 1);
    Canvas::OpenBrowser(GetStoreUrl(destPackageName, source + "_" + referrerName));
}

void OpenAmazonStoreBrowser(const String& destPackageName) {
    Canvas::OpenBrowser("amzn://apps/android?p=" + destPackageName);
}

}  // namespace brix::game::Lib
