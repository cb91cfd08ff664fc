#pragma once

// The keys of the stored settings.
struct ConstManager {
    static constexpr const char* PREF_MUSIC_VOLUME = "MusicVolume";
    static constexpr const char* PREF_SFX_VOLUME = "SFXVolume";
    static constexpr const char* VEIL_PREF_KEY = "VeilView";
    static constexpr const char* DAMAGE_PREF_KEY = "DamageView";
};
