#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/nrbf/value.h"

namespace engine::nrbf {

// Empty when no reference cycle runs through `nodes` (and what they reach) and no chain of nested
// objects and arrays is longer than `maxDepth`; otherwise what is wrong. Works without recursion.
std::string CheckGraphShape(const std::vector<Value>& nodes, size_t maxDepth);

// Clears the members and elements of every node, so a graph with cycles or very long chains is
// freed without leaking or recursing deeply. The caller keeps `nodes` alive while this runs.
void UnlinkNodes(const std::vector<Value>& nodes);

}  // namespace engine::nrbf
