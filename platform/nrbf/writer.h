#pragma once

#include <cstdint>
#include <vector>

#include "platform/nrbf/value.h"

namespace engine::nrbf {

// Serialises the graph under `root` byte for byte as the framework's binary formatter writes the
// equivalent object graph: header, library records, class metadata on first use and by id after,
// strings and objects by reference in the formatter's breadth-first order, null runs, message end.
// Throws std::invalid_argument for a graph it cannot write (null root, a value that does not fit
// its declared member type, a value type containing itself).
std::vector<uint8_t> Write(const ObjectPtr& root);

}  // namespace engine::nrbf
