/*
 * Lets a controller's buttons answer for named keypad keys. Parse turns each usable line of the
 * text file into a name and an engine key code, and the key queries look up that code and pass it
 * to KInput. IsHeldFor goes the other way round, first turning an engine key code into one of the
 * names.
 */
#include "framework/graphics/editor_pad.h"

#include <sstream>

#include "engine/files.h"
#include "engine/keys.h"
#include "engine/system_info.h"
#include "framework/app/k_input.h"

namespace brix {
namespace {

namespace key = engine::key;

// Several codes can share one name: 'z', left shift and left control are all L. An unlisted code
// gives an empty name, which Parse never stores, so its lookup ends in NONE.
std::string GetButtonName(int code) {
    if (code >= key::KEYPAD_0 && code <= key::KEYPAD_0 + 9) return "Num" + std::to_string(code - key::KEYPAD_0);
    switch (code) {
        case key::KEYPAD_ENTER: return "A";
        case key::BACKSPACE: return "B";
        case 'z':
        case key::LEFT_SHIFT:
        case key::LEFT_CONTROL: return "L";
        case 'x':
        case key::RIGHT_SHIFT:
        case key::RIGHT_CONTROL: return "R";
        case key::UP: return "Up";
        case key::DOWN: return "Down";
        case key::RIGHT: return "Right";
        case key::LEFT: return "Left";
        default: return "";
    }
}

}  // namespace

void EditorPad::Load() {
    const std::string path = engine::DataFolder() + "/" + FILE_NAME;
    if (engine::files::IsFile(path)) Parse(engine::files::ReadText(path));
}

void EditorPad::Parse(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string name;
        int button = 0;
        std::istringstream(line.substr(0, equals)) >> name;
        std::istringstream(line.substr(equals + 1)) >> button;
        // Buttons count from 1 in the file, so "A = 3" stores JOYSTICK_BUTTON_0 + 2. An unreadable
        // number leaves 0 and the line is skipped. A repeated name takes its last usable line.
        if (!name.empty() && button > 0) keyCodes_[name] = key::JOYSTICK_BUTTON_0 + button - 1;
    }
}

bool EditorPad::GetKey(std::string_view name) const {
    return KInput::GetKey(GetKeyCode(name));
}

bool EditorPad::GetKeyDown(std::string_view name) const {
    return KInput::GetKeyDown(GetKeyCode(name));
}

bool EditorPad::GetKeyUp(std::string_view name) const {
    return KInput::GetKeyUp(GetKeyCode(name));
}

bool EditorPad::IsHeldFor(int code) const {
    return GetKey(GetButtonName(code));
}

int EditorPad::GetKeyCode(std::string_view name) const {
    const auto found = keyCodes_.find(name);
    return found == keyCodes_.end() ? key::NONE : found->second;
}

}  // namespace brix
