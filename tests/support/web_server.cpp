/*
 * Runs an httplib server on a thread of its own for tests to fetch from. The methods that give a
 * path its behaviour store a closure in a map, and the handler looks the path up and runs the
 * closure under a mutex. A closure either sets the body or installs a content provider, which
 * httplib calls after the handler has returned and the mutex is free. Two atomic flags reach into
 * running providers: one releases stalled bodies, the other ends slow ones.
 */
#include "tests/support/web_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "tests/support/temp_folder.h"

namespace brindlecove {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr const char* contentType = "application/octet-stream";

template <typename T>
using Held = std::unique_ptr<T, void (*)(T*)>;

// A server whose certificate is its own authority.
std::unique_ptr<httplib::Server> makeHttpsServer(const std::string& ipAddress, const std::filesystem::path& caFile) {
    const Held<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free);
    const Held<X509> certificate(X509_new(), X509_free);
    X509* x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    // Valid from an hour ago until a day from now, both counted in seconds.
    X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509), 86400);
    X509_set_pubkey(x509, key.get());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Brindlecove tests"), -1, -1, 0);
    // Issuer and subject are the same and the key signs its own certificate, so a client can take
    // the file as its authority.
    X509_set_issuer_name(x509, X509_get_subject_name(x509));
    const Held<X509_EXTENSION> name(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + ipAddress).c_str()), X509_EXTENSION_free);
    X509_add_ext(x509, name.get(), -1);
    // Signing comes last because the signature covers every field set above. Ed25519 takes no
    // separate digest, hence the null.
    X509_sign(x509, key.get(), nullptr);

    const Held<BIO> file(BIO_new_file(caFile.c_str(), "w"), BIO_free_all);
    PEM_write_bio_X509(file.get(), x509);
    return std::make_unique<httplib::SSLServer>(x509, key.get());
}

}  // namespace

// The mutex guards the answers and the list of requests, which the test and the server's threads
// both use.
struct WebServer::State {
    using Answer = std::function<void(httplib::Response&)>;

    void set(const std::string& path, Answer answer) {
        const std::scoped_lock lock(mutex);
        answers[path] = std::move(answer);
    }

    // Sends the first half, then the second if `goOn` says so.
    void setHalves(const std::string& path, std::string body, std::function<bool()> goOn) {
        set(path, [body = std::move(body), goOn = std::move(goOn)](httplib::Response& response) {
            // The full length is announced first, so a provider that returns false leaves the
            // client with fewer bytes than promised. Body and condition are copied in, since the
            // answer may be replaced while this response is still being sent.
            response.set_content_provider(body.size(), contentType, [=](auto, auto, httplib::DataSink& sink) {
                // An odd byte goes to the second half: 5 bytes are sent as 2 and 3.
                const std::size_t half = body.size() / 2;
                return sink.write(body.data(), half) && goOn() && sink.write(body.data() + half, body.size() - half);
            });
        });
    }

    void answer(const httplib::Request& request, httplib::Response& response) {
        // Held while the answer runs, so an answer must neither wait nor call back into a method
        // that locks. Waiting belongs in the providers.
        const std::scoped_lock lock(mutex);
        // The target includes the query, while the lookup below goes by the bare path.
        requests.push_back(request.target);
        if (const auto found = answers.find(request.path); found != answers.end()) {
            found->second(response);
        } else {
            response.status = 404;
        }
    }

    TempFolder folder;
    std::string origin;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    std::atomic<bool> resumed = false;
    std::atomic<bool> stopping = false;
    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<std::string> requests;
};

WebServer::WebServer(Scheme scheme, const std::string& certifiedFor) : state_(std::make_unique<State>()) {
    std::signal(SIGPIPE, SIG_IGN);  // clients hang up on purpose
    const bool secure = scheme == Scheme::Https;
    state_->server = secure ? makeHttpsServer(certifiedFor, caFile()) : std::make_unique<httplib::Server>();
    httplib::Server& server = *state_->server;
    server.Get(".*", std::bind_front(&State::answer, state_.get()));
    // Binding before the thread starts makes the port known for the origin.
    const int port = server.bind_to_any_port(loopback);
    if (port < 0) throw std::runtime_error("cannot listen on the loopback address");
    state_->origin = std::string(secure ? "https://" : "http://") + loopback + ":" + std::to_string(port);
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();  // before that it could not be stopped
}

WebServer::~WebServer() {
    // Set before the stalled bodies are released and the server is stopped, because the join waits
    // for answers that are still being sent.
    state_->stopping = true;
    resume();
    state_->server->stop();
    state_->thread.join();
}

std::string WebServer::address(const std::string& path) const {
    return state_->origin + path;
}

std::filesystem::path WebServer::caFile() const {
    return state_->folder / "ca.pem";
}

void WebServer::serve(const std::string& path, std::string body) {
    state_->set(path, [body = std::move(body)](auto& response) { response.set_content(body, contentType); });
}

void WebServer::stream(const std::string& path, std::string body) {
    state_->set(path, [body = std::move(body)](httplib::Response& response) {
        response.set_chunked_content_provider(contentType, [body](std::size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size());
            sink.done();
            return true;
        });
    });
}

void WebServer::redirect(const std::string& path, std::string address) {
    state_->set(path, [address = std::move(address)](auto& response) { response.set_redirect(address); });
}

void WebServer::cutShort(const std::string& path, std::string body) {
    state_->setHalves(path, std::move(body), [] { return false; });
}

void WebServer::stall(const std::string& path, std::string body) {
    // One flag serves all stalled paths, so a resume releases them together, and a new stall arms
    // the flag again.
    state_->resumed = false;
    state_->setHalves(path, std::move(body), [&resumed = state_->resumed] {
        // Returns at once if the resume came before the client got this far.
        resumed.wait(false);
        return true;
    });
}

void WebServer::trickle(const std::string& path, std::string body) {
    state_->set(path, [body = std::move(body), &stopping = state_->stopping](httplib::Response& response) {
        // The offset counts the bytes already sent, and each call adds one after half a second: 10
        // bytes take 5 seconds. The flag is captured by reference to see it change in mid-body.
        response.set_content_provider(body.size(), contentType, [=, &stopping](auto offset, auto, auto& sink) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            return !stopping && sink.write(body.data() + offset, 1);
        });
    });
}

void WebServer::resume() {
    state_->resumed = true;
    state_->resumed.notify_all();
}

void WebServer::remove(const std::string& path) {
    const std::scoped_lock lock(state_->mutex);
    state_->answers.erase(path);
}

std::vector<std::string> WebServer::requests() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->requests;
}

}  // namespace brindlecove
