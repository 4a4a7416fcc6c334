// What a test loaded on its engine is released before that engine goes, as it is when an application ends, and so
// are the atlases and the materials made for that engine; the next test's engine starts without them.
#pragma once

#include "framework/app/application_manager.h"
#include "framework/graphics/material_manager.h"
#include "framework/graphics/offscreen.h"
#include "framework/media/image_atlas_manager.h"

namespace brix::test {

inline void ReleaseMedia() {
    Offscreen::DisposeAll();
    ApplicationManager::ReleaseAllResource();
    ImageAtlasManager::GetInstance().Dispose();
    MaterialManager::GetInstance().Clear();
}

}  // namespace brix::test
