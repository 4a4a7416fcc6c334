// A controller that stands in for the phone's keypad inside the editor, mapped by a developer's text file.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace brix {

class EditorPad {
public:
    static constexpr const char* FILE_NAME = "editor_pad.txt";

    // Reads the file in the data folder, when there is one.
    void Load();
    // Lines of "name = button", with buttons counted from 1 and 0 for none.
    void Parse(const std::string& text);

    // The names are Up, Right, Down, Left, A, B, L, R, Num0 to Num9 and Mode.
    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;
    // Whether the button that stands in for an engine key code is held.
    bool IsHeldFor(int code) const;

private:
    int GetKeyCode(std::string_view name) const;

    std::map<std::string, int, std::less<>> keyCodes_;
};

}  // namespace brix
