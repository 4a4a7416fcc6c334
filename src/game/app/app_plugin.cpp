#include "game/app/app_plugin.h"

#include "engine/url_opener.h"
#include "framework/app/main_thread.h"
#include "framework/platform/velto_plugin.h"

namespace brix::game::AppPlugin {
namespace {

// The desktop has one plug-in for the framework and the game, which keeps the game's settings as parameters.
constexpr const char* PARAM_LANGUAGE = "GAME_LANGUAGE";
constexpr const char* PARAM_LOG = "GAME_LOG";

}  // namespace

void Init(int language, bool log) {
    VeltoPlugin::SetParam(PARAM_LANGUAGE, Concat(language));
    VeltoPlugin::SetParam(PARAM_LOG, Concat(log));
}

void Finish() {
    MainThread::RunOnUiThread([] {
        for (const char* key : {PARAM_LANGUAGE, PARAM_LOG}) VeltoPlugin::SetParam(key, "");
    });
}

void LaunchMailer(const String& subject, const String& text) {
    MainThread::RunOnUiThread([&] { engine::OpenMailDraft(subject.ToUtf8(), text.ToUtf8()); });
}

}  // namespace brix::game::AppPlugin
