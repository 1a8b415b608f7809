// HTTP and HTTPS through libcurl, one background job a transfer. Certificates are always checked.
#pragma once

#include <chrono>

#include "platform/services/http.h"

namespace brindlecove {

class Background;

class CurlHttp final : public Http {
public:
    struct Limits {
        /// Empty: the system's authorities.
        std::string caFile;
        std::chrono::milliseconds stallTime;
        std::int64_t maxBytes;
    };

    CurlHttp(Background& background, Limits limits);

    void get(Owner& owner, Request request) override;

private:
    Background& background_;
    Limits limits_;
};

}  // namespace brindlecove
