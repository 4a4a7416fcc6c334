/*
 * Finds or makes materials in a two-level table: the image's address picks a table, and a text key
 * picks the material in it. The overloads that build a key write it into the shared keyBuffer_ and
 * hand FindOrMake a function that runs only on a miss. FindOrMake zeroes NotAccessFrame at each
 * request, and the sweep counts it up again until an unused material goes. Whatever changes how a
 * material draws must therefore show in its key, or two different drawings would share one object.
 */
#include "framework/graphics/material_manager.h"

#include <charconv>
#include <cstdint>
#include <type_traits>

#include "framework/graphics/graphics.h"
#include "framework/graphics/shader_manager.h"
#include "framework/media/image.h"

namespace brix {
namespace {

constexpr int IDLE_SWEEPS_MAX = 50;
constexpr int IDLE_SWEEPS_MAX_PLAIN_TEXTURE = 499;

template <typename Number>
void Append(std::string& text, Number number) {
    // Room for any 64-bit integer or shortest float. to_chars writes a float so that it reads back
    // exactly, hence unequal finite floats get unequal text.
    char digits[32];
    text.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
}

void AppendValue(std::string& text, const Material::Value& value) {
    if (const auto* integer = std::get_if<int>(&value)) Append(text, *integer);
    if (const auto* real = std::get_if<float>(&value)) Append(text, *real);
    if (const auto* color = std::get_if<ColorF>(&value)) Append(text, color->ToBytes().ToArgb());
    if (const auto* image = std::get_if<Ref<Image>>(&value))
        Append(text, reinterpret_cast<std::uintptr_t>(image->Get()));
    if (const auto* matrix = std::get_if<engine::Matrix4>(&value)) {
        for (const auto& row : matrix->rows) {
            // The space keeps neighbours apart: 1, 23 and 12, 3 would otherwise read alike.
            for (const float element : row) Append(text += ' ', element);
        }
    }
}

// Adds a sweep to each material's count; with the limit of 50, one can go when its count reaches
// 51. Removing one ends the loop, so the entries after it do not age in that sweep.
void SweepIdle(std::map<std::string, Ref<Material>>& table) {
    for (auto entry = table.begin(); entry != table.end(); ++entry) {
        Material& material = *entry->second;
        const int limit = material.UntiColor ? IDLE_SWEEPS_MAX_PLAIN_TEXTURE : IDLE_SWEEPS_MAX;
        // Disposing one that a mesh still holds would break a static layer that is merely not on show.
        if (++material.NotAccessFrame > limit && entry->second.Shared().use_count() == 1) {
            material.Dispose();
            table.erase(entry);
            return;
        }
    }
}

}  // namespace

MaterialManager& MaterialManager::GetInstance() {
    static auto* instance = new MaterialManager;  // Never destroyed: its images must not outlive their own lists.
    return *instance;
}

template <typename Make>
Ref<Material> MaterialManager::FindOrMake(const Ref<Image>& image, const std::string& key, Make make) {
    Table& table = materlas_[image.Get()];
    auto entry = table.find(key);
    if (entry == table.end()) {
        entry = table.emplace(key, make()).first;
        // Replaces the bare shader name set by the constructor; the overload that makes variants
        // looks them up by this key.
        entry->second->key_ = key;
    }
    entry->second->NotAccessFrame = 0;
    return entry->second;
}

Ref<Material> MaterialManager::GetMaterial(const Graphics& g, const Ref<Image>& image, const DrawOptions& options) {
    ShaderBuilder builder;
    builder.Init(g, image.Get(), options);
    const int queue = g.GetRenderQueue();

    keyBuffer_ = builder.GetName();
    if (builder.useBlendColor) Append(keyBuffer_ += ':', static_cast<std::uint32_t>(g.GetBlendColor()));
    // A queue of 5 adds ",q+5" and one of -5 adds ",q-5", the minus coming from the number itself;
    // 0 adds nothing.
    if (queue != 0) Append(keyBuffer_ += queue > 0 ? ",q+" : ",q", queue);

    return FindOrMake(image, keyBuffer_, [&] {
        ShaderManager& shaders = ShaderManager::GetInstance();
        if (!shaders.Find(builder.GetName())) shaders.Regist(builder.ToShader());
        auto material = MakeRef<Material>(shaders.Find(builder.GetName()), image);
        material->UntiColor = builder.untiColor;
        material->SetRenderQueueOffset(queue);
        if (builder.useBlendColor) {
            const ColorF blend = Graphics::ArgbToColor(g.GetBlendColor());
            material->SetParameter({Material::BLEND_COLOR, blend});
            material->SetParameter({Material::BLEND_ALPHA, blend.a});
        }
        return material;
    });
}

Ref<Material> MaterialManager::GetMaterial(const Graphics& g, const Ref<Image>& image, std::span<const ColorF> colors,
                                           bool clipRegion) {
    return GetMaterial(g, image, {.colors = colors, .alpha = DecisiveAlpha(colors), .clipRegion = clipRegion});
}

Ref<Material> MaterialManager::GetMaterial(const Ref<Shader>& shader, const Ref<Image>& image,
                                           std::span<const Material::Parameter> args) {
    keyBuffer_ = shader->name;
    // For a shader S and a _BlendAlpha of 0.5 the key is S:_BlendAlpha:0.5. The same parameters in
    // another order make another key and so another material.
    for (const Material::Parameter& parameter : args)
        AppendValue(keyBuffer_ += ':' + parameter.name + ':', parameter.value);

    return FindOrMake(image, keyBuffer_, [&] {
        if (!ShaderManager::GetInstance().Find(shader->name)) ShaderManager::GetInstance().Regist(shader);
        auto material = MakeRef<Material>(shader, image);
        for (const Material::Parameter& parameter : args) material->SetParameter(parameter);
        return material;
    });
}

Ref<Material> MaterialManager::GetMaterial(const Material& material, const Ref<Image>& image) {
    return FindOrMake(image, material.key_, [&] { return MakeRef<Material>(material, image); });
}

void MaterialManager::RemoveInvalidMaterials() {
    for (auto entry = materlas_.begin(); entry != materlas_.end();) {
        auto& [image, table] = *entry;
        // A table's materials keep its image alive, so the key may be followed only while there is one.
        if (!table.empty() && image && image->IsDisposed()) {
            // Meshes may still hold these materials; the disposed mark is what lets IsBroken
            // report them.
            for (const auto& [key, material] : table) material->Dispose();
            table.clear();
        }
        SweepIdle(table);
        // The last material may have taken its image with it, so an empty table goes at once
        // instead of keeping a stale address.
        entry = table.empty() ? materlas_.erase(entry) : std::next(entry);
    }
}

void MaterialManager::Clear() {
    for (const auto& [image, table] : materlas_) {
        for (const auto& [key, material] : table) material->Dispose();
    }
    materlas_.clear();
}

// A translucent alpha ends the search. An invisible one is only remembered, so a translucent
// colour after it still wins, and of several invisible ones the last counts. No colours give 1.
float MaterialManager::DecisiveAlpha(std::span<const ColorF> colors) {
    float alpha = 1;
    for (const ColorF& color : colors) {
        if (color.a < ShaderBuilder::ALPHA_INVISIBLE) {
            alpha = color.a;
        } else if (color.a < ShaderBuilder::ALPHA_OPAQUE) {
            return color.a;
        }
    }
    return alpha;
}

}  // namespace brix
