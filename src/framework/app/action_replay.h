// A developer's tool: in the editor it records the mouse, frame by frame, with a snapshot of the saves, and plays such
// a recording back. Preferences switch it on. While one plays, the player's own saves wait in a folder beside the
// record store, from which they return at quit or, after a crash, at the next start. Main thread only.
#pragma once

#include <array>
#include <optional>

#include "framework/base/array.h"

namespace brix {
class FormBase;
}

namespace brix::ActionReplay {

enum class Modes { None, Record, Play };

inline constexpr const char* PREF_RECORD = "DEVCMD_REPLAY_RECORD";    // "on", for one run
inline constexpr const char* PREF_PLAY = "DEVCMD_REPLAY_PLAY";        // a file's name, without ".bin"
inline constexpr const char* PREF_CAPTURE = "DEVCMD_REPLAY_CAPTURE";  // "on" repeats the screen captures
// Relative to the working folder.
inline constexpr const char* FOLDER = "content/Replay";

// The mouse in one frame. The position is in screen pixels, counted up from the bottom.
struct Record {
    std::array<float, 2> scrollDelta_{};
    std::array<float, 3> position_{};
    std::array<bool, 2> button_{};
    std::array<bool, 2> buttonDown_{};
    std::array<bool, 2> buttonUp_{};
    float wheel_ = 0;
    bool capture_ = false;
};

// In the order of the application's life.
void Create();
void Init();
void Start(const FormBase& form);
// Records or plays one frame. Given whether a screen capture was asked for, answers whether to take one.
bool Step(bool capture);
void Quit();
// Forgets the recording or the replay, for a run that follows another in the same process.
void Forget();

// What the preferences asked for, even before Start.
Modes Mode();
bool CheckReplayFile();
// What stands in for the mouse in this frame.
const std::optional<Record>& CurrentFrame();
// Whether that frame holds a button.
bool IsReplayInput();

// Throws for a malformed file before it has touched any save.
void Load(const Bytes& data);
Bytes Save();
void Push(bool capture);
std::optional<Record> Pop();
void Restore();

}  // namespace brix::ActionReplay
