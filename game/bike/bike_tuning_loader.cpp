/*
 * Turns a bike's JSON file into a BikeTuning that is usable even when the file is bad. Load finds
 * the document and hands it to Parse, which walks it section by section through the Read helpers.
 * The helpers write over a tuning that starts out holding its defaults, so a field that is not
 * accepted leaves its default standing. Errors from all sections gather in one list, and Load logs
 * that list before returning it with the tuning.
 */
#include "game/bike/bike_tuning_loader.h"

#include "game/app/shared/content_fields.h"
#include "platform/core/log.h"
#include "platform/storage/resources.h"
#include "platform/ui/rich_text.h"

namespace {

using nlohmann::json;

// Past these a bike's step runs away (a gravity or spring of 1e30 gives a top speed of
// infinity): no tuning needs more.
constexpr float kMostForce = 10000.0f;        // suspension spring and damper
// Caps forward and reverse speed alike.
constexpr float kMostSpeed = 200.0f;          // m/s
constexpr float kMostAcceleration = 1000.0f;  // m/s^2
constexpr float kMostGravity = 100.0f;        // m/s^2, either way
constexpr float kMostRate = 1000.0f;          // smoothing and animation speeds
// Used for the turn rate in the air and for the burnout rotation, both of which may be negative.
constexpr float kMostTurn = 10000.0f;         // degrees per second

// The helpers take the section as an rvalue because Parse passes the temporary that Section
// returns; it lives until the call ends. Mass must be above zero, while both drags may be 0.
void ReadBody(ContentFields&& f, BikeBodyTuning& body) {
    f.Float("mass", body.mass, ContentRange::Positive, 10000.0f);
    f.Float("drag", body.drag, ContentRange::NotNegative, 100.0f);
    f.Float("angularDrag", body.angularDrag, ContentRange::NotNegative, 100.0f);
}

// The radius has to be above zero, but a height of 0 is accepted. The centre is read without a
// limit of its own here.
void ReadCollider(ContentFields&& f, BikeColliderTuning& collider) {
    f.Float("radius", collider.radius, ContentRange::Positive, 5.0f);
    f.Float("height", collider.height, ContentRange::NotNegative, 10.0f);
    f.Vector("center", collider.center);
}

// The two angles pass no maximum: their bounds come from the Inclination range itself.
void ReadGeometry(ContentFields&& f, BikeGeometry& g) {
    f.Float("FrontWheelRadius", g.FrontWheelRadius, ContentRange::Positive, 5.0f);
    f.Float("RearWheelRadius", g.RearWheelRadius, ContentRange::Positive, 5.0f);
    f.Float("FrontWheelAngle", g.FrontWheelAngle, ContentRange::Inclination);
    f.Float("RearWheelAngle", g.RearWheelAngle, ContentRange::Inclination);
}

// The last two fields are fractions, so a file writes 0.4 for forty per cent, not 40.
void ReadSuspension(ContentFields&& f, BikeSuspension& s) {
    f.Float("SpringForce", s.SpringForce, ContentRange::NotNegative, kMostForce);
    f.Float("DamperForce", s.DamperForce, ContentRange::NotNegative, kMostForce);
    f.Float("groundStickFactor", s.groundStickFactor, ContentRange::Fraction);
    f.Float("MaxCompression", s.MaxCompression, ContentRange::Fraction);
}

// Speeds and accelerations are magnitudes, reverse and braking ones included: a reverse top speed
// of 8 m/s is written 8, and -8 is an error. Fields read with ContentRange::Any may carry a sign,
// so their last argument bounds the size in both directions, as with gravity.
void ReadSettings(ContentFields&& f, BikeSettings& s) {
    f.Float("maxSpeed", s.maxSpeed, ContentRange::NotNegative, kMostSpeed);
    f.Float("reverseMaxSpeed", s.reverseMaxSpeed, ContentRange::NotNegative, kMostSpeed);
    f.Float("acceleration", s.acceleration, ContentRange::NotNegative, kMostAcceleration);
    f.Float("reverseAcceleration", s.reverseAcceleration, ContentRange::NotNegative,
            kMostAcceleration);
    f.Float("deceleration", s.deceleration, ContentRange::NotNegative, kMostAcceleration);
    f.Float("handBrakeDeceleration", s.handBrakeDeceleration, ContentRange::NotNegative,
            kMostAcceleration);
    f.Float("maxTurnAngle", s.maxTurnAngle, ContentRange::Any, 180.0f);
    f.Bool("useLerpTurning", s.useLerpTurning);
    f.Float("turnLerpSpeed", s.turnLerpSpeed, ContentRange::NotNegative, kMostRate);
    f.Float("steeringAnimationSpeed", s.steeringAnimationSpeed, ContentRange::NotNegative,
            kMostRate);
    f.Bool("canSteerInAir", s.canSteerInAir);
    f.Bool("canLeanInAir", s.canLeanInAir);
    f.Float("turnSpeedInAir", s.turnSpeedInAir, ContentRange::Any, kMostTurn);
    f.Float("maxLeanAngle", s.maxLeanAngle, ContentRange::Any, 90.0f);
    f.Float("leaningAnimationSpeed", s.leaningAnimationSpeed, ContentRange::NotNegative, kMostRate);
    f.Float("frictionCoefficient", s.frictionCoefficient, ContentRange::NotNegative, 100.0f);
    f.Float("drifFrictionFactor", s.drifFrictionFactor, ContentRange::NotNegative, 100.0f);
    f.Float("driftTurnFactor", s.driftTurnFactor, ContentRange::Any, 100.0f);
    f.Float("rollingResistance", s.rollingResistance, ContentRange::NotNegative, 100.0f);
    f.Float("gravity", s.gravity, ContentRange::Any, kMostGravity);
    f.Float("burnoutRotationSpeed", s.burnoutRotationSpeed, ContentRange::Any, kMostTurn);
    f.Float("burnoutSmoothness", s.burnoutSmoothness, ContentRange::NotNegative, kMostRate);
    f.Float("maxWheelieAngle", s.maxWheelieAngle, ContentRange::Any, 90.0f);
    f.Float("wheelieAnimationSpeed", s.wheelieAnimationSpeed, ContentRange::NotNegative, kMostRate);
    f.Float("alignRotatorSpeed_Ground", s.alignRotatorSpeed_Ground, ContentRange::NotNegative,
            kMostRate);
    f.Float("alignRotatorSpeed_Air", s.alignRotatorSpeed_Air, ContentRange::NotNegative, kMostRate);
}

void ReadCurves(ContentFields&& f, BikeCurves& c) {
    f.Curve("AccelerationCurve", c.AccelerationCurve);
    f.Curve("ReverseAccelerationCurve", c.ReverseAccelerationCurve);
    f.Curve("SteeringCurve", c.SteeringCurve);
    f.Curve("FrictionCurve", c.FrictionCurve);
    f.Curve("LeanCurve", c.LeanCurve);
    f.Curve("TurnAngleCurve", c.TurnAngleCurve);
}

// Takes the section by reference, unlike the section readers, because ReadLook calls it three
// times on the same one. An absent colour leaves the text empty and keeps the default without an
// error; text that does not parse also keeps the default but is reported under the field's full
// name.
void ReadColor(ContentFields& f, const char* key, engine::Color& out) {
    std::string text;
    f.String(key, text);
    if (text.empty()) return;
    if (const auto color = engine::ParseHexColor(text))
        out = *color;
    else
        f.errors().Fail(f.Name(key), "expected \"#RRGGBB\"");
}

void ReadLook(ContentFields&& f, BikeLook& look) {
    std::string style;
    f.String("style", style);
    // Names are compared exactly, so "Sport" is refused where "sport" is accepted. A new style
    // needs a row here and a mention in the error text below.
    static constexpr std::pair<const char*, BikeStyle> kStyles[] = {
        {"naked", BikeStyle::Naked},
        {"supermoto", BikeStyle::Supermoto},
        {"sport", BikeStyle::Sport},
        {"tourer", BikeStyle::Tourer}};
    // An omitted style counts as known, which keeps the default without an error. An unlisted one
    // such as "cruiser" adds an error, leaves look.style alone and still lets the colours be read.
    bool known = style.empty();
    for (const auto& [name, value] : kStyles)
        if (style == name) {
            look.style = value;
            known = true;
        }
    if (!known)
        f.errors().Fail(f.Name("style"),
                        "\"" + style + "\" is not naked, supermoto, sport or tourer");
    ReadColor(f, "frame", look.frame);
    ReadColor(f, "trim", look.trim);
    ReadColor(f, "seat", look.seat);
}

}  // namespace

