/*
 * Serves canned HTTPS replies on a loopback port for client tests. An acceptor thread polls the
 * listening socket and starts one thread per connection, which does the handshake, reads one
 * request head, answers by path and closes. Replies, counts and the two flags are shared under one
 * mutex, and a condition variable wakes replies that are being held back. Shutdown sets
 * `stopping`, wakes those waiters and joins the threads before the socket and TLS context go away.
 */
#include "tests/engine/net/TlsTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>

namespace {

// SSL_write may take part of the data, so this loops until all is sent. Empty data counts as sent
// without a write; an error or closed connection gives false.
bool SendAll(SSL* ssl, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const int n = SSL_write(ssl, data.data() + done, static_cast<int>(data.size() - done));
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The last "\r\n" is the blank line that ends the head, so each line in `extra` must bring its own
// "\r\n". The length is passed separately, which lets /slow announce more than it sends at first.
std::string Head(int status, const char* reason, std::size_t length, const std::string& extra = "") {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason +
           "\r\nContent-Length: " + std::to_string(length) + "\r\nConnection: close\r\n" + extra + "\r\n";
}

}  // namespace

TlsTestServer::TlsTestServer(const TestCertificate& certificate) {
    signal(SIGPIPE, SIG_IGN);  // a client that hangs up must not end the test program
    ctx = SSL_CTX_new(TLS_server_method());
    if (!ctx || SSL_CTX_use_certificate(ctx, certificate.cert) != 1 ||
        SSL_CTX_use_PrivateKey(ctx, certificate.key) != 1)
        return;

    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // any free port
    socklen_t length = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd, 16) != 0 || getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (fd >= 0) close(fd);
        return;
    }
    // Set once everything has succeeded, since IsRunning() reads it, and before the thread starts,
    // since AcceptLoop() polls it.
    listenFd = fd;
    port = ntohs(address.sin_port);
    acceptor = std::thread([this] { AcceptLoop(); });
}

TlsTestServer::~TlsTestServer() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    // The acceptor is joined first because it appends to `connections`; after that the vector can
    // be walked without a lock.
    if (acceptor.joinable()) acceptor.join();
    for (auto& t : connections) t.join();
    if (listenFd >= 0) close(listenFd);
    SSL_CTX_free(ctx);
}

std::string TlsTestServer::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port) + path;
}

void TlsTestServer::ReleaseSlowBody() {
    {
        std::lock_guard lock(mutex);
        released = true;
    }
    changed.notify_all();
}

void TlsTestServer::Set(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex);
    replies[path] = std::move(reply);
}

int TlsTestServer::Requests(const std::string& path) const {
    std::lock_guard lock(mutex);
    const auto it = counts.find(path);
    return it == counts.end() ? 0 : it->second;
}

// Takes the flag by reference so that each wake-up reads it afresh; a shared flag must be changed
// under `mutex`. Stopping wins: the result is false even if the flag is set too.
bool TlsTestServer::WaitFor(const bool& flag) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return flag || stopping; });
    return !stopping;
}

void TlsTestServer::AcceptLoop() {
    for (;;) {
        {
            std::lock_guard lock(mutex);
            if (stopping) return;
        }
        pollfd p{listenFd, POLLIN, 0};
        // The acceptor does not wait on `changed`, so the 20 ms timeout is what lets it notice
        // `stopping` when nobody connects.
        if (poll(&p, 1, 20) <= 0) continue;
        const int client = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        timeval limit{10, 0};  // never let a silent client hold the server past the test
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        connections.emplace_back([this, client] { Serve(client); });
    }
}

void TlsTestServer::Serve(int fd) {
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
        // For "GET /version HTTP/1.1" the spaces are at 3 and 12, so the path is the 8 characters
        // from index 4. With no space at all, `start + 1` wraps to 0 and the second search fails
        // as well.
        const auto start = request.find(' ');
        const auto end = request.find(' ', start + 1);
        if (start != std::string::npos && end != std::string::npos) {
            // Reached after a completed handshake and a request line, so a client that refuses the
            // certificate is not counted.
            ++requests;
            Answer(ssl, request.substr(start + 1, end - start - 1));
        }
        SSL_shutdown(ssl);
    }
    SSL_free(ssl);
    close(fd);
}

void TlsTestServer::Answer(SSL* ssl, const std::string& path) {
    // The reply is copied out so that the lock is released before sending or waiting; WaitFor()
    // locks the same mutex and would deadlock otherwise.
    std::optional<Reply> set;
    {
        std::lock_guard lock(mutex);
        ++counts[path];
        if (const auto it = replies.find(path); it != replies.end()) set = it->second;
    }
    if (set) {
        const bool never = false;
        if (set->hang)
            WaitFor(never);
        else
            SendAll(ssl, Head(set->status, "X", set->body.size()) + set->body);
        return;
    }
    if (path == "/version") {
        SendAll(ssl, Head(200, "OK", 1) + "7");
    } else if (path == "/hang") {
        // A flag that stays false makes the wait last until the server is destroyed.
        const bool never = false;
        WaitFor(never);
    } else if (path == "/slow") {
        // The head announces 200000 bytes but 100000 follow, so the client sits at exactly half
        // until the release.
        const std::string half(SlowBodyBytes / 2, 's');
        if (!SendAll(ssl, Head(200, "OK", SlowBodyBytes) + half)) return;
        if (WaitFor(released)) SendAll(ssl, half);
    } else if (path == "/big") {
        SendAll(ssl, Head(200, "OK", BigBodyBytes) + std::string(BigBodyBytes, 'b'));
    } else if (path == "/redirect") {
        SendAll(ssl, Head(302, "Found", 0, "Location: /version\r\n"));
    } else if (path == "/redirect-http") {
        SendAll(ssl,
                Head(302, "Found", 0, "Location: http://127.0.0.1:" + std::to_string(port) + "/version\r\n"));
    } else {
        SendAll(ssl, Head(404, "Not Found", 8) + "not here");
    }
}
