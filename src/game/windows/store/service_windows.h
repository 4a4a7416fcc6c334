// The store's services: choosing one, and receiving what it has brought.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class ActivityData;

// Pays nothing itself: a service that can start goes on to its own window.
class ServiceListWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    void Choose(SubForm& window, const Ref<ActivityData>& service) const;

    Vector<Ref<ActivityData>> services_;
};

// Grants the effect of `activityData_` when it is closed.
class ServiceResultWindow final : public WindowBehaviour {
public:
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
};

}  // namespace brix::game
