/*
 * Reads the opponent difficulty from JSON, falling back to defaults field by field. Load fetches
 * the resource, Parse fills the values and collects the errors, and Load then logs them. A bad
 * field does not stop the rest from being read, so a result with errors is still usable.
 */
#include "game/race/core/opponent_difficulty_loader.h"

#include "game/app/shared/content_fields.h"
#include "platform/core/log.h"
#include "platform/storage/resources.h"

namespace {

// The kind of a level is not read from the file; it stays as the defaults set it. pointExtra has
// no range given, so it may lower a rating as well as raise it.
void ReadLevel(ContentFields&& fields, AILevelData& level) {
    fields.Float("scaleValue", level.scaleValue, ContentRange::Positive);
    fields.Float("pointRate", level.pointRate, ContentRange::NotNegative);
    fields.Float("pointExtra", level.pointExtra);
}

}  // namespace

OpponentDifficultyLoad OpponentDifficultyLoader::Parse(const nlohmann::json& json,
                                                       std::string_view fileName) {
    OpponentDifficultyLoad load;
    // Writes straight into load.errors, which is why the size of that list can be compared around
    // a read below.
    ContentErrors errors{std::string(fileName), load.errors};
    if (!json.is_object()) {
        errors.Fail("(file)", "expected an object");
        return load;
    }
    OpponentDifficulty& values = load.values;
    ContentFields fields(&json, "", errors);
    if (const nlohmann::json* curves = fields.Array("realTimeCurveList")) {
        for (size_t i = 0; i < curves->size(); ++i) {
            // Each curve is an object {"keys": [...]}, so errors name the curve and the key.
            const std::string name = fields.Name("realTimeCurveList[" + std::to_string(i) + "]");
            const nlohmann::json& item = (*curves)[i];
            if (!item.is_object()) {
                errors.Fail(name, "expected an object with keys");
                // A rejected curve leaves no gap: if the second of three is bad, the third becomes
                // index 1, and the opponents' indices then select different curves.
                continue;
            }
            // Remembered so that an empty curve is reported once. If Curve has already added an
            // error, the general message is left out.
            const size_t before = load.errors.size();
            engine::AnimationCurve read;
            ContentFields curve(&item, name, errors);
            curve.Curve("keys", read);
            if (read.length() > 0)
                values.realTimeCurveList.push_back(std::move(read));
            else if (load.errors.size() == before)
                errors.Fail(name, "a curve needs keys");
        }
    }
    fields.Float("scaleUp", values._scaleUp);
    fields.Float("scaleDown", values._scaleDown);
    fields.Float("levelPointMin", values._levelPointMin);
    fields.Float("levelPointMax", values._levelPointMax);
    // ScaleValue clamps between these two, so they must be in order. Both are reset, because
    // either may be the wrong one. A file that sets only the minimum, to 2, also ends here, since
    // the default maximum is 1.5.
    if (values._levelPointMax < values._levelPointMin) {
        errors.Fail(fields.Name("levelPointMax"), "below levelPointMin");
        values._levelPointMin = OpponentDifficulty{}._levelPointMin;
        values._levelPointMax = OpponentDifficulty{}._levelPointMax;
    }
    ReadLevel(fields.Section("levelHigh"), values.levelHigh);
    ReadLevel(fields.Section("levelMedium"), values.levelMedium);
    ReadLevel(fields.Section("levelLow"), values.levelLow);
    // Without this the default count of 3 would remain, and a file with five curves would have its
    // last two ignored by ScaleValueRealTime.
    values.realTimeCurveListCount = static_cast<int>(values.realTimeCurveList.size());
    return load;
}

OpponentDifficultyLoad OpponentDifficultyLoader::Load() {
    // The resource is looked up without its extension; the full name is used only in messages.
    const std::string fileName = std::string(kPath) + ".json";
    OpponentDifficultyLoad load;
    if (const auto json = engine::Resources::LoadJson(kPath))
        load = Parse(*json, fileName);
    else
        load.errors.push_back(fileName + ": missing or unreadable");
    ReportContentErrors("[AIGameLevel]", load.errors);
    return load;
}
