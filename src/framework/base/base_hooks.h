// The few things that the base library asks of the layers above it. The application fills them in as it starts,
// before any worker runs; until then they change nothing.
#pragma once

#include "framework/base/string.h"

namespace brix {

struct BaseHooks {
    using TextMapping = String (*)(const String& text);

    static String Unchanged(const String& text) { return text; }

    // Translates a message of the base library's own.
    static inline TextMapping localise = Unchanged;
    // Translates an argument on its way into a "<0>" placeholder.
    static inline TextMapping translateArgument = Unchanged;

    // Let the save-data translation see the strings that data streams write and read.
    static inline void (*onWriteText)(const String& text) = [](const String&) {};
    static inline TextMapping onReadText = Unchanged;

    // The device's name or model, whichever the platform goes by.
    static inline String (*deviceName)() = [] { return String::Empty(); };
    // Whether the game runs on the platform of the native plug-in, whose device reports its memory figures.
    static inline bool (*onPluginPlatform)() = [] { return true; };
    // A locale such as "fr-CA" that the editor pretends the device has; empty for the real one.
    static inline String (*emulatedLocale)() = [] { return String::Empty(); };
};

}  // namespace brix
