// Where the optional tools that watch or intercept the form stack plug in. Unset, they do nothing.
#pragma once

#include <functional>

#include "framework/base/string.h"

namespace brix {

class Graphics;

class FrameProfiler {
public:
    virtual ~FrameProfiler() = default;

    virtual bool IsEnabled() const = 0;
    virtual bool IsVisible() const = 0;
    virtual void ReadySample() = 0;
    virtual bool BeginSample(const String& name) = 0;
    virtual void EndSample() = 0;
    virtual void FrameUpdate() = 0;
    virtual void SecondUpdate() = 0;
    virtual void Draw(Graphics& g, int x, int y, int width, int height) = 0;
};

struct FormHooks {
    static inline FrameProfiler* profiler = nullptr;
    // Offered the back key before the forms are; true consumes it.
    static inline std::function<bool()> webBoxBack;
};

// Measures a scope under a name, or under that of an object's class, when the profiler is on.
class ProfilerSample {
public:
    template <class Owner>
    ProfilerSample(const Owner& owner, const char* suffix) {
        if (Ready()) Begin(owner.GetTypeName() + suffix);
    }
    explicit ProfilerSample(const char* name) {
        if (Ready()) Begin(name);
    }
    ProfilerSample(const ProfilerSample&) = delete;
    ProfilerSample& operator=(const ProfilerSample&) = delete;
    ~ProfilerSample() {
        if (profiler_ != nullptr) profiler_->EndSample();
    }

private:
    static bool Ready() {
        if (FormHooks::profiler == nullptr || !FormHooks::profiler->IsEnabled()) return false;
        FormHooks::profiler->ReadySample();
        return true;
    }
    void Begin(const String& name) {
        profiler_ = FormHooks::profiler;
        profiler_->BeginSample(name);
    }

    FrameProfiler* profiler_ = nullptr;
};

}  // namespace brix
