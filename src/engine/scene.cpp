/*
 * Owns the scene's objects in one list, finds them by name and starts each component once.
 */
#include "engine/scene.h"

#include <algorithm>
#include <utility>

namespace brix::engine {

Scene& Scene::Get() {
    static Scene scene;
    return scene;
}

SceneObject* Scene::Find(const std::string& name) const {
    // Of objects with the same name, the one created first is found.
    const auto found = std::ranges::find_if(objects_, [&](const auto& object) { return object->name == name; });
    return found == objects_.end() ? nullptr : found->get();
}

SceneObject& Scene::Create(const std::string& name, SceneObject* parent) {
    // Each object has its own allocation, so references and child pointers outlast the list's
    // growth.
    SceneObject& object = *objects_.emplace_back(std::make_unique<SceneObject>());
    object.name = name;
    if (parent != nullptr) parent->children.push_back(&object);
    return object;
}

// By index, because a starting component may add others.
void Scene::StartNewComponents() {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        for (std::size_t k = 0; k < objects_[i]->components.size(); ++k) {
            // A copy, because Start may grow the list that holds the pointer.
            const std::shared_ptr<Component> component = objects_[i]->components[k];
            // Marked before Start runs, so that a nested call cannot start it again.
            if (!std::exchange(component->started_, true)) component->Start();
        }
    }
}

}  // namespace brix::engine
