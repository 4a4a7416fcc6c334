#include <algorithm>
#include <optional>

#include "engine/engine.h"
#include "engine/preferences.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/dialog.h"
#include "framework/forms/form_manager_base.h"
#include "framework/platform/velto_plugin.h"

namespace brix {
namespace {

struct RequestPermissionRecord {
    String name_;
    bool reboot_;
    bool alwaysReboot_;  // After a refusal too.
    IApplication::OnRequestPermissionResult method_;
};

// Main thread only.
struct Requests final : VeltoPlugin::PermissionWorkflow {
    static Requests& Get() {
        static Requests requests;
        return requests;
    }

    void RequestPermission(const String& name, bool changeReboot) override {
        IApplication::RequestPermission(name, nullptr, changeReboot, {});
    }
    void OnPermit(const String& name) override { IApplication::OnPermit(name); }
    void OnNotPermit(const String& name) override { IApplication::OnNotPermit(name); }

    std::optional<RequestPermissionRecord> Take(const String& name) {
        const auto found = std::ranges::find(requestPermissionTable_, name, &RequestPermissionRecord::name_);
        if (found == requestPermissionTable_.end()) return std::nullopt;
        const RequestPermissionRecord record = *found;
        requestPermissionTable_.erase(found);
        return record;
    }

    std::vector<RequestPermissionRecord> requestPermissionTable_;
    String lastPermitPermissionName_ = "";
    String lastNotPermitPermissionName_ = "";
};

ui::Dialog Notice(const String& text, const String& title = "確認") {
    ui::Dialog dialog(ui::Dialog::DIALOG_INFO, title);
    dialog.SetText(text);
    return dialog;
}

// Answers the number of this request, from 1.
int CountRequest(const String& permissionName) {
    engine::Preferences& preferences = engine::Preferences::Get();
    const std::string key = "REQUEST_" + permissionName.Substring(permissionName.LastIndexOf(u'.') + 1).ToUtf8();
    const int count = preferences.GetInt(key, 1);
    preferences.SetInt(key, count + 1);
    engine::SavePreferences();
    return count;
}

void EndForRestart() {
    IApplication& app = IApplication::GetInstance();
    if (FormManagerBase* forms = app.GetFormManager()) forms->RemoveAllForms();
    app.TerminateCheck();
}

}  // namespace

void ApplicationPermissions::ListenToPermissionAnswers() {
    VeltoPlugin::SetPermissionWorkflow(&Requests::Get());
}

String ApplicationPermissions::GetPermissionName(Permissions permission) {
    return permission == Permissions::WRITE_EXTERNAL_STORAGE ? "android.permission.WRITE_EXTERNAL_STORAGE" : "";
}

void ApplicationPermissions::RequestPermission(const String& permissionName, const String& message, bool reboot,
                                               const OnRequestPermissionResult& method) {
    if (VeltoPlugin::HasPermission(permissionName)) {
        if (method) MainThread::RunOnUiThread([&] { method(true); });
        return;
    }
    if (CountRequest(permissionName) > 1 && VeltoPlugin::CheckPermissionConfirmAfter(permissionName)) {
        return MainThread::RunOnUiThread([&] {
            if (method && method(false)) ShowPermissionError(permissionName, message);
        });
    }
    if (!message.IsNull()) Notice(message).ShowSelection();
    MainThread::RunOnUiThread([&] {
        Requests::Get().requestPermissionTable_.push_back({permissionName, reboot, false, method});
    });
    VeltoPlugin::RequestPermission2(permissionName);
}

void ApplicationPermissions::OnPermit(const String& permissionName) {
    Requests::Get().lastPermitPermissionName_ = permissionName;
    const auto record = Requests::Get().Take(permissionName);
    if (!record) return;
    if (record->method_) record->method_(true);
    if (!record->reboot_ && !record->alwaysReboot_) return;
    ui::Dialog notice = Notice("アプリを再起動してください。");
    if (Config::GUI_DIALOG) return notice.Show([](int /*answer*/) { EndForRestart(); });
    notice.ShowSelection();
    EndForRestart();
}

void ApplicationPermissions::OnNotPermit(const String& permissionName) {
    Requests::Get().lastNotPermitPermissionName_ = permissionName;
    const auto record = Requests::Get().Take(permissionName);
    if (!record) return;
    if (record->method_ && record->method_(false)) ShowPermissionError(permissionName, nullptr);
    if (record->alwaysReboot_) EndForRestart();
}

void ApplicationPermissions::ShowPermissionError(const String& /*permissionName*/, const String& message) {
    if (message.IsNull()) {
        Notice("アプリ情報>権限から権限を許可して頂く必要があります。", "ｴﾗｰ").ShowSelection();
    } else {
        Notice(message).ShowSelection();
        VeltoPlugin::ShowDetailsSettings();
    }
}

String ApplicationPermissions::GetLastPermitPermissionName() {
    return Requests::Get().lastPermitPermissionName_;
}

String ApplicationPermissions::GetLastNotPermitPermissionName() {
    return Requests::Get().lastNotPermitPermissionName_;
}

}  // namespace brix
