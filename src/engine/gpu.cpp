#include "engine/gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>

#include "engine/error.h"
#include "engine/gl_pipeline.h"
#include "engine/texture_resident.h"

namespace brix::engine {
namespace {

// Over the whole target.
void ClearFramebuffer(const GlTarget& target, const ClearOptions& options) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    const Color color = options.color.value_or(CLEAR);
    const auto unit = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    glClearColor(unit(color.r), unit(color.g), unit(color.b), target.opaque ? 1 : unit(color.a));
    glClear((options.color ? GL_COLOR_BUFFER_BIT : 0) | (options.depth ? GL_DEPTH_BUFFER_BIT : 0) |
            (options.stencil ? GL_STENCIL_BUFFER_BIT : 0));
}

void AttachBuffers(GlNames& names, int width, int height) {
    glGenRenderbuffers(1, &names.depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, names.depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &names.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, names.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, names.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, names.depthStencil);
}

void UploadPixels(GLuint texture, PixelRect block, const Color* pixels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, block.x, block.y, block.width, block.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// A test that every fragment passes costs the renderer a shader where none would do: a stencil that only marks where
// untextured figures lie needs no fragment at all once the test is gone. White is sampled without a texture, so the
// alpha is the vertices' own, and it can only fall between theirs.
AlphaTest NeededAlphaTest(const DrawState& draw, std::span<const Vertex> vertices) {
    if (draw.alphaTest == AlphaTest::KeepAll || draw.texture) return draw.alphaTest;
    std::uint8_t least = 255;
    std::uint8_t most = 255;
    if (!draw.ignoreVertexColor && !vertices.empty()) {
        const auto [low, high] = std::ranges::minmax(vertices, {}, [](const Vertex& vertex) { return vertex.color.a; });
        least = low.color.a;
        most = high.color.a;
    }
    // The shader's bounds are 0.01 and 0.99 of 255, with a margin for the interpolation.
    constexpr std::uint8_t ABOVE_001 = 3;
    constexpr std::uint8_t ABOVE_099 = 253;
    constexpr std::uint8_t BELOW_099 = 252;
    switch (draw.alphaTest) {
        case AlphaTest::AtLeast001: return least >= ABOVE_001 ? AlphaTest::KeepAll : draw.alphaTest;
        case AlphaTest::Above099: return least >= ABOVE_099 ? AlphaTest::KeepAll : draw.alphaTest;
        case AlphaTest::AtMost099: return most <= BELOW_099 ? AlphaTest::KeepAll : draw.alphaTest;
        case AlphaTest::KeepAll: break;
    }
    return draw.alphaTest;
}

std::optional<PixelRect> Bounds(const std::optional<PixelRect>& first, const std::optional<PixelRect>& second) {
    if (!first || !second) return first ? first : second;
    const int left = std::min(first->x, second->x);
    const int bottom = std::min(first->y, second->y);
    const int right = std::max(first->x + first->width, second->x + second->width);
    const int top = std::max(first->y + first->height, second->y + second->height);
    return PixelRect{left, bottom, right - left, top - bottom};
}

std::optional<PixelRect> Overlap(const std::optional<PixelRect>& first, const PixelRect& second) {
    if (!first) return second.width > 0 && second.height > 0 ? std::optional(second) : std::nullopt;
    const int left = std::max(first->x, second.x);
    const int bottom = std::max(first->y, second.y);
    const int right = std::min(first->x + first->width, second.x + second.width);
    const int top = std::min(first->y + first->height, second.y + second.height);
    if (right <= left || top <= bottom) return std::nullopt;
    return PixelRect{left, bottom, right - left, top - bottom};
}

// The pixels that a batch's corners can reach: their bounds, a pixel wider on each side for the rasteriser's rounding,
// within the target.
std::optional<PixelRect> CornerPixels(const GlTarget& target, std::span<const GlVertex> vertices,
                                      std::span<const std::uint32_t> indices) {
    const PixelRect whole{0, 0, target.width, target.height};
    constexpr float FAR = std::numeric_limits<float>::infinity();
    float left = FAR;
    float right = -FAR;
    float bottom = FAR;
    float top = -FAR;
    for (const std::uint32_t index : indices) {
        const GlVertex& corner = vertices[index];
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    std::optional<PixelRect> touched = whole;
    // Corners far outside, or not numbers, leave the whole target.
    if (std::isfinite(left) && std::isfinite(right) && std::isfinite(bottom) && std::isfinite(top) &&
        std::max({-left, right, -bottom, top}) < 1e7f) {
        const int x = static_cast<int>(std::floor(left)) - 1;
        const int y = static_cast<int>(std::floor(bottom)) - 1;
        touched = Overlap(
            PixelRect{x, y, static_cast<int>(std::ceil(right)) + 1 - x, static_cast<int>(std::ceil(top)) + 1 - y},
            whole);
    }
    return touched;
}

// Those of them that the batch's scissor lets it touch.
std::optional<PixelRect> TouchedPixels(const GlState& state, const std::optional<PixelRect>& corners) {
    return state.scissor && corners ? Overlap(corners, *state.scissor) : corners;
}

// Whether two triangles make exactly the rectangle with whole-pixel corners that their corners span, within the
// target: such a rectangle covers the same pixels as a scissor of it. Flat ones make an empty rectangle.
std::optional<PixelRect> WholePixelRectangle(std::span<const GlVertex> vertices, std::span<const std::uint32_t> indices,
                                             const GlTarget& target) {
    if (indices.size() != 6) return std::nullopt;
    std::array<const GlVertex*, 6> corners{};
    for (std::size_t i = 0; i < indices.size(); ++i) corners.at(i) = &vertices[indices[i]];
    const auto [left, right] = std::ranges::minmax(corners, {}, &GlVertex::x);
    const auto [bottom, top] = std::ranges::minmax(corners, {}, &GlVertex::y);
    const float x0 = left->x;
    const float x1 = right->x;
    const float y0 = bottom->y;
    const float y1 = top->y;
    // Triangles whose corners all lie on one line cover no pixel.
    if (x0 == x1 || y0 == y1) return PixelRect{};
    const auto whole = [](float edge) { return edge == std::floor(edge) && std::abs(edge) < 1e7f; };
    if (!whole(x0) || !whole(x1) || !whole(y0) || !whole(y1)) return std::nullopt;
    // Every corner is one of the rectangle's four, each triangle has three of them, and the two share a diagonal.
    const auto corner = [&](const GlVertex* v) { return (v->x == x1 ? 1 : 0) + (v->y == y1 ? 2 : 0); };
    for (const GlVertex* v : corners) {
        if ((v->x != x0 && v->x != x1) || (v->y != y0 && v->y != y1)) return std::nullopt;
    }
    std::array<int, 4> uses{};
    for (const GlVertex* v : corners) ++uses.at(corner(v));
    const bool diagonal03 = uses[0] == 2 && uses[3] == 2 && uses[1] == 1 && uses[2] == 1;
    const bool diagonal12 = uses[1] == 2 && uses[2] == 2 && uses[0] == 1 && uses[3] == 1;
    for (const std::size_t first : {0U, 3U}) {
        std::array<int, 4> own{};
        for (std::size_t i = first; i < first + 3; ++i) ++own.at(corner(corners.at(i)));
        if (std::ranges::count(own, 1) != 3) return std::nullopt;
    }
    if (!diagonal03 && !diagonal12) return std::nullopt;
    const int from = std::max(static_cast<int>(x0), 0);
    const int to = std::min(static_cast<int>(x1), target.width);
    const int low = std::max(static_cast<int>(y0), 0);
    const int high = std::min(static_cast<int>(y1), target.height);
    return PixelRect{from, low, std::max(to - from, 0), std::max(high - low, 0)};
}

GlTarget AsTarget(const Texture& texture, GlNames names) {
    return {names.framebuffer, texture.Width(), texture.Height(), texture.GetKind() == Texture::Kind::OpaqueTarget};
}

}  // namespace

class Gpu::Device {
    // A target's depth and stencil. A clear waits for the first draw that needs it, so that a layer that draws
    // nothing deep costs no clear and clears in a row make one, and it covers only what was written since the last,
    // unless that is most of the target.
    struct DepthStencil {
        unsigned waitingClears = 0;
        // Where each may differ from its cleared value.
        std::optional<PixelRect> depthWritten;
        std::optional<PixelRect> stencilWritten;
    };

    struct StencilShape {
        // The stencil is 0 everywhere, once its waiting clear is done, but for what is marked.
        bool empty = false;
        std::optional<PixelRect> marked;
    };

public:
    Device(int screenWidth, int screenHeight, const decltype(Gpu::onDraw)& onDraw)
        : screen(screenWidth, screenHeight, Texture::Kind::OpaqueTarget), onDraw_(onDraw) {
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        // Pictures may outlive the device, and a later one needs their pixels again.
        for (const Texture* picture : graveyard_->Held()) {
            picture->pixels_ = ReadPixels(*picture, {0, 0, picture->Width(), picture->Height()});
            picture->resident_->soleCopy = false;
            graveyard_->Release(*picture);
        }
        if (pictureReader_) glDeleteFramebuffers(1, &pictureReader_);
    }

    Texture& Target() { return bound ? *bound : screen; }

    // Makes the texture's GL objects on first use, and sends the rows or blocks that have changed.
    GlNames Realise(const Texture& texture) {
        if (!texture.resident_ || texture.resident_->graveyard != graveyard_) {
            texture.Remake();
            Create(texture);
        }
        Texture::Resident& resident = *texture.resident_;
        if (resident.staleBegin != resident.staleEnd) {
            if (state_.texture == resident.names.texture) Flush();
            Upload(resident.names.texture,
                   {0, resident.staleBegin, texture.Width(), resident.staleEnd - resident.staleBegin},
                   &texture.pixels_[resident.staleBegin * texture.Width()]);
            resident.staleBegin = resident.staleEnd = 0;
        }
        if (!resident.waitingBlocks.empty()) {
            if (state_.texture == resident.names.texture) Flush();
            for (const Texture::Resident::Block& block : resident.waitingBlocks) {
                Upload(resident.names.texture, block.place, block.pixels.data());
            }
            resident.waitingBlocks.clear();
            resident.waitingPixels = 0;
        }
        if (!texture.IsTarget() && !texture.keepsPixels_ && !resident.soleCopy) {
            std::vector<Color>().swap(texture.pixels_);
            resident.soleCopy = true;
            graveyard_->Hold(texture);
        }
        return resident.names;
    }

    // From a target's own framebuffer, or from one that shows the picture.
    std::vector<Color> ReadPixels(const Texture& texture, PixelRect block) {
        Flush();
        const GlNames names = Realise(texture);
        if (texture.IsTarget()) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, names.framebuffer);
        } else {
            if (!pictureReader_) glGenFramebuffers(1, &pictureReader_);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, pictureReader_);
            glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, names.texture, 0);
        }
        std::vector<Color> pixels(static_cast<std::size_t>(block.width) * block.height);
        glReadPixels(block.x, block.y, block.width, block.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // Adds vertices to a batch of the right state, and answers the index of the first.
    std::uint32_t AddVertices(const DrawState& draw, std::span<const Vertex> vertices, const Matrix4& matrix) {
        if (const GlState state = Resolve(draw, vertices); state != state_) {
            Flush();
            state_ = state;
            stateTarget_ = bound;
            stateTexture_ = draw.texture;
        }
        const auto first = static_cast<std::uint32_t>(vertices_.size());
        for (const Vertex& vertex : vertices) {
            const Vec3 p = matrix.Apply({vertex.x, vertex.y, vertex.z});
            const float depth = draw.depth == Depth::Off ? 0 : std::clamp(p.z * draw.depthScale, 0.0f, 1.0f);
            vertices_.push_back(
                {p.x, p.y, depth, vertex.u, vertex.v, draw.ignoreVertexColor ? WHITE : vertex.color, draw.mix});
        }
        return first;
    }

    void AddIndex(std::uint32_t index) { indices_.push_back(index); }

    void Flush() {
        if (!indices_.empty()) Send();
        vertices_.clear();
        indices_.clear();
    }

    // Colour is cleared at once, and whatever clear of depth and stencil waits goes along.
    void Clear(const GlTarget& target, const ClearOptions& options) {
        if (options.stencil) stencils_[target.framebuffer] = {.empty = true};
        DepthStencil& buffers = depthStencils_[target.framebuffer];
        buffers.waitingClears |=
            (options.depth ? GL_DEPTH_BUFFER_BIT : 0U) | (options.stencil ? GL_STENCIL_BUFFER_BIT : 0U);
        if (!options.color) return;
        const unsigned waiting = std::exchange(buffers.waitingClears, 0);
        if ((waiting & GL_DEPTH_BUFFER_BIT) != 0) buffers.depthWritten.reset();
        if ((waiting & GL_STENCIL_BUFFER_BIT) != 0) buffers.stencilWritten.reset();
        ClearFramebuffer(target, {.color = options.color,
                                  .depth = (waiting & GL_DEPTH_BUFFER_BIT) != 0,
                                  .stencil = (waiting & GL_STENCIL_BUFFER_BIT) != 0});
        pipeline_.Forget();
    }

    void Upload(GLuint texture, PixelRect block, const Color* pixels) {
        UploadPixels(texture, block, pixels);
        pipeline_.Forget();
    }

    // Stretches the screen over the window's drawable.
    void CopyScreenToWindow(int width, int height) {
        Flush();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, Realise(screen).framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glBlitFramebuffer(0, 0, screen.Width(), screen.Height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        pipeline_.Forget();
    }

    void Finish() {
        Flush();
        pipeline_.Finish();
    }

    void BuryDeadTextures() {
        Flush();
        for (const GlNames& names : graveyard_->TakeAll()) {
            depthStencils_.erase(names.framebuffer);
            stencils_.erase(names.framebuffer);
            glDeleteFramebuffers(1, &names.framebuffer);
            glDeleteRenderbuffers(1, &names.depthStencil);
            glDeleteTextures(1, &names.texture);
            --counters.texturesAlive;
            // GL binds nothing in the place of what it deletes, and a new texture may take a name again.
            pipeline_.Forget();
        }
    }

    // The frame has been drawn once this returns. A software renderer would otherwise queue the frames of a run
    // without a window, and keep each one's memory until it has drawn it.
    void EndFrame() {
        BuryDeadTextures();
        pipeline_.Finish();
        Texture::LetUnusedPixelsGo();
    }

    Texture screen;
    Texture* bound = nullptr;
    GpuCounters counters;
    int maxTextureSize = 0;

private:
    GlState Resolve(const DrawState& draw, std::span<const Vertex> vertices) {
        const Texture& texture = draw.texture ? *draw.texture : white_;
        return {.target = AsTarget(Target(), Realise(Target())),
                .texture = Realise(texture).texture,
                .filter = texture.GetFilter(),
                .wrap = texture.GetWrap(),
                .blend = draw.blend,
                .depth = draw.depth,
                .stencil = draw.stencil,
                .alphaTest = NeededAlphaTest(draw, vertices),
                .scissor = draw.scissor};
    }

    void Send() {
        // A batch outside its target or its scissor leaves every pixel as it was.
        const std::optional<PixelRect> corners = CornerPixels(state_.target, vertices_, indices_);
        if (!TouchedPixels(state_, corners)) return;
        const std::optional<GlState> state = ThroughStencilShape(state_, corners);
        if (!state) return;
        ClearAhead(*state);
        DrawNow(*state, stateTexture_, vertices_, indices_, TouchedPixels(*state, corners));
    }

    // The texture, for measurements (null: white).
    void DrawNow(const GlState& state, const Texture* texture, std::span<const GlVertex> vertices,
                 std::span<const std::uint32_t> indices, const std::optional<PixelRect>& touched) {
        const bool writesDepth = state.depth == Depth::TestWrite;
        const bool writesStencil = state.stencil == Stencil::Write0 || state.stencil == Stencil::Write1;
        if (writesDepth || writesStencil) {
            DepthStencil& buffers = depthStencils_[state.target.framebuffer];
            if (writesDepth) buffers.depthWritten = Bounds(buffers.depthWritten, touched);
            if (writesStencil) buffers.stencilWritten = Bounds(buffers.stencilWritten, touched);
        }
        pipeline_.Draw(state, vertices, indices);
        ++counters.drawCalls;
        counters.triangles += std::ssize(indices) / 3;
        if (!onDraw_) return;
        std::vector<Vertex> corners;
        for (const std::uint32_t index : indices) {
            const GlVertex& corner = vertices[index];
            corners.push_back({corner.x, corner.y, 0, corner.u, corner.v, corner.color});
        }
        onDraw_({stateTarget_, texture, state.blend, corners});
    }

    // What the batch tests or writes is cleared first, and whatever else waits goes along in the same pass. Only
    // what was written since the last clear is cleared again: a buffer that holds nothing needs no clear.
    void ClearAhead(const GlState& state) {
        const auto found = depthStencils_.find(state.target.framebuffer);
        if (found == depthStencils_.end()) return;
        DepthStencil& buffers = found->second;
        const unsigned needed = (state.depth != Depth::Off ? GL_DEPTH_BUFFER_BIT : 0U) |
                                (state.stencil != Stencil::Off ? GL_STENCIL_BUFFER_BIT : 0U);
        if ((buffers.waitingClears & needed) == 0) return;
        const unsigned waiting = std::exchange(buffers.waitingClears, 0);
        const std::optional<PixelRect> depth =
            (waiting & GL_DEPTH_BUFFER_BIT) != 0 ? std::exchange(buffers.depthWritten, std::nullopt) : std::nullopt;
        const std::optional<PixelRect> stencil =
            (waiting & GL_STENCIL_BUFFER_BIT) != 0 ? std::exchange(buffers.stencilWritten, std::nullopt) : std::nullopt;
        const std::optional<PixelRect> region = Bounds(depth, stencil);
        if (!region) return;
        // Beyond what was written, the buffers hold their cleared values already, so clearing the whole target
        // leaves what clearing the region would. The renderer clears a whole target far faster than it fills a
        // rectangle through the program, so a large region is cleared whole.
        const auto area = [](const PixelRect& rect) { return rect.width * rect.height; };
        if (2 * area(*region) >= state.target.width * state.target.height) {
            ClearFramebuffer(state.target, {.depth = depth.has_value(), .stencil = stencil.has_value()});
            pipeline_.Forget();
        } else {
            pipeline_.ClearDepthStencil(state.target, Realise(white_).texture, *region, depth.has_value(),
                                        stencil.has_value());
        }
    }

    // A clip marks one rectangle on an empty stencil, and the draws that it clips test for it. Such a rectangle is
    // only remembered, and those draws are scissored to it, so the renderer neither writes the stencil nor tests
    // it. Answers the state to draw the batch with, or nothing when the batch leaves every pixel as it was.
    std::optional<GlState> ThroughStencilShape(GlState state, const std::optional<PixelRect>& corners) {
        if (state.stencil == Stencil::Off) return state;
        StencilShape& shape = stencils_[state.target.framebuffer];
        if (state.stencil == Stencil::Test && shape.marked) {
            state.stencil = Stencil::Off;
            state.scissor = Overlap(state.scissor, *shape.marked);
            // The batch may lie within its own scissor and still miss the rectangle.
            if (!state.scissor || !TouchedPixels(state, corners)) return std::nullopt;
            return state;
        }
        // On an empty stencil a test passes nowhere, and clearing leaves it as it is: unless the clearing writes depth.
        if (shape.empty && !shape.marked &&
            (state.stencil == Stencil::Test || (state.stencil == Stencil::Write0 && state.depth != Depth::TestWrite))) {
            return std::nullopt;
        }
        if (shape.empty && !shape.marked && !state.scissor && state.depth == Depth::Off &&
            state.alphaTest == AlphaTest::KeepAll) {
            shape.marked = WholePixelRectangle(vertices_, indices_, state.target);
            if (shape.marked) return std::nullopt;
        }
        WriteMarked(state.target, shape);
        shape.empty = false;
        return state;
    }

    // Gives the stencil the rectangle that it was spared, before a draw that needs the real one.
    void WriteMarked(const GlTarget& target, StencilShape& shape) {
        if (!shape.marked) return;
        const PixelRect rect = *std::exchange(shape.marked, std::nullopt);
        if (rect.width == 0 || rect.height == 0) return;
        const GlRectangle marked(rect, 0);
        const GlState write{
            .target = target, .texture = Realise(white_).texture, .blend = Blend::Off, .stencil = Stencil::Write1};
        ClearAhead(write);
        DrawNow(write, nullptr, marked.corners, GlRectangle::INDICES,
                CornerPixels(target, marked.corners, GlRectangle::INDICES));
    }

    void Create(const Texture& texture) {
        texture.resident_ = std::make_unique<Texture::Resident>(graveyard_, texture);
        Texture::Resident& resident = *texture.resident_;
        ++counters.texturesCreated;
        ++counters.texturesAlive;

        glGenTextures(1, &resident.names.texture);
        glBindTexture(GL_TEXTURE_2D, resident.names.texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, texture.Width(), texture.Height());
        if (texture.IsTarget()) {
            AttachBuffers(resident.names, texture.Width(), texture.Height());
            ClearFramebuffer(AsTarget(texture, resident.names), {.color = CLEAR, .depth = true, .stencil = true});
        } else {
            resident.staleEnd = texture.Height();
        }
        pipeline_.Forget();
        if (glGetError() != GL_NO_ERROR) {
            texture.resident_.reset();
            throw Error("the graphics driver refused a texture of " + std::to_string(texture.Width()) + " x " +
                        std::to_string(texture.Height()));
        }
    }

    GlPipeline pipeline_;
    std::shared_ptr<Graveyard> graveyard_ = std::make_shared<Graveyard>();
    Texture white_{Bitmap(1, 1, WHITE)};
    GlState state_;
    Texture* stateTarget_ = nullptr;
    const Texture* stateTexture_ = nullptr;  // Null for white.
    const decltype(Gpu::onDraw)& onDraw_;
    std::vector<GlVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    GLuint pictureReader_ = 0;
    std::unordered_map<unsigned, DepthStencil> depthStencils_;  // By framebuffer.
    std::unordered_map<unsigned, StencilShape> stencils_;
};

Gpu::Gpu(int screenWidth, int screenHeight) : device_(std::make_unique<Device>(screenWidth, screenHeight, onDraw)) {}

Gpu::~Gpu() = default;

Texture* Gpu::Bind(Texture* target) {
    if (target && !target->IsTarget()) throw Error("only a render target can be drawn into");
    return std::exchange(device_->bound, target);
}

Texture* Gpu::GetTarget() const {
    return device_->bound;
}

int Gpu::TargetWidth() const {
    return device_->Target().Width();
}

int Gpu::TargetHeight() const {
    return device_->Target().Height();
}

void Gpu::Clear(const ClearOptions& options) {
    Flush();
    const Texture& target = device_->Target();
    device_->Clear(AsTarget(target, device_->Realise(target)), options);
}

void Gpu::Draw(const DrawState& state, std::span<const Vertex> vertices, std::span<const int> indices,
               const Matrix4& matrix) {
    indices = indices.first(indices.size() / 3 * 3);
    if (indices.empty()) return;
    for (const int index : indices) {
        if (index < 0 || index >= std::ssize(vertices)) throw Error("triangle index outside the vertices");
    }
    const std::uint32_t first = device_->AddVertices(state, vertices, matrix);
    for (const int index : indices) device_->AddIndex(first + index);
}

void Gpu::DrawQuads(const DrawState& state, std::span<const Vertex> vertices, const Matrix4& matrix) {
    if (vertices.size() < 4) return;
    const std::uint32_t first = device_->AddVertices(state, vertices, matrix);
    for (std::uint32_t quad = 0; quad + 4 <= vertices.size(); quad += 4) {
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) device_->AddIndex(first + quad + corner);
    }
}

