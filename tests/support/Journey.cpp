#include "tests/support/Journey.h"

#include <sstream>

journey::journey() : options{.dataDirectory = folder.path(), .seed = 1} { engine::ClearWarnings(); }

void journey::TearDown() {
    driver.reset();
    EXPECT_THAT(engine::Warnings(), testing::IsEmpty());
}

void journey::Launch() {
    driver.reset();
    driver = std::make_unique<drive::Driver>(options);
}

engine::Value journey::Play(const std::string& commands) {
    engine::Value answer;
    std::istringstream lines(commands);
    for (std::string line; std::getline(lines >> std::ws, line);) {
        answer = driver->Execute(line);
        if (!answer["ok"].AsBool()) Abandon(line + ": " + answer["error"].AsText());
    }
    CheckTexts();
    return answer;
}

void journey::PlayUntil(const std::string& what, const std::function<bool()>& condition, float seconds) {
    if (!driver->RunUntil(condition, seconds)) Abandon("waited in vain until " + what);
}

std::string journey::TextOf(const std::string& path) {
    const engine::Value tree = Play("tree \"" + path + '"');
    for (const engine::Value& object : tree["objects"].Items()) {
        if (object.Has("text")) return object["text"].AsText();
    }
    Abandon(path + " shows no text");
}

void journey::Abandon(const std::string& reason) {
    const std::string picture =
        testing::TempDir() + testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
    driver->Execute("shot \"" + picture + '"');
    throw std::runtime_error(reason + " (see " + picture + ")");
}

void journey::CheckTexts() {
    const engine::Value tree = driver->Execute("tree");
    for (const engine::Value& object : tree["objects"].Items()) {
        if (object.Has("text") && object["text"].AsText().find("Localized text not found") != std::string::npos) {
            ADD_FAILURE() << "a text is missing at " << object["path"].AsText();
        }
    }
}
