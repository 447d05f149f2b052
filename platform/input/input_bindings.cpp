/*
 * Turns the bindings JSON into axis and button lists, gathering errors along the way instead of
 * stopping at the first. Load fetches the document and hands it to Parse, which checks the top
 * level and runs ReadAxes and ReadButtons. Both share one Reader, which validates fields and
 * appends messages to the error list of the result. Parse leaves its errors to the caller; Load
 * also logs and reports them.
 */
#include "platform/input/input_bindings.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/core/log.h"
#include "platform/storage/content_faults.h"
#include "platform/storage/resources.h"

namespace engine {

namespace {

using nlohmann::json;

// As authored content bounds its numbers: no rate is larger than this.
constexpr double kMostRate = 1.0e6;

// Checks single fields and records what is wrong with them. An optional field that is absent
// leaves its output untouched, so the defaults in the binding structs stand. It holds a reference
// to the caller's error list and must not outlive it.
class Reader {
public:
    Reader(std::string_view fileName, std::vector<std::string>& errors)
        : fileName_(fileName), errors_(errors) {}

    void Fail(const std::string& field, const std::string& what) {
        errors_.push_back(fileName_ + ": " + field + ": " + what);
    }

    // Checks the entry is an object and names no field outside `known`.
    bool Entry(const json& item, const std::string& path, const std::set<std::string>& known) {
        if (!item.is_object()) {
            Fail(path, "expected an object");
            return false;
        }
        // An unknown field is reported, but the entry is still read; only a non-object makes the
        // caller skip it.
        for (const auto& [key, value] : item.items())
            if (!known.count(key)) Fail(path + "." + key, "unknown field");
        return true;
    }

    // The one required field of an entry. Empty text doubles as the failure result, which the
    // callers use to drop the entry.
    std::string Name(const json& item, const std::string& path) {
        const auto it = item.find("name");
        if (it == item.end() || !it->is_string() || it->get<std::string>().empty()) {
            Fail(path + ".name", "expected a non-empty text");
            return {};
        }
        return it->get<std::string>();
    }

    // A number from 0 to `most`: a stray exponent must not pass as a rate or a dead zone.
    void Float(const json& item, const std::string& path, const char* key, float& out,
               double most) {
        const auto it = item.find(key);
        if (it == item.end()) return;
        // The type test has to come first, since get<double>() throws on a non-number such as a
        // string. A rejected value leaves the default in `out`.
        if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0.0 ||
            it->get<double>() > most) {
            // The cast drops any fraction of the bound, so the message is exact just for whole
            // bounds such as 1 or 1000000.
            Fail(path + "." + key,
                 "expected a number from 0 to " + std::to_string(static_cast<long long>(most)));
            return;
        }
        out = it->get<float>();
    }

    void Bool(const json& item, const std::string& path, const char* key, bool& out) {
        const auto it = item.find(key);
        if (it == item.end()) return;
        // Numbers are not converted: 0 or 1 in the file is an error and `out` keeps its default.
        if (!it->is_boolean()) return Fail(path + "." + key, "expected true or false");
        out = it->get<bool>();
    }

