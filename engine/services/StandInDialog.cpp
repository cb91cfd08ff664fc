/*
 * Shows a dialog and suspends the caller until that dialog is gone; Choose() stores the answer and
 * destroys the object, which ends the wait.
 */
#include "engine/services/StandInDialog.h"

#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(StandInDialog);
ENGINE_HANDLERS(StandInDialog, Choose);

Task<std::string> StandInDialog::Ask(World& world, std::string templateName) {
    const Handle<StandInDialog> dialog =
        &world.Instantiate(Prefab(world.resources(), "services/" + templateName))->Need<StandInDialog>();
    // Shares ownership of the answer, which is read after the dialog has been deleted.
    const std::shared_ptr<const std::string> choice = dialog->choice_;
    co_await Until([&] { return !dialog; });
    co_return *choice;
}

void StandInDialog::Choose(const std::string& choice) {
    *choice_ = choice;
    object().Destroy();
}

}  // namespace engine
