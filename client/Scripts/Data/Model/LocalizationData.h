#pragma once

#include <string>
#include <vector>

struct LocalizationItem {
    std::string key;
    std::string value;
};

// The texts of one language.
struct LocalizationData {
    std::vector<LocalizationItem> items;
};
