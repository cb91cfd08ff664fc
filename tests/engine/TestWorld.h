/*
 * Gives engine tests a world of their own, fed from a temporary folder. WorldTest writes templates
 * and scenes there as JSON, instantiates them and steps the world by fixed frames of 1/60 s. Its
 * destructor fails the test if a warning is left that TakeWarnings did not collect.
 */
#pragma once

#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

// A new folder that is removed afterwards.
class TempFolder {
public:
    // mkdtemp overwrites the six X's in place, so they must be the end of a writable string.
    TempFolder() : path_(std::filesystem::temp_directory_path() / "lumaglade-XXXXXX") {
        EXPECT_TRUE(mkdtemp(path_.data()));
    }
    ~TempFolder() {
        // The overload with an error code reports a failure without throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::string& path() const { return path_; }
    void Write(const std::string& file, std::string_view bytes) const {
        EXPECT_TRUE(ReplaceFile(path_ + '/' + file, bytes));
    }

private:
    std::string path_;
};

// An empty world whose content is whatever the test writes. The test fails on a warning that it did not take.
class WorldTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    WorldTest() {
        SetLogging(false);
        ClearWarnings();
    }
    ~WorldTest() override { EXPECT_EQ(TakeWarnings(), ""); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(kFrame);
    }
    // Rounds to the nearest frame, so 1.5 s gives 90; cutting off could lose one to float error.
    void Wait(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

    Prefab WriteTemplate(const std::string& name, std::string_view json) {
        content.Write("templates/" + name + ".json", json);
        return {world.resources(), name};
    }
    // A copy of a template written in JSON.
    Object* Make(std::string_view json, Object* parent = nullptr) {
        // The counter gives every call its own file, so one template does not overwrite another.
        return world.Instantiate(WriteTemplate("made" + std::to_string(++made_), json), parent);
    }
    void LoadScene(const std::string& name, std::string_view json) {
        content.Write("scenes/" + name + ".json", json);
        world.LoadScene(name);
        Frames(1);
    }
    static std::string TakeWarnings() {
        std::string all;
        for (const std::string& warning : Warnings()) all += warning + '\n';
        ClearWarnings();
        return all;
    }

    // Must stay above the world, which takes this path when it is built and has to be destroyed
    // before the folder goes.
    TempFolder content;
    World world{{.contentDirectory = content.path()}};

private:
    int made_ = 0;
};

inline testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

}  // namespace engine
