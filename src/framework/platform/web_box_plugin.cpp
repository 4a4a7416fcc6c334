/*
 * Keeps the views behind WebBox's two native back ends, one slot for the browser tab and one for
 * the older view. Create fills a slot, and later calls reach its view through Use on the main
 * thread, which skips them when the slot is empty. Dispose empties the slot.
 */
#include "framework/platform/web_box_plugin.h"

#include "engine/screen.h"
#include "framework/platform/plugin_call.h"

namespace brix {
namespace {

using engine::WebView;
using engine::WebViewKind;

class ViewSlot {
public:
    bool Create(WebViewKind kind, std::function<void()> onClosed) {
        const auto create = [&](VeltoPlugin::Plugin& plugin) {
            // A new view takes the place of the one before, so an earlier box of the same kind
            // then acts on the new view.
            view_ = plugin.CreateWebView(kind);
            if (view_) view_->Init({.onClosed = std::move(onClosed)});
            return view_ != nullptr;
        };
        return VeltoPlugin::Ask(create, false);
    }

    void Use(const std::function<void(WebView&)>& call) {
        MainThread::RunOnUiThread([&] {
            // The copy keeps the view alive even if the call empties the slot.
            if (const std::shared_ptr<WebView> view = view_) call(*view);
        });
    }

    void LoadUrl(const String& url) {
        Use([&](WebView& view) { view.LoadURL(url.ToUtf8()); });
    }

    void Dispose() {
        MainThread::RunOnUiThread([this] { view_.reset(); });
    }

private:
    std::shared_ptr<WebView> view_;
};

constinit ViewSlot tab;
constinit ViewSlot oldView;

}  // namespace

bool WebBoxPlugin::Create(std::function<void()> onClosed) {
    return tab.Create(WebViewKind::BrowserTab, std::move(onClosed));
}

void WebBoxPlugin::LoadUrl(const String& url) {
    tab.LoadUrl(url);
}

void WebBoxPlugin::Dispose() {
    tab.Dispose();
}

bool WebBoxPluginOld::Create(std::function<void()> onClosed) {
    return oldView.Create(WebViewKind::Native, std::move(onClosed));
}

void WebBoxPluginOld::LoadUrl(const String& url) {
    oldView.LoadUrl(url);
}

void WebBoxPluginOld::Dispose() {
    oldView.Dispose();
}

bool WebBoxPluginOld::Visible() {
    // Stays false when there is no view to ask.
    bool visible = false;
    oldView.Use([&](WebView& view) { visible = view.GetVisibility(); });
    return visible;
}

void WebBoxPluginOld::SetViewRect(int x, int y, int width, int height) {
    oldView.Use([&](WebView& view) {
        // Turns a rectangle into distances from the window's edges: x 100 and width 500 in a
        // window 800 wide leave 200 on the right.
        view.SetMargins(x, y, engine::screen::Width() - x - width, engine::screen::Height() - y - height);
    });
}

void WebBoxPluginOld::SetVisible(bool visible) {
    oldView.Use([&](WebView& view) { view.SetVisibility(visible); });
}

}  // namespace brix
