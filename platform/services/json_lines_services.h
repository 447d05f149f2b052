#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/analytics.h"

namespace engine {

// Appends one JSON object a line to a file, keeping the file under a size: past it the file
// moves aside as "<name>.1" (replacing an older one) and a new one starts. Only a regular file
// is written, opened without waiting (a FIFO in its place is refused); a line is written
// whole or not at all. The first failure is logged.
class JsonLinesFile {
public:
    explicit JsonLinesFile(std::filesystem::path path, uintmax_t maxBytes = 4u << 20)
        : path_(std::move(path)), maxBytes_(maxBytes) {}
    void Append(const nlohmann::json& line);
    const std::filesystem::path& path() const { return path_; }

    // The whole lines of such a file that parse, in order; a torn last line is skipped.
    static std::vector<nlohmann::json> ReadLines(const std::filesystem::path& path);

private:
    void Failed(const std::string& why);

    std::filesystem::path path_;
    uintmax_t maxBytes_;
    std::mutex mutex_;
    bool failureLogged_ = false;
};

// The desktop's analytics: every event a line {"event": name, "parameters": {...}}.
class JsonLinesAnalytics final : public AnalyticsService {
public:
    explicit JsonLinesAnalytics(std::filesystem::path path) : file_(std::move(path)) {}
    void LogEvent(const std::string& name,
                  const std::vector<AnalyticsParameter>& parameters) override;

private:
    JsonLinesFile file_;
};

// The desktop's attribution: revenue reports and in-app events as lines.
class JsonLinesAttribution final : public AttributionService {
public:
    explicit JsonLinesAttribution(std::filesystem::path path) : file_(std::move(path)) {}
    void StartAdRevenue() override;
    void LogAdRevenue(const AdRevenueReport& report) override;
    void LogEvent(const std::string& name,
                  const std::map<std::string, std::string>& values) override;

private:
    JsonLinesFile file_;
};

}  // namespace engine
