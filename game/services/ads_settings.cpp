#include "game/services/ads_settings.h"

#include "game/services/ads_controller.h"
#include "platform/core/log.h"
#include "platform/storage/resources.h"

namespace Tolvane {

namespace {

using nlohmann::json;

class Reader {
public:
    explicit Reader(std::vector<std::string>& errors) : errors_(errors) {}

    void Bool(const json& object, const char* key, bool& out, const std::string& where) {
        if (!object.contains(key)) return;
        if (object[key].is_boolean())
            out = object[key].get<bool>();
        else
            Fail(where + key, "not true or false");
    }
    std::vector<std::string> Ids(const json& object, const std::string& where) {
        std::vector<std::string> ids;
        if (!object.contains("ids") || !object["ids"].is_array()) {
            Fail(where + "ids", "not a list of ids");
            return ids;
        }
        for (const json& id : object["ids"]) {
            if (id.is_string() && !id.get<std::string>().empty())
                ids.push_back(id.get<std::string>());
            else
                Fail(where + "ids", "an id that is not a text");
        }
        return ids;
    }
    template <class Name>
    bool NameOf(const json& object, Name& out, Name last, const std::string& where) {
        const std::string text = object.value("name", std::string());
        for (int value = 1; value <= static_cast<int>(last); ++value) {
            if (Tolvane::NameOf(static_cast<Name>(value)) == text) {
                out = static_cast<Name>(value);
                return true;
            }
        }
        Fail(where + "name", "no slot named \"" + text + "\"");
        return false;
    }
    void Fail(const std::string& field, const std::string& what) {
        errors_.push_back(field + ": " + what);
    }

private:
    std::vector<std::string>& errors_;
};

const json& ListAt(const json& root, const char* key) {
    static const json empty = json::array();
    return root.contains(key) && root[key].is_array() ? root[key] : empty;
}

void ReadConsent(const json& root, AdsSettings& settings, Reader& read) {
    if (!root.contains("consent") || !root["consent"].is_object()) return;
    read.Bool(root["consent"], "regionNeedsConsent", settings.regionNeedsConsent, "consent.");
    read.Bool(root["consent"], "headlessAccepts", settings.headlessAccepts, "consent.");
}

}  // namespace

AdsSettings AdsSettings::Apply(const json& root, AdsController& ads,
                               std::vector<std::string>& errors) {
    AdsSettings settings;
    Reader read(errors);
    if (!root.is_object()) {
        read.Fail("(root)", "not an object");
        return settings;
    }
    const std::string mediation = root.value("mediation", std::string("ADMOB"));
    if (mediation == "ADMOB")
        ads.Mediation = AD_MEDIATION::ADMOB;
    else if (mediation == "NONE")
        ads.Mediation = AD_MEDIATION::NONE;
    else if (mediation == "MAX")
        ads.Mediation = AD_MEDIATION::MAX;
    else if (mediation == "IRON")
        ads.Mediation = AD_MEDIATION::IRON;
    else
        read.Fail("mediation", "not ADMOB, NONE, MAX or IRON");
    read.Bool(root, "logDebug", ads.logDebug, "");
    read.Bool(root, "preloadAdOpen", ads.preloadAdOpen, "");
    read.Bool(root, "useSmallBanner", ads.useSmallBanner, "");
    read.Bool(root, "collapseBanner", ads.collapseBanner, "");
    read.Bool(root, "useMrecOpen", ads.useMrecOpen, "");

    const json& inters = ListAt(root, "interstitials");
    for (size_t i = 0; i < inters.size(); ++i) {
        const std::string where = "interstitials[" + std::to_string(i) + "].";
        auto unit = std::make_shared<AdmobInter>();
        if (!read.NameOf(inters[i], unit->interName, InterName::Inter_Default, where)) continue;
        read.Bool(inters[i], "preload", unit->preload, where);
        read.Bool(inters[i], "cappingFail", unit->cappingFail, where);
        unit->inter_android = read.Ids(inters[i], where);
        ads.InterAds.push_back(unit);
    }
    const json& rewards = ListAt(root, "rewarded");
    for (size_t i = 0; i < rewards.size(); ++i) {
        const std::string where = "rewarded[" + std::to_string(i) + "].";
        auto unit = std::make_shared<AdmobReward>();
        if (!read.NameOf(rewards[i], unit->rewardName, RewardName::Reward_Default, where)) continue;
        read.Bool(rewards[i], "preload", unit->preload, where);
        read.Bool(rewards[i], "cappingFail", unit->cappingFail, where);
        unit->rw_android = read.Ids(rewards[i], where);
        ads.RewardAds.push_back(unit);
    }
    const json& mrecs = ListAt(root, "mediumRectangles");
    for (size_t i = 0; i < mrecs.size(); ++i) {
        const std::string where = "mediumRectangles[" + std::to_string(i) + "].";
        auto unit = std::make_shared<MrecBanner>();
        if (!read.NameOf(mrecs[i], unit->mrecName, MrecName::Mrec_Exit, where)) continue;
        const std::string position = mrecs[i].value("position", std::string("BottomLeft"));
        for (int value = 0; value <= static_cast<int>(RectanglePosition::BottomRight); ++value)
            if (NameOf(static_cast<RectanglePosition>(value)) == position)
                unit->mrec_pos = static_cast<RectanglePosition>(value);
        unit->mrec_android = read.Ids(mrecs[i], where);
        ads.mrec_banner.push_back(unit);
    }
    const json& natives = ListAt(root, "natives");
    for (size_t i = 0; i < natives.size(); ++i) {
        const std::string where = "natives[" + std::to_string(i) + "].";
        auto unit = std::make_shared<AdmobNative>();
        if (!read.NameOf(natives[i], unit->nativeName, NativeName::Native_Exit, where)) continue;
        unit->native_android = read.Ids(natives[i], where);
        ads.NativeAds.push_back(unit);
    }
    auto texts = [&](const char* key, std::vector<std::string>& out) {
        for (const json& id : ListAt(root, key))
            if (id.is_string()) out.push_back(id.get<std::string>());
    };
    texts("appOpen", ads.openad_android);
    texts("smallBanner", ads.small_banner_android);
    ReadConsent(root, settings, read);
    return settings;
}

AdsSettings AdsSettings::LoadConsent() {
    AdsSettings settings;
    const std::optional<nlohmann::json> json = engine::Resources::LoadJson("services/adverts");
    if (!json || !json->is_object()) return settings;
    std::vector<std::string> errors;
    Reader read(errors);
    ReadConsent(*json, settings, read);
    return settings;
}

AdsSettings AdsSettings::Load(AdsController& controller) {
    const std::optional<nlohmann::json> json = engine::Resources::LoadJson("services/adverts");
    if (!json) {
        engine::Log::Error(
            "[AdsController] services/adverts.json missing or damaged: no advert "
            "units, every advert falls back");
        return {};
    }
    std::vector<std::string> errors;
    const AdsSettings settings = Apply(*json, controller, errors);
    for (const std::string& error : errors)
        engine::Log::Error("[AdsController] services/adverts.json: " + error);
    return settings;
}

}  // namespace Tolvane
