/*
 * Serves toasts, popups, currency counters and reward icons to the screen on show. Canvas and
 * counter labels are looked up at each call rather than kept from an earlier scene, and missing
 * ones are passed over. Work that takes time runs as routines, which hold handles and test them
 * again after a wait.
 */
#include "client/Scripts/Lib/CommonLibrary.h"

#include <fmt/core.h>

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/Widgets.h"
#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

ENGINE_COMPONENT(CommonLibrary, animationPrefabs, UI_Loading, UI_Shop, UI_Shop_Cube, UI_Help_Cube, UI_Help_Candy,
                 UI_Help_Star, UI_Help_Soul, UI_Help_Forest, UI_Login_Duplicate, UI_Server_Error, UI_Error);
ENGINE_HANDLERS(CommonLibrary, UI_InfoPopUpShow, CloseAlert, SFXPlay);

namespace {

constexpr const char* kAlertTemplate = "Prefabs/AlertPanel";
constexpr float kAlertSeconds = 2;
constexpr float kSecondsBetweenIcons = 0.05f;

}  // namespace

void CommonLibrary::OnCreate() {
    if (!engine::ClaimInstance(instance, this)) object().Destroy();
}

void CommonLibrary::AlertCommon(const std::string& alert) {
    currentCanvas = world().Find<engine::Canvas>();
    if (!currentCanvas) return;
    // A live panel on the current canvas is used again. One that hangs under another canvas is
    // replaced, since its text would not show on this one.
    if (!alertPanel || alertPanel->IsDoomed() || alertPanel->parent() != &currentCanvas->object()) {
        if (alertPanel) alertPanel->Destroy();
        const engine::Prefab source(world().resources(), kAlertTemplate);
        if (!source.Get()) return;
        alertPanel = world().Instantiate(source, &currentCanvas->object());
        alertLabel = alertPanel->GetInChildren<engine::Label>();
        alertPanel->SetActive(false);
    }
    if (!alertLabel) return;
    alertLabel->text = alert;
    Run(ShowAndHideAlert(alertPanel));
}

engine::Routine CommonLibrary::ShowAndHideAlert(engine::Handle<engine::Object> panel) {
    panel->SetActive(true);
    co_await engine::Seconds{kAlertSeconds};
    // The panel may have gone during the wait, for instance with its scene, so the handle is
    // tested again.
    if (panel) panel->Destroy();
}

void CommonLibrary::CloseAlert() {
    if (alertPanel) alertPanel->SetActive(false);
}

void CommonLibrary::UI_InfoPopUpShow(const std::string& name, bool active) {
    // Compares the name with the described fields of the class, so a new popup needs only a handle
    // and an entry in the component's field list. The type test leaves out animationPrefabs, which
    // has no SetActive; it names a reference because `slot` is one.
    boost::mp11::mp_for_each<engine::detail::FieldsOf<CommonLibrary>>([&](auto field) {
        auto& slot = this->*field.pointer;
        if constexpr (std::is_same_v<decltype(slot), engine::Handle<engine::Object>&>) {
            if (name == field.name && slot) slot->SetActive(active);
        }
    });
}

void CommonLibrary::TopBarRefresh(int animFlags, bool anifalse) {
    const DataInfo::GameData* game = Data().gameData();
    if (!game) return;
    const std::tuple<Counter, const char*, int> counters[] = {
        {kSugar, "txt_mysugar", game->safe_userSugar()},
        {kCandy, "txt_mycandy", game->safe_userCandy()},
        {kStar, "txt_mystar", game->safe_userStar()},
        {kSoul, "txt_mysoul", game->safe_userSoul()},
    };
    for (const auto& [flag, name, amount] : counters) {
        // The flags combine as bits: 5 is sugar and star, and the other two labels are not even
        // looked up.
        const engine::Object* label = animFlags & flag ? world().Find(name) : nullptr;
        if (!label) continue;
        SetText(label, engine::FormatGrouped(amount));
        if (!anifalse) Bounce(label);
    }
}

void CommonLibrary::AnimationRewarded(int type, engine::Object* parentCanvas, int loopcount) {
    Run(AnimationRewardedAction(type, parentCanvas, loopcount));
}

// The canvas comes in as a handle because the routine outlives the call that started it.
engine::Routine CommonLibrary::AnimationRewardedAction(int type, engine::Handle<engine::Object> parentCanvas,
                                                       int loopcount) {
    // Types count from 1, so type 1 takes entry 0 and the size itself is still a valid type.
    if (type < 1 || type > std::ssize(animationPrefabs)) co_return;
    const engine::Camera* camera = engine::Camera::Main(world());
    const engine::Vec3 origin = camera ? camera->ViewportToWorldPoint({0.5f, 0.5f, 0}) : engine::Vec3(0);
    // Testing the canvas on each pass stops the stream if it disappears between two icons. Ten
    // icons take about half a second to set off.
    for (int i = 0; i < loopcount && parentCanvas; ++i) {
        engine::Object* icon = world().Instantiate(animationPrefabs[type - 1], origin);
        icon->SetParent(parentCanvas);
        icon->SetLocalScale(1);
        co_await engine::Seconds{kSecondsBetweenIcons};
    }
}

void CommonLibrary::SFXPlay() { PlayOwnSound(object()); }

std::string CommonLibrary::FormatNumberABC(int number) {
    constexpr int kThousand = 1000;
    constexpr std::string_view kSuffixes = "abcdefghijk";
    // Negative numbers also leave here, written in full.
    if (number < kThousand) return std::to_string(number);
    size_t suffix = 0;
    // Divides until less than a million is left: 1,234,567 becomes 1,234 with suffix 1, which
    // reads "1.2b". The largest int gives "2.1c", so the suffixes cannot run out.
    for (; number / kThousand >= kThousand; number /= kThousand) ++suffix;
    // Cut rather than rounded, so that 999,999 does not read as 1000.0a.
    return fmt::format("{}.{}{}", number / kThousand, number % kThousand / 100, kSuffixes[suffix]);
}

std::chrono::seconds CommonLibrary::GetTimeUntilNextUTCReset(std::chrono::sys_seconds t) {
    return TimeStamp::UntilMidnight(t);
}

// The circle lies flat in x and z and starts on the x axis. Four points of radius 1 are (1, 0),
// (0, 1), (-1, 0) and (0, -1); the first is not repeated to close the path. A count of zero or
// less gives an empty path.
std::vector<engine::Vec3> CommonLibrary::GenerateCircularPath(engine::Vec3 center, float radius, int points) {
    std::vector<engine::Vec3> path;
    for (int i = 0; i < points; ++i) {
        const float angle = 360.0f / static_cast<float>(points) * static_cast<float>(i) * engine::kDegToRad;
        path.push_back(center + engine::Vec3(std::cos(angle), 0, std::sin(angle)) * radius);
    }
    return path;
}
