/*
 * Waits for the delay, then creates each equipped pet that has art at the player's position. Pets
 * equipped after that are not added. OnFrame moves a pet straight to the player once it is farther
 * away than maxDistance.
 */
#include "client/Scripts/Companions/PetSpawner.h"

#include "client/Scripts/Data/Requests.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(PetSpawner, player, spawnDelay, maxDistance);

engine::Routine PetSpawner::SpawnPets() {
    co_await engine::Seconds{spawnDelay};
    for (const DataInfo::PetInven& row : Game().petInven) {
        const PetObjectPair* objects = Data().FindPetObjects(row.no);
        if (row.equip && objects)
            petInstances.emplace_back(world().Instantiate(objects->PetObejct, player->Position()));
    }
}

void PetSpawner::OnFrame() {
    for (const auto& pet : petInstances) {
        if (pet && engine::Distance(pet->Position(), player->Position()) > maxDistance) {
            pet->SetPosition(player->Position());
        }
    }
}
