// A web page inside the game, over a rectangle or the whole screen. Held as a Ref, and used on the main thread; in the
// editor, where a tool program shows the page, the callbacks come on other threads.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/base/j_thread.h"
#include "framework/base/object.h"
#include "framework/base/rect.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"

namespace brix {

namespace engine {
class ChildProcess;
class WebView;
}  // namespace engine

class Graphics;
class SurfaceBase;

// The back end: a browser tab, the older native view, or the engine's web-view component.
enum class WebBoxFlags { None = 0, Old = 1, Gree = 2 };

constexpr bool HasFlag(WebBoxFlags source, WebBoxFlags flag) {
    return (static_cast<int>(source) & static_cast<int>(flag)) == static_cast<int>(flag);
}

class WebBox : public Object {
public:
    enum class LoadingStates { None, Loading, Success, Failure };
    using OnWebViewClosed = std::function<void()>;
    using TextCallback = std::function<void(const String& text)>;

    // `callback` is raised when the player closes a native view.
    explicit WebBox(OnWebViewClosed callback = {}, WebBoxFlags flags = WebBoxFlags::None);
    ~WebBox() override;
    // Null when the plug-in cannot make the view.
    static Ref<WebBox> Create(OnWebViewClosed callback, WebBoxFlags flags);

    static bool IsOld(WebBoxFlags flags) { return HasFlag(flags, WebBoxFlags::Old); }
    static bool IsGree(WebBoxFlags flags) { return HasFlag(flags, WebBoxFlags::Gree); }
    bool IsGree() const { return IsGree(flag_); }

    // In the surface's logical units, or in pixels without one; `g` adds its origin.
    void SetViewRect(SurfaceBase* surface, int x, int y, int width, int height);
    void SetViewRect(const Graphics& g, SurfaceBase* surface, int x, int y, int width, int height);
    // Every "http://" in the address becomes "https://".
    void LoadUrl(const String& url);
    void SetVisible(bool visible);
    bool Visible() const;
    void SetJavaScriptEnabled(bool enabled);
    static void OpenAuthWebView(const String& url, WebBoxFlags flags);
    // One page back, or else closes.
    void Back();
    void Dispose();
    bool IsDispose() const { return disposed_; }

    // What the page and its view report.
    void OnJS(const String& text);
    void OnError(const String& text);
    void OnLoaded(const String& text);

    // The boxes of the editor and component back ends. In the editor the key is the colour by which the tool finds its
    // box's place on the screen, and an entry outlives its box.
    static inline std::vector<std::pair<int, WeakRef<WebBox>>> WebList;

    Rect DisplayRect;  // In screen pixels.
    SurfaceBase* DisplaySurface = nullptr;
    String Url;
    std::atomic<bool> Visibility = false;
    bool Fullscreen;
    std::shared_ptr<engine::ChildProcess> Process;
    // Either keeps the view hidden until the page has loaded.
    bool InvisibleLoading = false;
    bool ShowProgress = false;
    std::atomic<LoadingStates> LoadingState = LoadingStates::None;
    TextCallback OnLoadSuccess;
    TextCallback OnLoadFailure;
    TextCallback OnMessage;

private:
    enum class BackEnd { Editor, Component, Old, Tab };

    static BackEnd BackEndOf(WebBoxFlags flags);
    static bool BackNewest();

    void OnWebViewClose();
    void UpdateMargins();
    void LoadInComponent();
    void LoadInEditor();
    int TakeEditorColor();
    void ReadToolMessages(engine::ChildProcess& tool);
    void OnToolMessage(const String& message);
    void StopTool();

    WebBoxFlags flag_;
    BackEnd backEnd_;
    OnWebViewClosed callback_;
    bool hasPluginView_ = false;
    std::shared_ptr<engine::WebView> greeWebViewObject_;
    JThread th_;
    bool disposed_ = false;
};

}  // namespace brix
