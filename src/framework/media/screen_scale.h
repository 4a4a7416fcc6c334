// The scale at which text is measured and screen-sized effects are drawn.
#pragma once

namespace brix {

// Device pixels per 100 logical ones; 100 while no application runs, as in tools.
float ScreenScaleRatio();

}  // namespace brix
