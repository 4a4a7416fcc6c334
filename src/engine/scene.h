// Named objects in a tree, each with components that the engine starts before their first frame. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace brix::engine {

class Component {
public:
    virtual ~Component() = default;

protected:
    virtual void Start() {}

private:
    friend class Scene;
    bool started_ = false;
};

struct SceneObject {
    std::string name;
    std::vector<SceneObject*> children;
    std::vector<std::shared_ptr<Component>> components;
};

class Scene {
public:
    static Scene& Get();

    // Null if no object has the name.
    SceneObject* Find(const std::string& name) const;
    SceneObject& Create(const std::string& name, SceneObject* parent = nullptr);
    void StartNewComponents();

private:
    std::vector<std::unique_ptr<SceneObject>> objects_;
};

}  // namespace brix::engine
