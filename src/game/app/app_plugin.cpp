#include "game/app/app_plugin.h"

#include "framework/app/main_thread.h"
#include "framework/base/url_encoder.h"
#include "framework/graphics/canvas.h"
#include "framework/platform/velto_plugin.h"

namespace brix::game::AppPlugin {
namespace {

// The desktop has one plug-in for the framework and the game, which keeps the game's settings as parameters.
constexpr const char* PARAM_LANGUAGE = "GAME_LANGUAGE";
constexpr const char* PARAM_LOG = "GAME_LOG";

// In a mail address "+" is not a blank.
String EncodeField(const String& text) {
    return URLEncoder::Encode(text).Replace("+", "%20");
}

}  // namespace

void Init(int language, bool log) {
    VeltoPlugin::SetParam(PARAM_LANGUAGE, Concat(language));
    VeltoPlugin::SetParam(PARAM_LOG, Concat(log));
}

void Finish() {
    for (const char* key : {PARAM_LANGUAGE, PARAM_LOG}) VeltoPlugin::SetParam(key, "");
}

void LaunchMailer(const String& subject, const String& text) {
    MainThread::RunOnUiThread(
        [&] { Canvas::OpenBrowser("mailto:?subject=" + EncodeField(subject) + "&body=" + EncodeField(text)); });
}

}  // namespace brix::game::AppPlugin
