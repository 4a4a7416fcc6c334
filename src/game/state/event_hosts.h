// The clerks who host a game event.
#pragma once

namespace brix::game {

// Fills UserData::activityCapList_ by lot with clerks whom the store's hearts pay for, or failing that with any.
void Proc_activityCapListSuffle();

}  // namespace brix::game
