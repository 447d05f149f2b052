// Feeds arbitrary bytes to the save-stream reader. Whatever it accepts must write back and read
// again to a graph that prints the same (shape, members, values, shared objects). Identity of
// texts is not compared: equal texts may come back shared where the input had them apart.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "platform/nrbf/compare.h"
#include "platform/nrbf/reader.h"
#include "platform/nrbf/writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace engine::nrbf;
    const ReadResult read = Read({data, size});
    if (!read.ok()) {
        if (read.error.empty()) std::abort();
        return 0;
    }
    std::vector<uint8_t> bytes;
    try {
        bytes = Write(read.root);
    } catch (const std::invalid_argument&) {
        return 0;  // e.g. one class name read with two member layouts
    }
    const ReadResult again = Read(bytes);
    if (!again.ok() || Dump(again.root) != Dump(read.root)) std::abort();
    return 0;
}
