/*
 * Turns a shader's draw state into GPU calls, filling in blend colour, texture and depth scale for
 * each call. SetParameter changes only what Draw will add to that state. Use and disposal are
 * merely marked here; the material and mesh managers act on them through NotAccessFrame and
 * IsBroken.
 */
#include "framework/graphics/material.h"

#include <utility>

#include "engine/gpu.h"
#include "framework/app/config.h"
#include "framework/media/image.h"
#include "framework/platform/log.h"

namespace brix {

// key_ is declared before shader_ and so is initialised first; it must stay so, as the move
// empties `shader`.
Material::Material(Ref<Shader> shader, Ref<Image> image)
    : key_(shader->name), shader_(std::move(shader)), image_(std::move(image)) {}

Material::Material(const Material& material, Ref<Image> image) : Material(material.shader_, std::move(image)) {
    // The source's own image becomes the fallback, so a variant made with a null image still draws
    // with it.
    mainTexture_ = material.image_ ? material.image_ : material.mainTexture_;
    mix_ = material.mix_;
    renderQueueOffset_ = material.renderQueueOffset_;
}

void Material::SetParameter(const Parameter& parameter) {
    const auto& [name, value] = parameter;
    if (const auto* color = std::get_if<ColorF>(&value); color && name == BLEND_COLOR) {
        // Keeps the amount, so colour and amount may be set in either order.
        mix_ = {color->r, color->g, color->b, mix_.a};
    }
    if (const auto* real = std::get_if<float>(&value); real && name == BLEND_ALPHA) mix_.a = *real;
    if (const auto* integer = std::get_if<int>(&value); integer && name == BLEND_ALPHA) mix_.a = *integer;
    if (const auto* image = std::get_if<Ref<Image>>(&value); image && name == MAIN_TEXTURE) mainTexture_ = *image;
}

void Material::Draw(std::span<const engine::Vertex> vertices, std::span<const int> indices,
                    const engine::Matrix4& matrix, float depthScale) {
    isDisposed_ = false;
    engine::DrawState state = shader_->state;
    state.depthScale = depthScale;
    if (shader_->mixesTexture) state.mix = mix_.ToBytes();
    if (const Ref<Image>& image = image_ ? image_ : mainTexture_) {
        if (!image->IsDisposed()) image->CheckUse();
        state.texture = image->image_.get();
        // An image without a texture draws nothing, whereas a material with no image at all goes
        // on with the shader's own state.
        if (!state.texture) return;
    }
    engine::Gpu::Get().Draw(state, vertices, indices, matrix);
}

void Material::Clear(engine::Color color) const {
    engine::Gpu::Get().Clear({.color = shader_->clearColor ? std::optional(color) : std::nullopt,
                              .depth = shader_->clearDepth,
                              .stencil = shader_->clearStencil});
}

void Material::MarkUsed() {
    NotAccessFrame = 0;
    if (image_) image_->checkCount_ = Config::checkCount;
}

void Material::CountDrawCall() const {
    if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(this, 1);
}

bool Material::IsBroken() const {
    // A Draw lifts the first condition but not the second.
    return isDisposed_ || (image_ && image_->IsDisposed());
}

}  // namespace brix
