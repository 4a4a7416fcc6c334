// The lines that the sound and display libraries would print on standard error by themselves, in English, taken into
// the game's log instead. Private to the engine.
#pragma once

namespace brix::engine {

// Before the libraries are first used; again does nothing. Those that have no hook for their lines are kept quiet where
// they can be (OpenAL Soft's, but for --verbose, and the sound server client's); the graphics driver's still print.
void TakeLibraryLines();

}  // namespace brix::engine
