// A web server on the loopback address, with a certificate made for the occasion. Paths start with a slash; one
// that has been given no answer is not found.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace brindlecove {

class WebServer {
public:
    enum class Scheme { Https, Http };

    /// `certifiedFor` is the IP address in the certificate.
    explicit WebServer(Scheme scheme = Scheme::Https, const std::string& certifiedFor = "127.0.0.1");
    ~WebServer();

    /// "https://127.0.0.1:PORT", then the path.
    std::string address(const std::string& path = "") const;
    /// The setting http.ca_file that makes the game trust this server.
    std::filesystem::path caFile() const;

    void serve(const std::string& path, std::string body);
    /// In chunks, without announcing a length.
    void stream(const std::string& path, std::string body);
    void redirect(const std::string& path, std::string address);
    /// Sends half of the body and hangs up.
    void cutShort(const std::string& path, std::string body);
    /// Sends half of the body, and the rest only on `resume`.
    void stall(const std::string& path, std::string body);
    /// Sends the body two bytes a second.
    void trickle(const std::string& path, std::string body);
    void resume();
    void remove(const std::string& path);

    /// The paths asked for so far, with their queries.
    std::vector<std::string> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace brindlecove
