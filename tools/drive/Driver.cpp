/*
 * Runs the game one text command at a time and reports what each one did. Execute splits a line,
 * looks its first word up in a table, checks the number of arguments and calls the matching
 * method, which fills in the answer or throws; a throw becomes a failed answer there. Commands
 * that let game time pass do so through Frame, many of them by way of RunUntil. Input is reported
 * first and the frame run after it, so that the game meets the input in that frame.
 */
#include "tools/drive/Driver.h"

#include <fmt/core.h>
#include <charconv>
#include <iomanip>
#include <sstream>
#include <thread>

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Stage/gameManager.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tools/drive/Autopilot.h"

namespace drive {
namespace {

using engine::Value;
using Words = std::vector<std::string>;

// Seconds of game time, as RunUntil counts frames and not the clock.
constexpr float kDefaultPatience = 30;

// Words are parted by white space, but a word that begins with a double quote runs to the closing
// one: tap "Main Menu/Play" gives two words.
Words Split(const std::string& line) {
    std::istringstream stream(line);
    Words words;
    for (std::string word; stream >> std::quoted(word);) words.push_back(word);
    return words;
}

// The whole word must be used up, so "12px" is refused. The bound is written as a negation because
// comparisons with NaN are false, which refuses "nan" as well; it also keeps the result within an
// int, as Touch needs for the finger.
float Number(const std::string& word) {
    float number = 0;
    const char* end = word.data() + word.size();
    if (word.empty() || std::from_chars(word.data(), end, number).ptr != end || !(std::abs(number) < 1e9f)) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
    }
    return number;
}

// The fallback stands in only for a word that is absent; one that is present but malformed still
// throws.
float NumberOr(const Words& words, size_t index, float fallback) {
    return index < words.size() ? Number(words[index]) : fallback;
}

// Climbs the parents until it meets the branch or runs out of them. An object counts as within
// itself, and null is within nothing.
bool IsWithin(const engine::Object* object, const engine::Object& branch) {
    return object && (object == &branch || IsWithin(object->parent(), branch));
}

// Lists a parent before its children. An inactive object ends the walk for its whole branch.
void ListActive(const engine::Object& object, std::vector<Value>& list) {
    if (!object.IsActive()) return;
    const engine::Vec3 at = object.Position();
    Value entry = Value::Map({{"path", object.Path()}, {"position", Value::List({at.x, at.y, at.z})}});
    if (const auto* label = object.Get<engine::Label>()) entry.Set("text", label->text);
    list.push_back(std::move(entry));
    for (const engine::Object* child : object.children()) ListActive(*child, list);
}

}  // namespace

// The callback writes to openedUrls_ through `this`. That member is declared before session_, so
// it exists before the session can call back and is destroyed after it; keep that order.
Driver::Driver(const app::Options& options)
    : session_(options, [this](const std::string& url) { openedUrls_.push_back(url); }) {}

// Defined here because the header only declares Autopilot, and the unique_ptr needs the full type
// to delete it.
Driver::~Driver() = default;

Value Driver::Execute(const std::string& line) {
    // The counts leave out the command's own name, and SIZE_MAX means no upper limit.
    static const struct Command {
        std::string_view name;
        size_t fewestArguments, mostArguments;
        void (Driver::*run)(const Words&, Value&);
    } kCommands[] = {
        {"wait", 1, 1, &Driver::Wait},
        {"until", 1, 2, &Driver::Until},
        {"until-scene", 1, 2, &Driver::UntilScene},
        {"tap", 1, 1, &Driver::Tap},
        {"touch", 3, 4, &Driver::Touch},
        {"wheel", 1, 1, &Driver::Wheel},
        {"key", 1, 1, &Driver::Key},
        {"type", 1, SIZE_MAX, &Driver::Type},
        {"clock", 1, 1, &Driver::Clock},
        {"autoplay", 0, 1, &Driver::Autoplay},
        {"state", 0, 0, &Driver::State},
        {"tree", 0, 1, &Driver::Tree},
        {"shot", 1, 1, &Driver::Shot},
        {"stats", 0, 0, &Driver::Stats},
    };
    try {
        Words words = Split(line);
        // A line without words looks up the empty name, which no entry has, so it is answered as
        // an unknown command.
        const auto command = std::ranges::find(kCommands, words.empty() ? "" : words[0], &Command::name);
        if (command == std::end(kCommands)) throw std::runtime_error("unknown command: " + line);
        // From here on words[0] is the first argument, which is how the commands index it.
        words.erase(words.begin());
        if (words.size() < command->fewestArguments || words.size() > command->mostArguments) {
            throw std::runtime_error("wrong number of arguments: " + line);
        }
        // The catch below builds a fresh map, so what a failing command had already added to the
        // answer is dropped. The frames that it ran are not undone.
        Value answer = Value::Map({{"ok", true}});
        (this->*command->run)(words, answer);
        return answer;
    } catch (const std::exception& error) {
        return Value::Map({{"ok", false}, {"error", error.what()}});
    }
}

