#pragma once
// An HTTPS server on a loopback port whose answers a test sets per path: a body with a status,
// or no answer at all. It runs in its own thread and counts the requests per path.
#include <openssl/ssl.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/net/TestCertificate.h"

class PackServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        bool hang = false;  // read the request and never answer
    };

    explicit PackServer(const TestCertificate& certificate);
    ~PackServer();
    PackServer(const PackServer&) = delete;
    PackServer& operator=(const PackServer&) = delete;

    bool IsRunning() const { return listenFd >= 0; }
    std::string Url(const std::string& path) const;
    void Set(const std::string& path, Answer answer);
    int Requests(const std::string& path) const;

private:
    void AcceptLoop();
    void Serve(int fd);

    SSL_CTX* ctx = nullptr;
    int listenFd = -1;
    int port = 0;
    std::thread acceptor;
    std::vector<std::thread> connections;
    mutable std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::map<std::string, int> counts;
    std::atomic<bool> stopping{false};
};
