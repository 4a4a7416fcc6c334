// The game's notifications: it schedules none, and drops whatever one brings.
#pragma once

#include "framework/services/notify_manager.h"

namespace brix::game {

class MyNotify final : public NotifyManager {
public:
    static MyNotify& GetInstance() {
        static MyNotify notify;
        return notify;
    }

private:
    MyNotify() = default;

    void OnReceiveValue() override { ClearValues(); }
};

}  // namespace brix::game
