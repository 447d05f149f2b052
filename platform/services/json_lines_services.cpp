/*
 * Turns analytics events and attribution reports into JSON objects and writes each as one line.
 * Both services build the object and pass it to their own JsonLinesFile, whose Append serializes
 * it, moves a full file aside and writes under a mutex.
 */
#include "platform/services/json_lines_services.h"

#include <fstream>
#include <system_error>

#include "platform/core/log.h"

namespace engine {

void JsonLinesFile::Append(const nlohmann::json& line) {
    // Texts from the game may hold bytes that are not UTF-8: they are replaced, never thrown.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::lock_guard lock(mutex_);
    std::error_code error;
    // A file that does not exist yet sets the error, which skips the move. The 1 counts the
    // newline: with the default limit of 4194304, a file of 4194300 bytes and a text of 4 come to
    // 4194305, so the file moves first.
    const uintmax_t size = std::filesystem::file_size(path_, error);
    if (!error && size + text.size() + 1 > maxBytes_) {
        std::filesystem::path aside = path_;
        aside += ".1";
        std::filesystem::rename(path_, aside, error);
    }
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    out << text << '\n';
    out.flush();
    // Logged once for each object, so a full disk does not add a warning for every event.
    if (!out && !failureLogged_) {
        failureLogged_ = true;
        Log::Warning("[JsonLines] cannot write " + path_.string());
    }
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
