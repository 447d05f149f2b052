#pragma once

#include <optional>
#include <string>

// A string member of a save record: the files can hold a null string, and a record read and
// written back keeps it null.
using NullableString = std::optional<std::string>;
