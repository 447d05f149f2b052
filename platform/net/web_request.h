#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Limits of one download. Requests go only to http and https addresses, follow at most a few
// redirects within those, and never keep more than `maxBytes` of an answer.
struct WebRequestLimits {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 10000;
    size_t maxBytes = 256 * 1024;
};

struct WebResponse {
    bool ok = false;  // a 2xx answer read whole within the limits
    long status = 0;  // the HTTP status, 0 when none came
    std::vector<unsigned char> body;
    std::string error;  // why it failed, for the log
};

// A download running on a worker thread of its own. The thread never outlives the program's
// interest: dropping the handle lets it finish (within the limits) and discard its answer.
class PendingWebRequest {
public:
    bool done() const;
    // The answer once done; empty and failed before.
    WebResponse Take();

private:
    friend PendingWebRequest GetInBackground(std::string url, WebRequestLimits limits);
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

PendingWebRequest GetInBackground(std::string url, WebRequestLimits limits = {});
// The same, on the calling thread.
WebResponse Get(const std::string& url, const WebRequestLimits& limits = {});

}  // namespace engine
