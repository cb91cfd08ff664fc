/*
 * Builds the wardrobe's rows and keeps their owned and worn marks up to date. OnCreate takes the
 * costume list, and each OnEnable clears the old rows, makes new ones and then shows the worn
 * costume. Each row carries its costume number in ClothDummyScript, which is how ShowState finds
 * the player's copy again when UpdateUIclothList repaints rows that already exist.
 */
#include "client/Scripts/Lobby/SelectClothitem.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/Widgets.h"
#include "client/Scripts/Lobby/ClothDummyScript.h"
#include "client/Scripts/Lobby/CostumePreview.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(SelectClothitem, clothGroup_list, PlayerParent, parentRectTransform);

namespace {

constexpr engine::Color kWornColor{0.8f, 0.72f, 0.65f, 0.6f};
constexpr engine::Color kUnwornColor{0.31f, 0.28f, 0.26f, 0.6f};

void ShowCatalogueRow(const engine::Object& row, const ClothInfo::ClothList& cloth) {
    const std::pair<const char*, float> bonuses[] = {
        {"Bonus/Life/txt_life", cloth.Hp},
        {"Bonus/Speed/txt_speed", cloth.Speed},
        {"Bonus/Booster/txt_booster", cloth.Booster},
    };
    for (const auto& [path, bonus] : bonuses) {
        SetText(row, path, "+" + engine::FormatGeneral(bonus));
        // The label's parent holds the whole bonus entry, so a bonus of 0 hides the entry and not
        // just its text.
        row.Child(path)->parent()->SetActive(bonus > 0);
    }
    SetText(row, "BtnPurchase/Purchase/txt_cost", std::to_string(cloth.Candy));
}

void ShowState(const engine::Object& row) {
    const DataInfo::ClothInven* owned = FindRow(Game().clothInven, row.Need<ClothDummyScript>().clothNo);
    // FindRow gives null for a costume the player does not have, so a row counts as worn only if
    // it is owned too.
    const bool worn = owned && owned->equip;
    row.Need<engine::Image>().color = worn ? kWornColor : kUnwornColor;
    ShowOwnership(row, owned != nullptr, worn);
}

}  // namespace

void SelectClothitem::OnCreate() { items = Data().LoadPlayers; }

void SelectClothitem::OnEnable() {
    ClearUI();
    SetUIclothList();
    SetDefaultCharacter();
}

void SelectClothitem::ClearUI() { object().DestroyChildren(); }

void SelectClothitem::SetUIclothList() {
    ClothMax = static_cast<int>(items.size());
    // Entry 0 is the first costume, which gets no row. With 4 items the loop makes rows for 1 to 3
    // at most, and with none it does not run.
    for (int i = 1; i < ClothMax; ++i) {
        // A costume that the server does not list cannot be had.
        const ClothInfo::ClothList* cloth = Data().clothDict.Find(items[i].PlayerNo);
        if (!cloth) continue;
        engine::Object* row = world().Instantiate(clothGroup_list, &object());
        world().Instantiate(items[i].PlayerClothThumb, row);
        // The number has to be set before ShowState, which looks the costume up by it.
        row->Need<ClothDummyScript>().clothNo = items[i].PlayerNo;
        ShowCatalogueRow(*row, *cloth);
        ShowState(*row);
    }
}

void SelectClothitem::UpdateUIclothList(int /*cloth_no*/) {
    for (const engine::Object* row : object().children()) ShowState(*row);
}

void SelectClothitem::SetDefaultCharacter() { ShowWornCostume(PlayerParent); }
