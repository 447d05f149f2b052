/*
 * Gives the manager, analytics and the remote settings one shared set of states, so a caller can
 * compare any of them alike.
 */
#pragma once

#include <cstdint>

namespace Tolvane {

enum class FirebaseStatus : int32_t {
    UnAvailable = 0,
    Checking = 1,
    Available = 2,
    Initialing = 3,  // spelling kept (GLOSSARY)
    Initialized = 4,
    Getting = 5,
    Completed = 6,
    Faulted = 7,
    Canceled = 8,
    TimeOut = 9,
    NoInternet = 10,
    UnkownError = 11,  // spelling kept (GLOSSARY)
    Success = 12,
    Fetching = 13,
    Pending = 14
};

}  // namespace Tolvane
