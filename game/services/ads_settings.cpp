/*
 * Turns the advert settings JSON into the controller's switches and unit lists, plus the consent
 * values handed back to the caller. Load fetches the resource and passes it to Apply, which reads
 * field by field and gathers faults in one list, so a bad entry does not stop the others; Load
 * reports that list at the end. Apply appends to the controller's lists without clearing them, so
 * running it twice on one controller would double the units. LoadConsent reads the consent section
 * alone and needs no controller.
 */
#include "game/services/ads_settings.h"

#include "game/app/shared/content_fields.h"
#include "game/services/ads_controller.h"
#include "platform/core/log.h"
#include "platform/storage/content_faults.h"
#include "platform/storage/resources.h"

namespace Tolvane {

namespace {

using nlohmann::json;

// Names the file in fault texts; the load calls pass the same path without its extension.
constexpr const char* kFile = "services/adverts.json";

// Each object of the list `key`, read by `read(fields)`; other items are named.
template <class Read>
void Entries(ContentFields& root, const char* key, const Read& read) {
    const json* list = root.Array(key);
    // A null list ends the loop before its first pass, so no entry is read and no fault is added
    // here.
    for (size_t i = 0; list && i < list->size(); ++i) {
        // The index counts from zero: the second item of a list named "rewarded" is reported as
        // "rewarded[1]".
        const std::string path = root.Name(key) + "[" + std::to_string(i) + "]";
        if (!(*list)[i].is_object()) {
            root.errors().Fail(path, "expected an object");
            continue;
        }
        // The entry writes to the root's error list, so faults from nested fields end up in the
        // same report.
        ContentFields entry(&(*list)[i], path, root.errors());
        read(entry);
    }
}

// The texts of the list `key`, each a non-empty unit id.
std::vector<std::string> Ids(ContentFields& fields, const char* key, bool required) {
    // Keeps the order of the file, which matters because the small banner tries its ids in that
    // order. A bad item is reported and skipped: "a", "", "b" gives a and b with one fault.
    std::vector<std::string> ids;
    const json* list = fields.Array(key);
    if (!list) {
        // An optional list that cannot be read adds no fault at this point and simply yields no
        // ids.
        if (required) fields.errors().Fail(fields.Name(key), "not a list of ids");
        return ids;
    }
    for (const json& id : *list) {
        if (id.is_string() && !id.get<std::string>().empty())
            ids.push_back(id.get<std::string>());
        else
            fields.errors().Fail(fields.Name(key), "an id that is not a text");
    }
    return ids;
}

// Finds the slot whose NameOf text equals the entry's "name". The search runs from 1 to `last`, so
// value 0 cannot be chosen from the file, and a slot added after `last` is not found until the
// callers pass the new end. On failure `out` is left untouched.
template <class Name>
bool SlotName(ContentFields& entry, Name& out, Name last) {
    std::string text;
    const size_t before = entry.errors().errors.size();
    entry.String("name", text);
    // A grown error list means reading the name already failed, so no second fault is added for
    // it.
    if (entry.errors().errors.size() != before) return false;
    for (int value = 1; value <= static_cast<int>(last); ++value) {
        if (Tolvane::NameOf(static_cast<Name>(value)) == text) {
            out = static_cast<Name>(value);
            return true;
        }
    }
    entry.errors().Fail(entry.Name("name"), "no slot named \"" + text + "\"");
    return false;
}

// Shared by Apply and LoadConsent, so both read the same keys into the same fields.
void ReadConsent(ContentFields&& consent, AdsSettings& settings) {
    consent.Bool("regionNeedsConsent", settings.regionNeedsConsent);
    consent.Bool("headlessAccepts", settings.headlessAccepts);
}

}  // namespace

AdsSettings AdsSettings::Apply(const json& root, AdsController& ads,
                               std::vector<std::string>& errors) {
    AdsSettings settings;
    ContentErrors context{kFile, errors};
    // A root of another type gives one fault and default settings, before anything on the
    // controller is changed.
    if (!root.is_object()) {
        context.Fail("(file)", "expected an object");
        return settings;
    }
    ContentFields fields(&root, "", context);
    std::string about;
    fields.String("_about", about);
    // Starting from ADMOB means a text the read leaves alone selects that branch; an unknown word
    // adds a fault and leaves the controller's value as it was.
    std::string mediation = "ADMOB";
    fields.String("mediation", mediation);
    if (mediation == "ADMOB")
        ads.Mediation = AD_MEDIATION::ADMOB;
    else if (mediation == "NONE")
        ads.Mediation = AD_MEDIATION::NONE;
    else if (mediation == "MAX")
        ads.Mediation = AD_MEDIATION::MAX;
    else if (mediation == "IRON")
        ads.Mediation = AD_MEDIATION::IRON;
    else
        context.Fail("mediation", "not ADMOB, NONE, MAX or IRON");
    fields.Bool("logDebug", ads.logDebug);
    fields.Bool("preloadAdOpen", ads.preloadAdOpen);
    fields.Bool("useSmallBanner", ads.useSmallBanner);
    fields.Bool("collapseBanner", ads.collapseBanner);
    fields.Bool("useMrecOpen", ads.useMrecOpen);

    Entries(fields, "interstitials", [&](ContentFields& entry) {
        auto unit = std::make_shared<AdmobInter>();
        // The other fields are still checked when the name is wrong.
        const bool named = SlotName(entry, unit->interName, InterName::Inter_Default);
        entry.Bool("preload", unit->preload);
        entry.Bool("cappingFail", unit->cappingFail);
        unit->inter_android = Ids(entry, "ids", true);
        // A unit without a valid slot name is dropped here, after its other fields have been
        // checked.
        if (named) ads.InterAds.push_back(unit);
    });
    Entries(fields, "rewarded", [&](ContentFields& entry) {
        auto unit = std::make_shared<AdmobReward>();
        const bool named = SlotName(entry, unit->rewardName, RewardName::Reward_Default);
        entry.Bool("preload", unit->preload);
        entry.Bool("cappingFail", unit->cappingFail);
        unit->rw_android = Ids(entry, "ids", true);
        if (named) ads.RewardAds.push_back(unit);
    });
    Entries(fields, "mediumRectangles", [&](ContentFields& entry) {
        auto unit = std::make_shared<MrecBanner>();
        const bool named = SlotName(entry, unit->mrecName, MrecName::Mrec_Exit);
        std::string position = "BottomLeft";
        entry.String("position", position);
        // Unlike slot names, positions are searched from 0, so the first enumerator can be chosen
        // too.
        for (int value = 0; value <= static_cast<int>(RectanglePosition::BottomRight); ++value)
            if (NameOf(static_cast<RectanglePosition>(value)) == position)
                unit->mrec_pos = static_cast<RectanglePosition>(value);
        unit->mrec_android = Ids(entry, "ids", true);
        if (named) ads.mrec_banner.push_back(unit);
    });
    Entries(fields, "natives", [&](ContentFields& entry) {
        auto unit = std::make_shared<AdmobNative>();
        const bool named = SlotName(entry, unit->nativeName, NativeName::Native_Exit);
        unit->native_android = Ids(entry, "ids", true);
        if (named) ads.NativeAds.push_back(unit);
    });
    // The two plain id lists are optional: without them the controller's lists gain nothing and no
    // unit object is made.
    for (std::string& id : Ids(fields, "appOpen", false)) ads.openad_android.push_back(id);
    for (std::string& id : Ids(fields, "smallBanner", false))
        ads.small_banner_android.push_back(id);
    ReadConsent(fields.Section("consent"), settings);
    return settings;
}

AdsSettings AdsSettings::LoadConsent() {
    AdsSettings settings;
    const std::optional<nlohmann::json> json = engine::Resources::LoadJson("services/adverts");
    if (!json || !json->is_object()) return settings;
    const auto consent = json->find("consent");
    // A missing section, or one of another type, gives the same defaults as an unreadable file.
    if (consent == json->end() || !consent->is_object()) return settings;
    // The whole file is read, and its faults reported, when the controller loads it.
    std::vector<std::string> errors;
    ContentErrors context{kFile, errors};
    // The fields point into `json`, which therefore has to stay alive until this read is done.
    ReadConsent(ContentFields(&*consent, "consent", context), settings);
    return settings;
}

AdsSettings AdsSettings::Load(AdsController& controller) {
    const std::optional<nlohmann::json> json = engine::Resources::LoadJson("services/adverts");
    if (!json) {
        engine::Log::Error(
            "[AdsController] services/adverts.json missing or damaged: no advert "
            "units, every advert falls back");
        engine::ContentFaults::Report(std::string(kFile) + ": missing or damaged");
        return {};
    }
    std::vector<std::string> errors;
    const AdsSettings settings = Apply(*json, controller, errors);
    ReportContentErrors("[AdsController]", errors);
    return settings;
}

}  // namespace Tolvane
