// Keeps the live touch effects, draws them above all surfaces and drops those that have ended.
#pragma once

#include <vector>

#include "game/screens/touch_effect.h"

namespace brix::game {

class TouchEffectManager {
public:
    static TouchEffectManager& GetInstance();

    Ref<TouchEffect> AddEffect(SurfaceBase& surface, int kind, float x, float y, const Ref<TouchComponent>& component,
                               TouchEffect::Argument arg = {});
    void Draw(Graphics& g);
    void Frame();
    int GetCount() const { return static_cast<int>(effects.size()); }

    void Clear();
    void Remove(const Ref<TouchEffect>& effect);
    void RemoveKind(int kind);
    void RemoveSurface(const SurfaceBase& surface);
    void RemoveComponentId(const SurfaceBase& surface, int componentId);
    void RemoveComponentKey(const SurfaceBase& surface, std::int64_t key);

private:
    template <class Predicate>
    void RemoveIf(Predicate predicate);

    // In the order of their start.
    std::vector<Ref<TouchEffect>> effects;
    // Ended effects, kept for reuse.
    std::vector<Ref<TouchEffect>> effectsBuffer_;
};

}  // namespace brix::game
