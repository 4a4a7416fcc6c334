/*
 * Moves effect objects between two lists, the live ones and the spare ones, so that new touches
 * reuse objects. AddEffect takes a spare if there is one, and every removal goes through RemoveIf,
 * which puts the object back. Effects hold their surface as a bare pointer, so RemoveSurface has
 * to be called before a surface goes away.
 */
#include "game/screens/touch_effect_manager.h"

#include "framework/base/exceptions.h"
#include "framework/forms/touch_component.h"

namespace brix::game {

TouchEffectManager& TouchEffectManager::GetInstance() {
    static TouchEffectManager instance;
    return instance;
}

// The returned Ref stands for this effect only while it is live. Once dropped, the same object may
// be handed out for another touch, and Remove would then drop that one.
Ref<TouchEffect> TouchEffectManager::AddEffect(SurfaceBase& surface, int kind, float x, float y,
                                               const Ref<TouchComponent>& component, TouchEffect::Argument arg) {
    if (effectsBuffer_.empty()) effectsBuffer_.push_back(MakeRef<TouchEffect>());
    effects.push_back(std::move(effectsBuffer_.back()));
    effectsBuffer_.pop_back();
    effects.back()->Init(surface, kind, x, y, component, std::move(arg));
    return effects.back();
}

void TouchEffectManager::Draw(Graphics& g) {
    for (const Ref<TouchEffect>& effect : effects) {
        // An effect that throws is reported, and the others are still drawn.
        try {
            effect->Draw(g);
        } catch (const std::exception& e) {
            ReportIgnored(e);
        }
    }
}

template <class Predicate>
void TouchEffectManager::RemoveIf(Predicate predicate) {
    std::erase_if(effects, [&](const Ref<TouchEffect>& effect) {
        if (!predicate(*effect)) return false;
        effect->arg_ = {};  // A spare effect must not keep a person alive.
        effectsBuffer_.push_back(effect);
        return true;
    });
}

void TouchEffectManager::Frame() {
    // The predicate also moves the effect on. std::erase_if calls it exactly once per element, so
    // none moves twice in a frame.
    RemoveIf([](TouchEffect& effect) { return !effect.Frame(); });
}

void TouchEffectManager::Clear() {
    RemoveIf([](const TouchEffect&) { return true; });
}

void TouchEffectManager::Remove(const Ref<TouchEffect>& effect) {
    RemoveIf([&](const TouchEffect& live) { return &live == &*effect; });
}

void TouchEffectManager::RemoveKind(int kind) {
    RemoveIf([&](const TouchEffect& effect) { return effect.id_ == kind; });
}

void TouchEffectManager::RemoveSurface(const SurfaceBase& surface) {
    RemoveIf([&](const TouchEffect& effect) { return effect.surface_ == &surface; });
}

void TouchEffectManager::RemoveComponentId(const SurfaceBase& surface, int componentId) {
    RemoveIf([&](const TouchEffect& effect) {
        // Compares only the id taken from the key, where RemoveComponentKey compares the whole
        // key.
        return effect.surface_ == &surface && TouchComponent::GetId(effect.key_) == componentId;
    });
}

void TouchEffectManager::RemoveComponentKey(const SurfaceBase& surface, std::int64_t key) {
    RemoveIf([&](const TouchEffect& effect) { return effect.surface_ == &surface && effect.key_ == key; });
}

}  // namespace brix::game
