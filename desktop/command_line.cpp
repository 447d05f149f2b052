/*
 * Turns the argument list into a CommandLine and checks that the run's data folder can be written
 * to. ParseCommandLine walks the arguments once, pulling each option's value as it meets the
 * option, and returns at the first bad one with an error text. Real numbers go through
 * DecimalNumber, and whole numbers through strtol or strtoul with their own checks. PrepareDataDir
 * touches the disk, creating the folder if needed and writing a probe file. PrepareChosenDataDir
 * picks the folder from parsed options, so parsing comes first.
 */
#include "desktop/command_line.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/storage/data_folder.h"

// The header's extern declaration, included above, gives this constant external linkage; a const
// at namespace scope would otherwise be private to this file. The limits quoted here repeat those
// checked in ParseCommandLine (86400 seconds) and the default of 3 headless races set in GameFlow,
// so change them together.
const char* const kUsage =
    "Usage: motocircuit [--headless] [--autopilot] [--seconds N] [--races N] [--offline]\n"
    "                   [--consent ask|accept|refuse] [--ad-wait S] [--data-dir PATH]\n"
    "                   [--screenshot FILE] [--record-audio FILE] [--seed N]\n"
    "       motocircuit --race MAP [--suffix day|dusk|fog|night] [...]\n"
    "       motocircuit --test-drive [...]\n"
    "Without --race or --test-drive the game starts: splash, loading, home, races.\n"
    "  --race MAP        one race on map1 .. map7 without the menus, then its result\n"
    "  --suffix S        that race's light: day, dusk, fog or night\n"
    "  --seed N          the random seed, for a run that plays the same again\n"
    "  --test-drive      the test track without a race\n"
    "  --headless        run without a window or sound device, on virtual time as fast as\n"
    "                    the machine goes, and print what happens\n"
    "  --seconds N       stop after N seconds, at most a day (headless: of game time); 0,\n"
    "                    as when not given, sets no limit: the window runs until closed, a\n"
    "                    headless game until the autopilot's --races are done, a lone race\n"
    "                    to its end\n"
    "  --autopilot       let the autopilot ride; in the game a menu pilot also presses what a\n"
    "                    player would: race from home, continue on the result screen\n"
    "  --races N         with --autopilot in the game: stop once N races have ended (0: at\n"
    "                    the home screen; headless, 3 when not given)\n"
    "  --offline         the device has no network: no race starts, no advert loads\n"
    "  --consent C       the player's region asks for consent; ask shows the dialog, accept\n"
    "                    or refuse answer it at once (from services/adverts.json when not given;\n"
    "                    the menu pilot of --autopilot answers without the dialog)\n"
    "  --ad-wait S       seconds a simulated advert takes to load and, headless, stays up\n"
    "  --data-dir PATH   keep saves and preferences in PATH (made when missing)\n"
    "  --screenshot FILE save the last frame of a run in the window as a PNG\n"
    "  --record-audio FILE\n"
    "                    write everything the game sounds to FILE, a 16-bit stereo WAV at\n"
    "                    48 kHz (headless too, where nothing else is heard)\n"
    "Numbers are decimal. In the window, F3 prints the frame time since the last F3; it is\n"
    "printed at the end too. Exit status: 0 done, 1 failed, 2 a bad option or a data folder\n"
    "that cannot be written, 3 (headless) the game's content is damaged.\n";

