// Decides when the player is asked for a store review, and remembers across launches that they were.
#pragma once

namespace brix::ReviewManager {

inline constexpr int STATE_NONE = 0;
inline constexpr int STATE_START = 1;
inline constexpr int STATE_SHOW = 2;
inline constexpr int STATE_FINISH = 3;

inline constexpr int DEFAULT_WAIT = 0;
inline constexpr int SHOW_AT_ONCE = -1;

inline constexpr const char* PREF_STATE = "@REVIEW_MANAGER_STATE";
inline constexpr const char* PREF_FRAME = "@REVIEW_MANAGER_WAIT";

void Initialize();
// Shows the prompt after `wait` frames, unless it has been started before.
void Start(int wait = DEFAULT_WAIT);
// Call once a frame; true when it has just shown the prompt.
bool Update();
void ChangeState(int state, int frame = 0);
void Show();
void Reset();
void Save();
bool IsFinish();

}  // namespace brix::ReviewManager
