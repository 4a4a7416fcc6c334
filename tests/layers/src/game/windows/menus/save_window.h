// A window may include a row.
#pragma once
#include "game/data/row.h"
