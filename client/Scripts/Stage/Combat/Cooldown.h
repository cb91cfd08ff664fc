#pragma once

// Whether `seconds` have passed since `lastTime`, which then becomes `now`.
inline bool HasCooledDown(double& lastTime, double now, float seconds) {
    // Fifty physics steps must count as a second, whichever way they round.
    constexpr double kSlack = 1e-4;
    if (now - lastTime + kSlack < seconds) return false;
    lastTime = now;
    return true;
}
