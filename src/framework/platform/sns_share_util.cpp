/*
 * Prepares a text, a link and a picture path for the plug-in's share chooser. Without a picture,
 * Share opens the chooser at once; with one, it starts a routine that checks for the file frame by
 * frame. ShareScreenshot2 captures the screen and then joins that path, while ShareScreenshot only
 * calls back after a delay.
 */
#include "framework/platform/sns_share_util.h"

#include "engine/files.h"
#include "engine/system_info.h"
#include "framework/app/application.h"
#include "framework/app/routine.h"
#include "framework/base/j_thread.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/surface_base.h"
#include "framework/graphics/canvas.h"
#include "framework/i18n/language.h"
#include "framework/platform/log.h"
#include "framework/platform/velto_plugin_apps.h"

namespace brix::SNSShareUtil {
namespace {

String PrepareText(const String& text) {
    return text.IsNullOrEmpty() ? String::Empty() : Language::LT(text).Replace("<br>", "\n");
}

// The parameters are taken by value because the routine outlives the call that started it, and
// references would dangle.
Routine ShareWhenSaved(String text, String url, String imagePath) {
    do {
        co_await Routine::NextFrame();
    } while (!engine::files::IsFile(imagePath.ToPath()));
    co_await Routine::NextFrame();
    VeltoPlugin::ShowShareChooser(text, url, imagePath);
}

// Where the plug-in saves pictures: on a phone, beside the folder of all applications' data.
String PicturePath(const String& file) {
    const String data = IApplication::GetInstance().GetDataPath();
    // A data path of "/storage/0/Android/data/app" is cut to "/storage/0" before the picture
    // folder is added. Paths without "/Android" use the engine's data folder.
    const int cut = data.IndexOf("/Android");
    return cut < 0 ? String::FromPath(engine::DataFolder()) + "/screenshots/" + file
                   : data.Substring(0, cut) + "/quillbrae/" + file;
}

}  // namespace

void ShareText(const String& text, const String& url) {
    Share(PrepareText(text), url, nullptr);
}

void Share(const String& text, const String& url, const String& imagePath) {
    if (imagePath.IsNullOrEmpty()) return VeltoPlugin::ShowShareChooser(text, url, nullptr);
    IApplication::GetInstance().StartRoutine(ShareWhenSaved(text, url, imagePath));
}

Array<String> GetCaptureTables() {
    const Canvas& canvas = Canvas::GetInstance();
    // On a canvas of 1280 by 720 this is "1280:720,_share_screenshot".
    return {Concat(canvas.GetWidth(), ":", canvas.GetHeight(), ",_share_screenshot")};
}

void ShareScreenshot2(const String& text, const String& url, OnCaptureCompleted onCompleted) {
    const auto share = [message = PrepareText(text), url,
                        onCompleted = std::move(onCompleted)](const Array<String>& files) {
        // The callback comes before the check for files, so the caller also hears of a capture
        // that gave none.
        if (onCompleted) onCompleted();
        if (files.IsNullOrEmpty()) return;
        const String path = PicturePath(files[0]);
        Log::Println("[SNSShareUtil.ShareScreenshot] textureUrl = " + path);
        // The capture answers on its worker, but Share must start its routine on the main thread.
        MainThread::RunOnUiThread([=] { Share(message, url, path); }, false);
    };
    VeltoPlugin::DeleteTmpCaptureDirectory();
    FormManagerBase::GetInstance()->Capture(Canvas::GetInstance().GetFirstSurface(), GetCaptureTables(), share, false,
                                            true);
}

void ShareScreenshot(const String& /*text*/, const String& /*url*/, OnCaptureCompleted onCompleted) {
    constexpr int kDelayMillis = 2000;
    // The logged line says that the feature is withdrawn because storage cannot be accessed.
    Log::Info("ストレージにアクセス出来ないのでこの機能は廃止中");
    JThread::Run([onCompleted = std::move(onCompleted)] {
        // The wait has a thread of its own, so the caller is not held up.
        JThread::Sleep(kDelayMillis);
        if (onCompleted) MainThread::RunOnUiThread(onCompleted);
    });
}

}  // namespace brix::SNSShareUtil
