// A row that reaches up into a window, which check-layers must name.
#pragma once
#include "game/app/lib.h"
#include "game/windows/menus/save_window.h"
