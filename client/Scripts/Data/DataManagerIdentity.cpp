/*
 * Keeps the player's identity in memory and in an encrypted file. The first call of userData()
 * reads the file; later changes are made through the reference it returns and reach the file only
 * with EncryptSaveUserLocal. The cipher must be set up before a file is read or written.
 */
#include <filesystem>

#include "client/Scripts/Data/DataManager.h"
#include "client/Scripts/Data/Model/Json.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

using UserInfo::UserData;

namespace {

// A file that cannot be read may still be a guest's only way back, for instance to another server.
void SetAside(const std::string& path) {
    std::error_code ignored;
    std::string aside = path + ".unreadable";
    for (int copy = 2; std::filesystem::exists(aside, ignored); ++copy)
        aside = path + ".unreadable" + std::to_string(copy);
    std::filesystem::rename(path, aside, ignored);
}

}  // namespace

UserData& DataManager::userData() {
    LoadUserLocal();
    return *_userData;
}

void DataManager::LoadUserLocal() {
    if (_userData) return;
    const std::optional<std::string> payload = engine::ReadFile(dataUserPath);
    if (payload) _userData = FromJson<UserData>(s.value().Decrypt(*payload).value_or(""));
    // Noted now, because the next line fills _userData in either case. That must also happen
    // before the save, whose own userData() call would otherwise start loading again.
    const bool loaded = _userData.has_value();
    _userData = resumUserdata();
    if (loaded) {
        EncryptSaveUserLocal();
    } else if (payload != "") {
        // A missing payload also differs from "", so a file that could not be read is moved too.
        // Where there is no file, the rename fails and is ignored.
        SetAside(dataUserPath);
    }
}

void DataManager::EncryptSaveUserLocal() {
    if (!engine::ReplaceFile(dataUserPath, s.value().Encrypt(ToJson(userData())), engine::FileAccess::Private)) {
        engine::Warn("cannot write " + dataUserPath);
    }
}

UserData DataManager::resumUserdata() const {
    UserData identity = _userData.value_or(UserData());
    identity.os_type = kOsType;
    identity.appverAndroid = AndroidVersion;
    identity.appverIos = IosVersion;
    identity.serverCode.clear();
    return identity;
}

void DataManager::WipeAccount() {
    UserData& identity = userData();
    identity.playUserId = identity.userToken = identity.server = identity.serverCode = identity.gameUserName = "";
    EncryptSaveUserLocal();
}
