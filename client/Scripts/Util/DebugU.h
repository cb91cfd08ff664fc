#pragma once

// The game's debug log. It writes nothing, so no account detail can reach a device's log through it.
class DebugU {
public:
    static void Log(const auto& /*message*/) {}
    static void LogWarning(const auto& /*message*/) {}
    static void LogError(const auto& /*message*/) {}
};
