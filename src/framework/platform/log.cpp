/*
 * Sends log lines to the engine's console, errors also to a listener, and keeps a separate stored
 * log in the preferences. Info and Error build their line with GetThrowableLog and return it, so a
 * caller gets the text even when printing is off. Write, Read and Delete handle the stored log on
 * the main thread.
 */
#include "framework/platform/log.h"

#include <atomic>

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "framework/app/config.h"
#include "framework/app/main_thread.h"
#include "framework/base/exceptions.h"

namespace brix {
namespace {

// Not owned: a listener must outlive its time here, until SetListener puts another or null in its
// place.
std::atomic<LogListener*> currentListener = nullptr;

void TellListener(const String& text) {
    // Loaded once, so the pointer tested is the pointer called even if another thread changes it
    // in between.
    if (LogListener* listener = currentListener) listener->OnRecvLog(text);
}

}  // namespace

void Log::Install() {
    // Goes to Info and not Error, so the listener does not hear of ignored exceptions.
    SetIgnoredExceptionSink([](const std::exception& exception) { Info(exception); });
}

void Log::Print(const String& text) {
    if (Config::PRINT) DebugLog(text);
}

// Does not look at Config::PRINT itself; Print and the overload for exceptions do so before
// calling it.
void Log::DebugLog(const String& text) {
    if (!text.IsNull()) engine::console::Info(text.ToUtf8());
}

void Log::DebugLog(const std::exception& exception) {
    if (Config::PRINT) DebugLog(Describe(exception));
}

String Log::GetThrowableName(const std::exception* exception) {
    if (exception == nullptr) return "";
    String name = TypeNameOf(*exception);
    name = name.Substring(name.LastIndexOf(u'.') + 1);
    for (const String ending : {"Exception", "Error"}) {
        // The endings are tried in turn on what is left: IOException gives IO, and
        // FooErrorException gives Foo.
        if (name.EndsWith(ending)) name = name.Substring(0, name.Length() - ending.Length());
    }
    return name;
}

String Log::GetThrowableLog(const String& text, const std::exception* exception) {
    if (exception == nullptr) return text;
    return text.IsNull() ? GetThrowableName(exception) : GetThrowableName(exception) + ":" + text;
}

String Log::Info(const String& text, const std::exception* exception) {
    const String line = GetThrowableLog(text, exception);
    Print(line);
    if (exception != nullptr) DebugLog(*exception);
    return line.IsNull() ? "" : line;
}

String Log::Info(const std::exception& exception) {
    DebugLog(exception);
    return "";
}

String Log::Error(const String& text, const std::exception* exception) {
    String line = Info(text, exception);
    // Built anew, because Info turns a null line into an empty one, while the listener gets the
    // null.
    TellListener(GetThrowableLog(text, exception));
    return line;
}

String Log::Error(const std::exception& exception) {
    DebugLog(exception);
    TellListener(Describe(exception));
    return "";
}

void Log::SetListener(LogListener* listener) {
    currentListener = listener;
}

void Log::Write(const String& text) {
    const String line = text.EndsWith("\n") ? text : text + "\n";
    // Reading, appending and storing happen in one visit to the main thread, so lines written by
    // two threads do not overwrite each other. The stored text grows until Delete.
    MainThread::RunOnUiThread([&] {
        engine::Preferences& preferences = engine::Preferences::Get();
        preferences.SetString(PREF_LOG, preferences.GetString(PREF_LOG) + line.ToUtf8());
        engine::SavePreferences();
    });
    // Prints the text as it was given, without the line break added for storage.
    Info(text);
}

String Log::Read() {
    return MainThread::RunOnUiThread([] { return engine::Preferences::Get().GetString(PREF_LOG); });
}

void Log::Delete() {
    MainThread::RunOnUiThread([] {
        engine::Preferences::Get().DeleteKey(PREF_LOG);
        engine::SavePreferences();
    });
}

}  // namespace brix
