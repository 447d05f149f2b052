#include "platform/services/review.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "platform/core/log.h"

extern char** environ;

namespace engine {

namespace {

// Letters, digits and the few marks an address part needs; nothing a shell or a browser's
// command line would read as more than text.
bool IsPlain(const std::string& text, const std::string& marks) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) continue;
        if (marks.find(c) == std::string::npos) return false;
    }
    return true;
}

}  // namespace

bool OpenStorePage(const std::string& host, const std::string& path, const std::string& query) {
    if (!IsPlain(host, ".-") || !IsPlain(path, "/._-") || path.front() != '/' ||
        !IsPlain(query, "=._-") || query.back() == '=') {
        Log::Warning("[Store] store page address refused");
        return false;
    }
    const std::string url = "https://" + host + path + "?" + query;
    char program[] = "xdg-open";
    std::string argument = url;
    char* argv[] = {program, argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Info("[Store] could not open " + url);
        return false;
    }
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();  // reaped, not left a zombie
    Log::Info("[Store] opened " + url);
    return true;
}

}  // namespace engine
