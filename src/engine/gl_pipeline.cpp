#include "engine/gl_pipeline.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/error.h"

namespace brix::engine {
namespace {

constexpr const char* VERTEX_SHADER = R"(
uniform vec2 targetSize;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec4 vertexMix;
out vec2 uv;
out vec4 color;
flat out vec4 mixColor;

void main() {
    gl_Position = vec4(vec3(position.xy / targetSize, position.z) * 2.0 - 1.0, 1.0);
    uv = vertexUv;
    color = vertexColor;
    mixColor = vertexMix;
})";

constexpr const char* FRAGMENT_SHADER = R"(
precision highp float;
uniform lowp sampler2D picture;
uniform vec2 keptAlphas;
in vec2 uv;
in vec4 color;
flat in vec4 mixColor;
out vec4 fragment;

void main() {
    vec4 texel = texture(picture, uv);
    fragment = vec4(mix(texel.rgb, mixColor.rgb, mixColor.a), texel.a) * color;
#ifdef ALPHA_TEST
    if (fragment.a < keptAlphas.x || fragment.a > keptAlphas.y) discard;
#endif
})";

void AttachShader(GLuint program, GLenum type, const char* defines, const char* body) {
    const GLuint shader = glCreateShader(type);
    const char* sources[] = {"#version 300 es\n", defines, body};
    glShaderSource(shader, std::size(sources), sources, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void SetUpVertexLayout() {
    GLuint layout = 0;
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    GLuint buffers[2] = {};
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);

    const auto attribute = [](GLuint location, int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // GL takes the offset into the bound buffer in the place of a pointer.
        glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(GlVertex),
                              reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
    };
    attribute(0, 3, GL_FLOAT, offsetof(GlVertex, x));
    attribute(1, 2, GL_FLOAT, offsetof(GlVertex, u));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(GlVertex, color));
    attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(GlVertex, mix));
}

GLuint MakeSampler(Filter filter, Wrap wrap) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    for (const GLenum name : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glSamplerParameteri(sampler, name, filter == Filter::Point ? GL_NEAREST : GL_LINEAR);
    }
    for (const GLenum name : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glSamplerParameteri(sampler, name, wrap == Wrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);
    }
    return sampler;
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void ApplyBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Off);
    glBlendEquation(blend == Blend::Sub0 || blend == Blend::Sub1 ? GL_FUNC_REVERSE_SUBTRACT : GL_FUNC_ADD);
    switch (blend) {
        case Blend::Off: break;
        case Blend::Normal:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::Add:
        case Blend::Sub1: glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
        case Blend::ScaleDst:
            glBlendFuncSeparate(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::Sub0: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    }
}

void ApplyStencil(Stencil stencil, bool opaqueTarget) {
    const bool writes = stencil == Stencil::Write0 || stencil == Stencil::Write1;
    Switch(GL_STENCIL_TEST, stencil != Stencil::Off);
    glStencilFunc(writes ? GL_ALWAYS : GL_NOTEQUAL, stencil == Stencil::Write1 ? 1 : 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
    glColorMask(!writes, !writes, !writes, !writes && !opaqueTarget);
}

void ApplyScissor(const std::optional<PixelRect>& scissor) {
    Switch(GL_SCISSOR_TEST, scissor.has_value());
    if (scissor) glScissor(scissor->x, scissor->y, std::max(scissor->width, 0), std::max(scissor->height, 0));
}

}  // namespace

GlPipeline::GlPipeline() : plain_(Link(false)), alphaTested_(Link(true)) {
    SetUpVertexLayout();
    for (const Filter filter : {Filter::Point, Filter::Linear}) {
        for (const Wrap wrap : {Wrap::Clamp, Wrap::Repeat}) {
            samplers_[static_cast<int>(filter)][static_cast<int>(wrap)] = MakeSampler(filter, wrap);
        }
    }
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
}

GlPipeline::Program GlPipeline::Link(bool alphaTest) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, "", VERTEX_SHADER);
    AttachShader(program, GL_FRAGMENT_SHADER, alphaTest ? "#define ALPHA_TEST\n" : "", FRAGMENT_SHADER);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        char log[512] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        throw Error(std::string("the graphics driver refused the shader: ") + log);
    }
    return {program, glGetUniformLocation(program, "targetSize"), glGetUniformLocation(program, "keptAlphas")};
}

void GlPipeline::UseProgram(const GlState& state) const {
    const Program& program = state.alphaTest == AlphaTest::KeepAll ? plain_ : alphaTested_;
    glUseProgram(program.name);
    glUniform2f(program.targetSize, static_cast<float>(state.target.width), static_cast<float>(state.target.height));

    constexpr float NO_LIMIT = 2;
    switch (state.alphaTest) {
        case AlphaTest::KeepAll: break;
        case AlphaTest::AtLeast001: glUniform2f(program.keptAlphas, 0.01f, NO_LIMIT); break;
        case AlphaTest::Above099: glUniform2f(program.keptAlphas, std::nextafter(0.99f, 1.0f), NO_LIMIT); break;
        case AlphaTest::AtMost099: glUniform2f(program.keptAlphas, -NO_LIMIT, 0.99f); break;
    }
}

void GlPipeline::Draw(const GlState& state, std::span<const GlVertex> vertices,
                      std::span<const std::uint32_t> indices) {
    glBindFramebuffer(GL_FRAMEBUFFER, state.target.framebuffer);
    glViewport(0, 0, state.target.width, state.target.height);
    UseProgram(state);
    glBindTexture(GL_TEXTURE_2D, state.texture);
    glBindSampler(0, samplers_[static_cast<int>(state.filter)][static_cast<int>(state.wrap)]);
    ApplyBlend(state.blend);
    Switch(GL_DEPTH_TEST, state.depth != Depth::Off);
    glDepthMask(state.depth == Depth::TestWrite);
    ApplyStencil(state.stencil, state.target.opaque);
    ApplyScissor(state.scissor);
    DrawTriangles(vertices, indices);
}

void GlPipeline::ClearDepthStencil(const GlTarget& target, unsigned texture, PixelRect region, bool depth,
                                   bool stencil) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
    UseProgram({.target = target});
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindSampler(0, samplers_[static_cast<int>(Filter::Point)][static_cast<int>(Wrap::Clamp)]);
    Switch(GL_BLEND, false);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Depth is written only where its test is on; far is 1, which the clear of a whole target writes too.
    Switch(GL_DEPTH_TEST, depth);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(depth);
    Switch(GL_STENCIL_TEST, stencil);
    glStencilFunc(GL_ALWAYS, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    ApplyScissor(std::nullopt);
    const GlRectangle far(region, 1);
    DrawTriangles(far.corners, GlRectangle::INDICES);
    glDepthFunc(GL_LEQUAL);
}

void GlPipeline::DrawTriangles(std::span<const GlVertex> vertices, std::span<const std::uint32_t> indices) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
}

}  // namespace brix::engine
