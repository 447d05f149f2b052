#pragma once

#include <string>

#include "platform/nrbf/value.h"

namespace engine::nrbf {

// True when both graphs have the same shape, members, types and values, and share nodes in the
// same places (a node referenced twice on one side is one node referenced twice on the other).
// Value types compare by content. Floats compare by bits.
bool SameGraph(const Value& a, const Value& b);

// An indented text rendering of a graph for test failure messages; shared nodes print once and
// as "@n" after.
std::string Dump(const Value& value);

}  // namespace engine::nrbf
