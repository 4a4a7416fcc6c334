// A stand-in for the maker's servers: it answers by script and mode, and keeps what it was asked.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>

#include "framework/app/config.h"
#include "framework/base/string_ex.h"
#include "framework/io/base64.h"
#include "framework/io/encrypter.h"
#include "framework/services/velto_base.h"
#include "support/loopback_server.h"

namespace brix::test {

class ServiceServer {
public:
    struct Call {
        // The script, and after a "?" its mode if it has one.
        std::string name;
        // Unscrambled.
        httplib::Params query;
        // Without its end mark.
        std::string body;

        std::string operator[](const std::string& key) const {
            return query.contains(key) ? query.find(key)->second : "";
        }
    };
    using Script = std::function<std::string(const Call&)>;

    ServiceServer() { Reply("login.php", "OK 122\n1700000000000\n42\n77\n5"); }
    // A stalled request is let go here at the latest.
    ~ServiceServer() { Release(); }

    std::string Url(const std::string& path = "") const { return server_.Url(path); }

    // Anything else is answered "OK".
    void Serve(const std::string& name, Script script) {
        const std::scoped_lock lock(mutex_);
        scripts_[name] = std::move(script);
    }
    void Reply(const std::string& name, const std::string& reply) {
        Serve(name, [reply](const Call&) { return reply; });
    }

    // The script takes each request and never answers it while the server lives.
    void Stall(const std::string& name) {
        Serve(name, [this](const Call&) {
            std::unique_lock lock(mutex_);
            released_.wait(lock, [this] { return closing_; });
            return std::string();
        });
    }

    // The script's requests get the start of a reply, and then the connection closes.
    void BreakOff(const std::string& name) {
        const std::scoped_lock lock(mutex_);
        brokenOff_.insert(name);
    }
    void Mend(const std::string& name) {
        const std::scoped_lock lock(mutex_);
        brokenOff_.erase(name);
    }

    std::vector<Call> Calls(const std::string& name) {
        const std::scoped_lock lock(mutex_);
        return calls_[name];
    }

private:
    // The library would take a body for a form, and refuse a long one. Scrambled requests and support uploads carry
    // bytes; only the account forms post fields.
    static std::unique_ptr<httplib::Server> MakeServer() {
        auto server = std::make_unique<httplib::Server>();
        server->set_pre_routing_handler([](const httplib::Request& request, httplib::Response&) {
            if (request.has_param("_1") || request.has_param("file")) {
                const_cast<httplib::Request&>(request).headers.erase("Content-Type");
            }
            return httplib::Server::HandlerResponse::Unhandled;
        });
        return server;
    }

    // The query as it was before scrambling: split first, so that an escaped "&" stays within its value.
    static std::string Unscrambled(const std::string& text) {
        const Bytes bytes = Base64::Decode(String(text));
        Encrypter::Encode(bytes, StringEx::GetBytes(Config::endpoints.queryKey));
        return std::string(bytes.begin(), bytes.end());
    }

    static Call Decode(const httplib::Request& request) {
        Call call{request.path.substr(request.path.rfind('/') + 1), request.params, request.body};
        if (request.has_param("_1"))
            httplib::detail::parse_query_text(Unscrambled(request.get_param_value("_1")), call.query);
        if (!call["mode"].empty()) call.name += "?" + call["mode"];
        if (call.body.ends_with("\x49\x96\x02\xD2")) call.body.resize(call.body.size() - 4);
        return call;
    }

    void Release() {
        const std::scoped_lock lock(mutex_);
        closing_ = true;
        released_.notify_all();
    }

    // Scripts run unlocked, so that one that stalls holds up no other request.
    void Answer(const httplib::Request& request, httplib::Response& response) {
        const Call call = Decode(request);
        Script script = [](const Call&) { return std::string("OK"); };
        {
            const std::scoped_lock lock(mutex_);
            calls_[call.name].push_back(call);
            if (scripts_.contains(call.name)) script = scripts_[call.name];
            if (brokenOff_.contains(call.name)) {
                return response.set_chunked_content_provider("text/plain", [](std::size_t, auto&) { return false; });
            }
        }
        response.body = script(call);
    }

    std::mutex mutex_;
    std::condition_variable released_;
    bool closing_ = false;
    std::map<std::string, Script> scripts_;
    std::set<std::string> brokenOff_;
    std::map<std::string, std::vector<Call>> calls_;
    LoopbackServer server_{[this](const auto& request, auto& response) { Answer(request, response); }, MakeServer()};
};

}  // namespace brix::test
