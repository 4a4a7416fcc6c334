// Hands web addresses to the user's browser.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brix::engine {

// Whether the text is an http or https address with a host and no control characters.
bool IsWebUrl(std::string_view url);

// False for anything but a web address, or when no browser starts. No shell sees the text. Main thread only.
bool OpenUrl(const std::string& url);

// Opens the user's mail program on a new message without a recipient. The texts are escaped whole, so that nothing in
// them can add a recipient or a header. Main thread only.
bool OpenMailDraft(std::string_view subject, std::string_view body);

// Shows a folder of this machine in the file browser; false for anything else. Main thread only.
bool OpenFolder(const std::string& path);

// A headless engine starts no browser and keeps the addresses here instead.
const std::vector<std::string>& OpenedUrls();

}  // namespace brix::engine
