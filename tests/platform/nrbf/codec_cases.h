#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/nrbf/value.h"

// C++ twins of the graphs in tests/interop/CodecCases.cs: each builds by hand the graph the
// harness case of the same name serialises.
namespace engine::nrbf::test {

inline const std::string kLibrary =
    "MotoCircuit, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

struct CodecCase {
    std::string name;
    std::function<ObjectPtr()> build;
};

const std::vector<CodecCase>& CodecCases();

inline void PrintTo(const CodecCase& codecCase, std::ostream* out) {
    *out << codecCase.name;
}

}  // namespace engine::nrbf::test
