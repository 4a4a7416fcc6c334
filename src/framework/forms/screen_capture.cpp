/*
 * Takes screenshots of the game at a list of sizes and saves them as PNG files. Capture gets the
 * storage permission, Capture2 pauses the game and starts a worker, and Run takes the table's
 * entries one after another on that worker. Each attempt sets the aspect ratio, lets the game
 * redraw, asks for a screenshot, polls for its file and fits the picture on the main thread.
 * stopFrame_ holds the frame of the latest step, from which the next redraw wait counts. The
 * changed settings are put back whether the run succeeds or throws.
 */
#include "framework/forms/screen_capture.h"

#include "engine/engine.h"
#include "engine/files.h"
#include "engine/screen.h"
#include "engine/system_info.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/arithmetic.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/surface_base.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/io/file_failure.h"
#include "framework/media/image.h"
#include "framework/platform/engine_util.h"
#include "framework/platform/velto_plugin.h"

namespace brix {
namespace {

constexpr int REDRAW_FRAMES = 10;
constexpr int POLL_MS = 10;
constexpr int MAX_ATTEMPTS = 5;
// The engine writes the screenshot after the frame; a file that has not come after this long never will.
constexpr int FILE_WAIT_MS = 3000;
// A screenshot below this size both ways was taken before the screen was ready.
constexpr int READY_SIZE = 100;
// Float division can land just under a whole number, and this keeps the conversion to int from
// losing a pixel there.
constexpr float ROUNDING = 0.1F;

}  // namespace

void FormManagerBase::Capture(const Ref<SurfaceBase>& view, const Array<String>& captureTables,
                              const OnCaptureCompleted& method, bool saveToTmpDirectory, bool fullscreen) {
    IApplication::RequestPermission(IApplication::Permissions::WRITE_EXTERNAL_STORAGE, nullptr, false,
                                    [=, this](bool granted) {
                                        // Without the permission nothing is captured and method is
                                        // not called.
                                        if (granted)
                                            Capture2(view, captureTables, method, saveToTmpDirectory, fullscreen);
                                        return false;
                                    });
}

void FormManagerBase::Capture2(const Ref<SurfaceBase>& view, const Array<String>& captureTables,
                               const OnCaptureCompleted& method, bool saveToTmpDirectory, bool fullscreen) {
    // A second call during a run is dropped, and its method is not called. Otherwise it would
    // record the paused, altered settings as the ones to restore.
    if (capturing_) return;
    // The captured values are read here, so this has to come before the lines below that change
    // the pause, the ads and the fullscreen mode.
    const auto restore = [this, paused = IsPause(), ads = Config::ADMOB_ENABLE,
                          wasFullscreen = Canvas::IsFullscreen()] {
        capturing_ = false;
        Canvas::GetInstance().SetAspectRatio();
        if (Canvas::IsFullscreen() != wasFullscreen) Canvas::Fullscreen(wasFullscreen);
        Config::ADMOB_ENABLE = ads;
        SetPause(paused);
    };
    SetPause(true);
    if (Config::ENGINE_EDITOR) Config::ADMOB_ENABLE = false;
    if (fullscreen) Canvas::Fullscreen(true);
    capturing_ = true;

    // The worker's lambda shares ownership, which keeps the capture alive after this method
    // returns. captureCount_ goes in by reference, so the numbering continues in later runs and
    // the form manager has to outlive the worker.
    const auto capture = std::make_shared<ScreenCapture>(view, saveToTmpDirectory, captureCount_);
    JThread::Run([capture, restore, method, table = captureTables ? captureTables : ScreenCapture::GetDefaultTable()] {
        Array<String> files;
        try {
            // If this throws, files stays unset and method is not called, even when earlier
            // entries were already saved.
            files = capture->Run(table);
        } catch (const std::exception& e) {
            ReportIgnored(e);
            VeltoPlugin::ShowToast(FileFailure::ReasonForPlayer(e).Replace("<br>", "\n"), 0);
        }
        // The screen is restored before method is called. method itself runs on the worker, not on
        // the main thread.
        MainThread::RunOnUiThread(restore);
        if (files && method) method(files);
    });
}

ScreenCapture::ScreenCapture(Ref<SurfaceBase> view, bool saveToTmpDirectory, int& counter)
    : view_(std::move(view)),
      saveToTmpDirectory_(saveToTmpDirectory),
      counter_(counter),
      stopFrame_(IApplication::TotalFrames()) {}

// Each entry reads "width:height,suffix". A screen that is exactly 1280 by 720 or 1920 by 1080
// gives one entry of its own size. Other screens give two entries, turned to match the game's
// orientation.
Array<String> ScreenCapture::GetDefaultTable() {
    const int width = engine::screen::Width();
    const int height = engine::screen::Height();
    if (width == 1280 && height == 720) return {"1280:720,_1280_720_switch"};
    if (width == 1920 && height == 1080) return {"1920:1080,_1920_1080_androidLand"};
    if (Config::LANDSCAPE_GAME) return {"2796:1290,_i67", "2732:2048,_iPro"};
    return {"1290:2796,_i67", "2048:2732,_iPro"};
}

Array<String> ScreenCapture::Run(const Array<String>& table) {
    // An entry that uses up its attempts throws out of this loop, so the entries after it are not
    // taken.
    for (const String& entry : table) Take(Parse(entry));
    return Array<String>::From(saved_);
}

// For example, "1290:2796,_i67" gives a target of 1290 by 2796 and the suffix "_i67". A blank size
// or a width of 0 or less leaves the target unset, and a missing suffix becomes empty. A size that
// is not blank needs both sides, with a colon between them.
ScreenCapture::Entry ScreenCapture::Parse(const String& text) {
    const Array<String> parts = text.Split(u',');
    Entry entry{std::nullopt, parts.Length() > 1 ? parts[1].Trim() : String::Empty()};
    if (parts[0].Trim().IsEmpty()) return entry;
    const Array<String> sides = parts[0].Split(u':');
    const Size size(JInteger::ParseInt(sides[0].Trim()), JInteger::ParseInt(sides[1].Trim()));
    if (size.Width > 0) entry.target = size;
    return entry;
}

// A missing file and a picture that is too small each use up one of the five attempts.
void ScreenCapture::Take(const Entry& entry) {
    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        // Each attempt gets a new number, so a file that arrives late from an earlier attempt is
        // not taken for this one's.
        const std::string path = engine::DataFolder() + "/temporary_screenshot" + std::to_string(counter_++) + ".png";
        // Changing the shape and taking the screenshot are separate steps because the game needs
        // the frames between them to redraw in the new shape.
        AfterRedraw([&] {
            if (entry.target) Canvas::GetInstance().SetAspectRatio(entry.target->Width, entry.target->Height);
        });
        // The data folder, removed while the game runs, is claimed again before the write makes it anew; where another
        // copy has taken it, nothing is written there and the capture ends with the reason.
        AfterRedraw([&] {
            engine::Engine::Get().HoldDataFolder();
            EngineUtil::CaptureScreenshot(String::FromPath(path));
        });
        if (!WaitForFile(path)) continue;
        const bool done = MainThread::RunOnUiThread([&] { return Process(entry, path); });
        // Fitting and saving may take a while, so the wait for the next attempt or entry starts
        // from here.
        stopFrame_ = IApplication::TotalFrames();
        if (done) return;
    }
    throw IOException("the screen is too small to capture");
}

