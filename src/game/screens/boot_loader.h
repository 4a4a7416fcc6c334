// What the boot's worker loads: the tables and texts, the resource packages, and all that is derived from them.
#pragma once

#include <atomic>

#include "framework/base/array.h"
#include "framework/base/string.h"

namespace brix {
class JarInflater;
class ResourceManager;
}  // namespace brix

namespace brix::game::BootLoader {

// Drops the packages of an earlier run in this process, so that the next load reads every one afresh.
void ForgetPackages();
// Everything, counting its steps in `loadCnt` up to `loadMax`. Throws if any part but the news fails.
void Load(std::atomic<int>& loadCnt, std::atomic<int>& loadMax);
// The tables and texts alone, which needs no window.
void LoadTexts(JarInflater& archive, std::atomic<int>& loadCnt);
// Makes the sounds of the game's lists music and effects; a sound that the package lacks is left silent.
void MarkSounds(ResourceManager& package);
// Lets the classes that depend on the tables prepare themselves, then registers the pictographs.
void Setting();
// Registers the pictures that texts place with a "pic" tag.
void Set_pic();
// No class needs to be made ahead of its use.
inline void CreateAllClass() {}
// The length-prefixed blocks of a packaged file. A file without any, or a broken one, gives one empty block.
Array<Bytes> DivServerData(const String& url);

}  // namespace brix::game::BootLoader
