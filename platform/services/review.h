#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

// The store's in-app review, as a stand-in whose answers are settings: whether asking for the
// review information works, and whether the flow then reports success.
class ReviewService {
public:
    struct Info {
        std::optional<std::string> error;  // the error code's name on failure
    };
    bool requestSucceeds = true;
    bool flowSucceeds = true;

    void RequestReviewFlow(std::function<void(const Info&)> onDone) const {
        if (onDone) onDone(requestSucceeds ? Info{} : Info{std::string("NoStore")});
    }
    void LaunchReviewFlow(const Info&, std::function<void(bool success)> onDone) const {
        if (onDone) onDone(flowSucceeds);
    }

    static ReviewService& Current() {
        static ReviewService service;
        return service;
    }
};

// Whether the network is reachable: a setting (`--offline`), reachable by default.
class Reachability {
public:
    static bool reachable() { return reachable_; }
    static void SetReachable(bool value) { reachable_ = value; }

private:
    static inline bool reachable_ = true;
};

// Opens an https address of a fixed host in the user's browser, without a shell: the address
// is checked (https, the given host, no characters a command line would read), then
// `xdg-open` is started directly. Returns false, with a log line, when refused or not started.
bool OpenStorePage(const std::string& host, const std::string& path, const std::string& query);

}  // namespace engine