// This has to run on a worker: sleeping on the main thread would hold up the very frames it
// counts.
void ScreenCapture::AfterRedraw(const std::function<void()>& step) {
    while (IApplication::TotalFrames() - stopFrame_ < REDRAW_FRAMES) JThread::Sleep(POLL_MS);
    MainThread::RunOnUiThread(step);
    stopFrame_ = IApplication::TotalFrames();
}

// The limit counts the sleeps, so the file is looked for once more after the last one, at 3000 ms,
// before the wait is given up.
bool ScreenCapture::WaitForFile(const std::string& path) {
    for (int waited = 0; !engine::files::IsFile(path); waited += POLL_MS) {
        if (waited >= FILE_WAIT_MS) return false;
        JThread::Sleep(POLL_MS);
    }
    return true;
}

// False when the screenshot has to be taken again.
bool ScreenCapture::Process(const Entry& entry, const std::string& path) {
    try {
        const Bytes screenshot = Bytes::From(engine::files::Read(path));
        // Removed as soon as its bytes are read, so a picture that is then rejected leaves no file
        // behind.
        engine::files::Remove(path);
        const Ref<Image> picture = Image::Load(screenshot, Image::Format::ARGB32, Image::Filter::Trilinear);
        if (picture->GetWidth() < READY_SIZE && picture->GetHeight() < READY_SIZE) return false;

        const Bytes png = EngineUtil::EncodeToPNG(*Fit(picture, entry)->GetTexture2D());
        // With a PID of 7 and the suffix "_i67" the name is "{date}_pz007_i67.png". The {date}
        // part is passed on as it stands.
        const String file = Concat("{date}_pz", Concat(Config::PID).PadLeft(3, u'0'), entry.suffix, ".png");
        const auto save = saveToTmpDirectory_ ? VeltoPlugin::SaveToTmpCaptureDirectory : VeltoPlugin::SaveToSd;
        if (String name; save(file, png, &name)) saved_.push_back(name);
    } catch (const std::exception& e) {
        // A failure to read, fit or save is reported and then counts as done, so the entry is
        // skipped and not retried.
        ReportIgnored(e);
    }
    return true;
}

Ref<Image> ScreenCapture::Fit(Ref<Image> picture, const Entry& entry) const {
    if (!entry.target) {
        // The scale is a percentage: at 200, a view 640 pixels wide comes out as 320. The source
        // is the view's own rectangle less one pixel of height.
        const float scale = IApplication::GetInstance().GetScaleRatio();
        const auto logical = [&](int pixels) { return ToInt(static_cast<float>(pixels) * 100 / scale + ROUNDING); };
        picture->Resize(logical(view_->GetWidth()), logical(view_->GetHeight()) - 1, view_->GetX(), view_->GetY(),
                        view_->GetWidth(), view_->GetHeight() - 1);
        return picture;
    }
    const int width = picture->GetWidth();
    const int height = picture->GetHeight();
    // The height that gives the picture's width the target's proportions. A picture 640 wide for
    // 1280:720 needs 360 rows: one of 300 is padded with black to 360, and one of 400 has just 360
    // of its rows used.
    const int needed =
        ToInt(static_cast<float>(width * entry.target->Height) / static_cast<float>(entry.target->Width) + ROUNDING);
    if (height < needed) {
        const Ref<Image> padded = Image::CreateImage(width, needed, Image::Format::ARGB32, Image::Filter::Trilinear);
        padded->Clear(Graphics::GetColorOfRGB(0, 0, 0));
        padded->SetPixels(0, 0, width, height, picture->GetPixels(0, 0, width, height));
        picture = padded;
    }
    picture->Resize(entry.target->Width, entry.target->Height, 0, 0, width, needed);
    return picture;
}

}  // namespace brix
