/*
 * Fetches one address per call on a background thread and brings the outcome back to the main one.
 * `CurlHttp::get` starts a job that builds a `Transfer` and runs `fetch`, which sets curl up once
 * and then calls `perform` for each hop of a redirect chain. Bytes come in through `receive` and
 * `append`, which cap the body and post progress. Failures are thrown, and `get` turns them into a
 * call of `onError`.
 */
#include "platform/services/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/services/background.h"

namespace brindlecove {
namespace {

constexpr long maxRedirects = 5;
constexpr int pollMilliseconds = 50;
/// Slower than this, a transfer counts as stalled: a byte now and then must not hold it open for ever.
constexpr long slowestBytesPerSecond = 1024;

bool isHttps(const std::string& address) {
    constexpr std::string_view scheme = "https://";
    return curl_strnequal(address.c_str(), scheme.data(), scheme.size()) != 0;
}

// One GET with its redirects, on a background thread. Failures are thrown as std::runtime_error.
class Transfer {
public:
    // The request may lower the general cap but not raise it: with a limit of 1000, a request for
    // 200 gets 200 and one for 5000 gets 1000. All three arguments are kept by reference and must
    // outlive the transfer.
    Transfer(const Http::Request& request, const CurlHttp::Limits& limits, const Background::Job& job)
        : request_(request),
          limits_(limits),
          job_(job),
          maxBytes_(std::min(limits.maxBytes, request.maxBytes.value_or(limits.maxBytes))) {}

    std::string fetch() {
        if (request_.address.empty()) throw std::runtime_error("no address is set");
        configure();
        // Redirects are followed here because curl cannot forbid a step down in the middle of a chain.
        std::string address = request_.address;
        bool secure = request_.requireHttps;
        // The first address and up to 5 redirects make 6 requests at most.
        for (long redirects = 0; redirects <= maxRedirects; ++redirects) {
            // Once true it stays true: in a chain of http, https, http the third hop is limited to
            // https, and curl refuses it.
            secure = secure || isHttps(address);
            set(CURLOPT_PROTOCOLS_STR, secure ? "https" : "http,https");
            set(CURLOPT_URL, address.c_str());
            perform();
            // Curl reports this address because it is not told to follow redirects itself. The
            // text belongs to the handle, so it is copied before the next request.
            if (const char* next = info<char*>(CURLINFO_REDIRECT_URL)) {
                address = next;
            } else if (status() == 200) {
                return std::move(body_);
            } else {
                throw std::runtime_error("the server answered " + std::to_string(status()));
            }
        }
        throw std::runtime_error("too many redirects");
    }

private:
    template <class T>
    void set(CURLoption option, T value) {
        check(curl_easy_setopt(easy_.get(), option, value));
    }

    template <class T>
    T info(CURLINFO what) const {
        // Zeroed first, so a query that fails reads as 0 or null.
        T value{};
        curl_easy_getinfo(easy_.get(), what, &value);
        return value;
    }

    long status() const { return info<long>(CURLINFO_RESPONSE_CODE); }

    static void check(CURLcode code) {
        if (code != CURLE_OK) throw std::runtime_error(curl_easy_strerror(code));
    }

    void configure() {
        easy_.reset(curl_easy_init());
        multi_.reset(curl_multi_init());
        if (!easy_ || !multi_) throw std::runtime_error("out of memory");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // giving up must not wait for a hanging name lookup
        set(CURLOPT_USERAGENT, "Brindlecove");
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes_));
        // Covers connecting and the handshake; the floor on the speed covers the rest.
        set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits_.stallTime.count()));
        set(CURLOPT_LOW_SPEED_LIMIT, slowestBytesPerSecond);
        set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits_.stallTime.count()));
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        if (!limits_.caFile.empty()) {
            set(CURLOPT_CAINFO, limits_.caFile.c_str());
            set(CURLOPT_CAPATH, nullptr);
        }
    }

    // Runs one request to its end. `curl_easy_perform` would block all that time, while the multi
    // interface lets the loop look at the job between steps.
    void perform() {
        // Drops the page that came with a redirect, which would otherwise count towards the next
        // body and its cap.
        body_.clear();
        curl_multi_add_handle(multi_.get(), easy_.get());
        int running = 0;
        while (curl_multi_perform(multi_.get(), &running) == CURLM_OK && running > 0) {
            // The poll below returns after 50 ms at the latest, so the job's end is noticed even
            // on a silent connection.
            if (job_.abandoned()) throw std::runtime_error("given up");
            curl_multi_poll(multi_.get(), nullptr, 0, pollMilliseconds, nullptr);
        }
        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(multi_.get(), &queued);
        // Copied before the handle is removed, as the message does not survive that. There is no
        // message if the loop ended on an error of the multi handle.
        const CURLcode outcome = message ? message->data.result : CURLE_FAILED_INIT;
        // Must come before the throws below and before the next hop, which adds the same handle
        // again.
        curl_multi_remove_handle(multi_.get(), easy_.get());
        if (outcome == CURLE_OPERATION_TIMEDOUT) throw std::runtime_error("the transfer stalled");
        // A write error is what curl makes of the 0 from `receive`, so it is reported as a file
        // that is too large.
        check(outcome == CURLE_WRITE_ERROR ? CURLE_FILESIZE_EXCEEDED : outcome);
    }

    static std::size_t receive(char* data, std::size_t /*one*/, std::size_t size, void* transfer) {
        return static_cast<Transfer*>(transfer)->append({data, size}) ? size : 0;
    }

    // Refuses what passes the cap: curl's own check sees only a size that was announced.
    bool append(std::string_view data) {
        const std::int64_t loaded = std::ssize(body_) + std::ssize(data);
        // Checked before appending: with a cap of 10 and 8 bytes held, 2 more fit and 3 more are
        // refused.
        if (loaded > maxBytes_) return false;
        body_ += data;
        // The body of a redirect or an error page is not reported as progress.
        if (request_.onProgress && status() == 200) {
            // Curl gives -1 for an unknown length, which becomes 0.
            const std::int64_t total = std::max<curl_off_t>(0, info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T));
            job_.post([&request = request_, loaded, total] { request.onProgress(loaded, total); });
        }
        return true;
    }

    const Http::Request& request_;
    const CurlHttp::Limits& limits_;
    const Background::Job& job_;
    const std::int64_t maxBytes_;
    std::string body_;
    // In this order, so that a transfer which is cut short leaves the multi handle before that goes.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{nullptr, curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{nullptr, curl_easy_cleanup};
};

}  // namespace

CurlHttp::CurlHttp(Background& background, Limits limits) : background_(background), limits_(std::move(limits)) {
    // Static, so that curl's global setup runs once, however many objects are made, and before
    // their first job.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
}

void CurlHttp::get(Owner& owner, Request request) {
    // The job holds its own copy of the limits, so its thread does not reach into this object.
    background_.run(owner, [request = std::move(request), limits = limits_](const Background::Job& job) {
        try {
            std::string body = Transfer(request, limits, job).fetch();
            // The request lives in the work, which `Background` keeps, so the posted call may
            // refer to it; the body is a local and has to be moved in.
            if (request.onComplete) job.post([&request, body = std::move(body)] { request.onComplete(body); });
        } catch (const std::exception& error) {
            if (request.onError) job.post([&request, reason = std::string(error.what())] { request.onError(reason); });
        }
    });
}

}  // namespace brindlecove
