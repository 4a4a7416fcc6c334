/*
 * Lets an event run only if the app has no record of it, and spells the pictograph tags.
 */
#include "game/state/store_events.h"

#include "game/app/app_data.h"

namespace brix::game {

void ExecEventOnce(int id, const String& args) {
    AppData& app = AppData::GetInstance();
    if (!app.CheckAlreadyEvent(id)) app.ExecEvent(id, args);
}

String IconTag(const String& family, int index) {
    return "<pic=pic_icon_" + family + index + ">";
}

}  // namespace brix::game
