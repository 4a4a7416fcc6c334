// A web page shown over the game. Main thread only.
#pragma once

#include <functional>
#include <string>

namespace brix::engine {

class WebView {
public:
    using Listener = std::function<void(const std::string& text)>;

    struct Listeners {
        Listener onScriptMessage{};
        Listener onError{};
        Listener onLoaded{};
        std::function<void()> onClosed{};  // By the player.
    };

    virtual ~WebView() = default;

    virtual void Init(Listeners listeners) = 0;
    virtual void LoadURL(const std::string& url) = 0;
    // The distances from the screen's edges, in pixels.
    virtual void SetMargins(int left, int top, int right, int bottom) = 0;
    virtual void SetVisibility(bool visible) = 0;
    virtual bool GetVisibility() const = 0;
    virtual bool CanGoBack() const = 0;
    virtual void GoBack() = 0;
};

}  // namespace brix::engine
