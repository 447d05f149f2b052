#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Tolvane {

class AdsController;

// The advert controller's scene values as content ("services/adverts.json"): its switches,
// its slots with their unit ids, and the consent region. The ids are settings, never built in.
struct AdsSettings {
    bool regionNeedsConsent = false;
    bool headlessAccepts = true;

    // Fills the controller's switches and unit lists; a bad field is named in `errors` and
    // left at its default.
    static AdsSettings Apply(const nlohmann::json& json, AdsController& controller,
                             std::vector<std::string>& errors);
    // Reads "services/adverts.json" into the controller; a missing or damaged file leaves it
    // without units (every advert falls back) with a log line.
    static AdsSettings Load(AdsController& controller);
    // Only the consent region of "services/adverts.json", for whoever sets the consent
    // platform up before the controller exists; the defaults when the file cannot be read.
    static AdsSettings LoadConsent();
};

}  // namespace Tolvane
