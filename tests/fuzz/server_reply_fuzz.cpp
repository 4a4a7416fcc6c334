// The service's replies: a local stand-in for its host answers the login, and every later request of the start, with
// the input, and the list of other games is read from it as well.
#include <string>

#include "framework/app/config.h"
#include "framework/services/app_list.h"
#include "framework/services/velto_base.h"
#include "fuzz.h"
#include "support/bytes.h"
#include "support/headless_engine.h"
#include "support/service_server.h"

namespace brix::fuzz {
namespace {

constexpr int kVersion = 122;

class Service final : public VeltoBase {
public:
    Service() { Register(); }
    void Save() override {}
    void SaveAll() override {}
};

struct Online {
    Online() {
        VeltoBase::SetOfflineMode(false);
        Config::INTERNET = true;
        Config::HTTPS = false;
        Config::DEBUG = false;
        service.Init(kVersion, "", server.Url(""), nullptr, VeltoBase::NETLEVEL_LOW);
        service.Start();
    }

    test::HeadlessEngine engine;
    test::ServiceServer server;
    Service service;
};

}  // namespace

std::vector<Bytes> Seeds() {
    return {test::BytesOf("OK 123\n1700000000000\n42\n77\n5\n\n12,0x1F,abc"),
            test::BytesOf("OK 122\n1700000000000\n42\n77\n5"), test::BytesOf("NG 3\nmaintenance")};
}

}  // namespace brix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brix;
    static fuzz::Online online;
    const std::string reply(reinterpret_cast<const char*>(data), size);
    online.server.Reply("login.php", reply);
    online.server.Reply("counter.php", reply.substr(0, size / 2));
    online.server.Reply("time.php", reply);
    fuzz::Refusing([&] { online.service.Restart(); });
    return fuzz::Refusing([&] { AppList::Parse(fuzz::BytesOf(data, size)); });
}
