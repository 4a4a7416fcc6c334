// A shader with an image, parameters and a render-queue offset. Drawing calls that get the same material object are
// batched together.
#pragma once

#include <span>
#include <string>
#include <variant>

#include "engine/draw_state.h"
#include "framework/base/color_f.h"
#include "framework/base/ref.h"
#include "framework/graphics/shader.h"

namespace brix {

class Image;

class Material {
public:
    // The first alternative is a missing value.
    using Value = std::variant<std::monostate, int, float, ColorF, engine::Matrix4, Ref<Image>>;
    struct Parameter {
        std::string name;
        Value value;
    };

    // The parameters that the fragment program reads.
    static constexpr const char* BLEND_COLOR = "_BlendColor";
    static constexpr const char* BLEND_ALPHA = "_BlendAlpha";
    static constexpr const char* MAIN_TEXTURE = "_MainTex";  // Counts where the material has no image.

    Material(Ref<Shader> shader, Ref<Image> image);
    // The same shader, parameters and queue for another image.
    Material(const Material& material, Ref<Image> image);

    // Parameters that the fragment program does not read are ignored.
    void SetParameter(const Parameter& parameter);
    void SetRenderQueueOffset(int offset) { renderQueueOffset_ = offset; }
    int GetRenderQueueOffset() const { return renderQueueOffset_; }
    int GetRenderQueue() const { return shader_->renderQueue + renderQueueOffset_; }
    const Shader& GetShader() const { return *shader_; }
    const Ref<Image>& GetImage() const { return image_; }

    // Draws into the bound target, loading the image again if it has expired. Depth is z times `depthScale`.
    void Draw(std::span<const engine::Vertex> vertices, std::span<const int> indices,
              const engine::Matrix4& matrix = {}, float depthScale = 0);
    // What a clearing shader does instead.
    void Clear(engine::Color color) const;
    // Keeps the material and its image from expiring.
    void MarkUsed();
    void CountDrawCall() const;

    // A disposed material revives when it is drawn with.
    void Dispose() { isDisposed_ = true; }
    bool IsDisposed() const { return isDisposed_; }
    // Whether it or its image is disposed.
    bool IsBroken() const;

    std::string key_;        // Its key in its image's table.
    int NotAccessFrame = 0;  // Sweeps since it was last asked for or drawn with.
    bool UntiColor = false;

private:
    Ref<Shader> shader_;
    Ref<Image> image_;
    Ref<Image> mainTexture_;
    ColorF mix_ = WHITE_F;  // The blend colour, with the blend amount as its alpha.
    int renderQueueOffset_ = 0;
    bool isDisposed_ = false;
};

}  // namespace brix
