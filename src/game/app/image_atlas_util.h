// Keeps the atlases' layouts from one start to the next, so that the same pictures need not be packed again.
#pragma once

#include <utility>
#include <vector>

#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/base/vector.h"
#include "game/app/thread_load_resource.h"

namespace brix {
class Image;
}

namespace brix::game::ImageAtlasUtil {

// The hints of the atlases in use, and the resource list that was last given to Load.
Bytes Save();
// Whether the hints can be read and were made for this list.
bool Load(const Bytes& bytes, const Vector<ThreadLoadResource::Entry>& list);
// Whether a hint for atlases of that size finds all its pictures among these, unchanged in size.
bool Check(int size, const std::vector<Ref<Image>>& images);
// Creates the hinted atlases. False if there are none.
bool SetHint();

// The atlas in which the hints have each picture, or Image::NO_ATLAS.
std::vector<std::pair<Ref<Image>, int>> GetImgList(const std::vector<Ref<Image>>& images);
int GetAtlasIndex(const String& name);

}  // namespace brix::game::ImageAtlasUtil