void Driver::Frame() {
    if (world().HasQuit()) return;
    const auto due = std::chrono::steady_clock::now() + std::chrono::duration<float>(kFrameSeconds);
    world().Frame(kFrameSeconds);
    // RunUntil measures its patience in frames. Unpaced, they could use up 30 seconds of it in a
    // moment, before a transfer had any real time to arrive.
    if (world().IsWaiting()) std::this_thread::sleep_until(due);
}

// Tests the condition before each frame and once more after the last: half a second is 30 frames
// and up to 31 tests, and zero seconds still tests once. A condition that holds wins over a time
// that has run out.
bool Driver::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (long frames = std::lround(seconds / kFrameSeconds); !condition(); --frames) {
        if (frames <= 0 || world().HasQuit()) return false;
        Frame();
    }
    return true;
}

// The two waits have separate patience, so this can take up to a minute of game time. The game
// data is looked at only after "Start" has come, since a failed wait ends the expression first.
bool Driver::EnterWorld() {
    if (!RunUntil([&] { return world().sceneName() == "Start"; }, kDefaultPatience) || !Data().gameData()) return false;
    world().LoadScene("World");
    return RunUntil([&] { return world().sceneName() == "World"; }, kDefaultPatience);
}

void Driver::Wait(const Words& words, Value&) {
    // The condition never holds, so "wait 2" runs 120 frames. The result is ignored, so a game
    // that quits meanwhile ends the wait without an error.
    RunUntil([] { return false; }, Number(words[0]));
}

void Driver::Until(const Words& words, Value&) {
    if (!RunUntil([&] { return world().Find(words[0]) != nullptr; }, NumberOr(words, 1, kDefaultPatience))) {
        throw std::runtime_error(fmt::format("\"{}\" did not become active", words[0]));
    }
}

void Driver::UntilScene(const Words& words, Value&) {
    if (!RunUntil([&] { return world().sceneName() == words[0]; }, NumberOr(words, 1, kDefaultPatience))) {
        throw std::runtime_error(fmt::format("the scene is still \"{}\"", world().sceneName()));
    }
}

void Driver::Tap(const Words& words, Value&) {
    const engine::Object& target = *world().Need(words[0]);
    const auto* rect = target.Get<engine::RectTransform>();
    const engine::Camera* camera = engine::Camera::Main(world());
    if (!rect && !camera) throw std::runtime_error(fmt::format("no camera shows \"{}\"", words[0]));
    // A rect knows its own place on the screen; anything else has to be projected by the camera,
    // which the check above has made sure of.
    const engine::Vec2 point =
        rect ? rect->ScreenCenter() : engine::Vec2(camera->WorldToScreenPoint(target.Position()));
    if (!engine::Rect{{0, 0}, world().screen().Size()}.Contains(point)) {
        throw std::runtime_error(fmt::format("\"{}\" is off the screen", words[0]));
    }

    // The touch may go to a part of the target, or to the control that the target is a part of.
    const engine::Object* hit = world().Get<engine::EventSystem>().HitTest(point);
    // A hit on a child of the target counts, and so does a hit on a parent that handles presses,
    // as with a label inside a button. Hitting nothing is right only for a target without a rect,
    // where it means that no control lies in front.
    const bool reaches =
        hit ? IsWithin(hit, target) || (IsWithin(&target, *hit) && hit->Get<engine::PressHandler>()) : !rect;
    if (!reaches) {
        throw std::runtime_error(
            fmt::format("the touch on \"{}\" goes to {}", words[0], hit ? hit->Path() : "nothing"));
    }
    // Press and release get a frame each, so that the game sees the finger down before it sees it
    // lifted.
    for (const auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
        world().input().ReportTouch(0, phase, point);
        Frame();
    }
}

