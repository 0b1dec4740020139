/*
 * Drives the web client against a local TLS server and checks what a caller sees: status, body,
 * error text and progress. The fixture writes the server's certificate to a file, and Trusting()
 * builds clients that accept it as an extra authority. Requests are polled to their end by
 * RunToEnd(), while some tests look at the state before or between polls. The last test reads a
 * packaged file through the same request interface, without a server.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/io/Files.h"
#include "engine/net/WebClient.h"
#include "tests/engine/net/TlsTestServer.h"
#include "tests/support/TempFolder.h"

namespace {

// Polls as a frame loop would. The bound only keeps a broken build from hanging the suite.
void RunToEnd(eng::WebRequest& request) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!request.IsDone() && std::chrono::steady_clock::now() < giveUp) {
        request.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A fatal failure leaves this helper but not the calling test, which goes on to its own
    // checks.
    ASSERT_TRUE(request.IsDone()) << "the request never finished";
}

class WebRequestTest : public ::testing::Test {
protected:
    // Declaration order matters: the server is built from the certificate and the path from the
    // folder. Destruction runs in reverse, so the server's threads have ended before the
    // certificate and folder go.
    TempFolder dir;
    TestCertificate certificate{"IP:127.0.0.1,DNS:localhost"};
    TlsTestServer server{certificate};
    std::string caFile = dir / "ca.pem";

    void SetUp() override {
        ASSERT_TRUE(server.IsRunning());
        ASSERT_TRUE(certificate.WritePem(caFile));
    }
    // Call it after SetUp() has written the file. The default cap is 256 MiB.
    eng::WebClient Trusting(std::size_t maxBody = 256u << 20) const {
        eng::WebSettings settings;
        settings.extraCaFile = caFile;
        settings.maxBodyBytes = maxBody;
        return eng::WebClient(settings);
    }
};

TEST_F(WebRequestTest, GetsBodyAndStatusOverVerifiedTls) {
    // The client is a temporary that dies at the end of this statement, so the request must be
    // able to outlive it.
    auto request = Trusting().Get(server.Url("/version"), 15);
    EXPECT_FALSE(request->IsDone());
    RunToEnd(*request);
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->BodyText(), "7");
    EXPECT_EQ(request->Progress(), 1.0f);

    auto redirected = Trusting().Get(server.Url("/redirect"), 15);
    RunToEnd(*redirected);
    EXPECT_TRUE(redirected->Succeeded()) << redirected->Error();
    EXPECT_EQ(redirected->BodyText(), "7");
}

TEST_F(WebRequestTest, ErrorStatusIsAFailureThatKeepsTheBody) {
    auto request = Trusting().Get(server.Url("/missing"), 15);
    RunToEnd(*request);
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Status(), 404);
    EXPECT_EQ(request->Error(), "HTTP 404");
    EXPECT_EQ(request->BodyText(), "not here");
}

TEST_F(WebRequestTest, ServerThatNeverAnswersTimesOut) {
    // The one-second limit belongs to the client; the server would hold the connection until its
    // own destruction.
    auto request = Trusting().Get(server.Url("/hang"), 1);
    RunToEnd(*request);
    EXPECT_FALSE(request->Succeeded());
    EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
    EXPECT_TRUE(request->Body().empty());
}

TEST_F(WebRequestTest, SlowBodyReportsProgressBetweenZeroAndOne) {
    auto request = Trusting().Get(server.Url("/slow"), 30);
    // The server holds back the second half until the test has seen the first.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (request->Progress() < 0.5f && !request->IsDone() && std::chrono::steady_clock::now() < giveUp) {
        request->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(request->IsDone());
    // Exact equality is possible because the server cannot pass 100000 of 200000 bytes before the
    // release below.
    EXPECT_FLOAT_EQ(request->Progress(), 0.5f);
    server.ReleaseSlowBody();

    // Starts from the half already seen, so progress falling back when the rest arrives would
    // fail.
    float last = request->Progress();
    while (!request->IsDone() && std::chrono::steady_clock::now() < giveUp) {
        request->Poll();
        EXPECT_GE(request->Progress(), last);
        last = request->Progress();
    }
    RunToEnd(*request);
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Body().size(), TlsTestServer::SlowBodyBytes);
    EXPECT_EQ(request->Progress(), 1.0f);
}

TEST_F(WebRequestTest, UntrustedCertificateIsRefused) {
    eng::WebClient systemTrustOnly;
    auto request = systemTrustOnly.Get(server.Url("/version"), 15);
    RunToEnd(*request);
    EXPECT_FALSE(request->Succeeded());
    EXPECT_NE(request->Error().find("certificate"), std::string::npos) << request->Error();
    EXPECT_TRUE(request->Body().empty());
    EXPECT_EQ(server.Requests(), 0);  // refused in the handshake, before the request was sent
}

TEST_F(WebRequestTest, TrustedCertificateForAnotherHostIsRefused) {
    TestCertificate other("DNS:levels.example.invalid");
    TlsTestServer otherServer(other);
    ASSERT_TRUE(otherServer.IsRunning());
    const std::string otherCa = dir / "other.pem";
    ASSERT_TRUE(other.WritePem(otherCa));
    eng::WebSettings settings;
    settings.extraCaFile = otherCa;

    auto request = eng::WebClient(settings).Get(otherServer.Url("/version"), 15);
    RunToEnd(*request);
    EXPECT_FALSE(request->Succeeded());
    EXPECT_NE(request->Error().find("127.0.0.1"), std::string::npos) << request->Error();
    EXPECT_EQ(otherServer.Requests(), 0);
}

TEST_F(WebRequestTest, PlainHttpIsRefusedAlsoAfterARedirect) {
    auto plain = Trusting().Get("http://127.0.0.1:1/version", 15);
    RunToEnd(*plain);
    EXPECT_FALSE(plain->Succeeded());
    EXPECT_NE(plain->Error().find("http"), std::string::npos) << plain->Error();

    // The first hop is valid HTTPS and the target is the same port over plain http, so the scheme
    // must be checked again after the redirect.
    auto downgraded = Trusting().Get(server.Url("/redirect-http"), 15);
    RunToEnd(*downgraded);
    EXPECT_FALSE(downgraded->Succeeded());
    EXPECT_NE(downgraded->Error().find("http"), std::string::npos) << downgraded->Error();
    EXPECT_NE(downgraded->BodyText(), "7");
}

TEST_F(WebRequestTest, BodyAboveTheCapFails) {
    // The cap is 1048576 bytes and /big sends 3000000. The error has to quote the cap in bytes.
    auto request = Trusting(1u << 20).Get(server.Url("/big"), 15);
    RunToEnd(*request);
    EXPECT_FALSE(request->Succeeded());
    EXPECT_NE(request->Error().find("larger than 1048576"), std::string::npos) << request->Error();
}

TEST_F(WebRequestTest, UnreadableExtraCaFileFailsAtOnce) {
    eng::WebSettings settings;
    settings.extraCaFile = dir / "no-such.pem";
    auto request = eng::WebClient(settings).Get(server.Url("/version"), 15);
    // No Poll() comes before this: the request must be returned already finished, with the file
    // named in its error.
    EXPECT_TRUE(request->IsDone());
    EXPECT_NE(request->Error().find("no-such.pem"), std::string::npos) << request->Error();
}

TEST(WebRequestAssets, ReadsAPackagedFileInSlicesThroughTheSameInterface) {
    TempFolder assets;
    std::vector<std::uint8_t> pack(1200 * 1024);
    // 251 is prime, so the pattern does not line up with power-of-two slices: offset 65536 holds
    // 25, not 0. A repeated or swapped slice would show in the comparison.
    for (std::size_t i = 0; i < pack.size(); ++i) pack[i] = static_cast<std::uint8_t>(i % 251);
    ASSERT_TRUE(eng::Files::WriteBytes(assets / "levels.zip", pack));
    eng::WebSettings settings;
    settings.assetsFolder = assets.Path();
    eng::WebClient web(settings);

    auto request = web.Get(eng::WebClient::AssetAddress("levels.zip"), 15);
    // One poll must read something but not all 1228800 bytes, which shows that the file comes in
    // slices.
    request->Poll();
    EXPECT_FALSE(request->IsDone());
    EXPECT_GT(request->Progress(), 0.0f);
    EXPECT_LT(request->Progress(), 1.0f);
    RunToEnd(*request);
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Body(), pack);
    EXPECT_EQ(request->Progress(), 1.0f);

    auto missing = web.Get(eng::WebClient::AssetAddress("nothing.zip"), 15);
    RunToEnd(*missing);
    EXPECT_FALSE(missing->Succeeded());
    EXPECT_NE(missing->Error().find("nothing.zip"), std::string::npos);
}

}  // namespace
