/*
 * Runs transfers against local test servers and gathers the body, or "failed: " and a reason, in
 * one string. A request is started for an owner, worked on in the background and answered when the
 * background delivers or is drained. The owner has to live until then, since its end silences the
 * request. Tests change the limits between fetches, and the next request is made with the new
 * ones.
 */
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "platform/services/background.h"
#include "platform/services/curl_http.h"
#include "platform/stage/stage.h"
#include "tests/support/web_server.h"

namespace brindlecove {
namespace {

using namespace std::chrono_literals;
using Progress = std::pair<std::int64_t, std::int64_t>;

class HttpTest : public testing::Test {
protected:
    void start(Owner& owner, const std::string& address, bool requireHttps = false) {
        outcome.clear();
        // The client is a temporary that is gone after this statement, so the running request must
        // not depend on it.
        CurlHttp(background, limits)
            .get(owner, {.address = address,
                         .requireHttps = requireHttps,
                         .maxBytes = requestCap,
                         .onProgress = [this](auto loaded, auto total) { progress.emplace_back(loaded, total); },
                         .onComplete = [this](const auto& body) { outcome += body; },
                         .onError = [this](const auto& reason) { outcome += "failed: " + reason; }});
        EXPECT_EQ(outcome, "") << "answered from within get";
    }

    std::string fetch(const std::string& address, bool requireHttps = false) {
        Owner owner;
        start(owner, address, requireHttps);
        background.drain();
        return outcome;
    }

    bool fails(const std::string& address, bool requireHttps = false) {
        return fetch(address, requireHttps).starts_with("failed");
    }

    WebServer server;
    // The server must be declared first, because its CA file is read here. Ten minutes keeps a
    // slow machine from failing tests that are not about stalling.
    CurlHttp::Limits limits{.caFile = server.caFile(), .stallTime = 10min, .maxBytes = 200'000};
    std::optional<std::int64_t> requestCap;
    std::string outcome;
    std::vector<Progress> progress;
    Stage stage;
    Background background{stage, nullptr};
};

TEST_F(HttpTest, FetchesBytesThroughARedirectAndReportsProgress) {
    // The null bytes show that the body is handled by its length, 100,003, and not as a C string.
    const std::string body = std::string(100'000, '\0') + "end";
    server.serve("/file", body);
    server.redirect("/moved", "/file?17");

    EXPECT_TRUE(fetch(server.address("/moved")) == body);
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"/moved", "/file?17"}));
    ASSERT_GT(progress.size(), 1U);
    // Pairs compare by the loaded count first, so sorted means that the count does not go back.
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), Progress(body.size(), body.size()));
}

TEST_F(HttpTest, FailsOnWhatIsNotTheWholeFile) {
    server.cutShort("/cut", "0123456789");
    server.redirect("/loop", "/loop");
    for (const char* path : {"/missing", "/cut", "/loop"}) EXPECT_TRUE(fails(server.address(path))) << path;
    EXPECT_EQ(fetch(""), "failed: no address is set");
    // The file exists, so it is the scheme that is refused.
    EXPECT_TRUE(fails("file://" + server.caFile().string()));
}

TEST_F(HttpTest, ChecksWhoSignedTheCertificateAndWhomItNames) {
    server.serve("/", "hello");
    limits.caFile = "";
    EXPECT_TRUE(fails(server.address("/")));

    WebServer impostor(WebServer::Scheme::Https, "127.0.0.2");
    impostor.serve("/", "hello");
    // The signer is now known, so this fetch can fail only over the name in the certificate.
    limits.caFile = impostor.caFile();
    EXPECT_TRUE(fails(impostor.address("/")));
}

TEST_F(HttpTest, NeverStepsDownToPlainHttp) {
    WebServer plain(WebServer::Scheme::Http);
    plain.serve("/file", "hello");
    server.redirect("/down", plain.address("/file"));
    // This chain starts on plain HTTP, goes up to HTTPS and then down again; its plain start does
    // not excuse the last step.
    plain.redirect("/upAndDown", server.address("/down"));

    EXPECT_TRUE(fails(server.address("/down")));
    EXPECT_TRUE(fails(plain.address("/upAndDown")));
    EXPECT_TRUE(fails(plain.address("/file"), true));
    // The refused steps must not reach the plain server at all, nor may the request that demands
    // HTTPS.
    EXPECT_EQ(plain.requests(), std::vector<std::string>{"/upAndDown"});
    // The same file is served when HTTPS is not demanded, so the failures above come from the
    // rule.
    EXPECT_EQ(fetch(plain.address("/file")), "hello");
}

TEST_F(HttpTest, CapsTheSizeWhetherAnnouncedOrNotAndTheSmallerCapHolds) {
    server.serve("/announced", "12345");
    // A streamed body comes without its length, so its size has to be counted as it arrives.
    server.stream("/unannounced", "12345");
    server.stream("/fits", "1234");
    // The smaller cap is 4 in each row, an absent one counting as no limit. Five bytes fail and
    // four pass, so a body may be exactly as long as the cap.
    const struct {
        std::int64_t general;
        std::optional<std::int64_t> request;
    } caps[] = {{4, {}}, {100, 4}, {4, 100}};
    for (const auto& cap : caps) {
        limits.maxBytes = cap.general;
        requestCap = cap.request;
        EXPECT_TRUE(fails(server.address("/announced"))) << cap.general;
        EXPECT_TRUE(fails(server.address("/unannounced"))) << cap.general;
        EXPECT_EQ(fetch(server.address("/fits")), "1234") << cap.general;
    }
}

TEST_F(HttpTest, ATransferThatStallsOrCrawlsFails) {
    limits.stallTime = 1s;
    server.stall("/stalls", "0123456789");
    // Bytes keep arriving here, so a limit on silence alone would not catch it; the rate has to
    // count too.
    server.trickle("/crawls", std::string(20, 'x'));
    for (const char* path : {"/stalls", "/crawls"})
        EXPECT_EQ(fetch(server.address(path)), "failed: the transfer stalled") << path;
}

TEST_F(HttpTest, ATransferEndsSilentlyWithItsOwner) {
    server.stall("/file", "0123456789");
    {
        Owner owner;
        start(owner, server.address("/file"));
        // Waits until the transfer is under way, so that the owner ends in the middle of it. An
        // early answer also ends the loop and then fails the last check.
        while (progress.empty() && outcome.empty()) {
            std::this_thread::yield();
            background.deliver();
        }
    }
    // The server still holds the connection and the stall limit is ten minutes, so the drain
    // returns soon only if the owner's end stops the transfer.
    background.drain();
    EXPECT_EQ(outcome, "");
}

}  // namespace
}  // namespace brindlecove
