// A row that reaches up into a window and a form, which check-layers must name, however the include is written.
#pragma once
// clang-format off
#include "game/app/lib.h"
#include "game/windows/menus/save_window.h"
#include <game/screens/title_form.h>
#include "../windows/menus/save_window.h"
// clang-format on
