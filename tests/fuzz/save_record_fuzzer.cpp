// Feeds arbitrary bytes to the save-file loader of both records. Whatever loads must write back
// and load again to the same bytes; everything else must be "no record" with a reason. What the
// direct reader takes, the graph reader must read to the same record with nothing defaulted.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/app/data/save_stream.h"
#include "game/app/data/save_stream_direct.h"

namespace {

template <SaveRoot T>
void CheckRoot(std::span<const uint8_t> bytes) {
    std::string error;
    const auto record = ReadSaveStream<T>(bytes, &error);
    if (!record) {
        if (error.empty()) std::abort();
        return;
    }
    const auto written = WriteSaveStream(*record);
    if (const auto direct = ReadSaveStreamDirect<T>(bytes)) {
        SaveLoadNotes notes;
        const auto graph = ReadSaveStreamByGraph<T>(bytes, nullptr, &notes);
        if (!graph || !notes.clean() || WriteSaveStream(*graph) != written) std::abort();
    }
    const auto again = ReadSaveStream<T>(written);
    if (!again || WriteSaveStream(*again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    CheckRoot<PlayerModel>(bytes);
    CheckRoot<EventData>(bytes);
    return 0;
}
