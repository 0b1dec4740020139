/*
 * Accepts TLS connections on a loopback port and answers one request on each, from a table that
 * the test can change while the server runs. The acceptor thread starts a further thread per
 * connection, so a request left hanging does not hold up the others. The answers and the counts
 * are shared with the test's thread under one mutex. An atomic flag ends the waiting loops, and
 * the destructor joins the threads before it releases what they use.
 */
#include "tests/game/levelpack/PackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

// A failed step returns early with listenFd still -1, so IsRunning() is false and no thread has
// been started.
PackServer::PackServer(const TestCertificate& certificate) {
    // A client that hangs up early would otherwise kill the whole test process on the next write.
    // The setting is process-wide and outlives the server.
    signal(SIGPIPE, SIG_IGN);
    ctx = SSL_CTX_new(TLS_server_method());
    if (!ctx || SSL_CTX_use_certificate(ctx, certificate.cert) != 1 ||
        SSL_CTX_use_PrivateKey(ctx, certificate.key) != 1)
        return;
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port was left at 0, so the system picks a free one, and getsockname reads it back for
    // Url().
    socklen_t length = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd, 16) != 0 || getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (fd >= 0) close(fd);
        return;
    }
    listenFd = fd;
    port = ntohs(address.sin_port);
    acceptor = std::thread([this] { AcceptLoop(); });
}

PackServer::~PackServer() {
    stopping = true;
    // The acceptor goes first because it appends to connections; after that the list can be walked
    // without a lock.
    if (acceptor.joinable()) acceptor.join();
    for (auto& t : connections) t.join();
    if (listenFd >= 0) close(listenFd);
    SSL_CTX_free(ctx);
}

std::string PackServer::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port) + path;
}

void PackServer::Set(const std::string& path, Answer answer) {
    std::lock_guard lock(mutex);
    answers[path] = std::move(answer);
}

int PackServer::Requests(const std::string& path) const {
    std::lock_guard lock(mutex);
    const auto it = counts.find(path);
    return it == counts.end() ? 0 : it->second;
}

void PackServer::AcceptLoop() {
    while (!stopping) {
        pollfd p{listenFd, POLLIN, 0};
        // Waiting at most 20 ms at a time lets the loop notice stopping.
        if (poll(&p, 1, 20) <= 0) continue;
        const int client = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        // Without this limit a silent client would block its thread, and with it the destructor's
        // join.
        timeval limit{5, 0};
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        connections.emplace_back([this, client] { Serve(client); });
    }
}

void PackServer::Serve(int fd) {
    SSL* ssl = SSL_new(ctx);
    SSL_set_fd(ssl, fd);
    if (SSL_accept(ssl) == 1) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const int n = SSL_read(ssl, buffer, sizeof buffer);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        // For "GET /version HTTP/1.1" the spaces are at 3 and 12, which gives the eight characters
        // of "/version".
        const auto start = request.find(' '), end = request.find(' ', start + 1);
        if (start != std::string::npos && end != std::string::npos) {
            const std::string path = request.substr(start + 1, end - start - 1);
            Answer answer{404, "not here", false};
            {
                std::lock_guard lock(mutex);
                // Counted before answering, so hanging requests and unknown paths count too.
                ++counts[path];
                if (const auto it = answers.find(path); it != answers.end()) answer = it->second;
            }
            if (answer.hang) {
                while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            } else {
                const std::string head = "HTTP/1.1 " + std::to_string(answer.status) +
                                         " X\r\nContent-Length: " + std::to_string(answer.body.size()) +
                                         "\r\nConnection: close\r\n\r\n";
                const std::string all = head + answer.body;
                for (std::size_t done = 0; done < all.size();) {
                    const int n = SSL_write(ssl, all.data() + done, static_cast<int>(all.size() - done));
                    if (n <= 0) break;
                    done += static_cast<std::size_t>(n);
                }
            }
        }
        SSL_shutdown(ssl);
    }
    SSL_free(ssl);
    close(fd);
}
