#pragma once

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

class GodDummyScript;

// The gods' carousel: a row with one page, as wide as the screen, for each god of the catalogue.
class SelectGoditem : public engine::Component {
public:
    // In reference units.
    static inline float adjustedCanvasWidth = 0;

    void ClearUI();
    void SetUIgodList();
    // Null while that god has no page. A purchase rebuilds the pages, so replies look for theirs anew.
    GodDummyScript* PageOf(int godNo) const;

    engine::Prefab godGroup_list;
    engine::Handle<engine::RectTransform> horizonLayout, parentRectTransform;
    int GodMax = 0;

private:
    void OnEnable() override;
    void OnFrame() override { FitToScreen(); }
    void FitToScreen();
};
