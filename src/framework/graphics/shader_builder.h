// Condenses what a drawing call needs into a name id, one bit per option. The id gives both the shader and the name
// under which shaders and materials are cached.
#pragma once

#include <span>
#include <string>

#include "framework/base/color_f.h"
#include "framework/base/ref.h"
#include "framework/graphics/shader.h"

namespace brix {

class Graphics;
class Image;

// A picture with both opaque and translucent texels is batched in two halves.
enum class OpaTransOrder { None = -1, Opaque = 1, Translucent = 2 };

// What a material request says beyond the state of the context.
struct DrawOptions {
    std::span<const ColorF> colors{};  // Given only where they differ from vertex to vertex.
    float alpha = 1;
    bool clipRegion = false;  // The draw writes the clip into the stencil.
    OpaTransOrder opaTransOrder = OpaTransOrder::None;
    bool clearDepth = false, clearColor = false, clearStencil = false;
};

class ShaderBuilder {
public:
    static constexpr int NAMEBIT_GUI = 1 << 0;
    static constexpr int NAMEBIT_SETCLIP = 1 << 1;
    static constexpr int NAMEBIT_USECLIP = 1 << 2;
    static constexpr int NAMEBIT_MASKMODE = 1 << 3;
    static constexpr int NAMEBIT_TEXTURE = 1 << 4;
    static constexpr int NAMEBIT_BLEND = 1 << 5;
    static constexpr int NAMEBIT_ADD = 1 << 6;
    static constexpr int NAMEBIT_SUB = 1 << 7;
    static constexpr int NAMEBIT_OPAQUE = 1 << 8;
    static constexpr int NAMEBIT_TRANSPARENT = 1 << 9;
    static constexpr int NAMEBIT_ALPHATEST = 1 << 10;
    static constexpr int NAMEBIT_OPATRANS1 = 1 << 11;
    static constexpr int NAMEBIT_OPATRANS2 = 1 << 12;
    static constexpr int NAMEBIT_INDEX0 = 1 << 13;  // The operator's ratios add up to 255.
    static constexpr int NAMEBIT_INDEX1 = 1 << 14;  // It leaves the destination whole.
    static constexpr int NAMEBIT_INDEX2 = 1 << 15;  // It only scales the destination.
    static constexpr int NAMEBIT_UNTICOLOR = 1 << 16;
    static constexpr int NAMEBIT_CLEAR_COLOR = 1 << 17;
    static constexpr int NAMEBIT_CLEAR_DEPTH = 1 << 18;
    static constexpr int NAMEBIT_CLEAR_STENCIL = 1 << 19;
    static constexpr int NAMEBIT_CLEAR = NAMEBIT_CLEAR_COLOR | NAMEBIT_CLEAR_DEPTH | NAMEBIT_CLEAR_STENCIL;

    // Alphas below the first count as invisible, those above the second as opaque.
    static constexpr float ALPHA_INVISIBLE = 0.01f;
    static constexpr float ALPHA_OPAQUE = 0.99f;

    // `img` is null for a flat shape.
    void Init(const Graphics& g, Image* img, const DrawOptions& options);
    int GetNameId() const;
    const std::string& GetName() const { return GetName(GetNameId()); }
    static const std::string& GetName(int nameBits);
    Ref<Shader> ToShader() const;
    static Shader Decode(int nameId);

    // The shader's states as text, for a developer to read.
    std::string GetCode() const { return GetCode(GetNameId()); }
    static std::string GetCode(int nameId);
    // Writes that text for every shader that drawing can ask for to the storage folder "shader".
    static void OutputShaders();

    bool setClip = false;
    bool useClip = false;
    bool maskMode = false;
    bool useTexture = false;
    bool useBlendColor = false;
    int renderOperator = 0;
    int renderSrcAlpha = 0;
    int renderDstAlpha = 0;
    bool isGUI = false;
    int alphaType = -1;
    OpaTransOrder opaTransOrder = OpaTransOrder::None;
    bool untiColor = false;  // The texture is drawn as it is, without vertex colours.
    bool clearDepth = false, clearColor = false, clearStencil = false;

private:
    int GetOperatorBits() const;
};

}  // namespace brix
