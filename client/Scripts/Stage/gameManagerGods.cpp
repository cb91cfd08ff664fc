/*
 * Plays the summoning of a god: a run of effects where the character stood, then the god's model,
 * then casts of its skill timed by its row of the pattern table. SkillofGod is a coroutine and the
 * character flies on between its waits, so the place and heading of a cast are worked out anew at
 * each beat. The model outlives the routine and is removed by a timer or by the end of its roaming
 * path.
 */
#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Stage/Steering.h"
#include "client/Scripts/Stage/gameManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"

using namespace engine;

namespace {

constexpr float kSummonStepSeconds = 0.1f, kModelLingerSeconds = 6;
// From the character's yaw to that of a model which faces the way it flies.
constexpr float kFacingFlight = 270;

// One moment of a god's pattern, some seconds after the one before.
struct Beat {
    float wait;
    bool casts, shakes;
    float scale = 1;
};

struct Pattern {
    // Where the casts land: ahead of the character; on the model, which steps ahead first; or on the model as it roams.
    enum class Place { Ahead, OnModel, Roaming } place;
    // Counted along the way the character flies, so -2 lies behind it. A roaming pattern does not
    // read this.
    float ahead;
    enum class Facing { None, Flight, Model } facing;
    float turn;
    std::vector<Beat> beats;
};
using Place = Pattern::Place;
using Facing = Pattern::Facing;

const std::vector<Beat> kAtOnce{{0, true, true}};

// By god number.
const Pattern kPatterns[] = {
    {Place::Ahead, 0, Facing::None, 0, kAtOnce},
    {Place::Ahead, 4, Facing::Flight, 0, kAtOnce},
    {Place::Ahead, 1, Facing::Flight, 0, kAtOnce},
    {Place::Ahead, -2, Facing::Flight, 0, {{0, true, true}, {1.7f, false, true}}},
    {Place::Roaming,
     0,
     Facing::None,
     0,
     {{0, true, true}, {1, true, true}, {1, true, true}, {1, true, true}, {1, true, true, 3}}},
    {Place::Ahead, 0, Facing::Model, -90, {{0.5f, true, true}}},
    {Place::Ahead, 0, Facing::None, 0, {{0, true, true, 1.3f}}},
    {Place::Ahead, 0, Facing::None, 0, {{0, true, true, 1.3f}}},
    {Place::Ahead, 0, Facing::Model, 0, kAtOnce},
    {Place::OnModel, 5, Facing::Model, 0, kAtOnce},
    {Place::Ahead, 0, Facing::None, 0, {{0.7f, true, true}, {0.5f, false, true}}},
    {Place::OnModel, 5, Facing::Model, 0, kAtOnce},
    {Place::Ahead,
     5,
     Facing::None,
     0,
     {{0, true, true, 0.3f}, {0.5f, false, true}, {0, true, true, 0.3f}, {0.5f, false, true}}},
};

void Roam(Object& model, Vec3 from) {
    constexpr float kSeconds = 8, kLookAhead = 0.1f;
    constexpr const char* kId = "God_2_Moving";
    model.SetPosition(from);
    TweenClosedPath(model, {from + Vec3{0, -0.5f, -4}, from + Vec3{8, -0.5f, -4}}, kSeconds, kLookAhead)
        .Eased(Ease::Linear)
        .Named(kId)
        .Paused()
        .OnComplete([roamer = Handle<Object>(&model)] { roamer->Destroy(); });
    // The tween was made paused, so the model stays put until this call starts it by name.
    model.world().Get<Tweens>().Play(kId);
}

}  // namespace

Routine gameManager::SkillofGod(int GodNo) {
    const Vec3 summonedAt = player->Position();
    for (const Prefab& effect : GodSpawnEffect) {
        world().Instantiate(effect, summonedAt);
        co_await Seconds{kSummonStepSeconds};
    }

    // A god whose model did not load still casts, from where the model would have been.
    const GodObjectPair& god = Data().LoadGods.at(GodNo);
    // god refers into the hub's list across the waits below, so the list must keep its elements in
    // place until the last cast.
    const Ref parent = object().parent();
    const Ref model =
        god.GodObejct ? world().Instantiate(god.GodObejct, parent) : world().CreateObject("AbsentGod", parent);
    model->SetPosition(player->Position() + Vec3{random().Range(-0.5f, 0.5f), -0.7f, random().Range(-0.5f, 0.5f)});
    model->SetLocalRotation(Euler(0, Steering::YawOf(*player) + kFacingFlight, 0));
    model->SetLocalScale(1);
    if (auto* animator = model->GetInChildren<Animator>()) animator->Play("AttackMagic1");
    // A god past the 13 rows shows its model and casts nothing.
    if (GodNo >= std::ssize(kPatterns)) {
        model->DestroyAfter(kModelLingerSeconds);
        co_return;
    }

    const Pattern& pattern = kPatterns[GodNo];
    if (pattern.place == Place::OnModel) model->SetPosition(Ahead(pattern.ahead));
    if (pattern.place == Place::Roaming) Roam(*model, player->Position());
    // God 3 casts once and shakes again 1.7 seconds later. Counting the casts starts the model's
    // last 6 seconds at the cast, not at the final beat.
    auto castsLeft = std::ranges::count(pattern.beats, true, &Beat::casts);
    for (const Beat& beat : pattern.beats) {
        // A zero wait does not suspend, so for god 12 the second shake, the second cast and its
        // own shake share a frame half a second in.
        if (beat.wait > 0) co_await Seconds{beat.wait};
        if (beat.shakes) FeedbacksAction(0, 0);
        if (!beat.casts) continue;
        const float yaw = pattern.facing == Facing::Flight  ? Steering::YawOf(*player) + kFacingFlight
                          : pattern.facing == Facing::Model ? Steering::YawOf(*model) + pattern.turn
                                                            : 0;
        // Roaming casts fall at 0, 1, 2, 3 and 4 seconds, within the 8 of the path, so the model
        // is still there to be asked.
        const Vec3 position = pattern.place == Place::Ahead ? Ahead(pattern.ahead) : model->Position();
        world().Instantiate(god.GodSkill, position, Euler(0, yaw, 0), parent)->SetLocalScale(beat.scale);
        if (--castsLeft == 0) model->DestroyAfter(kModelLingerSeconds);
    }
    if (pattern.place == Place::Roaming) model->SetActive(false);
}