// The arguments are phase, x, y and an optional finger, 0 if left out. Each call reports one
// phase, so a drag is built from several commands with others in between.
void Driver::Touch(const Words& words, Value&) {
    static const std::map<std::string, engine::TouchPhase> kPhases = {
        {"down", engine::TouchPhase::Began}, {"move", engine::TouchPhase::Moved}, {"up", engine::TouchPhase::Ended}};
    if (!kPhases.contains(words[0])) throw std::runtime_error("a touch is down, move or up");
    const int finger = static_cast<int>(NumberOr(words, 3, 0));
    world().input().ReportTouch(finger, kPhases.at(words[0]), {Number(words[1]), Number(words[2])});
    Frame();
}

void Driver::Wheel(const Words& words, Value&) {
    world().input().ReportWheel(Number(words[0]));
    Frame();
}

void Driver::Key(const Words& words, Value&) {
    world().input().ReportKey(words[0]);
    Frame();
}

void Driver::Type(const Words& words, Value&) {
    // Split has taken the spaces out, so a single one is put back between words. Longer runs of
    // spaces survive only inside quotes.
    for (size_t i = 0; i < words.size(); ++i) world().input().ReportText(i == 0 ? words[i] : ' ' + words[i]);
    Frame();
}

void Driver::Clock(const Words& words, Value&) {
    // Rounds to whole seconds and runs no frame, so the game meets the new time in a later
    // command.
    session_.AdvanceClock(std::chrono::seconds(std::lround(Number(words[0]))));
}

// With a time given, it stops then without failing.
void Driver::Autoplay(const Words& words, Value& answer) {
    constexpr float kLongestStage = 920;
    if (!gameManager::instance) throw std::runtime_error("no stage is running");
    // Stores the current stage and compares the one stored before. Two calls of "autoplay 10" on
    // one stage share a pilot and what it has learnt, while a new stage gets a new one.
    if (std::exchange(pilotedStage_, &Stage().object()) != &Stage().object())
        pilot_ = std::make_unique<Autopilot>(world());
    // RunUntil calls this ahead of each frame, so the pilot's touches are in place when the frame
    // runs. The end is judged first, because the pilot may act only on a live stage that has its
    // player.
    const auto ended = [&] {
        const bool over = !gameManager::instance || !Stage().object().IsActive();
        if (!over && Stage().player) pilot_->Act();
        return over;
    };
    const bool finished = RunUntil(ended, NumberOr(words, 0, kLongestStage));
    // Without this, a run stopped by its time limit could leave the stick held during the commands
    // that follow.
    pilot_->LetGo();
    if (!finished && words.empty()) throw std::runtime_error("the stage did not end");
    answer.Set("ended", finished);
    // The stage may be gone by now, and then "ended" is the only result given.
    if (!gameManager::instance) return;
    answer.Set("cleared", Stage().GetStageClear() == 1);
    answer.Set("score", Stage().getScore());
    answer.Set("life", Stage().life);
    answer.Set("secondsLeft", Stage().getTotalSeconds());
}

void Driver::State(const Words&, Value& answer) {
    const std::vector<std::string> warnings = engine::Warnings();
    answer.Set("scene", world().sceneName());
    answer.Set("quit", world().HasQuit());
    const DataInfo::GameData* data = DataManager::instance ? Data().gameData() : nullptr;
    // Goes through JSON text so that the answer holds nested values and not one long string.
    // Without data the entry is null.
    answer.Set("gameData", data ? Value::ParseJson(ToJson(*data), "game data") : Value());
    answer.Set("warnings", Value::List({warnings.begin(), warnings.end()}));
}

void Driver::Tree(const Words& words, Value& answer) {
    std::vector<Value> objects;
    // Without an argument every root is walked, otherwise just the named branch.
    for (const engine::Object* root : words.empty() ? world().roots() : std::vector{world().Need(words[0])}) {
        ListActive(*root, objects);
    }
    answer.Set("objects", Value::List(std::move(objects)));
}

void Driver::Shot(const Words& words, Value&) {
    if (!world().Get<engine::Renderer>().Screenshot(words[0])) throw std::runtime_error("cannot write " + words[0]);
}

void Driver::Stats(const Words&, Value& answer) {
    auto& renderer = world().Get<engine::Renderer>();
    // Draws now, so that the counts describe the scene as it stands.
    renderer.Draw();
    answer.Set("drawCalls", renderer.stats().drawCalls);
    answer.Set("triangles", renderer.stats().triangles);
    answer.Set("objects", static_cast<int>(world().ObjectCount()));
}

}  // namespace drive
