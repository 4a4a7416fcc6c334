/*
 * Shows a web page through one of four back ends, chosen at construction: a tool process in the
 * editor, the engine's web-view component, or one of two plug-in views. LoadUrl hands over the
 * address. The tool and the component report back through OnLoaded, OnError and OnJS, which move
 * LoadingState and call the owner's callbacks, while a plug-in view counts as loaded at once.
 * WebList holds weak references, by which the back key finds the newest box and the editor reuses
 * colours. Closing goes through Dispose, which takes effect once.
 */
#include "framework/platform/web_box.h"

#include <algorithm>

#include "engine/child_process.h"
#include "engine/native_plugin.h"
#include "engine/screen.h"
#include "framework/app/config.h"
#include "framework/app/main_thread.h"
#include "framework/base/arithmetic.h"
#include "framework/base/exceptions.h"
#include "framework/forms/form_hooks.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/surface_base.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/platform/editor_dialog.h"
#include "framework/platform/web_box_plugin.h"

namespace brix {
namespace {

constexpr int TOOL_POLL_MS = 10;

void PauseForms(bool pause) {
    if (FormManagerBase* forms = FormManagerBase::GetInstance()) forms->SetPause(pause);
}

}  // namespace

WebBox::WebBox(OnWebViewClosed callback, WebBoxFlags flags)
    : Fullscreen(!IsOld(flags) && !IsGree(flags)),
      flag_(flags),
      backEnd_(BackEndOf(flags)),
      callback_(std::move(callback)) {
    FormHooks::webBoxBack = BackNewest;
    const Ref<SurfaceBase> view = Canvas::GetInstance().GetFirstSurface();
    // Until SetViewRect is called, the box lies over the whole first surface.
    if (view) DisplayRect = Rect(view->GetX(), view->GetY(), view->GetWidth(), view->GetHeight());

    const auto onClosed = [this] { OnWebViewClose(); };
    if (backEnd_ == BackEnd::Old) hasPluginView_ = WebBoxPluginOld::Create(onClosed);
    if (backEnd_ == BackEnd::Tab) hasPluginView_ = WebBoxPlugin::Create(onClosed);
    if (backEnd_ == BackEnd::Component) {
        greeWebViewObject_ = engine::NativePlugin::Get().CreateWebView(engine::WebViewKind::Component);
        if (view) SetViewRect(&*view, 0, 0, view->GetGameWidth(), view->GetGameHeight());
    }
}

// The plug-in's view must not call back into a box that is gone.
WebBox::~WebBox() {
    Dispose();
}

Ref<WebBox> WebBox::Create(OnWebViewClosed callback, WebBoxFlags flags) {
    const auto box = MakeRef<WebBox>(std::move(callback), flags);
    // The constructor cannot return a failure, so it is read from the box here. A component box
    // without a view is still returned, and reports the failure when a page is loaded.
    const bool needsPlugin = box->backEnd_ == BackEnd::Old || box->backEnd_ == BackEnd::Tab;
    return needsPlugin && !box->hasPluginView_ ? nullptr : box;
}

// The editor overrides the flags, and Gree wins when both flags are set.
WebBox::BackEnd WebBox::BackEndOf(WebBoxFlags flags) {
    if (Config::ENGINE_EDITOR) return BackEnd::Editor;
    if (IsGree(flags)) return BackEnd::Component;
    return IsOld(flags) ? BackEnd::Old : BackEnd::Tab;
}

void WebBox::SetViewRect(const Graphics& g, SurfaceBase* surface, int x, int y, int width, int height) {
    SetViewRect(surface, x + g.GetOriginX(), y + g.GetOriginY(), width, height);
}

void WebBox::SetViewRect(SurfaceBase* surface, int x, int y, int width, int height) {
    DisplaySurface = surface;
    DisplayRect = Rect(x, y, width, height);
    if (surface != nullptr) {
        // The surface's ratio is a percentage. At 150 percent, on a surface starting at pixel 20,
        // an x of 100 becomes 150 + 20 = 170. Width and height are scaled but not shifted.
        const auto pixels = [&](int units) {
            return ToInt(static_cast<float>(units) * surface->GetScaleRatio() / 100 + 0.01F);
        };
        DisplayRect = Rect(pixels(x) + surface->GetX(), pixels(y) + surface->GetY(), pixels(width), pixels(height));
    }
    const Rect& r = DisplayRect;
    if (backEnd_ == BackEnd::Component) UpdateMargins();
    if (backEnd_ == BackEnd::Old) WebBoxPluginOld::SetViewRect(r.X, r.Y, r.Width, r.Height);
    if (backEnd_ == BackEnd::Tab) WebBoxPlugin::SetViewRect(r.X, r.Y, r.Width, r.Height);
}

// The component wants distances from the window's edges: in a window 1080 wide, a box from 170 to
// 770 has a right margin of 310. They depend on the window size at the time of the call.
void WebBox::UpdateMargins() {
    if (!greeWebViewObject_) return;
    greeWebViewObject_->SetMargins(DisplayRect.X, DisplayRect.Y, engine::screen::Width() - DisplayRect.Right(),
                                   engine::screen::Height() - DisplayRect.Bottom());
}

void WebBox::LoadUrl(const String& url) {
    Url = url.Replace("http://", "https://");
    if (backEnd_ == BackEnd::Editor) return LoadInEditor();
    if (backEnd_ == BackEnd::Component) return LoadInComponent();
    backEnd_ == BackEnd::Old ? WebBoxPluginOld::LoadUrl(Url) : WebBoxPlugin::LoadUrl(Url);
    // The plug-in views report closing but not loading, so success is assumed here, and
    // OnLoadSuccess is not called.
    LoadingState = LoadingStates::Success;
}

// The view may report before LoadURL returns, so everything else comes first.
void WebBox::LoadInComponent() {
    // OnError ignores a report in any other state, so this must come even before the check for a
    // missing view.
    LoadingState = LoadingStates::Loading;
    // A callback may dispose the box and so reset the member; this copy keeps the view alive to
    // the end of the function.
    const std::shared_ptr<engine::WebView> view = greeWebViewObject_;
    if (!view) return OnError(Url);
    view->Init({.onScriptMessage = [this](const std::string& text) { OnJS(text); },
                .onError = [this](const std::string& text) { OnError(text); },
                .onLoaded = [this](const std::string& text) { OnLoaded(text); }});
    UpdateMargins();
    SetVisible(!InvisibleLoading && !ShowProgress);
    // BackNewest searches these entries, so the box must be listed for the back key to reach it.
    WebList.emplace_back(0, RefOf(this));
    view->LoadURL(Url.ToUtf8());
}

void WebBox::LoadInEditor() {
    SetVisible(!InvisibleLoading && !ShowProgress);
    LoadingState = LoadingStates::Loading;
    // A box has one tool at a time: the previous one and its reader go before the next is started.
    StopTool();
    const Graphics::ARGB color = Graphics::GetColorElements(TakeEditorColor());
    // Weak, so that the dialog's callback does not keep the box alive. The forms are resumed even
    // if the box is gone by then.
    const WeakRef<WebBox> self = RefOf(this);
    const auto close = [self] {
        PauseForms(false);
        if (const Ref<WebBox> box = self.Lock()) box->Dispose();
    };
    util::Dialog::OnClosed onClosed;
    if (Fullscreen) onClosed = [close] { MainThread::RunOnUiThread(close, false); };
    util::Dialog::ShowEditorDialog({"web", Fullscreen ? "1" : "0", Concat(color.R, ",", color.G, ",", color.B), Url},
                                   onClosed);
    if (Fullscreen) PauseForms(true);
    // LastProcess has to be read before another dialog is opened.
    Process = util::Dialog::LastProcess();
    // The reader holds a Ref to the box, so the box outlives it. Letting go of the other
    // references does not end the tool; its own exit or Dispose does.
    th_ = JThread::Run([box = RefOf(this), tool = Process] { box->ReadToolMessages(*tool); });
}

// Reuses the box's own entry, then one whose box is gone or disposed, and adds a new one last. The
// colours thus stay distinct without the list growing at each load.
int WebBox::TakeEditorColor() {
    const auto entryOf = [](const Ref<WebBox>& box) {
        return std::ranges::find_if(WebList, [&](const auto& entry) { return entry.second.Lock() == box; });
    };
    const Ref<WebBox> self = RefOf(this);
    auto entry = entryOf(self);
    if (entry == WebList.end()) entry = entryOf(nullptr);
    if (entry == WebList.end()) {
        // The first entry gets a blue of 253, the second 252, and so on. The floor of 0 keeps the
        // colour valid, though entries past that point share it.
        const int blue = std::max(253 - static_cast<int>(WebList.size()), 0);
        return WebList.emplace_back(Graphics::GetColorOfRGB(255, 254, blue), self).first;
    }
    entry->second = self;
    return entry->first;
}

// Messages are UTF-8, each ended by a zero byte.
void WebBox::ReadToolMessages(engine::ChildProcess& tool) {
    try {
        std::string pending;
        for (bool last = false; !last; JThread::Sleep(TOOL_POLL_MS)) {
            // Asked before the output is taken, so what the tool wrote just before it exited is
            // still read in this last pass.
            last = tool.HasExited();
            pending += tool.TakeNewOutput();
            // An unfinished message waits in `pending`: of "1ok", a zero byte and "2ju", the first
            // part is delivered and "2ju" stays for the next poll. Empty messages are skipped,
            // because OnToolMessage reads the first character.
            for (std::size_t end; (end = pending.find('\0')) != std::string::npos; pending.erase(0, end + 1)) {
                if (end > 0) OnToolMessage(pending.substr(0, end));
            }
        }
    } catch (const ThreadInterruptedException&) {
        return;  // The page was replaced or closed.
    } catch (const std::exception& e) {
        ReportIgnored(e);
    }
}

// The first character is the kind and the rest the text: "1done" calls OnLoaded with "done". This
// runs on the reader's thread.
void WebBox::OnToolMessage(const String& message) {
    const String text = message.Substring(1);
    if (message[0] == u'0') OnError(text);
    if (message[0] == u'1') OnLoaded(text);
    if (message[0] == u'2') OnJS(text);
}

// Both members are emptied as they are stopped, so a second call finds no tool to kill.
void WebBox::StopTool() {
    std::exchange(th_, {}).Interrupt();
    if (const auto tool = std::exchange(Process, nullptr)) tool->Kill();
}

// The first report after a load decides. Later ones, or a success after a failure, are dropped
// until the next load sets Loading again.
void WebBox::OnLoaded(const String& text) {
    if (LoadingState != LoadingStates::Loading) return;
    LoadingState = LoadingStates::Success;
    if (OnLoadSuccess) OnLoadSuccess(text);
    SetVisible(true);
}

void WebBox::OnError(const String& text) {
    if (LoadingState != LoadingStates::Loading) return;
    LoadingState = LoadingStates::Failure;
    if (OnLoadFailure) OnLoadFailure(text);
}

// "jump@" in any letter case opens what follows the first @ in the browser. Other text goes whole
// to OnMessage.
void WebBox::OnJS(const String& text) {
    const int at = text.IndexOf(u'@');
    if (at >= 0 && text.Substring(0, at).ToLower() == "jump") {
        Canvas::OpenBrowser(text.Substring(at + 1));
    } else if (OnMessage) {
        OnMessage(text);
    }
}

void WebBox::OnWebViewClose() {
    // The callback may drop the owner's last Ref, and Dispose would then run on a destroyed box.
    const Ref<WebBox> keepAlive = RefOf(this);
    if (callback_) callback_();
    Dispose();
}

void WebBox::SetVisible(bool visible) {
    if (greeWebViewObject_) greeWebViewObject_->SetVisibility(visible);
    if (backEnd_ == BackEnd::Old) WebBoxPluginOld::SetVisible(visible);
    if (backEnd_ == BackEnd::Tab) WebBoxPlugin::SetVisible(visible);
    // Recorded for each back end, though Visible reads it just in the editor.
    Visibility = visible;
}

bool WebBox::Visible() const {
    if (backEnd_ == BackEnd::Editor) return Visibility;
    if (backEnd_ == BackEnd::Component) return greeWebViewObject_ && greeWebViewObject_->GetVisibility();
    return backEnd_ == BackEnd::Old ? WebBoxPluginOld::Visible() : WebBoxPlugin::Visible();
}

void WebBox::SetJavaScriptEnabled(bool enabled) {
    if (backEnd_ == BackEnd::Old) WebBoxPluginOld::SetJavaScriptEnabled(enabled);
    if (backEnd_ == BackEnd::Tab) WebBoxPlugin::SetJavaScriptEnabled(enabled);
}

void WebBox::OpenAuthWebView(const String& url, WebBoxFlags flags) {
    if (BackEndOf(flags) == BackEnd::Old) WebBoxPluginOld::OpenAuthWebView(url);
    if (BackEndOf(flags) == BackEnd::Tab) WebBoxPlugin::OpenAuthWebView(url);
}

// Only a component view has a history to step through here; the other back ends close at once.
void WebBox::Back() {
    if (greeWebViewObject_ && greeWebViewObject_->CanGoBack()) return greeWebViewObject_->GoBack();
    Dispose();
}

bool WebBox::BackNewest() {
    for (auto entry = WebList.rbegin(); entry != WebList.rend(); ++entry) {
        const Ref<WebBox> box = entry->second.Lock();
        // The constructor leaves Fullscreen false for Gree boxes, so one takes part only after its
        // owner has set it.
        if (!box || !box->Fullscreen || !box->IsGree() || box->disposed_) continue;
        // Back may dispose the box and erase entries from WebList, so the iterator must not be
        // used after it.
        box->Back();
        return true;
    }
    return false;
}

void WebBox::Dispose() {
    // The flag is set before the loop, which finds this box's own entries by it.
    if (std::exchange(disposed_, true)) return;
    for (auto& [key, entry] : WebList) {
        // Emptied rather than erased, as the editor's entry keeps its colour for the next box.
        if (const Ref<WebBox> box = entry.Lock(); box && box->disposed_) entry = {};
    }
    switch (backEnd_) {
        case BackEnd::Editor: Visibility = false; return StopTool();
        case BackEnd::Old: return WebBoxPluginOld::Dispose();
        case BackEnd::Tab: return WebBoxPlugin::Dispose();
        case BackEnd::Component:
            // Must come before the reset, since hiding needs the view, and another holder may keep
            // it alive.
            SetVisible(false);
            greeWebViewObject_.reset();
            // Component entries carry no colour to preserve, so dead ones are removed.
            std::erase_if(WebList, [](const auto& entry) { return !entry.second.Lock(); });
    }
}

}  // namespace brix
