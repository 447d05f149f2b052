// Remote-settings files: any bytes parse to values or a clear failure, and copying whatever
// parsed into the settings record keeps every field finite and in range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/services/remote_config_keys.h"
#include "platform/services/file_remote_settings.h"
#include "platform/services/service_fakes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto values = engine::FileRemoteSettings::Parse(text, error);
    if (!values) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    engine::ScriptedRemoteSettings settings;
    settings.remoteValues = *values;
    settings.CompleteFetch();
    RemoteConfig record;
    std::vector<std::string> problems;
    Tolvane::RemoteConfigKeys::Copy(settings, record, problems);
    for (float value : {record.DecreaseSpeed, record.TimeLoadNative, record.DurationBetweenAds,
                        record.TimeFirstInter, record.TimeLoadOpenAds, record.BannerSizeScale})
        if (!std::isfinite(value)) __builtin_trap();
    return 0;
}
