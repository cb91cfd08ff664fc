/*
 * Sets up the data hub in the first scene and answers look-ups in the tables of gods, pets and
 * player costumes set there. OnCreate prepares the server address and the path of the identity
 * file, and OnStart then launches AppVerCheck. A god's model is loaded when first asked for and
 * kept in its table row, where later calls find it.
 */
#include "client/Scripts/Data/DataManager.h"

#include <algorithm>

#include "client/Scripts/Data/Deployment.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

ENGINE_RECORD(GodObjectPair, GodNo, GodObejct, GodSkill, GodSkillLobby, GodDetail, GodStatus);
ENGINE_RECORD(PetObjectPair, PetNo, PetObejct, PetIsland, PetUI, PetThumb);
ENGINE_RECORD(PlayerObjectPair, PlayerNo, PlayerObject, PlayerClothThumb);
ENGINE_COMPONENT(DataManager, PopupUpdate, PopupData, LoadGods, LoadPets, LoadPlayers, userTimeZoneFlag);
ENGINE_HANDLERS(DataManager, OnAgreeWebLink, OnPrivacyWebLink);

namespace {

constexpr const char* kGodAddress = "LumaGlade_God_";

// Rows is deduced as const or not, so one search serves both kinds of look-up. The result points
// into the caller's vector and is valid only until that vector reallocates; with duplicate numbers
// the first row wins.
template <class Rows, class Row>
auto* RowOf(Rows& rows, int Row::*number, int wanted) {
    const auto row = std::ranges::find(rows, wanted, number);
    return row != rows.end() ? &*row : nullptr;
}

}  // namespace

void DataManager::OnCreate() {
    engine::SetLogging(false);
    serverInitUrl = world().Get<Deployment>().serverInitUrl;
    url_getServerInfo = serverInitUrl + DataInfo::kServerInfoPath;
    dataUserPath = world().environment().dataDirectory + "/user";
    engine::ClaimInstance(instance, this);
}

void DataManager::OnStart() {
    curstage = 1;
    gameUserCountry = world().Get<Deployment>().locale.languageName;
    if (PopupUpdate) {
        BtnUpdate = PopupUpdate->FindBelow("BtnUpdate");
        txt_noticedetail = PopupUpdate->FindBelow("txt_noticedetail");
        txt_updatedetail = PopupUpdate->FindBelow("txt_updatedetail");
        PopupUpdate->SetActive(false);
    }
    Run(AppVerCheck());
}

GodObjectPair* DataManager::FindGodObjects(int godNo) { return RowOf(LoadGods, &GodObjectPair::GodNo, godNo); }

const PetObjectPair* DataManager::FindPetObjects(int petNo) const {
    return RowOf(LoadPets, &PetObjectPair::PetNo, petNo);
}

const PlayerObjectPair* DataManager::FindPlayerObjects(int clothNo) const {
    return RowOf(LoadPlayers, &PlayerObjectPair::PlayerNo, clothNo);
}

std::string DataManager::GodAddress(int godNo) { return kGodAddress + std::to_string(godNo); }

engine::Task<engine::Prefab> DataManager::LoadGodModel(int godNo) {
    if (const GodObjectPair* row = FindGodObjects(godNo); row && row->GodObejct) co_return row->GodObejct;
    // Gods stay loaded for the rest of the run, so the handle is never released.
    const engine::ContentHandle loaded = co_await world().Get<engine::RemoteContent>().Load(GodAddress(godNo));
    // The row is looked up afresh, so no pointer into the table is held across the wait. A failed
    // load leaves the row empty, and the next call tries again.
    if (GodObjectPair* row = FindGodObjects(godNo); row && loaded) row->GodObejct = loaded.asset;
    co_return loaded.asset;
}
