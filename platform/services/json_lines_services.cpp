#include "platform/services/json_lines_services.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"

namespace engine {

namespace {

// Opens the log for appending as the saves are read: never waiting on a FIFO, never writing
// into anything but a regular file. -1 with `why` on failure.
int OpenForAppend(const std::filesystem::path& path, struct stat& status, std::string& why) {
    const int descriptor = ::open(
        path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (descriptor < 0) {
        why = std::strerror(errno);
        return -1;
    }
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        why = "not a regular file";
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

}  // namespace

void JsonLinesFile::Append(const nlohmann::json& line) {
    // Texts from the game may hold bytes that are not UTF-8: they are replaced, never thrown.
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    std::lock_guard lock(mutex_);
    std::string why;
    struct stat status {};
    int descriptor = OpenForAppend(path_, status, why);
    if (descriptor >= 0 && static_cast<uintmax_t>(status.st_size) + text.size() > maxBytes_) {
        ::close(descriptor);
        std::filesystem::path aside = path_;
        aside += ".1";
        std::error_code error;
        std::filesystem::rename(path_, aside, error);
        descriptor = OpenForAppend(path_, status, why);
    }
    if (descriptor < 0) return Failed(why);
    // A line goes in whole or not at all: a short write (a full disk) is cut off again.
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        written += static_cast<size_t>(count);
    }
    if (written < text.size()) {
        why = std::strerror(errno);
        if (written > 0 && ::ftruncate(descriptor, status.st_size) != 0)
            why += "; a part of the line is left";
        ::close(descriptor);
        return Failed(why);
    }
    ::close(descriptor);
}

void JsonLinesFile::Failed(const std::string& why) {
    if (failureLogged_) return;
    failureLogged_ = true;
    Log::Warning("[JsonLines] cannot write " + path_.string() + ": " + why);
}

std::vector<nlohmann::json> JsonLinesFile::ReadLines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    const std::optional<std::string> text = ReadFileText(path);
    if (!text) return lines;
    size_t start = 0;
    // Only lines ending in a line break are whole; a last line without one was torn.
    for (size_t end = text->find('\n'); end != std::string::npos;
         start = end + 1, end = text->find('\n', start)) {
        nlohmann::json parsed =
            nlohmann::json::parse(text->begin() + static_cast<std::ptrdiff_t>(start),
                                  text->begin() + static_cast<std::ptrdiff_t>(end), nullptr, false);
        if (!parsed.is_discarded()) lines.push_back(std::move(parsed));
    }
    return lines;
}

void JsonLinesAnalytics::LogEvent(const std::string& name,
                                  const std::vector<AnalyticsParameter>& parameters) {
    // Keyed by name: a repeated parameter name keeps the last value.
    nlohmann::json params = nlohmann::json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        if (const auto* text = std::get_if<std::string>(&parameter.value))
            params[parameter.name] = *text;
        else
            params[parameter.name] = std::get<double>(parameter.value);
    }
    file_.Append({{"event", name}, {"parameters", params}});
}

void JsonLinesAttribution::StartAdRevenue() {
    file_.Append({{"start", "adRevenue"}});
}

void JsonLinesAttribution::LogAdRevenue(const AdRevenueReport& report) {
    file_.Append({{"adRevenue",
                   {{"network", report.network},
                    {"mediationNetwork", report.mediationNetwork},
                    {"revenue", report.revenue},
                    {"currency", report.currencyCode},
                    {"extra", report.extra}}}});
}

void JsonLinesAttribution::LogEvent(const std::string& name,
                                    const std::map<std::string, std::string>& values) {
    file_.Append({{"event", name}, {"values", values}});
}

}  // namespace engine
