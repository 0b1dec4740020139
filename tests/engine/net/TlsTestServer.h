#pragma once
// A tiny HTTPS server on a loopback port, in its own thread, for the web request tests.
//   /version        200, body "7"
//   /missing        404, body "not here"
//   /hang           reads the request and never answers
//   /slow           200 with a 200000-byte body: the first half at once, the rest after ReleaseSlowBody()
//   /big            200 with a 3 MB body
//   /redirect       302 to /version on this server
//   /redirect-http  302 to the same server over plain http
// A test may set its own reply for any path (Set); those win over the fixed ones.
#include <openssl/ssl.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/net/TestCertificate.h"

class TlsTestServer {
public:
    static constexpr std::size_t SlowBodyBytes = 200000;
    static constexpr std::size_t BigBodyBytes = 3000000;

    explicit TlsTestServer(const TestCertificate& certificate);
    ~TlsTestServer();
    TlsTestServer(const TlsTestServer&) = delete;
    TlsTestServer& operator=(const TlsTestServer&) = delete;

    bool IsRunning() const { return listenFd >= 0; }
    std::string Url(const std::string& path) const;
    void ReleaseSlowBody();
    int Requests() const { return requests.load(); }

    struct Reply {
        int status = 200;
        std::string body;
        bool hang = false;  // read the request and never answer
    };
    void Set(const std::string& path, Reply reply);
    int Requests(const std::string& path) const;

private:
    void AcceptLoop();
    void Serve(int fd);
    void Answer(SSL* ssl, const std::string& path);
    bool WaitFor(const bool& flag);

    SSL_CTX* ctx = nullptr;
    int listenFd = -1;
    int port = 0;
    std::thread acceptor;
    std::vector<std::thread> connections;
    mutable std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::map<std::string, int> counts;
    std::condition_variable changed;
    bool stopping = false;
    bool released = false;
    std::atomic<int> requests{0};
};
