// The services that the player can be offered now.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/vector.h"

namespace brix::game {

class ActivityData;

// Appends them. On the way it reopens the extension of the store when another one has been earned.
void Set_activityList(Vector<Ref<ActivityData>>& list);

// Puts a service on offer, with a popup that says so.
void GrantService(ActivityData& service);

}  // namespace brix::game