namespace {

// A number as a person writes it in decimal: "16", "+2.5", "1e3"; never hexadecimal ("0x10"),
// nor with blanks.
std::optional<float> DecimalNumber(const std::string* text) {
    // Null stands for an option given last with no value, so callers can pass the result of
    // `value()` straight in.
    if (!text || text->empty()) return std::nullopt;
    float value = 0.0f;
    // from_chars takes a leading minus but no plus, so one plus is stepped over by hand.
    const char* begin = text->data() + (text->front() == '+' ? 1 : 0);
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::general);
    // The whole text must be used up: "0x10" parses as 0 and stops at the x, so it is refused, as
    // is "5s". from_chars also reads "inf" and "nan", which isfinite turns away; without that, a
    // NaN would pass the callers' range tests, since both comparisons with it are false.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

// Later options overwrite earlier ones, so `--seed 1 --seed 2` runs with 2. On an error the
// options read so far stay in the result, so callers must look at `error` before using them.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult result;
    CommandLine& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves `i` on to the value, so the loop does not read it again as an option. Call it once
        // per option: a second call would swallow the next argument. The next argument is taken
        // whatever it looks like; in `--seconds --headless` the text "--headless" goes to
        // DecimalNumber, which refuses it.
        auto value = [&]() -> const std::string* {
            return i + 1 < args.size() ? &args[++i] : nullptr;
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--autopilot") {
            o.autopilot = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--seconds") {
            const std::optional<float> seconds = DecimalNumber(value());
            // The limits themselves are allowed: 0 and 86400 both pass.
            if (!seconds || *seconds < 0.0f || *seconds > CommandLine::kMaxSeconds) {
                result.error = "--seconds needs a number of seconds from 0 to 86400 (a day)";
                return result;
            }
            o.seconds = *seconds;
        } else if (arg == "--offline") {
            o.offline = true;
        } else if (arg == "--consent") {
            const std::string* v = value();
            if (!v || (*v != "ask" && *v != "accept" && *v != "refuse")) {
                result.error = "--consent needs ask, accept or refuse";
                return result;
            }
            o.consent = *v;
        } else if (arg == "--races") {
            const std::string* v = value();
            char* end = nullptr;
            // A missing value becomes -1 and fails the range test. For "12x" strtol gives 12 but
            // leaves `end` at the x, so the test for the closing zero refuses it. A number too
            // large for a long comes back as the largest long, which is above 10000.
            const long races = v ? std::strtol(v->c_str(), &end, 10) : -1;
            if (!v || v->empty() || end == v->c_str() || *end != '\0' || races < 0 ||
                races > 10000) {
                result.error = "--races needs a whole number from 0 to 10000";
                return result;
            }
            o.races = static_cast<int>(races);
        } else if (arg == "--ad-wait") {
            const std::optional<float> wait = DecimalNumber(value());
            if (!wait || *wait < 0.0f || *wait > 60.0f) {
                result.error = "--ad-wait needs a number of seconds from 0 to 60";
                return result;
            }
            o.adWait = *wait;
        } else if (arg == "--test-drive") {
            o.testDrive = true;
        } else if (arg == "--race" || arg == "--suffix") {
            const std::string* v = value();
            if (!v || v->empty()) {
                result.error = arg + " needs a name";
                return result;
            }
            (arg == "--race" ? o.race : o.suffix) = *v;
            // `race` already holds a default map, so its text cannot show whether --race was
            // given; this flag does. --suffix alone sets the light but does not ask for a lone
            // race. Neither name is checked against the known maps or lights here.
            if (arg == "--race") o.loneRace = true;
        } else if (arg == "--seed") {
            const std::string* v = value();
            char* end = nullptr;
            const unsigned long seed = v ? std::strtoul(v->c_str(), &end, 10) : 0;
            // strtoul accepts a minus sign and wraps the number round: with a 64-bit long,
            // "-18446744073709551615" would come out as 1. The first character is therefore tested
            // as well as the range.
            if (!v || v->empty() || end == v->c_str() || *end != '\0' || (*v)[0] == '-' ||
                seed > 0xffffffffUL) {
                result.error = "--seed needs a whole number from 0 to 4294967295";
                return result;
            }
            o.seed = static_cast<uint32_t>(seed);
        } else if (arg == "--data-dir") {
            const std::string* v = value();
            if (!v || v->empty()) {
                result.error = "--data-dir needs a folder";
                return result;
            }
            o.dataDir = *v;
        } else if (arg == "--record-audio") {
            const std::string* v = value();
            if (!v || v->empty()) {
                result.error = "--record-audio needs a file name";
                return result;
            }
            o.recordAudio = *v;
        } else if (arg == "--screenshot") {
            const std::string* v = value();
            if (!v || v->empty()) {
                result.error = "--screenshot needs a file name";
                return result;
            }
            o.screenshot = *v;
        } else {
            result.error = "unknown option '" + arg + "'";
            return result;
        }
    }
    // An unset `error` is the sign of success; an empty argument list gets here with the defaults.
    return result;
}

std::optional<std::string> PrepareDataDir(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    // Quoted once here, because each of the messages below names the folder.
    const std::string name = "'" + folder.string() + "'";
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    // status follows symbolic links, so a link to a folder counts as a folder.
    if (fs::exists(status)) {
        if (!fs::is_directory(status)) return "the data folder " + name + " is not a folder";
    } else if (fs::create_directories(folder, error); error) {
        return "cannot create the data folder " + name + ": " + error.message();
    }
    // A folder the game can read but not write would lose every save. The permission bits
    // do not tell for a read-only mount or a privileged user, so a file is made and removed.
    const auto unwritable = [&] {
        // Reads errno at the moment of the call, so call it directly after the system call that
        // failed, before another one can change the value.
        return "the data folder " + name + " cannot be written to: " + std::strerror(errno);
    };
    // Making a file in a folder takes both write and search permission, hence the two bits.
    if (access(folder.c_str(), W_OK | X_OK) != 0) return unwritable();
    const fs::path probe = folder / ".motocircuit-write-check";
    // Without O_EXCL, a probe left behind by an interrupted run is opened again instead of failing
    // the check. O_NOFOLLOW refuses a symbolic link of that name, so O_TRUNC cannot empty the file
    // it points to.
    const int descriptor =
        ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) return unwritable();
    ::close(descriptor);
    ::unlink(probe.c_str());
    // No text means the folder is ready; a folder created above stays in place.
    return std::nullopt;
}

std::optional<std::string> PrepareChosenDataDir(const CommandLine& options) {
    // An empty `dataDir` can only mean that the option was not given, because ParseCommandLine
    // refuses an empty value.
    return PrepareDataDir(options.dataDir.empty() ? engine::DataFolderPath()
                                                  : std::filesystem::path(options.dataDir));
}
