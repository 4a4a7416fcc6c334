// The shaders made so far, by name. They are never released.
#pragma once

#include <string>
#include <unordered_map>

#include "framework/base/ref.h"
#include "framework/graphics/shader.h"

namespace brix {

class ShaderManager {
public:
    static ShaderManager& GetInstance() {
        static ShaderManager instance;
        return instance;
    }

    // Null when there is none of that name.
    Ref<Shader> Find(const std::string& name) const {
        const auto found = shaders_.find(name);
        return found == shaders_.end() ? nullptr : found->second;
    }

    void Regist(const Ref<Shader>& shader) { shaders_[shader->name] = shader; }

private:
    std::unordered_map<std::string, Ref<Shader>> shaders_;
};

}  // namespace brix
