#pragma once

#include <optional>
#include <string>

namespace server {

// What an operator decides about the service, as the start-up configuration reports it.
struct ServiceSettings {
    bool maintenance = false;
    int requiredVersion = 21;  // Older clients are told to update.
    int utcOffsetMinutes = 0;  // Days change at midnight at this offset.
    // The stand-in cannot tell where a player is. "UN" makes the client choose its language by the device.
    std::string countryCode = "UN";
};

struct ServerSettings {
    std::string dataDir;     // Holds the database.
    std::string contentDir;  // The built content: balance/ and remote/.
    std::string host = "127.0.0.1";
    int port = 0;                 // 0 picks a free one.
    std::string certificateFile;  // With keyFile, switches TLS on.
    std::string keyFile;
    std::string clientKey;
    std::optional<unsigned> seed;  // Makes the random boxes repeatable.
    ServiceSettings service;
};

}  // namespace server
