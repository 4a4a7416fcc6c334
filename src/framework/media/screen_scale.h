#pragma once

namespace brix {

// Device pixels per 100 logical ones; 100 while no application runs, as in tools.
float ScreenScaleRatio();

}  // namespace brix
