#pragma once

#include "client/Scripts/Data/Model/Replies.h"
#include "engine/ui/Image.h"

// The island's production panel: the cubes in stock, a bar that fills over the hour since the last claim, and the
// button that claims them.
class IslandGetProduction : public engine::Component {
public:
    static constexpr int kEnter = 1, kClaim = 2;

    engine::Handle<engine::Image> barBg, bar_collect;
    engine::Handle<engine::Object> btnGetCube, txt_getcube_count;

    void UpdateCubeCount();
    // `available`: whether any of today's claims is left.
    void UpdateUI(bool available);
    void onClickGetProduction();
    void Server_saveDataIslandGetProudction(int type);

private:
    void OnEnable() override;
    void OnDisable() override { CancelCalls(); }
    void ShowEntered();
    void ShowClaimed(const DataInfo::GetIslandProductionResult& reply);
    void Reopen() { available_production = true; }

    // No request of this panel is under way.
    bool available_production = true;
};
