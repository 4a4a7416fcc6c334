// The lines that the sound and display libraries would print on standard error by themselves, in English, taken into
// the game's log instead. Private to the engine.
#pragma once

namespace brix::engine {

// Before the libraries are first used; again does nothing. Those that have no hook for their lines are kept quiet where
// they can be (OpenAL Soft's and the sound server client's, unless --verbose or the library's own level asks for them);
// the graphics driver's still print.
// The first call sets the environment and puts it back, which no other thread may be reading then: the engine makes it
// as it starts, before any thread of its own.
void TakeLibraryLines();

}  // namespace brix::engine
