#include "framework/services/notify_manager.h"

#include "engine/engine.h"
#include "engine/preferences.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/j_locale.h"
#include "framework/base/j_thread.h"
#include "framework/base/string_util.h"
#include "framework/base/url_encoder.h"
#include "framework/i18n/language.h"
#include "framework/platform/velto_plugin.h"
#include "framework/services/feature_requests.h"
#include "framework/services/request_util.h"
#include "framework/services/velto_base.h"

namespace brix {
namespace {

bool HasLevelTag(const String& options) {
    for (const char* blank : {" ", "\t", "\n", "\r"}) {
        if (options.Contains(Concat("@level", blank))) return true;
    }
    return false;
}

String OrLanguageCode(const String& code) {
    return code.IsNullOrEmpty() ? Language::GetLanguageCode() : code;
}

void PostPushToken() {
    const String token = VeltoPlugin::GetGCMRegistrationId();
    if (token.IsNullOrEmpty()) return;
    const JLocale& locale = JLocale::GetDefault();
    const String adId = MainThread::RunOnUiThread([] { return IApplication::GetInstance().GetAdvertisingId(); });
    const auto encode = [](const String& value) { return URLEncoder::Encode(value); };
    const String body =
        Concat("fcm=", encode(token), "&adid=", encode(adId), "&country=", encode(OrLanguageCode(locale.GetCountry())),
               "&pkg=", encode(IApplication::GetPackageName()), "&pid=", encode(Concat(Config::PID)),
               "&lang=", encode(OrLanguageCode(locale.GetLanguage())));
    HttpObject connection(false);
    connection.UsesPostMark = false;
    connection.Connect(OnServer(Config::VELTO_NOTIFICATION_SERVER, "notification.php"), StringEx::GetBytes(body),
                       false);
    engine::Preferences::Get().SetString("@GCM_ID", token.ToUtf8());
    engine::SavePreferences();
}

}  // namespace

NotifyManager::NotifyManager() : filterLevel_(static_cast<FilterLevel>(VeltoPlugin::GetNotificationFilter())) {
    values_.AddAll(StringUtil::Split(engine::Preferences::Get().GetString(NOTIFY_DATA_PREFS), "\n", true));
    instance_ = this;
}

NotifyManager::~NotifyManager() {
    if (instance_ == this) instance_ = nullptr;
}

void NotifyManager::SendString(std::int64_t delay, const String& text, const String& customField, int id) {
    VeltoPlugin::SendNotification(delay, text,
                                  Concat("@id ", id, HasLevelTag(customField) ? " " : " @level 0 ", customField));
}

void NotifyManager::SendText(std::int64_t delay, const String& text, const String& customField, int id) {
    SendString(delay, text, Concat("@id ", id, " @multiline on ", customField));
}

void NotifyManager::SendPushString(const String& friendId, const String& text, const String& customField, int id) {
    if (!VeltoBase::Exists()) return;
    const String message =
        Concat("@id ", id, "@text ", text, HasLevelTag(customField) ? " " : " @level 1 ", customField);
    FeatureRequests::ConnectNotificationSend(friendId, message, id == -1 ? nullptr : Concat(id));
}

void NotifyManager::SendPushText(const String& friendId, const String& text, const String& customField, int id) {
    SendPushString(friendId, text, Concat("@id ", id, " @multiline on ", customField));
}

void NotifyManager::RegistFcmToken() {
    JThread::Run([] {
        try {
            PostPushToken();
        } catch (const std::exception& e) {
            ReportIgnored(e);
        }
    });
}

void NotifyManager::DoNotify() {
    if (!VeltoBase::Exists() || !VeltoBase::GetInstance().IsGamePlaying()) return;
    VeltoPlugin::CancelNotifications(false, true);
    OnNotify();
}

void NotifyManager::DoCancel() {
    VeltoPlugin::CancelNotifications(true, VeltoBase::GetInstance().IsGamePlaying());
}

void NotifyManager::UpdateValues() {
    if (!VeltoBase::Exists()) return;
    try {
        const Array<String> received = VeltoPlugin::GetNotificationData();
        if (received.IsNullOrEmpty()) return;
        values_.AddAll(received);
        SaveValues();
        VeltoPlugin::RemoveNotificationData();
        OnReceiveValue();
    } catch (const std::exception& e) {
        ReportIgnored(e);
    }
}

String NotifyManager::GetValue(int index) const {
    return index >= 0 && index < values_.Size() ? values_[index] : nullptr;
}

void NotifyManager::RemoveValues(const Vector<int>& indices) {
    for (int i = values_.Size() - 1; i >= 0; --i) {
        if (indices.Contains(i)) values_.RemoveElementAt(i);
    }
    SaveValues();
}

void NotifyManager::ClearValues() {
    values_.Clear();
    SaveValues();
}

void NotifyManager::SaveValues() const {
    engine::Preferences::Get().SetString(NOTIFY_DATA_PREFS, StringUtil::Join("\n", values_).ToUtf8());
}

void NotifyManager::SetFilterLevel(FilterLevel level) {
    filterLevel_ = level;
    VeltoPlugin::SetNotificationFilter(static_cast<int>(level));
}

}  // namespace brix
