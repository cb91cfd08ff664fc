/*
 * Looks up one text in a new world for each settings file and compares the answers. The reference
 * is what empty settings give, which is the device's own language.
 */
#include "client/Scripts/Lib/LocalizationManager.h"

#include "tests/engine/TestWorld.h"

namespace {

// A language in the settings file that the game lacks must not leave every label without its text.
TEST(StoredLanguage, OneThatTheGameLacksGivesWayToTheDevice) {
    const std::string key = "achievement_title_L_LevelUp";
    const auto lookUp = [&](const char* settings) {
        const engine::TempFolder data;
        data.Write("settings.json", settings);
        engine::World world{
            {.contentDirectory = engine::ProgramDirectory() + "/../content", .dataDirectory = data.path()}};
        return world.CreateObject("Texts")->Add<LocalizationManager>().GetLocalizedValue(key);
    };
    const std::string device = lookUp("{}");
    // Without this check, a text that is missing everywhere would make all the comparisons below
    // succeed.
    ASSERT_NE(device, LocalizationManager::missingTextString);
    for (const char* damaged : {R"({"SelectedLanguage": "zz"})", R"({"SelectedLanguage": "../EN"})",
                                R"({"SelectedLanguage": ""})", R"({"SelectedLanguage": 7})"}) {
        EXPECT_EQ(lookUp(damaged), device) << damaged;
    }
    // This shows that the settings are read at all; it relies on the device not being set to
    // German.
    EXPECT_NE(lookUp(R"({"SelectedLanguage": "DE"})"), device);
}

}  // namespace
