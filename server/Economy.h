#pragma once

#include <string>
#include <vector>

namespace server {

struct Reward {
    int type = 0;
    int count = 0;
};

// The figures of a stage report, as limits and as what a run is worth.
struct StageEconomy {
    int maxScore = 0;
    int maxSeconds = 0;
    int maxCubes = 0;
    int maxItems = 0;  // Candy, stars or kills.
    int clearCubeFactor = 1;
    int clearExp = 0;
    int clearExpPerStage = 0;
    int expPerMonster = 0;
    int expPerBoss = 0;
    int scorePerExp = 1;
    int videoCubeFactor = 1;
    int videoCandyFactor = 1;
};

struct VideoOffer {
    std::string placement;
    Reward reward;
};

struct BoxOdds {
    std::string type;
    int weight = 0;
    int amount = 0;  // Of cubes or candy; for a pet or god, the candy that a duplicate turns into.
};

// A kind of star on the island, and how fast honest play can come by it.
struct StarItem {
    int type = 0;
    int stars = 0;
    int secondsEach = 0;
    int burst = 0;
    bool perPet = false;  // The rate and the burst are those of one pet copy.
};

struct LetterOffer {
    std::string type;
    Reward reward;
    int days = 0;
};

// The numbers that only the server knows, from balance/economy.json.
struct Economy {
    StageEconomy stage;
    std::vector<Reward> calendar;
    int videosPerDay = 0;
    std::vector<VideoOffer> videos;
    std::vector<BoxOdds> boxOdds;
    std::vector<StarItem> starItems;
    LetterOffer welcomeLetter;
    int daysBetweenRenames = 0;
    std::vector<std::string> forbiddenWords;
};

}  // namespace server
