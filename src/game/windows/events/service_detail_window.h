// One service, acted out by a few guests or clerks, and the choice to start it.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class ActivityData;
class GuestData;

class ServiceDetailWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    void DrawFigures(Graphics& g, const ActivityData& service) const;

    Vector<Ref<GuestData>> figures_;
    int commentIndex_ = 0;
};

}  // namespace brix::game
