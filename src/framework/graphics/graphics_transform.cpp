// How logical coordinates reach target pixels: through the local matrix levels from the top down, then through the
// world matrix of origin, scale and render rectangle.
#include <algorithm>

#include "engine/screen.h"
#include "framework/app/config.h"
#include "framework/base/arithmetic.h"
#include "framework/graphics/graphics_internal.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/media/image.h"
#include "framework/platform/log.h"

namespace brix {

// Rebuilds the world and screen matrices at once, so a new origin counts from the next mapping on.
void Graphics::SetOrigin(float x, float y) {
    originX_ = x;
    originY_ = y;
    UpdateWorldMatrix();
}

int Graphics::GetOriginX() const {
    return ToInt(originX_);
}

int Graphics::GetOriginY() const {
    return ToInt(originY_);
}

void Graphics::PushOrigin() {
    originStack_.push_back({originX_, originY_});
}

// With `concat` the new origin is relative to the current one: from 10, pushing 5 gives 15,
// without it 5.
void Graphics::PushOrigin(float x, float y, bool concat) {
    PushOrigin();
    SetOrigin(concat ? originX_ + x : x, concat ? originY_ + y : y);
}

// An unmatched call finds nothing saved and leaves the origin alone.
void Graphics::PopOrigin() {
    if (const auto saved = PopSaved(originStack_)) SetOrigin(saved->x, saved->y);
}

void Graphics::Scale(float scaleRatio) {
    scale_ = scaleRatio;
    UpdateWorldMatrix();
}

// The rectangle is stored in target pixels, already scaled: at scale 200 an x of 30 becomes 60.
// Scale() does not convert it again, so the scale has to be set first.
void Graphics::SetRenderRect(int x, int y, int w, int h) {
    auto scaled = [this](int value) -> float { return ToInt(scale_ * value / 100 + 0.01f); };
    renderRect_ = {scaled(x), scaled(y), scaled(w), scaled(h)};
    // This also rebuilds the world matrix, so the new rectangle must be stored before it.
    SetOrigin(0, 0);
    ClearClip();
}

void Graphics::ClearRenderRect() {
    renderRect_ = BoxOf(Rectangle(0, 0, width_, height_));
    SetOrigin(0, 0);
    ClearClip();
}

RectF Graphics::GetRenderRect() const {
    return EdgesOf(renderRect_).ToRect();
}

void Graphics::Screen(int w, int h) {
    constexpr int SIZE_WITHOUT_IMAGE = 1024;
    const int width = render_ ? render_->GetWidth() : SIZE_WITHOUT_IMAGE;
    const int height = render_ ? render_->GetHeight() : SIZE_WITHOUT_IMAGE;
    SetRenderMode(OP_ADD, 128);
    FillRect(0, 0, width, height, BLACK);
    SetRenderMode();
    // Centres the area: at scale 100, a width of 240 on a target 480 wide starts at x = 120.
    SetRenderRect((width - w) / 2, (height - h) / 2, w, h);
}

// A point takes the origin first, then the scale, then the rectangle's corner: with origin 10,
// scale 200 and corner 30, x = 5 becomes (5 + 10) * 2 + 30 = 60. Reset() discards whatever
// SetMatrix() or BeginRenderMatrix() wrote into the world matrix.
void Graphics::UpdateWorldMatrix() {
    worldMatrix_.Reset()
        .PreTranslate(renderRect_.x, renderRect_.y)
        .PreScale(scale_ / 100, scale_ / 100)
        .PreTranslate(originX_, originY_);
    UpdateScreenMatrix();
}

// The mapping methods below read this cached product, so a change to the world matrix or to a
// level has to end here.
void Graphics::UpdateScreenMatrix() {
    screenMatrix_ = localMatrixStack_.empty() ? worldMatrix_ : GetLocalMatrix().PostConcat(worldMatrix_);
}

// A level caches in `below` the product of the levels under it, so a change at `from` affects only
// that level and those above. When `from` equals the size, as after removing the top, only the
// screen matrix is refreshed.
void Graphics::RecomposeLevels(int from) {
    auto& levels = localMatrixStack_;
    for (int i = from; i < std::ssize(levels); ++i) {
        levels[i].below = i == 0 ? Matrix() : Matrix().SetConcat(levels[i - 1].own, levels[i - 1].below);
    }
    UpdateScreenMatrix();
}

void Graphics::PushMatrix(const Matrix& matrix) {
    InsertMatrix(std::ssize(localMatrixStack_), matrix);
}

// No level depends on the one above it, so dropping the top needs no recomposing.
void Graphics::PopMatrix() {
    if (!PopSaved(localMatrixStack_) && Config::PRINT)
        Log::Info("PopMatrix の呼び出し回数が PushMatrix を超えています");
    UpdateScreenMatrix();
}

// Replaces the top level's own matrix, which no `below` includes. With no level it overwrites the
// world matrix, which lasts until the next UpdateWorldMatrix().
void Graphics::SetMatrix(const Matrix& matrix) {
    (localMatrixStack_.empty() ? worldMatrix_ : localMatrixStack_.back().own) = matrix;
    UpdateScreenMatrix();
}

Matrix Graphics::GetMatrix() const {
    return localMatrixStack_.empty() ? worldMatrix_ : localMatrixStack_.back().own;
}

void Graphics::InsertMatrix(int index, const Matrix& matrix) {
    index = std::clamp<int>(index, 0, std::ssize(localMatrixStack_));
    localMatrixStack_.insert(localMatrixStack_.begin() + index, {matrix, {}});
    RecomposeLevels(index);
}

// An index out of range is ignored here, while InsertMatrix() clamps it to the nearest end.
void Graphics::RemoveMatrix(int index) {
    if (index < 0 || index >= std::ssize(localMatrixStack_)) return;
    localMatrixStack_.erase(localMatrixStack_.begin() + index);
    RecomposeLevels(index);
}

void Graphics::ClearLocalMatrix() {
    localMatrixStack_.clear();
    UpdateScreenMatrix();
}

Matrix Graphics::GetLocalMatrix() const {
    if (localMatrixStack_.empty()) return {};
    return Matrix().SetConcat(localMatrixStack_.back().own, localMatrixStack_.back().below);
}

// The offset goes beneath every matrix pushed since the enclosing frame began, so those act before it.
void Graphics::BeginLocalCoordination(float x, float y) {
    // With two matrices pushed and no frame open, the offset goes to index 0 and the frame begins
    // at 3. After one more push, a nested offset goes to index 3, under that matrix but above the
    // outer three, and its frame begins at 5.
    const int index = localCoordinates_.empty() ? 0 : localCoordinates_.back().begin_;
    InsertMatrix(index, Matrix::Translate(x, y));
    localCoordinates_.push_back({static_cast<int>(localMatrixStack_.size()), index});
}

// Moves the offset into the matrices and zeroes the caller's copy, which would otherwise be added
// twice. If CheckLocalMatrix() fails, no frame opens and the coordinates keep their values.
void Graphics::BeginLocalCoordinationRef(float& x, float& y) {
    if (!CheckLocalMatrix()) return;
    BeginLocalCoordination(x, y);
    x = y = 0;
}

void Graphics::BeginLocalCoordinationRef(float& x) {
    float y = 0;
    BeginLocalCoordinationRef(x, y);
}

void Graphics::BeginLocalCoordinationRef(int& x, int& y) {
    if (!CheckLocalMatrix()) return;
    // Runs while the screen matrix still lacks the new offset.
    UpdateGLClip();
    BeginLocalCoordination(x, y);
    x = y = 0;
}

void Graphics::BeginLocalCoordinationRef(int& x) {
    int y = 0;
    BeginLocalCoordinationRef(x, y);
}

// Frames close in reverse order, so the recorded index still points at this frame's offset.
// Matrices above it stay and move down one level.
void Graphics::EndLocalCoordination() {
    if (const auto frame = PopSaved(localCoordinates_)) RemoveMatrix(frame->index_);
}

bool Graphics::BeginRenderMatrix(float& x, float& y) {
    if (!CheckLocalMatrix()) return false;
    if (x == 0 && y == 0) {
        // An empty entry keeps the calls paired: EndRenderMatrix() pops it and restores nothing.
        backupWorldMatrix_.emplace_back();
        return true;
    }
    const Matrix saved = worldMatrix_;
    if (CheckLocalCoordinate()) {
        BeginLocalCoordination(x, y);
    } else {
        worldMatrix_.PreTranslate(x, y);
        UpdateScreenMatrix();
    }
    backupWorldMatrix_.emplace_back(saved);
    x = y = 0;
    return true;
}

void Graphics::EndRenderMatrix() {
    const std::optional<Matrix> saved = PopSaved(backupWorldMatrix_).value_or(std::nullopt);
    if (!saved) return;
    // The world matrix goes back first, since both branches rebuild the screen matrix from it.
    // CheckLocalCoordinate() has to answer as it did in BeginRenderMatrix(), so that the same kind
    // of offset is undone.
    worldMatrix_ = *saved;
    if (CheckLocalCoordinate()) {
        EndLocalCoordination();
    } else {
        UpdateScreenMatrix();
    }
}

RectangleF Graphics::GetTransRect(float x, float y, float width, float height) const {
    return GetTransRect(EdgesOf({x, y, width, height}));
}

// Maps just two opposite corners, which describes the result fully only while the matrix scales
// and translates. For a rotation, GetTransRectGL() maps all four.
RectangleF Graphics::GetTransRect(const RectangleF& rect) const {
    RectangleF mapped = rect;
    screenMatrix_.MapPoints(mapped.left, mapped.top);
    screenMatrix_.MapPoints(mapped.right, mapped.bottom);
    return mapped;
}

PointF Graphics::GetTransPoint(float x, float y) const {
    screenMatrix_.MapPoints(x, y);
    return PointF(x, y);
}

RectangleF Graphics::GetTransRectGUI(float x, float y, float width, float height) const {
    return GetTransRectGUI(EdgesOf({x, y, width, height}));
}

// Relative to the clip region's corner: a mapped left of 50 with the clip at 20 gives 30.
RectangleF Graphics::GetTransRectGUI(const RectangleF& rect) const {
    const RectangleF mapped = GetTransRect(rect);
    return {mapped.left - clipRegion_.left, mapped.top - clipRegion_.top, mapped.right - clipRegion_.left,
            mapped.bottom - clipRegion_.top};
}

PointF Graphics::GetTransPointGUI(float x, float y) const {
    screenMatrix_.MapPoints(x, y);
    return PointF(x - clipRegion_.left, y - clipRegion_.top);
}

// A static layer hangs below y = 0 and is lifted when it is placed, so that it survives a resize of its target.
// The height of what the context's camera draws into: its target picture (an offscreen target's camera draws into
// its own), or else the screen, which the main camera draws.
float Graphics::GetTopGL() const {
    if (!meshManList_[meshId_]->IsDynamic()) return 0;
    return render_ ? render_->GetHeight() : engine::screen::Height();
}

// The y axis is flipped even without `transform`: with a top of 480, y = 30 becomes 450, and with
// a top of 0 it becomes -30.
Quad Graphics::GetTransRectGL(float x, float y, float width, float height, bool transform) const {
    const float top = GetTopGL();
    Quad quad = CornersOf(EdgesOf({x, y, width, height}));
    for (engine::Vec3& corner : quad) {
        if (transform) screenMatrix_.MapPoints(corner.x, corner.y);
        corner.y = top - corner.y;
    }
    return quad;
}

engine::Vec3 Graphics::GetTransPointGL(float x, float y, float z) const {
    screenMatrix_.MapPoints(x, y);
    return {x, GetTopGL() - y, z};
}

}  // namespace brix
