/*
 * Asks the current application at each call and keeps no copy.
 */
#include "framework/media/screen_scale.h"

#include "framework/app/application.h"

namespace brix {

float ScreenScaleRatio() {
    const IApplication* app = IApplication::GetCurrentApp();
    return app ? app->GetScaleRatio(false) : 100;
}

}  // namespace brix
