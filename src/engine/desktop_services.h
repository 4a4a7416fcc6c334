// What the desktop offers the native plug-in beyond the window: the clipboard, the player's pictures folder, the
// controllers' motors and the notification service. The plug-in reaches them only through this, so that a test can
// stand in for the desktop.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace brix::engine {

class DesktopServices {
public:
    // The desktop's own; each call is made on the main thread. A headless engine's shows nothing, rumbles nothing and
    // keeps its pictures in the data folder.
    static std::unique_ptr<DesktopServices> Make(bool headless, const std::string& dataFolder);

    virtual ~DesktopServices() = default;

    virtual void CopyText(const std::string& text) = 0;
    // Where the player keeps pictures; it need not exist yet.
    virtual std::string PicturesFolder() = 0;
    // Runs the motors of every connected controller for that long, or stops them with 0. False when none is
    // connected or none can rumble.
    virtual bool Rumble(int milliseconds) = 0;
    // The service's number for the notification shown, or nothing when no service answers.
    virtual std::optional<std::uint32_t> ShowNotification(const std::string& title, const std::string& body) = 0;
    virtual void CloseNotification(std::uint32_t id) = 0;
};

// The pictures folder that the environment and the user's folder list name, or else "Pictures" in the home.
std::string FindPicturesFolder();

}  // namespace brix::engine
