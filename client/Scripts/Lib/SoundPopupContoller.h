#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

// Sets the settings popup's sliders and switches to the stored values whenever it is shown.
class SoundPopupContoller : public engine::Component {
public:
    engine::Handle<engine::Slider> musicSlider, soundSlider;
    engine::Handle<engine::Toggle> veilToggle, damageToggle;

private:
    void OnEnable() override;
};
