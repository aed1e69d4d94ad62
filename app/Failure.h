// Start-up failure numbers, shown in "Error <n>:  Please contact Tarnwick Software."
#pragma once

namespace Failure {
constexpr int kOverflow = 6;            // a setting out of range for its field
constexpr int kFileAccess = 75;         // a file could not be opened or written
constexpr int kResourceNotFound = 326;  // an embedded resource is missing
}  // namespace Failure
