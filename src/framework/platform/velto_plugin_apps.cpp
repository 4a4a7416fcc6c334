/*
 * Passes orders and questions about other applications, the starting request, sharing and
 * achievements on to the platform plug-in. Ask carries a fallback for the answer, while Tell
 * expects none. Questions about the starting request go through AskIntent, which first makes sure
 * with HasIntent that there is one. ShowShareChooser builds an Intent, and the receipt it gets
 * back decides through ShareNotice whether a toast follows. GetDT, GetPF and GetPFUID answer
 * without the plug-in.
 */
#include "framework/platform/velto_plugin_apps.h"

#include "framework/base/j_calendar.h"
#include "framework/graphics/canvas.h"
#include "framework/i18n/language.h"
#include "framework/platform/async_thread.h"
#include "framework/platform/list_text.h"
#include "framework/platform/log.h"
#include "framework/platform/plugin_call.h"

namespace brix::VeltoPlugin {
namespace {

using engine::Intent;

constexpr int TOAST_LONG = 1;

// The fallback is an empty optional, so an unanswered question and an answer without a value go
// through ToString alike.
String AskText(std::optional<std::string> (Plugin::*question)()) {
    return ToString(Ask(question, std::optional<std::string>()));
}

String AskIntent(std::optional<std::string> (Plugin::*question)()) {
    return HasIntent() ? AskText(question) : nullptr;
}

// Pairs as a Bundle reads them: key = "value", joined by " , ". The blank after each closing quote is part of it.
String ResultText(const Array<Array<String>>& extras) {
    // Null extras give an empty text, not null. The extras {a, 1} and {b, 2} give a = "1"  , b =
    // "2" and a last blank. A quote inside a value gets a backslash, so that it does not end the
    // value.
    String text = "";
    if (extras.IsNull()) return text;
    for (const Array<String>& extra : extras.Span()) {
        if (!text.IsEmpty()) text += " , ";
        text += Concat(extra[0], " = \"", extra[1].Replace("\"", "\\\""), "\" ");
    }
    return text;
}

// A device without a share sheet tells where the text and the picture went in its place. A toast breaks its lines
// where the text has line feeds.
String ShareNotice(const engine::ShareReceipt& receipt) {
    const String picture = receipt.savedPicture;
    // Stays null when nothing was copied or saved, which tells ShowShareChooser to show no toast.
    String notice;
    if (receipt.textCopied && !picture.IsEmpty()) {
        notice = Language::LT("文をクリップボードにコピーし、画像を保存しました：\n<0>", picture);
    } else if (receipt.textCopied) {
        notice = Language::LT("文をクリップボードにコピーしました。");
    } else if (!picture.IsEmpty()) {
        notice = Language::LT("画像を保存しました：\n<0>", picture);
    }
    return notice.IsNull() ? notice : notice.Replace("<br>", "\n");
}

}  // namespace

bool IsInstalledApplication(const String& packageName) {
    return Ask([&](Plugin& plugin) { return plugin.IsInstalledApplication(Utf8OrEmpty(packageName)); }, false);
}

String InstalledApplicationList() {
    return AskText(&Plugin::InstalledApplicationList);
}

bool LaunchApplication(const String& pkg, const String& args, bool notInstalledMarket) {
    const auto launch = [&](Plugin& plugin) {
        const bool started = plugin.LaunchApplication(pkg.ToUtf8(), Utf8OrEmpty(args));
        // This runs inside the call, so the fallback answer opens no store page. The result stays
        // false even when the page opens.
        if (!started && notInstalledMarket) Canvas::OpenBrowser("market://details?id=" + pkg);
        return started;
    };
    return Ask(launch, false);
}

Array<String> LaunchBonusFlow(const String& data, int requestCode) {
    Array<String> fields = native::util::StringUtil::GetStrArray(AsyncThread::CallStatic(
        [&](Plugin& plugin) { return plugin.LaunchBonusFlowAsync(Utf8OrEmpty(data), requestCode); }));
    // A missing or short reply becomes response code -2, so callers can read all three places
    // without checking the length.
    if (fields.IsNull() || fields.Length() < 3) return {"-2", "", nullptr};
    if (fields[2].IsNullOrEmpty()) fields[2] = nullptr;
    return fields;
}

String GetIntentAction() {
    return AskIntent(&Plugin::GetIntentAction);
}

String GetIntentPackage() {
    return AskIntent(&Plugin::GetIntentPackage);
}

String GetIntentScheme() {
    return AskIntent(&Plugin::GetIntentScheme);
}

void setEmptyIntent() {
    Tell(&Plugin::SetEmptyIntent);
}

void SetResult(int resultCode, const Array<Array<String>>& extras) {
    const String text = ResultText(extras);
    Tell([&](Plugin& plugin) { plugin.SetResult(resultCode, text.ToUtf8()); });
}

void ShowShareChooser(const String& text, const String& url, const String& imagePath) {
    Intent intent;
    intent.action = Intent::ACTION_SEND;
    intent.type = imagePath.IsNullOrEmpty() ? "text/plain" : "image/png";
    // The text "Hi" with the address "u" gives "Hi", a tab and "u". Without a text the message
    // starts with the tab, and without either no text extra is set.
    const std::string message = Utf8OrEmpty(text) + (url.IsNullOrEmpty() ? "" : "\t" + url.ToUtf8());
    if (!message.empty()) intent.extras[Intent::EXTRA_TEXT] = message;
    if (!imagePath.IsNullOrEmpty()) {
        // The application that receives the picture needs this grant to read it.
        intent.flags = Intent::FLAG_GRANT_READ_URI_PERMISSION;
        intent.extras[Intent::EXTRA_STREAM] = imagePath.ToPath();
    }
    const auto receipt = Ask([&](Plugin& plugin) { return plugin.StartChooser(intent); }, engine::ShareReceipt());
    if (const String notice = ShareNotice(receipt); !notice.IsNull()) ShowToast(notice, TOAST_LONG);
}

void Share(const String& /*text*/, const String& /*url*/, const String& /*textureUrl*/) {
    MainThread::RunOnUiThread([] {});
}

String GetErrMsg() {
    return Ask(&Plugin::GetErrMsg, String::Empty());
}

String GetDT(const String& dateFormat) {
    String text = JCalendar::GetInstance().GetString(dateFormat);
    Log::Println("GetDT[" + text + "]");
    return text;
}

String GetPF() {
    String platform = "android";
    Log::Println("GetPF[" + platform + "]");
    return platform;
}

String GetPFUID() {
    Log::Println("GetPFUID[ (null) ]");
    return nullptr;
}

void AchievementResetAll() {
    // It captures nothing, so it can still be called after this function has returned.
    const auto done = [](bool success) {
        Log::Info(success ? "AchievementResetAll success" : "AchievementResetAll failed");
    };
    Tell([&](Plugin& plugin) { plugin.ResetAllAchievements(done); });
    Log::Info("[AchievementResetAll]End");
}

}  // namespace brix::VeltoPlugin