    // `parse` takes the text and returns an optional, empty for an unknown name. Bad items are
    // skipped one by one: a number in second place of the first axis gives an error at
    // "axes[0].positive[1]", and the names around it are still added. Duplicates are kept.
    template <class T, class Parse>
    void Names(const json& item, const std::string& path, const char* key, std::vector<T>& out,
               Parse parse) {
        const auto it = item.find(key);
        if (it == item.end()) return;
        const std::string field = path + "." + key;
        if (!it->is_array()) return Fail(field, "expected a list of names");
        for (size_t i = 0; i < it->size(); ++i) {
            const json& name = (*it)[i];
            const std::string at = field + "[" + std::to_string(i) + "]";
            if (!name.is_string()) {
                Fail(at, "expected a name");
                continue;
            }
            if (const auto value = parse(name.get<std::string>()))
                out.push_back(*value);
            else
                Fail(at, "unknown name \"" + name.get<std::string>() + "\"");
        }
    }

private:
    std::string fileName_;
    std::vector<std::string>& errors_;
};

// Null both for an absent list, which is no error, and for a value of another type, which is. The
// pointer leads into `document`, which must stay alive while the list is read.
const json* List(const json& document, const char* key, Reader& reader) {
    const auto it = document.find(key);
    if (it == document.end()) return nullptr;
    if (!it->is_array()) {
        reader.Fail(key, "expected a list");
        return nullptr;
    }
    return &*it;
}

void ReadAxes(const json& document, Reader& reader, InputBindings& bindings) {
    const json* axes = List(document, "axes", reader);
    if (!axes) return;
    static const std::set<std::string> known = {"name",        "positive", "negative",
                                                "gamepadAxis", "gravity",  "sensitivity",
                                                "dead",        "snap",     "invert"};
    for (size_t i = 0; i < axes->size(); ++i) {
        const json& item = (*axes)[i];
        const std::string path = "axes[" + std::to_string(i) + "]";
        if (!reader.Entry(item, path, known)) continue;
        AxisBinding axis;
        axis.name = reader.Name(item, path);
        reader.Names(item, path, "positive", axis.positive, KeyCodeFromName);
        reader.Names(item, path, "negative", axis.negative, KeyCodeFromName);
        // This block has to follow the two key lists, because the check for mixed sources looks at
        // what they produced. It has to precede the number fields too, because it replaces the
        // default sensitivity.
        if (const auto it = item.find("gamepadAxis"); it != item.end()) {
            const auto parsed =
                it->is_string() ? GamepadAxisFromName(it->get<std::string>()) : std::nullopt;
            if (parsed)
                axis.gamepadAxis = parsed;
            else
                reader.Fail(path + ".gamepadAxis", "expected a gamepad axis name");
            // A stick reads as it is unless told otherwise.
            axis.sensitivity = 1.0f;
            // Key names that failed to parse are not in these lists and so don't count as keys
            // here.
            if (!axis.positive.empty() || !axis.negative.empty())
                reader.Fail(path, "an entry reads keys or a gamepad axis, not both");
        }
        reader.Float(item, path, "gravity", axis.gravity, kMostRate);
        // Overrides whichever default is in place: 3 for an entry without `gamepadAxis`, 1 for one
        // with it. A gamepad entry that gives 2 ends up with 2.
        reader.Float(item, path, "sensitivity", axis.sensitivity, kMostRate);
        // A dead zone past the whole travel would leave the axis dead.
        reader.Float(item, path, "dead", axis.dead, 1.0);
        reader.Bool(item, path, "snap", axis.snap);
        reader.Bool(item, path, "invert", axis.invert);
        // Tested last, so that a nameless entry still has the errors in its other fields reported
        // before it is dropped. Repeated names are kept on purpose, as several sources may feed
        // one axis.
        if (!axis.name.empty()) bindings.axes.push_back(std::move(axis));
    }
}

// Follows the same steps as ReadAxes. A button without keys or gamepad buttons is accepted as long
// as it has a name.
void ReadButtons(const json& document, Reader& reader, InputBindings& bindings) {
    const json* buttons = List(document, "buttons", reader);
    if (!buttons) return;
    static const std::set<std::string> known = {"name", "keys", "gamepadButtons"};
    for (size_t i = 0; i < buttons->size(); ++i) {
        const json& item = (*buttons)[i];
        const std::string path = "buttons[" + std::to_string(i) + "]";
        if (!reader.Entry(item, path, known)) continue;
        ButtonBinding button;
        button.name = reader.Name(item, path);
        reader.Names(item, path, "keys", button.keys, KeyCodeFromName);
        reader.Names(item, path, "gamepadButtons", button.gamepadButtons, GamepadButtonFromName);
        if (!button.name.empty()) bindings.buttons.push_back(std::move(button));
    }
}

}  // namespace

// A linear search with an exact, case-sensitive match.
bool InputBindings::HasAxis(std::string_view name) const {
    return std::any_of(axes.begin(), axes.end(), [&](const auto& a) { return a.name == name; });
}

bool InputBindings::HasButton(std::string_view name) const {
    return std::any_of(buttons.begin(), buttons.end(),
                       [&](const auto& b) { return b.name == name; });
}

// A document that is not an object gives a single error and empty bindings. Otherwise both lists
// are read whatever the other one contains, so the result can hold usable bindings and errors
// together; ok() tells whether there were errors.
InputBindingsLoad InputBindingsLoader::Parse(const json& document, std::string_view fileName) {
    InputBindingsLoad load;
    Reader reader(fileName, load.errors);
    if (!document.is_object()) {
        reader.Fail("(file)", "expected an object");
        return load;
    }
    for (const auto& [key, value] : document.items())
        if (key != "axes" && key != "buttons") reader.Fail(key, "unknown field");
    ReadAxes(document, reader, load.bindings);
    ReadButtons(document, reader, load.bindings);
    return load;
}

InputBindingsLoad InputBindingsLoader::Load(std::string_view contentPath) {
    // The extension is added for the messages; the resource lookup takes the path without it.
    const std::string fileName = std::string(contentPath) + ".json";
    InputBindingsLoad load;
    if (const auto document = Resources::LoadJson(contentPath))
        load = Parse(*document, fileName);
    else
        load.errors.push_back(fileName + ": missing or unreadable");
    // Runs after both branches, so a missing document is logged and reported in the same way as a
    // bad field.
    for (const auto& error : load.errors) {
        Log::Error("[Input] " + error);
        ContentFaults::Report(error);
    }
    return load;
}

}  // namespace engine