// The path has no extension; Load adds ".json" just for the name shown in errors.
std::string BikeTuningLoader::ContentPath(int bikeId) {
    return "bikes/" + std::to_string(bikeId);
}

// Needs no file access: the caller supplies the document and the name to show in errors. A
// document that is not an object gives one error and a default tuning that still carries the
// expected id.
BikeTuningLoad BikeTuningLoader::Parse(const json& document, std::string_view fileName,
                                       int expectedId) {
    BikeTuningLoad load;
    load.tuning.id = expectedId;
    // Collects into load.errors, so load has to exist before it and stay in place while the
    // sections are read.
    ContentErrors context{std::string(fileName), load.errors};
    if (!document.is_object()) {
        context.Fail("(file)", "expected an object");
        return load;
    }
    BikeTuning& t = load.tuning;
    {
        ContentFields root(&document, "", context);
        // Seeded with the expected id, so a file without an id passes. If the file for bike 7 says
        // 9, the mismatch is reported and tuning.id stays 7, because the value read is used just
        // for this check.
        int id = expectedId;
        root.Int("id", id);
        if (id != expectedId)
            context.Fail("id", std::to_string(id) + " is not this file's bike " +
                                   std::to_string(expectedId));
        root.String("name", t.name);
        ReadBody(root.Section("body"), t.body);
        ReadCollider(root.Section("collider"), t.collider);
        {
            ContentFields layout = root.Section("layout");
            layout.Float("wheelbase", t.layout.wheelbase, ContentRange::Positive, 10.0f);
        }
        ReadGeometry(root.Section("geometry"), t.geometry);
        ReadSuspension(root.Section("suspension"), t.suspension);
        ReadSettings(root.Section("settings"), t.settings);
        ReadCurves(root.Section("curves"), t.curves);
        ReadLook(root.Section("look"), t.look);
    }
    return load;
}

// Does not fail outright: callers get a tuning either way and can ask ok() whether it came through
// without errors. The file is read again on every call.
BikeTuningLoad BikeTuningLoader::Load(int bikeId) {
    const std::string path = ContentPath(bikeId);
    const std::string fileName = path + ".json";
    BikeTuningLoad load;
    if (const auto document = engine::Resources::LoadJson(path)) {
        load = Parse(*document, fileName, bikeId);
    } else {
        // Parse sets the id on the other path; here it has to be set by hand, or the default
        // tuning would claim to be bike 0.
        load.tuning.id = bikeId;
        load.errors.push_back(fileName + ": missing or unreadable, using the default tuning");
    }
    ReportContentErrors("[BikeTuning]", load.errors);
    return load;
}
