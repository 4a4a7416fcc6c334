/*
 * Draws batches of triangles with OpenGL ES and sends only the state that differs from the last
 * draw's. Draw lets Send compare the wanted state with held_, then DrawTriangles copies vertices
 * and indices into two streams and issues the call. ClearDepthStencil bypasses that comparison,
 * sets GL's state directly and ends with Forget, so that the next draw sends everything. A context
 * must be current before the constructor runs, since it links the programs and makes the buffers.
 * The streams fill up from draw to draw until Finish has waited for GL and rewinds them.
 */
#include "engine/gl_pipeline.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include "engine/error.h"

namespace brix::engine {
namespace {

// Positions come in pixels of the target and depth from 0 to 1, and both are stretched to GL's -1
// to 1: in a target 800 wide, x = 200 becomes 200 / 800 * 2 - 1 = -0.5. The mix colour is flat, so
// a triangle takes it from one vertex and its corners should agree on it.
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

// The mix colour's alpha says how far it replaces the texel's colour, 0 not at all and 1 wholly,
// while the texel's alpha stays, so a shape keeps its outline. Both ends of keptAlphas are
// themselves kept.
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

// The version must be the first line of a shader, so the defines go between it and the body. A
// body that fails to compile makes the link fail, which Link reports. The deletion takes effect
// only when the program lets go of the shader.
void AttachShader(GLuint program, GLenum type, const char* defines, const char* body) {
    const GLuint shader = glCreateShader(type);
    const char* sources[] = {"#version 300 es\n", defines, body};
    glShaderSource(shader, std::size(sources), sources, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint MakeVertexLayout() {
    GLuint layout = 0;
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    return layout;
}

// Reads the vertices from the buffer bound to GL_ARRAY_BUFFER.
void SetUpAttributes() {
    // The locations match those in the vertex shader. Bytes are normalised, so a colour's 255
    // arrives as 1.0, while floats pass unchanged.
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

// A bound sampler overrides the texture's own parameters, so one texture can be drawn with
// different filters and wraps without being altered.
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

// Reverse subtraction takes the source from the target: 0.5 at alpha 0.4 turns a target's 0.8 into
// 0.6. Normal has factors of its own for alpha, so that alpha 0.5 drawn over 0 leaves 0.5, where
// the colour's factors would leave 0.25.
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

// The writing modes touch only the stencil and mask the colour off. The other mode that tests
// draws where the stencil is not 0 and leaves it as it is. The mask also keeps draws from changing
// an opaque target's alpha, which is why Send calls this when that flag changes too.
void ApplyStencil(Stencil stencil, bool opaqueTarget) {
    const bool writes = stencil == Stencil::Write0 || stencil == Stencil::Write1;
    Switch(GL_STENCIL_TEST, stencil != Stencil::Off);
    glStencilFunc(writes ? GL_ALWAYS : GL_NOTEQUAL, stencil == Stencil::Write1 ? 1 : 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
    glColorMask(!writes, !writes, !writes, !writes && !opaqueTarget);
}

void ApplyScissor(const std::optional<PixelRect>& scissor) {
    Switch(GL_SCISSOR_TEST, scissor.has_value());
    // GL refuses a negative size and would keep the previous rectangle; a size of 0 lets nothing
    // through.
    if (scissor) glScissor(scissor->x, scissor->y, std::max(scissor->width, 0), std::max(scissor->height, 0));
}

}  // namespace

// A full house draws about 300 KB of vertices and 65 KB of indices a frame.
constexpr std::size_t VERTEX_BYTES = 512 * 1024;
constexpr std::size_t INDEX_BYTES = 128 * 1024;

GlPipeline::GlPipeline()
    : plain_(Link(false)),
      alphaTested_(Link(true)),
      vertexLayout_(MakeVertexLayout()),
      vertices_(GL_ARRAY_BUFFER, VERTEX_BYTES),
      indices_(GL_ELEMENT_ARRAY_BUFFER, INDEX_BYTES) {
    // Must follow the making of vertices_, whose buffer the attributes record.
    SetUpAttributes();
    for (const Filter filter : {Filter::Point, Filter::Linear}) {
        for (const Wrap wrap : {Wrap::Clamp, Wrap::Repeat}) {
            samplers_[static_cast<int>(filter)][static_cast<int>(wrap)] = MakeSampler(filter, wrap);
        }
    }
    glDisable(GL_DITHER);
    // Draws at equal depth pass, so the later one wins. Send never sets this, so whoever changes
    // it must put it back.
    glDepthFunc(GL_LEQUAL);
}

// The vertex layout holds the binding of the indices' buffer, and the vertices' stays bound: nothing else binds one.
GlPipeline::Stream::Stream(unsigned target, std::size_t capacity) : target_(target), capacity_(capacity) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target_, buffer);
    glBufferData(target_, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
}

void* GlPipeline::Stream::Map(std::size_t bytes, std::size_t& offset) {
    // With 500,000 of 524,288 bytes used, a request for 30,000 gets a new store of 1,048,576 and
    // offset 0. Draws already issued still read the old store. A request larger than the doubled
    // size gets exactly its own size.
    if (used_ + bytes > capacity_) {
        capacity_ = std::max(2 * capacity_, bytes);
        glBufferData(target_, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
        used_ = 0;
    }
    offset = used_;
    used_ += bytes;
    // What was written before stays as the draws that read it left it, so GL need not wait for them.
    void* room = glMapBufferRange(target_, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes),
                                  GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
    // GL also refuses to map 0 bytes, so an empty batch must not come this far.
    if (!room) throw Error("the graphics driver could not map its vertex buffer");
    return room;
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
    // The plain variant never reads keptAlphas, so its location is -1. The sampler uniform is left
    // at its initial 0, the texture unit that the samplers are bound to.
    return {program, glGetUniformLocation(program, "targetSize"), glGetUniformLocation(program, "keptAlphas")};
}

void GlPipeline::UseProgram(const GlState& state, bool switched) {
    Program& program = state.alphaTest == AlphaTest::KeepAll ? plain_ : alphaTested_;
    if (switched) glUseProgram(program.name);
    // Uniforms belong to the program in use, so this must come after glUseProgram. The initial
    // size of -1 by -1 matches no real target, so the first use sends it.
    if (const std::pair size(state.target.width, state.target.height); size != program.sentSize) {
        glUniform2f(program.targetSize, static_cast<float>(size.first), static_cast<float>(size.second));
        program.sentSize = size;
    }
    // The plain program always returns here. The other one starts out as KeepAll, which it is
    // never asked for, so its first use sends the limits.
    if (state.alphaTest == program.sentAlphaTest) return;
    program.sentAlphaTest = state.alphaTest;
    constexpr float NO_LIMIT = 2;
    switch (state.alphaTest) {
        case AlphaTest::KeepAll: break;
        case AlphaTest::AtLeast001: glUniform2f(program.keptAlphas, 0.01f, NO_LIMIT); break;
        // The shader keeps the limits themselves, so "above" starts at the next float after 0.99.
        // An alpha of exactly 0.99 thus passes AtMost099 alone, and no alpha passes both.
        case AlphaTest::Above099: glUniform2f(program.keptAlphas, std::nextafter(0.99f, 1.0f), NO_LIMIT); break;
        case AlphaTest::AtMost099: glUniform2f(program.keptAlphas, -NO_LIMIT, 0.99f); break;
    }
}

void GlPipeline::Send(const GlState& state) {
    const GlState* held = held_ ? &*held_ : nullptr;
    const GlTarget* target = held ? &held->target : nullptr;
    // Without a held state every comparison below counts as a difference, and all of the state is
    // sent.
    if (!target || target->framebuffer != state.target.framebuffer) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, state.target.framebuffer);
    }
    if (!target || target->width != state.target.width || target->height != state.target.height) {
        glViewport(0, 0, state.target.width, state.target.height);
    }
    const auto plain = [](const GlState& s) { return s.alphaTest == AlphaTest::KeepAll; };
    UseProgram(state, !held || plain(*held) != plain(state));
    if (!held || held->texture != state.texture) glBindTexture(GL_TEXTURE_2D, state.texture);
    if (!held || held->filter != state.filter || held->wrap != state.wrap) {
        glBindSampler(0, samplers_[static_cast<int>(state.filter)][static_cast<int>(state.wrap)]);
    }
    if (!held || held->blend != state.blend) ApplyBlend(state.blend);
    if (!held || held->depth != state.depth) {
        Switch(GL_DEPTH_TEST, state.depth != Depth::Off);
        glDepthMask(state.depth == Depth::TestWrite);
    }
    if (!held || held->stencil != state.stencil || target->opaque != state.target.opaque) {
        ApplyStencil(state.stencil, state.target.opaque);
    }
    if (!held || held->scissor != state.scissor) ApplyScissor(state.scissor);
    held_ = state;
}

void GlPipeline::Draw(const GlState& state, std::span<const GlVertex> vertices,
                      std::span<const std::uint32_t> indices) {
    Send(state);
    DrawTriangles(vertices, indices);
}

void GlPipeline::ClearDepthStencil(const GlTarget& target, unsigned texture, PixelRect region, bool depth,
                                   bool stencil) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
    // Default state means KeepAll, so the program without a discard runs and no pixel of the
    // rectangle is dropped. The program is bound anew because held_ is not consulted here.
    UseProgram({.target = target}, true);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindSampler(0, samplers_[static_cast<int>(Filter::Point)][static_cast<int>(Wrap::Clamp)]);
    Switch(GL_BLEND, false);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Depth is written only where its test is on; far is 1, which the clear of a whole target writes too.
    Switch(GL_DEPTH_TEST, depth);
    // The rectangle must pass whatever depth is there already. Its own depth of 1 becomes 1 * 2 -
    // 1 = 1 in the shader, GL's far end.
    glDepthFunc(GL_ALWAYS);
    glDepthMask(depth);
    Switch(GL_STENCIL_TEST, stencil);
    glStencilFunc(GL_ALWAYS, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    ApplyScissor(std::nullopt);
    const GlRectangle far(region, 1);
    DrawTriangles(far.corners, GlRectangle::INDICES);
    // Forget does not make Send restore the depth function, so it is put back here.
    glDepthFunc(GL_LEQUAL);
    Forget();
}

void GlPipeline::DrawTriangles(std::span<const GlVertex> vertices, std::span<const std::uint32_t> indices) {
    std::size_t vertexOffset = 0;
    std::memcpy(vertices_.Map(vertices.size_bytes(), vertexOffset), vertices.data(), vertices.size_bytes());
    // A buffer must be unmapped before a draw reads it. This works by target, and so relies on the
    // stream's buffer still being bound.
    glUnmapBuffer(GL_ARRAY_BUFFER);
    // Every vertex lies whole in the buffer, so the indices count from its start.
    const auto first = static_cast<std::uint32_t>(vertexOffset / sizeof(GlVertex));
    std::size_t indexOffset = 0;
    auto* const written = static_cast<std::uint32_t*>(indices_.Map(indices.size_bytes(), indexOffset));
    // Callers count indices from 0 within their own batch. After 4 earlier vertices, 0, 1, 2, 0,
    // 2, 3 is written as 4, 5, 6, 4, 6, 7.
    for (std::size_t i = 0; i < indices.size(); ++i) written[i] = first + indices[i];
    glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(indexOffset));  // NOLINT(performance-no-int-to-ptr)
}

void GlPipeline::Finish() {
    // Map writes without synchronising, so rewinding before GL is done would overwrite data that
    // pending draws still read.
    glFinish();
    vertices_.Rewind();
    indices_.Rewind();
}

void GlPipeline::Forget() {
    held_.reset();
}

}  // namespace brix::engine
