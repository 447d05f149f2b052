#pragma once

#include <string>
#include <string_view>

#include "platform/localization/system_language.h"
#include "platform/loop/routine.h"
#include "platform/net/web_request.h"
#include "platform/ui/sprite.h"

// The player's flag: chosen by the device's language, kept as a PNG in the data folder and
// downloaded once from a flag-picture service when missing or unreadable.
class PlayerHelper {
public:
    // The flag picture; none until loaded and after a failed download.
    static inline engine::SpritePtr playerFlag;
    // The service asked for "/<CODE>/flat/64.png"; empty asks nothing (no flag).
    static inline std::string flagService;
    // How long a download may take and how large its answer may be.
    static inline engine::WebRequestLimits flagLimits{5000, 10000, 256 * 1024};

    // The table's two-letter code of a language; "US" for a language it does not list.
    static std::string ToCountryCode(engine::SystemLanguage language);
    // Loads the flag of the device's language from `flagsFolderPath` under the data folder,
    // downloading it first when the file is missing or damaged.
    static engine::Routine DoLoadPlayerFlag(std::string flagsFolderPath);
};