void Gpu::DrawFullTarget(const DrawState& state, Color color, Vec2 offset) {
    const auto corner = [&](float u, float v) {
        return Vertex{u * static_cast<float>(TargetWidth()),
                      v * static_cast<float>(TargetHeight()),
                      0,
                      u + offset.x,
                      v + offset.y,
                      color};
    };
    const Vertex quad[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    DrawQuads(state, quad);
}

void Gpu::Flush() {
    device_->Flush();
}

void Gpu::Finish() {
    device_->Finish();
}

Texture& Gpu::Screen() {
    return device_->screen;
}

Bitmap Gpu::Screenshot() {
    return Screen().ToBitmap();
}

int Gpu::MaxTextureSize() const {
    return std::min(device_->maxTextureSize, Texture::MAX_SIZE);
}

const GpuCounters& Gpu::Counters() const {
    return device_->counters;
}

void Gpu::CopyScreenToWindow(int width, int height) {
    device_->CopyScreenToWindow(width, height);
}

void Gpu::EndFrame() {
    device_->EndFrame();
}

std::vector<Color> Gpu::ReadPixels(const Texture& target, PixelRect block) {
    return device_->ReadPixels(target, block);
}

void Gpu::WritePixels(const Texture& target, PixelRect block, std::span<const Color> pixels) {
    Flush();
    std::vector<Color> written(pixels.begin(), pixels.end());
    if (target.GetKind() == Texture::Kind::OpaqueTarget) {
        for (Color& pixel : written) pixel.a = 255;
    }
    device_->Upload(device_->Realise(target).texture, block, written.data());
}

}  // namespace brix::engine
