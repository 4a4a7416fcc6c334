// Schedules the game's notifications while the player is away, and keeps the values of those that brought the player
// back until the game has used them. Main thread only.
#pragma once

#include <atomic>
#include <cstdint>

#include "framework/base/string.h"
#include "framework/base/vector.h"

namespace brix {

class NotifyManager {
public:
    enum class FilterLevel { None, Important, Middle, All };

    static constexpr const char* NOTIFY_DATA_PREFS = "_notification_data";
    static constexpr int PUSH_ID = 100;

    NotifyManager(const NotifyManager&) = delete;
    NotifyManager& operator=(const NotifyManager&) = delete;
    virtual ~NotifyManager();

    // Null until the game has made its own.
    static NotifyManager* GetInstance() { return instance_; }

    // `customField` holds the plug-in's options, such as "@level 2". SendText lets the text wrap.
    static void SendString(std::int64_t delay, const String& text, const String& customField, int id = 0);
    static void SendText(std::int64_t delay, const String& text, const String& customField, int id = 0);
    // To another player, through the server; these block, and send nothing until the game's service exists. An id
    // of -1 gives the message no key.
    static void SendPushString(const String& friendId, const String& text, const String& customField, int id = PUSH_ID);
    static void SendPushText(const String& friendId, const String& text, const String& customField, int id = PUSH_ID);
    // Tells the notification server of this device's push token, in the background.
    static void RegistFcmToken();
    // When the player leaves, and on coming back.
    void DoNotify();
    void DoCancel();

    void UpdateValues();
    int GetValuesNum() const { return values_.Size(); }
    // Null beyond the ends.
    String GetValue(int index) const;
    void RemoveValues(const Vector<int>& indices);
    void ClearValues();
    void SaveValues() const;

    FilterLevel GetFilterLevel() const { return filterLevel_; }
    void SetFilterLevel(FilterLevel level);
    void SetPushEnable(bool enable) { pushEnable_ = enable; }
    bool IsPushEnable() const { return pushEnable_; }

protected:
    NotifyManager();

    virtual void OnNotify() {}
    virtual void OnReceiveValue() {}

private:
    static inline NotifyManager* instance_ = nullptr;

    Vector<String> values_;
    std::atomic<bool> pushEnable_ = false;
    FilterLevel filterLevel_;
};

}  // namespace brix
