#pragma once

#include <optional>
#include <span>
#include <string>

#include "game/app/data/save_stream.h"

// The two readers behind ReadSaveStream, apart for the tests that hold them to each other.

// The record of a stream laid out as the formatter writes the records, read straight from the
// bytes; none for any other stream, which the graph reader then judges.
template <SaveRoot T>
std::optional<T> ReadSaveStreamDirect(std::span<const uint8_t> bytes);

// Through the object graph, with the full rules: defaults and notes, errors with their reason.
template <SaveRoot T>
std::optional<T> ReadSaveStreamByGraph(std::span<const uint8_t> bytes, std::string* error,
                                       SaveLoadNotes* notes);
