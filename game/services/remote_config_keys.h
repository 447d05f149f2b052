#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/app/data/remote_config.h"
#include "platform/services/remote_settings.h"

namespace Tolvane {

// The remote keys of the settings record: the 27 registered as defaults, and the 26 copied
// back after a successful fetch (the banner reload time keeps its own value).
class RemoteConfigKeys {
public:
    // One default per key, in registration order, with the record's values as text.
    static std::vector<std::pair<std::string, engine::RemoteValue>> Defaults(
        const RemoteConfig& record);

    // The longest text a key may copy into the record.
    static constexpr size_t kMaxTextBytes = 1024;

    // Reads the 26 keys, in copy order, from `settings` into `record`. A key without a value,
    // or with one its kind cannot take (a text longer than kMaxTextBytes), keeps the record's
    // value and adds a line to `problems`; integers beyond 32 bits are clamped with a line.
    // "decreaseSpeed", which has no default, is quiet when the service does not set it.
    static void Copy(const engine::RemoteSettingsService& settings, RemoteConfig& record,
                     std::vector<std::string>& problems);
};

}  // namespace Tolvane
