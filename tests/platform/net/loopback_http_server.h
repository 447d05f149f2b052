/*
 * Runs a small HTTP server inside the test process, so client code can be tested over real
 * sockets. The constructor opens the port and starts a thread that accepts a connection, reads its
 * request, asks the callback for an answer, sends it and closes. The destructor stops that thread
 * and waits for it.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace net_testing {

// One answer of the server: the bytes after the status line, and how long to wait first.
struct Answer {
    int status = 200;
    std::string body;
    std::chrono::milliseconds delay{0};
};

// An HTTP/1.1 server on 127.0.0.1 with a port of its own, answering each request by the path
// asked for. For tests: one connection at a time.
class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(std::function<Answer(const std::string& path)> answer)
        : answer_(std::move(answer)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port stays 0, which lets the system pick a free one.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 4);
        // Reads back the port the system chose, for url().
        socklen_t size = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        // Started last, as the thread uses the listening socket at once.
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer() {
        // Set before the socket is shut down, so the loop sees it once accept() returns.
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        // Waits for an answer under way, its delay included.
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int requests() const { return requests_; }

private:
    void Serve() {
        while (!stopping_) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            std::string request;
            char buffer[2048];
            // Headers may arrive in pieces, so the search covers all the text so far. A request
            // body is not waited for.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, static_cast<size_t>(got));
            }
            ++requests_;
            // In "GET /a HTTP/1.1" the path starts at 4 and the next space is at 6, giving "/a".
            const size_t start = request.find(' ') + 1;
            const std::string path = request.substr(start, request.find(' ', start) - start);
            // Runs on the server thread, so state the callback shares with the test needs
            // synchronising.
            const Answer answer = answer_(path);
            std::this_thread::sleep_for(answer.delay);
            const std::string reply =
                "HTTP/1.1 " + std::to_string(answer.status) +
                " X\r\nContent-Length: " + std::to_string(answer.body.size()) +
                "\r\nConnection: close\r\n\r\n" + answer.body;
            ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    std::function<Answer(const std::string&)> answer_;
    int listener_ = -1;
    int port_ = 0;
    // Atomic because the test's thread and the server thread both use them.
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

}  // namespace net_testing
