// Something that happened to the whole application, handed by the form manager to its forms.
#pragma once

#include <utility>
#include <vector>

#include "framework/base/string.h"

namespace brix {

enum class AppEventType { Hidden, Sleep, Browser, Exit, Resume };

struct AppEvent {
    explicit AppEvent(AppEventType type, std::vector<String> args = {}) : Type(type), Args(std::move(args)) {}

    AppEventType Type;
    std::vector<String> Args;  // For Browser, the address that is opened.
};

}  // namespace brix
