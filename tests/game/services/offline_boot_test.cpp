// Without a host in the settings the game never touches the network.
#include <gtest/gtest.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

#include "framework/base/exceptions.h"
#include "game/app/app_data.h"
#include "game/app/form_id.h"
#include "game/app/form_manager.h"
#include "game/app/main.h"
#include "game/services/my_lineup.h"
#include "game/services/page_views.h"
#include "game/services/velto_service.h"
#include "lab/driver.h"
#include "support/temp_folder.h"

namespace {

std::atomic<int> networkCalls = 0;

}  // namespace

// These two replace the C library's for every library in this executable.

extern "C" int socket(int domain, int type, int protocol) noexcept {
    if (domain == AF_INET || domain == AF_INET6) ++networkCalls;
    return static_cast<int>(syscall(SYS_socket, domain, type, protocol));
}

extern "C" int getaddrinfo(const char*, const char*, const addrinfo*, addrinfo**) {
    ++networkCalls;
    return EAI_FAIL;
}

namespace brix::game {
namespace {

void BootAndCheck(const std::string& dataFolder, int startCount) {
    // The tests before this one in the same program may have used the network.
    const int callsBefore = networkCalls;
    lab::Driver driver({.dataFolder = dataFolder});
    driver.Start<Main>();
    ASSERT_TRUE(driver.StepUntil([] {
        const Ref<FormBase> top = FormManager::GetInstance().GetTopForm();
        return top && top->GetId() == FORMID_TITLE;
    }));
    // Often enough to draw both kinds of advert.
    for (int i = 0; i < 50; ++i) MyLineup::GetInstance().Load_advertise(false);

    VeltoService& service = VeltoService::GetInstance();
    EXPECT_TRUE(service.IsStart() && service.IsLogin());
    EXPECT_EQ(service.GetStartCount(), startCount);
    EXPECT_TRUE(service.Write().SameElements(AppData::GetInstance().sysSave_->bins[SYSSAVEB_VELTO_SERVICE]));
    driver.Stop();
    EXPECT_EQ(IgnoredExceptionCount(), 0);
    EXPECT_EQ(networkCalls, callsBefore);
}

TEST(OfflineBootTest, TwoBootsOnOneDataFolderOpenNoSocket) {
    const test::TempFolder folder;
    EXPECT_EXIT((BootAndCheck(folder.Path(), 1), _exit(HasFailure())), testing::ExitedWithCode(0), "");
    BootAndCheck(folder.Path(), 2);
}

TEST(OfflineBootTest, APageViewOfTheGameOpensNoSocket) {
    const int before = networkCalls;
    analytics::TrackPageView(true, {"title", "start"});
    analytics::TrackPageViewId(false, "id", {});
    EXPECT_EQ(networkCalls, before);
}

}  // namespace
}  // namespace brix::game
