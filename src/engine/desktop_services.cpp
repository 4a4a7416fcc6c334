/*
 * Gives the plug-in its clipboard, pictures folder, rumble and notifications, in one form for a
 * real desktop and one for a headless engine. DesktopServices::Make chooses between them; both
 * hand copied text to the screen module. The headless form keeps pictures in the data folder and
 * answers rumble and notifications with nothing done. FindPicturesFolder tries the environment,
 * then the user's folder list, then "Pictures" in the home folder.
 */
#include "engine/desktop_services.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <utility>

#include "engine/desktop_notifications.h"
#include "engine/screen.h"

namespace brix::engine {
namespace {

constexpr Uint16 FULL_STRENGTH = 0xFFFF;

// Unset and empty variables read the same; a string may not be built from the null that getenv
// gives for an unset one.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The folder of a line such as XDG_PICTURES_DIR="$HOME/Pictures" in the user's folder list; empty when none.
std::string ListedPicturesFolder(const std::string& home) {
    const std::string configHome = Variable("XDG_CONFIG_HOME");
    // A relative path is passed over in favour of ".config" in the home folder.
    const std::string config = configHome.starts_with('/') ? configHome : home + "/.config";
    std::ifstream list(config + "/user-dirs.dirs");
    constexpr std::string_view KEY = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(list, line);) {
        // The key must open the line, so a line commented out with # is skipped.
        if (!line.starts_with(KEY) || !line.ends_with('"')) continue;
        // For a line that ends with the key's own quote the length wraps to the largest value;
        // substr then gives an empty folder, which the test for a slash rejects.
        std::string folder = line.substr(KEY.size(), line.size() - KEY.size() - 1);
        // Drops the five characters of $HOME: with /home/user, "$HOME/Pictures" becomes
        // /home/user/Pictures.
        if (folder.starts_with("$HOME")) folder = home + folder.substr(5);
        if (folder.starts_with('/')) return folder;
    }
    return "";
}

class SystemServices final : public DesktopServices {
public:
    void CopyText(const std::string& text) override { screen::SetClipboardText(text); }

    std::string PicturesFolder() override { return FindPicturesFolder(); }

    bool Rumble(int milliseconds) override {
        // Without SDL's controller subsystem there is nothing to rumble.
        if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return false;
        const Uint16 strength = milliseconds > 0 ? FULL_STRENGTH : 0;
        bool rumbled = false;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            // SDL numbers devices by index but finds opened controllers by instance id; a device
            // that is no opened controller gives null.
            SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
            if (controller == nullptr) continue;
            // SDL answers 0 for success. Every controller is tried, and one that rumbles is enough
            // for true. A length of 0 or less sends strength 0, which stops the motors.
            rumbled |= SDL_GameControllerRumble(controller, strength, strength, std::max(milliseconds, 0)) == 0;
        }
        return rumbled;
    }

    std::optional<std::uint32_t> ShowNotification(const std::string& title, const std::string& body) override {
        return notifications::Show(title, body);
    }

    void CloseNotification(std::uint32_t id) override { notifications::Close(id); }
};

class HeadlessServices final : public DesktopServices {
public:
    explicit HeadlessServices(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

    void CopyText(const std::string& text) override { screen::SetClipboardText(text); }
    std::string PicturesFolder() override { return dataFolder_ + "/pictures"; }
    bool Rumble(int /*milliseconds*/) override { return false; }
    std::optional<std::uint32_t> ShowNotification(const std::string& /*title*/, const std::string& /*body*/) override {
        return std::nullopt;
    }
    void CloseNotification(std::uint32_t /*id*/) override {}

private:
    std::string dataFolder_;
};

}  // namespace

std::unique_ptr<DesktopServices> DesktopServices::Make(bool headless, const std::string& dataFolder) {
    if (headless) return std::make_unique<HeadlessServices>(dataFolder);
    return std::make_unique<SystemServices>();
}

std::string FindPicturesFolder() {
    // Only an absolute path is taken from the environment; otherwise the search goes on.
    if (const std::string named = Variable("XDG_PICTURES_DIR"); named.starts_with('/')) return named;
    const std::string home = Variable("HOME");
    // Without a home folder neither the list nor the usual folder can be found, and SavePicture
    // then copies nothing.
    if (home.empty()) return "";
    const std::string listed = ListedPicturesFolder(home);
    return listed.empty() ? home + "/Pictures" : listed;
}

}  // namespace brix::engine
