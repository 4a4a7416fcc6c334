// The two native back ends of WebBox, each with one view at a time. Their operations run on the main thread and wait;
// without a view, as in the editor, they do nothing.
#pragma once

#include <functional>

#include "framework/base/string.h"

// A browser tab, which covers the screen and manages itself.
namespace brix::WebBoxPlugin {

// `onClosed` is called when the player closes the view.
bool Create(std::function<void()> onClosed = {});
void LoadUrl(const String& url);
void Dispose();
inline bool Visible() {
    return true;
}
inline void SetViewRect(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
inline void SetVisible(bool /*visible*/) {}
inline void SetJavaScriptEnabled(bool /*enabled*/) {}
inline void OpenAuthWebView(const String& /*url*/) {}

}  // namespace brix::WebBoxPlugin

// The older view, placed over a rectangle of the screen.
namespace brix::WebBoxPluginOld {

bool Create(std::function<void()> onClosed = {});
void LoadUrl(const String& url);
void Dispose();
bool Visible();
void SetViewRect(int x, int y, int width, int height);
void SetVisible(bool visible);
inline void SetJavaScriptEnabled(bool /*enabled*/) {}
inline void OpenAuthWebView(const String& /*url*/) {}

}  // namespace brix::WebBoxPluginOld
