// How every VeltoPlugin operation reaches the plug-in. Private to the bridge.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "engine/native_plugin.h"
#include "framework/app/config.h"
#include "framework/app/main_thread.h"

namespace brix::VeltoPlugin {

using Plugin = engine::NativePlugin;

inline bool OnAndroid() {
    return Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && !Config::ENGINE_EDITOR;
}

// Runs call(plugin) on the main thread and waits. Off Android it only waits.
template <class Call>
void Tell(const Call& call) {
    MainThread::RunOnUiThread([&] {
        if (OnAndroid()) std::invoke(call, Plugin::Get());
    });
}

// The same with an answer, which off Android is `otherwise`.
template <class Result, class Call>
Result Ask(const Call& call, const Result& otherwise) {
    return MainThread::RunOnUiThread(
        [&] { return OnAndroid() ? Result(std::invoke(call, Plugin::Get())) : otherwise; });
}

inline String ToString(const std::optional<std::string>& text) {
    return text ? String(*text) : String();
}

inline std::string Utf8OrEmpty(const String& text) {
    return text.IsNull() ? std::string() : text.ToUtf8();
}

// The plug-in measures in device pixels; the game may be drawing at a fraction of that resolution.
float ResolutionScaleRatio();
int ScalePixels(int devicePixels);

// ForgetDevice's part for the screen's answers.
void ForgetScreen();

// An answer that is asked for once. Two threads may both ask, since no lock can be held while one waits for the other.
template <class T>
class Cached {
public:
    template <class Question>
    T Get(const Question& ask) {
        if (const std::optional<T> known = Peek()) return *known;
        T answer = ask();
        Set(answer);
        return answer;
    }

    std::optional<T> Peek() const {
        const std::scoped_lock lock(mutex_);
        return value_;
    }

    void Set(const std::optional<T>& value) {
        const std::scoped_lock lock(mutex_);
        value_ = value;
    }

private:
    mutable std::mutex mutex_;
    std::optional<T> value_;
};

}  // namespace brix::VeltoPlugin
