// Compiled into each test program of the framework and the game, so that a program run whole, one test after another
// in one process, starts every test from the same process state, as CTest's process per test does.
#include <gtest/gtest.h>

#include <optional>

#include "engine/clock.h"
#include "engine/settings.h"
#include "engine/system_info.h"
#include "framework/app/action_replay.h"
#include "framework/app/application.h"
#include "framework/app/application_screen.h"
#include "framework/app/config.h"
#include "framework/app/joystick.h"
#include "framework/base/base_hooks.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_locale.h"
#include "framework/base/j_thread.h"
#include "framework/graphics/canvas.h"
#include "framework/i18n/forced_translation.h"
#include "framework/i18n/language.h"
#include "framework/io/asset_reader.h"
#include "framework/io/encrypter.h"
#include "framework/io/http.h"
#include "framework/media/font.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/seb.h"
#include "framework/platform/clock_time.h"
#include "framework/platform/velto_plugin.h"
#include "framework/services/service_hooks.h"
#include "framework/services/velto_base.h"

namespace brix::test {
namespace {

// The configuration as the program found it.
struct ConfigValues {
#define BRIX_COPY_KEY(type, name, value) type name = Config::name;
    BRIX_CONFIG_KEYS(BRIX_COPY_KEY)
#undef BRIX_COPY_KEY
    Endpoints endpoints = Config::endpoints;

    void Restore() const {
#define BRIX_RESTORE_KEY(type, name, value) Config::name = name;
        BRIX_CONFIG_KEYS(BRIX_RESTORE_KEY)
#undef BRIX_RESTORE_KEY
        Config::endpoints = endpoints;
    }
};

// The hooks that an application fills in as it starts, as they were before any did. The language's own hooks are
// filled in once for the process.
struct ApplicationHooks {
    decltype(BaseHooks::onWriteText) onWriteText = BaseHooks::onWriteText;
    BaseHooks::TextMapping onReadText = BaseHooks::onReadText;
    decltype(BaseHooks::deviceName) deviceName = BaseHooks::deviceName;
    decltype(BaseHooks::onPluginPlatform) onPluginPlatform = BaseHooks::onPluginPlatform;

    void Restore() const {
        BaseHooks::onWriteText = onWriteText;
        BaseHooks::onReadText = onReadText;
        BaseHooks::deviceName = deviceName;
        BaseHooks::onPluginPlatform = onPluginPlatform;
    }
};

class FreshProcessState final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        if (!config_) config_.emplace();
        if (!hooks_) hooks_.emplace();
        hooks_->Restore();
        engine::Clock::UseReal();
        engine::Settings::Get().Clear();
        config_->Restore();
        ActionReplay::Forget();
        IApplication::screenLimit_ = false;
        Joystick::ForgetOnceButtons();
        if (Canvas* canvas = Canvas::GetInstance(false)) {
            canvas->ForgetInputGuards();
            canvas->ForgetSeenDevices();
        }
        Canvas::lastOpenBrowserFrame_ = -1;
        JThread::abort_ = false;
        ServiceHooks::Install(nullptr);
        Http::ForgetThreads();
        Http::IsRetryEnable = false;
        VeltoBase::lastCoinTime_ = 0;
        VeltoBase::SetOfflineMode(false);
        VeltoBase::ForgetSession();
        ClockTime::Destroy();
        VeltoPlugin::ForgetDevice();
        Encrypter::SetEncryptionKey(Bytes(1));
        AssetReader::SetSecurity(nullptr, false);
        AssetReader::ClearFileList();
        engine::OverrideSystemLanguage("");
        JLocale::ForgetDefault();
        Language::InitStaticFields();
        Language::ForgetForceTranslation();
        IApplication::ForgetToldDamage();
        // As a language pack sets them.
        Font::SetScale(100);
        Font::SetOffset(0);
        SetIgnoredExceptionSink(nullptr);
        ResetIgnoredExceptionCount();
        MediaDiagnostics::Reset();
        Seb::AutoAnimation = false;
        Seb::ResetThisFrameRender();
    }

    std::optional<ConfigValues> config_;
    std::optional<ApplicationHooks> hooks_;
};

const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessState);
    return true;
}();

}  // namespace
}  // namespace brix::test
