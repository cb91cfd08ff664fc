#pragma once

// The game's debug log. It writes nothing, so no account detail can reach a device's log through it.
class DebugU {
public:
    static void Log(const auto&... /*parts*/) {}
    static void LogWarning(const auto&... /*parts*/) {}
    static void LogError(const auto&... /*parts*/) {}
};
