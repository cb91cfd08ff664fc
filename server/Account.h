#pragma once

#include <string>
#include <vector>

#include "client/Scripts/Data/Model/GameData.h"
#include "client/Scripts/Data/Model/Replies.h"

namespace server {

// What the last stage run gathered, until its video bonus is paid.
struct UnpaidRun {
    int cubes = 0;
    int candy = 0;
};

struct StarAllowance {
    int no = 0;      // The kind of star.
    float used = 0;  // Claims that time has not yet made up for.
    std::string stamp;
};

// Everything that the server keeps about one player.
struct Account {
    std::string id;
    std::string name;
    std::string provider;  // The login type and the provider's id for the player; empty for a guest.
    int loginType = DataInfo::kGuestLogin;
    std::string tokenHash;
    bool banned = false;
    std::string renamedAt;

    DataInfo::GameData data;
    std::vector<DataInfo::MailLetter> letters;
    UnpaidRun unpaidRun;
    std::vector<std::string> videosWatched;  // The placements of the day of videosStamp.
    std::string videosStamp;
    std::vector<StarAllowance> starAllowances;
};

}  // namespace server
