/*
 * Downloads the remote content in batches and loads the first god models, with one slider and
 * label showing how far each has come. The download reads the catalogue first, and shows nothing
 * when there is nothing to fetch.
 */
#include <algorithm>

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Start/StartManage.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace {

constexpr size_t batchSize = 5;
// The other gods are loaded when a screen or a stage needs them.
constexpr int kPreloadedGods = 1;

}  // namespace

// A failure ends the download without a word: what is missing is fetched when it is needed.
engine::Routine StartManage::DownloadAllDependencies() {
    engine::RemoteContent& content = world().Get<engine::RemoteContent>();
    const bool catalogued = co_await content.LoadCatalogue();
    if (!catalogued) co_return;
    std::vector<std::string> allKeys = content.Keys();
    // Content located anywhere but on the web needs no download, so it counts neither towards the
    // size nor towards the batches.
    std::erase_if(allKeys, [&](const std::string& key) { return !content.LocationOf(key).starts_with("https"); });
    if (content.DownloadSize(allKeys) == 0) co_return;

    ShowProgress("title_initing", 0);
    ShowStatus("title_initing");
    // Rounds up, so that a short last batch is counted: 11 keys give (11 + 4) / 5 = 3 batches.
    const size_t totalBatches = (allKeys.size() + batchSize - 1) / batchSize;
    for (size_t currentBatch = 0; currentBatch < totalBatches; ++currentBatch) {
        const size_t first = currentBatch * batchSize;
        // The last batch stops at the end of the list: with 11 keys it runs from 10 to 11, not to
        // 15.
        const std::vector batch(allKeys.begin() + first, allKeys.begin() + std::min(first + batchSize, allKeys.size()));
        const std::function<void(float)> onProgress = [&](float ofBatch) {
            // Finished batches count as whole ones: half of the second of four gives (0.5 + 1) /
            // 4, shown as 37.5%.
            ShowProgress("title_downloading", (ofBatch + currentBatch) / totalBatches);
        };
        const bool downloaded = co_await content.Download(batch, onProgress);
        if (!downloaded) co_return;
    }
}

engine::Routine StartManage::PreloadGods() {
    ShowStatus("title_dataloading");
    for (int godNo = 0; godNo < kPreloadedGods; ++godNo) {
        co_await Data().LoadGodModel(godNo);
        ShowProgress("title_dataloading", static_cast<float>(godNo + 1) / kPreloadedGods);
    }
}

void StartManage::ShowStatus(const std::string& key) {
    if (progressText) progressText->text = Localized(key);
}

void StartManage::ShowProgress(const std::string& key, float progress) {
    if (downloadSlider) downloadSlider->SetValue(progress);
    if (progressText) progressText->text = Localized(key) + "... " + engine::FormatFixed(progress * 100, 1) + '%';
}

void StartManage::HideProgress() {
    CommonUI->Child("Slider")->SetActive(false);
    CommonUI->Child("download")->SetActive(false);
}
