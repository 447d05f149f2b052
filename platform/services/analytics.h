#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// One analytics parameter: a name with a text or a number.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

// The analytics service: events by name with their parameters.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void LogEvent(const std::string& name,
                          const std::vector<AnalyticsParameter>& parameters) = 0;

    static AnalyticsService* Current() { return current_; }
    static void SetCurrent(AnalyticsService* service) { current_ = service; }

private:
    static inline AnalyticsService* current_ = nullptr;
};

// One advert-revenue report for the attribution service.
struct AdRevenueReport {
    std::string network;           // "admob"
    std::string mediationNetwork;  // "GoogleAdMob"
    double revenue = 0.0;
    std::string currencyCode;
    std::map<std::string, std::string> extra;
};

// The attribution service: its advert-revenue module and in-app events.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void StartAdRevenue() = 0;
    virtual void LogAdRevenue(const AdRevenueReport& report) = 0;
    virtual void LogEvent(const std::string& name,
                          const std::map<std::string, std::string>& values) = 0;

    static AttributionService* Current() { return current_; }
    static void SetCurrent(AttributionService* service) { current_ = service; }

private:
    static inline AttributionService* current_ = nullptr;
};

}  // namespace engine
