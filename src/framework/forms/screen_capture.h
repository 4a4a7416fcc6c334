// One run of FormManagerBase::Capture2. A worker paces the steps, so that the game can redraw between them; the steps
// themselves run on the main thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/ref.h"
#include "framework/base/size.h"
#include "framework/base/string.h"

namespace brix {

class Image;
class SurfaceBase;

class ScreenCapture {
public:
    // `counter` numbers the temporary files.
    ScreenCapture(Ref<SurfaceBase> view, bool saveToTmpDirectory, int& counter);

    // The sizes that the stores ask for.
    static Array<String> GetDefaultTable();
    // On a worker. Answers the names of the files that were saved.
    Array<String> Run(const Array<String>& table);

private:
    struct Entry {
        std::optional<Size> target;  // Without one, the view's logical size.
        String suffix;
    };

    static Entry Parse(const String& text);
    void Take(const Entry& entry);
    void AfterRedraw(const std::function<void()>& step);
    // False when the file did not come in time.
    static bool WaitForFile(const std::string& path);
    bool Process(const Entry& entry, const std::string& path);
    Ref<Image> Fit(Ref<Image> picture, const Entry& entry) const;

    Ref<SurfaceBase> view_;
    bool saveToTmpDirectory_;
    int& counter_;
    int stopFrame_;
    std::vector<String> saved_;
};

}  // namespace brix
