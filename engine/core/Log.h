#pragma once

#include <string>
#include <vector>

namespace engine {

// Reports something that should not happen but that the game survives. Warnings are kept, so that a test can fail on
// them even while they are not printed.
void Warn(std::string message);

// The warnings so far, oldest first, each text once.
std::vector<std::string> Warnings();
void ClearWarnings();

// Whether warnings are also printed to stderr, as they are at first.
void SetLogging(bool on);

}  // namespace engine
