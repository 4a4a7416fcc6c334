#include "framework/services/notify_manager.h"

#include "engine/preferences.h"
#include "framework/base/string_util.h"
#include "framework/platform/velto_plugin.h"
#include "framework/services/velto_base.h"

namespace brix {
namespace {

bool HasLevelTag(const String& options) {
    for (const char* blank : {" ", "\t", "\n", "\r"}) {
        if (options.Contains(Concat("@level", blank))) return true;
    }
    return false;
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

void NotifyManager::DoNotify() {
    if (!VeltoBase::GetInstance().IsGamePlaying()) return;
    VeltoPlugin::CancelNotifications(false, true);
    OnNotify();
}

void NotifyManager::DoCancel() {
    VeltoPlugin::CancelNotifications(true, VeltoBase::GetInstance().IsGamePlaying());
}

void NotifyManager::UpdateValues() {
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
