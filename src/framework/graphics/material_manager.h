// Hands out materials so that the same drawing gets the same object in every frame: one table per image, keyed by
// shader name, blend colour and render-queue offset.
#pragma once

#include <map>
#include <span>
#include <string>
#include <unordered_map>

#include "framework/base/ref.h"
#include "framework/graphics/material.h"
#include "framework/graphics/shader_builder.h"

namespace brix {

class MaterialManager {
public:
    static MaterialManager& GetInstance();

    // In all of these a null image stands for a flat shape.
    Ref<Material> GetMaterial(const Graphics& g, const Ref<Image>& image, const DrawOptions& options = {});
    // Takes the alpha from the colours: that of a translucent one, else of an invisible one, else 1.
    Ref<Material> GetMaterial(const Graphics& g, const Ref<Image>& image, std::span<const ColorF> colors,
                              bool clipRegion);
    Ref<Material> GetMaterial(const Ref<Shader>& shader, const Ref<Image>& image,
                              std::span<const Material::Parameter> args);
    // The variant of `material` for an image.
    Ref<Material> GetMaterial(const Material& material, const Ref<Image>& image);

    // The sweep of every frame. It drops the tables of disposed images and, per table, one material that has long
    // been idle and that nothing else holds.
    void RemoveInvalidMaterials();
    void Clear();

private:
    using Table = std::map<std::string, Ref<Material>>;

    static float DecisiveAlpha(std::span<const ColorF> colors);
    template <typename Make>
    Ref<Material> FindOrMake(const Ref<Image>& image, const std::string& key, Make make);

    std::unordered_map<const Image*, Table> materlas_;
    std::string keyBuffer_;
};

}  // namespace brix
