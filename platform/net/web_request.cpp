/*
 * Fetches a URL with libcurl, either on the calling thread or on a detached worker. Both ways run
 * the same blocking transfer, which gathers the body through a write callback and ends in success
 * or in an error text with an empty body. The worker and its handle share one state block, whose
 * done flag tells the handle when the response may be read.
 */
#include "platform/net/web_request.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace engine {
namespace {

struct Download {
    WebResponse* response;
    size_t maxBytes;
    bool tooLarge = false;
};

size_t Append(char* data, size_t size, size_t count, void* user) {
    auto* download = static_cast<Download*>(user);
    const size_t bytes = size * count;
    std::vector<unsigned char>& body = download->response->body;
    // Tested before the insert, so the body never passes the limit: with maxBytes 10 and 8 held, 2
    // more bytes fit but 3 are refused.
    if (body.size() + bytes > download->maxBytes) {
        download->tooLarge = true;
        return 0;  // aborts the transfer
    }
    body.insert(body.end(), data, data + bytes);
    return bytes;
}

// Concurrent first callers wait here until curl's global setup has finished.
void InitialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

WebResponse Get(const std::string& url, const WebRequestLimits& limits) {
    InitialiseOnce();
    WebResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "the request could not be made";
        return response;
    }
    Download download{&response, limits.maxBytes};
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    // Timeouts must not rely on signals, since transfers may run on worker threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    curl_easy_cleanup(curl);

    // An abort by Append comes back as a plain write error, so the flag is tested first to report
    // the size.
    if (download.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the answer is larger than " + std::to_string(limits.maxBytes) + " bytes";
    } else if (result != CURLE_OK) {
        response.error = errorText[0] ? errorText : curl_easy_strerror(result);
    } else if (response.status < 200 || response.status >= 300) {
        response.error = "HTTP/1.1 " + std::to_string(response.status);
    } else {
        response.ok = true;
        return response;
    }
    // Failures drop any bytes already received but keep the status.
    response.body.clear();
    return response;
}

struct PendingWebRequest::Shared {
    std::atomic<bool> done{false};
    WebResponse response;
};

bool PendingWebRequest::done() const {
    return shared_ && shared_->done.load();
}

WebResponse PendingWebRequest::Take() {
    if (!done()) return {};
    return std::move(shared_->response);
}

PendingWebRequest GetInBackground(std::string url, WebRequestLimits limits) {
    PendingWebRequest pending;
    pending.shared_ = std::make_shared<PendingWebRequest::Shared>();
    // The thread holds its own reference to the state, so the handle may go first.
    std::thread([shared = pending.shared_, url = std::move(url), limits] {
        shared->response = Get(url, limits);
        // Set last: whoever reads true also sees the complete response.
        shared->done.store(true);
    }).detach();
    return pending;
}

}  // namespace engine
