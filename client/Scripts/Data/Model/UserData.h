#pragma once

#include <string>

namespace UserInfo {

// The identity that lets the client sign in again. server is "asia", "naus" or "euro".
struct UserData {
    bool HasAccountAndRegion() const { return !playUserId.empty() && !gameUserName.empty() && !server.empty(); }

    std::string appverAndroid;
    std::string appverIos;
    std::string os_type;
    std::string playUserId;
    std::string userToken;
    std::string gameUserName;
    std::string server;
    std::string serverCode;
};

}  // namespace UserInfo
