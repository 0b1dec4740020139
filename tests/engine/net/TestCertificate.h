#pragma once
// A self-signed certificate and key made at run time, for the test server.
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <string>

struct TestCertificate {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;

    // `altNames` in OpenSSL's form, e.g. "IP:127.0.0.1,DNS:localhost".
    explicit TestCertificate(const std::string& altNames);
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    bool WritePem(const std::string& path) const;
};
