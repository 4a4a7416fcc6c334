/*
 * Runs the form manager's screen capture from start to finish and looks at what it leaves behind.
 * Capture hands a table of sizes and suffixes to the manager and steps the game until the callback
 * arrives; the tests then read the pictures from the screenshots folder or ask the manager whether
 * it is paused or capturing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "engine/files.h"
#include "framework/app/application.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/surface_base.h"
#include "framework/graphics/canvas.h"
#include "framework/media/image.h"
#include "support/test_application.h"

namespace brix {
namespace {

class ScreenCaptureTest : public test::ApplicationTest {
protected:
    // Steps the game until the capture has called back.
    bool Capture(const Array<String>& table) {
        bool called = false;
        forms.Capture2(
            Canvas::GetInstance().GetFirstSurface(), table, [&](const Array<String>&) { called = true; }, false, false);
        // The limit of 600 frames turns a capture that never calls back into a false result
        // instead of an endless loop.
        for (int frame = 0; frame < 600 && !called; ++frame) driver.Step();
        driver.Step(2);
        return called;
    }

    static std::string Folder() { return (IApplication::GetInstance().GetDataPath() + "/screenshots").ToUtf8(); }

    FormManagerBase& forms = *Launch().GetFormManager();
};

TEST_F(ScreenCaptureTest, EachEntryIsSavedAtItsSizeAndTheManagerIsGivenBack) {
    // An entry reads "width:height,suffix". The first has blanks round its parts on purpose: it
    // must still give a 300 by 200 picture whose name ends in "_wide.png".
    ASSERT_TRUE(Capture({" 300 : 200 , _wide ", "120:240,_tall"}));
    EXPECT_FALSE(forms.IsCapturing());
    EXPECT_FALSE(forms.IsPause());

    const std::vector<std::string> files = engine::files::ListFiles(Folder());
    ASSERT_EQ(files.size(), 2U);
    for (const auto& [suffix, width, height] : {std::tuple{"_wide.png", 300, 200}, std::tuple{"_tall.png", 120, 240}}) {
        // Bound by name: the clang that scripts/tidy runs can't capture a structured binding.
        const auto file =
            std::ranges::find_if(files, [&suffix = suffix](const std::string& name) { return name.ends_with(suffix); });
        ASSERT_NE(file, files.end()) << suffix;
        const Ref<Image> picture = Image::Load(Bytes::From(engine::files::Read(Folder() + "/" + *file)));
        EXPECT_EQ(picture->GetWidth(), width);
        EXPECT_EQ(picture->GetHeight(), height);
    }
}

TEST_F(ScreenCaptureTest, AManagerPausedBeforeTheCaptureStaysPaused) {
    // The capture must put back the pause it found, not simply clear it.
    forms.SetPause(true);
    ASSERT_TRUE(Capture({"200:200,_square"}));
    EXPECT_TRUE(forms.IsPause());
    EXPECT_FALSE(forms.IsCapturing());
}

}  // namespace
}  // namespace brix
