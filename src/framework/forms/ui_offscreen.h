// A component's render target and its settings. The target exists while it is enabled and a container holds the
// component.
#pragma once

#include "framework/base/ref.h"

namespace brix {

class Image;
class Offscreen;
class UIComponent;

class UIOffscreen {
public:
    explicit UIOffscreen(UIComponent& owner) : com_(owner) {}
    UIOffscreen(const UIOffscreen&) = delete;
    UIOffscreen& operator=(const UIOffscreen&) = delete;
    ~UIOffscreen() { Release(); }

    bool IsEnable() const { return enable_; }
    int GetOrder() const { return order_; }
    int GetDensity() const { return density_; }
    // A change makes the target anew.
    void SetEnable(bool enable) { Change(enable_, enable); }
    void SetOrder(int order) { Change(order_, order); }
    void SetDensity(int density) { Change(density_, density); }
    void Reset();

    // Both null without a target.
    const Ref<Offscreen>& GetObject() const { return object_; }
    Ref<Image> GetImage() const;

private:
    template <class T>
    void Change(T& setting, T value) {
        if (setting == value) return;
        setting = value;
        Reset();
    }
    void Release();

    UIComponent& com_;
    int order_ = 0;
    int density_ = 1;
    bool enable_ = false;
    Ref<Offscreen> object_;
};

}  // namespace brix
