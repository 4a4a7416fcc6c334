#include "engine/library_lines.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include "engine/charset.h"
#include "engine/console.h"

namespace brix::engine {
namespace {

// Lines of a library in printf's form, without their line break, for the log that --verbose prints.
void LogLine(const char* library, const char* format, va_list arguments) {
    char text[1024];
    std::vsnprintf(text, sizeof text, format, arguments);
    std::string line = text;
    while (!line.empty() && line.back() == '\n') line.pop_back();
    console::Info(std::string(library) + ": " + ShowableText(line));
}

// ALSA's, as its header declares them: the sound server's tries to open a card that is not there.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

void OnAlsaLine(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    LogLine("ALSA", format, arguments);
    va_end(arguments);
}

// The Wayland client's, as its header declares them: a session that is not there, as SDL looks for one.
using WaylandLogHandler = void (*)(const char* format, va_list arguments);

void OnWaylandLine(const char* format, va_list arguments) {
    LogLine("Wayland", format, arguments);
}

// A library whose lines have no hook prints them as it would where the player asked for them: by --verbose, or by the
// library's own level in the environment.
bool LinesAskedFor(const char* levelVariable) {
    return console::IsVerbose() || std::getenv(levelVariable);
}

// The sound server's client, whose lines have no hook: they can only be sent elsewhere by name, "null" being nowhere.
// The one such line met is its shared memory for sound, refused where files may not grow (ulimit -f), after which it
// goes on without; a sound card that cannot be had at all the game tells in its own words.
struct PulseLogTarget;
using PulseParseTarget = PulseLogTarget* (*)(const char* name);
using PulseSetTarget = void (*)(PulseLogTarget* target);
using PulseFreeTarget = void (*)(PulseLogTarget* target);

void SilencePulseLines() {
    if (LinesAskedFor("PULSE_LOG")) return;
    void* loaded = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!loaded) return;
    const auto parse = reinterpret_cast<PulseParseTarget>(dlsym(loaded, "pa_log_parse_target"));
    const auto set = reinterpret_cast<PulseSetTarget>(dlsym(loaded, "pa_log_set_target"));
    const auto release = reinterpret_cast<PulseFreeTarget>(dlsym(loaded, "pa_log_target_free"));
    if (parse && set && release) {
        if (PulseLogTarget* const nowhere = parse("null")) {
            set(nowhere);
            release(nowhere);
        }
    }
    dlclose(loaded);
}

// OpenAL Soft's own lines have no hook either, only a level that it reads from the environment at its first use: none
// at all, unless asked for. What it would say of a card it cannot open, the game says in the player's language. The
// level is read as the first device opens, so one that is heard by nobody and needs no card is opened and closed here,
// and the environment is then left as the player had it: the programs that the game starts, such as the one that opens
// a link, inherit it, and one of them that uses the same library would otherwise be kept quiet too.
void SilenceOpenAlLines() {
    if (LinesAskedFor("ALSOFT_LOGLEVEL")) return;
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    if (ALCdevice* const settled = alcLoopbackOpenDeviceSOFT(nullptr)) alcCloseDevice(settled);
    unsetenv("ALSOFT_LOGLEVEL");
}

// The libraries are loaded here as SDL and OpenAL load them, and stay loaded, so that the hook holds for them.
template <typename Setter, typename Handler>
void Hook(const char* library, const char* setter, Handler handler) {
    void* loaded = dlopen(library, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!loaded) return;
    if (const auto set = reinterpret_cast<Setter>(dlsym(loaded, setter))) set(handler);
    dlclose(loaded);
}

}  // namespace

void TakeLibraryLines() {
    static std::once_flag taken;
    std::call_once(taken, [] {
        Hook<int (*)(AlsaErrorHandler)>("libasound.so.2", "snd_lib_error_set_handler", &OnAlsaLine);
        Hook<void (*)(WaylandLogHandler)>("libwayland-client.so.0", "wl_log_set_handler_client", &OnWaylandLine);
        SilencePulseLines();
        SilenceOpenAlLines();
    });
}

}  // namespace brix::engine
