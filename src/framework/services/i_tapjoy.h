// The offer wall, as far as the service knows it.
#pragma once

#include <atomic>

namespace brix {

class ITapjoy {
public:
    ITapjoy(const ITapjoy&) = delete;
    ITapjoy& operator=(const ITapjoy&) = delete;

    // The one made last, or null.
    static ITapjoy* GetTapjoy() { return instance_; }

    // Asks the offer wall what the player has earned.
    virtual void CallBalance() = 0;

protected:
    ITapjoy() { instance_ = this; }
    virtual ~ITapjoy() {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline std::atomic<ITapjoy*> instance_ = nullptr;
};

}  // namespace brix
