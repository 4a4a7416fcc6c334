// MyFormBase::LT for the behaviours and widgets of windows, which are no forms themselves.
#pragma once

#include "game/screens/my_form_base.h"

namespace brix::game {

inline String LT(const String& text, const auto&... arg) {
    return MyFormBase::LT(text, arg...);
}

}  // namespace brix::game
