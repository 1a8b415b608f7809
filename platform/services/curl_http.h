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
        /// A transfer fails when less than a KiB a second has arrived, on average, over this long.
        std::chrono::seconds stallTime;
        std::int64_t maxBytes;
    };

    CurlHttp(Background& background, Limits limits);

    void get(Owner& owner, Request request) override;

private:
    Background& background_;
    Limits limits_;
};

}  // namespace brindlecove
