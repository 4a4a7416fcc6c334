// Owns the surfaces of the canvas: lays them out, draws them, and decides once per update which
// touch area gets the pointer.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/rect.h"
#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "framework/forms/surface_base.h"

namespace brix {

class EditorOverlay;

class SurfaceManagerBase {
public:
    SurfaceManagerBase();
    virtual ~SurfaceManagerBase();

    // The surface that is being drawn, else null.
    static SurfaceBase* CurrentSurface() { return currentSurface_; }
    const Vector<Ref<SurfaceBase>>& GetSurfaceList() const { return surfaceList_; }
    // The union of all surfaces, in screen pixels.
    Rect GetBoundingRect() const;

    virtual void AdjustSurfaceLayout() = 0;
    void DoAdjustSurfaceLayout();

    void ClearTouchComponent();
    void BeginTouchRegist(Graphics& g);
    void EndTouchRegist(Graphics& g);
    virtual void Draw(Graphics& g);
    // Shows every touch area. A manager that is not being debugged overrides this to do nothing.
    virtual void DrawComponents(Graphics& g);

    void DoEvents();
    bool CheckTouchRightComponent(int screenX, int screenY) const;
    // The area that a press at the point would reach, the one that DoEvents offers it to first, else null.
    Ref<TouchComponent> FindComponentAt(int screenX, int screenY) const;
    void OnKeyDown(int key);
    void OnKeyDown(int keyCode, const KeyEvent& keyEvent);
    void OnKeyUp(int /*key*/) {}
    void OnKeyUp(int keyCode, const KeyEvent& keyEvent);

    // Whether each surface and form is drawn inside a GL batch.
    static void SetAutoGLRender(bool use, bool clipEnable);
    static bool IsAutoGLRender() { return autoGLRender_; }

    // The band that covers the bottom inset of a notched screen.
    static bool IsDrawAutoSafeArea();
    static void UpdateAutoSafeArea();
    static int GetAutoSafeArea(int index);

    // The platform rotates the screen itself.
    void CheckScreenRotation(bool /*skip*/ = false) {}
    void DisposeRotatingBuffer() {}
    bool CheckRotatingBuffer() const { return false; }
    bool IsRotating() const { return false; }
    bool CheckNativeRotation() const { return true; }

    // Drawn first to last.
    Vector<Ref<SurfaceBase>> surfaceList_;

private:
    void DrawSurface(SurfaceBase& surface, Graphics& g);
    // The areas of every surface, in ascending priority: the pointer is offered to them from the back.
    std::vector<Ref<TouchComponent>> CollectByPriority() const;

    static SurfaceBase* currentSurface_;
    static bool autoGLRender_;
    static bool autoGLRenderClipEnable_;
    static Array<int> safeArea_;

    std::vector<Ref<TouchComponent>> components_;
    std::unique_ptr<EditorOverlay> editorOverlay_;
};

}  // namespace brix
