/*
 * Web addresses, mail drafts and folders all leave through Open, which hands them to SDL or, in a
 * headless engine, appends them to a list and reports success. Its callers check or escape their
 * text first.
 */
#include "engine/url_opener.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/devices.h"
#include "engine/files.h"

namespace brix::engine {
namespace {

bool Open(const std::string& url) {
    if (!Engine::Get().IsHeadless()) return SDL_OpenURL(url.c_str()) == 0;
    Engine::Devices::Get().openedUrls.push_back(url);
    return true;
}

bool IsUnreserved(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           std::string_view("-._~").find(static_cast<char>(c)) != std::string_view::npos;
}

// Every byte but the letters, the digits and "-._~" as %XX.
std::string Escaped(std::string_view text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const unsigned char c : text) {
        if (IsUnreserved(c)) {
            escaped += static_cast<char>(c);
        } else {
            // The byte must be unsigned here, or one above 0x7F would give a negative index. '&'
            // (0x26) becomes "%26".
            escaped += {'%', kHex[c >> 4], kHex[c & 0xF]};
        }
    }
    return escaped;
}

}  // namespace

bool IsWebUrl(std::string_view url) {
    if (std::ranges::any_of(url, [](unsigned char c) { return c < ' ' || c == 0x7F; })) return false;
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (url.size() > scheme.size() && SDL_strncasecmp(url.data(), scheme.data(), scheme.size()) == 0) {
            return std::string_view("/?#:\\ ").find(url[scheme.size()]) == std::string_view::npos;
        }
    }
    return false;
}

bool OpenUrl(const std::string& url) {
    return IsWebUrl(url) && Open(url);
}

bool OpenMailDraft(std::string_view subject, std::string_view body) {
    return Open("mailto:?subject=" + Escaped(subject) + "&body=" + Escaped(body));
}

bool OpenFolder(const std::string& path) {
    return files::IsFolder(path) && Open(files::Resolve(path));
}

// This is the live list, not a copy, so later headless opens show up in it.
const std::vector<std::string>& OpenedUrls() {
    return Engine::Devices::Get().openedUrls;
}

}  // namespace brix::engine
