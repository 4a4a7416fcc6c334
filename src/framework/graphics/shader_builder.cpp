/*
 * Turns the state of a drawing call into a shader in two steps. Init takes a snapshot of the
 * context and the options, and GetNameId packs it into bits. Decode then works from those bits
 * alone, so calls with equal ids get equal shaders and one name. A new option that affects the
 * shader therefore needs a bit of its own, set in GetNameId and read in Decode and BuildName.
 */
#include "framework/graphics/shader_builder.h"

#include <algorithm>
#include <unordered_map>

#include "framework/app/config.h"
#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "framework/platform/log.h"

namespace brix {
namespace {

using SB = ShaderBuilder;

// Matches no alpha type, so a solid shape sets none of the three alpha bits.
constexpr int NO_ALPHA_TYPE = -1;

constexpr int BitIf(bool condition, int bit) {
    return condition ? bit : 0;
}

// Later rules override earlier ones. An active operator makes everything transparent; otherwise
// the half being drawn replaces the image's own type, and an alpha from 0.01 to 0.99 then makes
// even the opaque half transparent. Below 0.01 an opaque picture changes to the alpha-tested type.
int ChooseAlphaType(Image* image, const DrawOptions& options, bool operatorActive) {
    if (operatorActive) return Image::ALPHATYPE_TRANSPARENT;
    int type = image ? image->GetAlphaType() : NO_ALPHA_TYPE;
    if (options.opaTransOrder == OpaTransOrder::Opaque) type = Image::ALPHATYPE_ALPHATEST;
    if (options.opaTransOrder == OpaTransOrder::Translucent) type = Image::ALPHATYPE_TRANSPARENT;
    if (options.alpha < SB::ALPHA_INVISIBLE) return type == Image::ALPHATYPE_OPAQUE ? Image::ALPHATYPE_ALPHATEST : type;
    return options.alpha <= SB::ALPHA_OPAQUE ? Image::ALPHATYPE_TRANSPARENT : type;
}

// The bits for GUI, texture and opaque give "GUI/Texture-Opaque" after the prefix. The order of
// the segments is part of the name.
std::string BuildName(int bits) {
    std::string name = "Velto/";
    auto add = [&](int bit, const char* segment) {
        if (bits & bit) name += segment;
    };
    if (bits & SB::NAMEBIT_CLEAR) {
        name += "Clear/";
        add(SB::NAMEBIT_CLEAR_COLOR, "Color");
        add(SB::NAMEBIT_CLEAR_DEPTH, "Depth");
        add(SB::NAMEBIT_CLEAR_STENCIL, "Stencil");
        return name;
    }
    add(SB::NAMEBIT_GUI, "GUI/");
    add(SB::NAMEBIT_SETCLIP, bits & SB::NAMEBIT_MASKMODE ? "Mask/" : "Clip/");
    add(SB::NAMEBIT_UNTICOLOR, "Unc/");
    add(SB::NAMEBIT_USECLIP, "Clipped");
    name += bits & SB::NAMEBIT_TEXTURE ? "Texture" : "Shape";
    add(SB::NAMEBIT_BLEND, "Blend");
    add(SB::NAMEBIT_ADD, "-Add");
    add(SB::NAMEBIT_SUB, "-Sub");
    add(SB::NAMEBIT_INDEX0, "0");
    add(SB::NAMEBIT_INDEX1, "1");
    add(SB::NAMEBIT_INDEX2, "2");
    add(SB::NAMEBIT_OPAQUE, "-Opaque");
    add(SB::NAMEBIT_TRANSPARENT, "-Trans");
    add(SB::NAMEBIT_ALPHATEST, "-Alpha");
    add(SB::NAMEBIT_OPATRANS1, "OT1");
    add(SB::NAMEBIT_OPATRANS2, "OT2");
    return name;
}

engine::Blend DecodeBlend(int id) {
    using engine::Blend;
    // Tested first because this bit comes together with the add or subtract bit, which would
    // otherwise decide the blend.
    if (id & SB::NAMEBIT_INDEX2) return Blend::ScaleDst;
    if (id & SB::NAMEBIT_SUB) return id & SB::NAMEBIT_INDEX0 ? Blend::Sub0 : Blend::Sub1;
    if (id & SB::NAMEBIT_ADD) return id & SB::NAMEBIT_INDEX0 ? Blend::Normal : Blend::Add;
    return id & SB::NAMEBIT_OPAQUE ? Blend::Off : Blend::Normal;
}

engine::AlphaTest DecodeAlphaTest(int id) {
    using engine::AlphaTest;
    // The half bits go first, since the opaque half usually carries the alpha-test bit too. The
    // two limits complement each other, so a texel at 0.99 belongs to the translucent half and to
    // no other.
    if (id & SB::NAMEBIT_OPATRANS1) return AlphaTest::Above099;
    if (id & SB::NAMEBIT_OPATRANS2) return AlphaTest::AtMost099;
    return id & SB::NAMEBIT_ALPHATEST ? AlphaTest::AtLeast001 : AlphaTest::KeepAll;
}

// A pass that only scales the destination goes just before the one that adds the source.
int DecodeQueue(int id) {
    const int queue = id & SB::NAMEBIT_TRANSPARENT ? Shader::QUEUE_TRANSPARENT
                      : id & SB::NAMEBIT_ALPHATEST ? Shader::QUEUE_ALPHA_TEST
                                                   : Shader::QUEUE_GEOMETRY;
    // A transparent pass that only scales gets 2999 instead of 3000, and MergeLayers takes the
    // lower queue first.
    return id & SB::NAMEBIT_INDEX2 ? queue - 1 : queue;
}

}  // namespace

void ShaderBuilder::Init(const Graphics& g, Image* img, const DrawOptions& options) {
    useTexture = img != nullptr;
    renderOperator = g.GetRenderModeOperator();
    renderSrcAlpha = g.GetRenderModeSrcRatio();
    renderDstAlpha = g.GetRenderModeDstRatio();
    // Adding the whole source to nothing is plain replacement. This has to come before
    // operatorActive is worked out, or such a draw would be treated as transparent.
    if (renderOperator == Graphics::OP_ADD && renderSrcAlpha >= 255 && renderDstAlpha == 0) {
        renderOperator = Graphics::OP_REPL;
    }
    const bool operatorActive = renderOperator != Graphics::OP_REPL;
    isGUI = g.IsRenderGUIMode();

    setClip = options.clipRegion || g.IsSettingFigureClip();
    maskMode = g.IsSettingFigureClip() && g.IsFigureClipMask();
    useClip = g.IsClipEnable();
    useBlendColor = !setClip && g.GetBlendMode() == Graphics::BLEND_COLOR;
    // Vertex colours may be ignored only if nothing would tint or fade the texture: one vertex
    // with a red of 0.9 is enough to rule it out, while an empty colour list passes.
    untiColor = !setClip && useTexture && options.alpha >= ALPHA_OPAQUE && !operatorActive && renderSrcAlpha >= 255 &&
                g.GetBlendMode() == Graphics::BLEND_NONE &&
                std::ranges::none_of(options.colors, [](const ColorF& c) { return c.r < 1 || c.g < 1 || c.b < 1; });

    clearDepth = options.clearDepth;
    clearColor = options.clearColor;
    clearStencil = options.clearStencil;
    opaTransOrder = options.opaTransOrder;
    alphaType = ChooseAlphaType(img, options, operatorActive);
}

int ShaderBuilder::GetOperatorBits() const {
    // Ratios of 100 and 155 add up to 255 and take index 0 before the other cases are looked at.
    // An add with 255 and 255 takes index 1, and one with 0 and 128 takes index 2.
    const bool complementary = renderSrcAlpha + renderDstAlpha == 255;
    switch (renderOperator) {
        case Graphics::OP_SUB:
            return NAMEBIT_SUB | (complementary        ? NAMEBIT_INDEX0
                                  : renderSrcAlpha < 1 ? NAMEBIT_INDEX2
                                                       : NAMEBIT_INDEX1);
        case Graphics::OP_ADD:
            return NAMEBIT_ADD | (complementary           ? NAMEBIT_INDEX0
                                  : renderDstAlpha == 255 ? NAMEBIT_INDEX1
                                                          : NAMEBIT_INDEX2);
        default: return BitIf(alphaType == Image::ALPHATYPE_OPAQUE, NAMEBIT_OPAQUE);
    }
}

int ShaderBuilder::GetNameId() const {
    const int clears = BitIf(clearDepth, NAMEBIT_CLEAR_DEPTH) | BitIf(clearColor, NAMEBIT_CLEAR_COLOR) |
                       BitIf(clearStencil, NAMEBIT_CLEAR_STENCIL);
    // Clearing leaves out all other bits, and writing a clip leaves out blending and alpha, so
    // draws that differ only in those share a shader.
    if (clears != 0) return clears;

    int id = BitIf(isGUI, NAMEBIT_GUI) | BitIf(useTexture, NAMEBIT_TEXTURE);
    if (setClip) return id | NAMEBIT_SETCLIP | BitIf(maskMode, NAMEBIT_MASKMODE);

    id |= BitIf(useClip, NAMEBIT_USECLIP) | BitIf(useBlendColor, NAMEBIT_BLEND) | BitIf(untiColor, NAMEBIT_UNTICOLOR) |
          GetOperatorBits();
    // GUI ids stop before the transparency and half bits; Decode accordingly leaves their queue,
    // depth and alpha test at the defaults.
    if (isGUI) return id;

    return id | BitIf(alphaType == Image::ALPHATYPE_TRANSPARENT, NAMEBIT_TRANSPARENT) |
           BitIf(alphaType == Image::ALPHATYPE_ALPHATEST, NAMEBIT_ALPHATEST) |
           BitIf(opaTransOrder == OpaTransOrder::Opaque, NAMEBIT_OPATRANS1) |
           BitIf(opaTransOrder == OpaTransOrder::Translucent, NAMEBIT_OPATRANS2);
}

const std::string& ShaderBuilder::GetName(int nameBits) {
    static std::unordered_map<int, std::string> nameCache;
    // References into an unordered_map survive later insertions, so the returned name stays valid
    // as the cache grows.
    const auto [entry, isNew] = nameCache.try_emplace(nameBits);
    if (isNew) entry->second = BuildName(nameBits);
    return entry->second;
}

Shader ShaderBuilder::Decode(int id) {
    Shader shader{.name = GetName(id)};
    engine::DrawState& state = shader.state;
    if (id & NAMEBIT_CLEAR) {
        shader.clearColor = id & NAMEBIT_CLEAR_COLOR;
        shader.clearDepth = id & NAMEBIT_CLEAR_DEPTH;
        shader.clearStencil = id & NAMEBIT_CLEAR_STENCIL;
    } else if (id & NAMEBIT_SETCLIP) {
        shader.renderQueue = Shader::QUEUE_TRANSPARENT;
        state.stencil = id & NAMEBIT_MASKMODE ? engine::Stencil::Write0 : engine::Stencil::Write1;
        // Texels with an alpha below the limit leave the stencil alone, so a picture clips by its
        // visible outline.
        state.alphaTest = engine::AlphaTest::AtLeast001;
        state.ignoreVertexColor = id & NAMEBIT_TEXTURE;
    } else {
        // Only for textures; a shape's blend colour has already gone into its vertices through
        // RenderPass::ShapeColor.
        shader.mixesTexture = (id & NAMEBIT_TEXTURE) && (id & NAMEBIT_BLEND);
        state.blend = DecodeBlend(id);
        state.stencil = id & NAMEBIT_USECLIP ? engine::Stencil::Test : engine::Stencil::Off;
        state.ignoreVertexColor = id & NAMEBIT_UNTICOLOR;
        if (!(id & NAMEBIT_GUI)) {
            shader.renderQueue = DecodeQueue(id);
            // Transparent geometry is hidden by what lies in front of it but writes no depth, so
            // it does not hide what is drawn after it.
            state.depth = id & NAMEBIT_TRANSPARENT ? engine::Depth::Test : engine::Depth::TestWrite;
            state.alphaTest = DecodeAlphaTest(id);
        }
    }
    return shader;
}

// Makes a new Shader on every call; only the name is cached here.
Ref<Shader> ShaderBuilder::ToShader() const {
    if (Config::PRINT) Log::Info(String("ｼｪｰﾀﾞｰのﾗﾝﾀｲﾑ生成:") + String(GetName()));
    return MakeRef<Shader>(Decode(GetNameId()));
}

}  // namespace brix
