// The application's step-by-step routines, and the server procedure that is written as one.
#include "engine/clock.h"
#include "engine/console.h"
#include "engine/http_request.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/routine.h"
#include "framework/base/exceptions.h"
#include "framework/base/url_encoder.h"
#include "framework/io/http.h"

namespace brix {
namespace {

bool Step(Routine& routine) {
    try {
        return routine.Step();
    } catch (const std::exception& e) {
        ReportIgnored(e);
        return false;
    }
}

Routine CheckTimeOut(const engine::HttpRequest& request, float timeoutSeconds) {
    const std::int64_t start = engine::Clock::SteadyMillis();
    while (!request.IsDone()) {
        if (static_cast<float>(engine::Clock::SteadyMillis() - start) >= timeoutSeconds * 1000) {
            engine::console::Info("TimeOut");
            co_return;
        }
        co_await Routine::NextFrame();
    }
}

engine::HttpRequest PostForm(const String& url, const std::vector<String>& keys) {
    std::string form;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        form += Concat(i == 0 ? "" : "&", "keyword", i + 1, "=", URLEncoder::Encode(keys[i])).ToUtf8();
    }
    return engine::HttpRequest(Http::GetHttpsUrl(url).ToUtf8(), std::vector<std::uint8_t>(form.begin(), form.end()),
                               {"Content-Type: application/x-www-form-urlencoded"});
}

}  // namespace

void IApplication::StartRoutine(Routine routine) {
    if (Step(routine)) routines_.push_back(std::move(routine));
}

void IApplication::StepRoutines() {
    for (Routine& routine : std::exchange(routines_, {})) StartRoutine(std::move(routine));
}

Routine IApplication::DoProcOnSrv(String url, std::vector<String> keys) {
    if (!Config::INTERNET) {
        ret_ = "";
        co_return;
    }
    const engine::HttpRequest request = PostForm(url, keys);
    co_await CheckTimeOut(request, TIMEOUT_SEC);
    const bool answered = request.IsDone() && request.GetError().empty();
    const std::vector<std::uint8_t> reply = answered ? request.GetBytes() : std::vector<std::uint8_t>();
    ret_ = std::string(reply.begin(), reply.end());
}

String IApplication::GetRetOfSrvProc() {
    return GetInstance().ret_;
}

}  // namespace brix
