// An HTTP server on a free port of this machine, for as long as it lives.
#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

namespace brix::test {

class LoopbackServer {
public:
    // `handler` answers every GET and POST, on one of the server's threads.
    explicit LoopbackServer(const httplib::Server::Handler& handler,
                            std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {
        server_->Get(".*", handler).Post(".*", handler);
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { server_->listen_after_bind(); });
        // Stopping a server that has not begun to listen would do nothing.
        while (!server_->is_running()) std::this_thread::yield();
    }

    ~LoopbackServer() { server_->stop(); }

    std::string Host() const { return "127.0.0.1:" + std::to_string(port_); }
    std::string Url(const std::string& path) const { return "http://" + Host() + path; }

private:
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::jthread thread_;
};

}  // namespace brix::test
