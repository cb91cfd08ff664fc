/*
 * Runs the game server as a process of its own until SIGINT or SIGTERM. main reads the options,
 * loads the settings of the data folder, lays the address and the certificate over them, and
 * starts a GameServer. The main thread then only waits for a signal, and returning destroys the
 * server. An exception on the way, a bad option included, becomes a message on standard error and
 * status 2.
 */
#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <iostream>

#include "server/GameServer.h"
#include "server/SettingsFile.h"

namespace {

void ReadAddress(const std::string& address, server::ServerSettings& settings) {
    // The last colon parts host and port, so an IPv6 host may hold colons of its own.
    const size_t colon = address.rfind(':');
    const char* end = address.data() + address.size();
    uint16_t port = 0;
    // The type of `port` sets the limit: 70000 is out of range, and "8080x" stops short of `end`;
    // both are refused below. Without a colon, npos + 1 wraps to 0, so the read stays inside the
    // string.
    const auto read = std::from_chars(address.data() + colon + 1, end, port);
    if (colon == std::string::npos || colon == 0 || read.ec != std::errc() || read.ptr != end) {
        throw std::runtime_error("--listen must be like 127.0.0.1:8080");
    }
    const bool bracketed = address.starts_with('[');
    // In "[::1]:8080" the colon is at 5, so the three characters from 1 give "::1".
    settings.host = bracketed ? address.substr(1, colon - 2) : address.substr(0, colon);
    settings.port = port;
}

}  // namespace

int main(int argc, char** argv) try {
    std::string dataDirectory, address = "127.0.0.1:8080", certificate, key;
    CLI::App parser("LumaGlade's stand-in game server");
    parser.add_option("--data-dir", dataDirectory, "Where the database and the settings are kept")->type_name("DIR");
    parser.add_option("--listen", address, "The address to listen on; port 0 picks a free one")->type_name("HOST:PORT");
    CLI::Option* certificateOption =
        parser.add_option("--cert", certificate, "A PEM certificate, to serve HTTPS")->type_name("FILE");
    // Each needs the other: a certificate without its key is refused, and so is a key alone.
    certificateOption->needs(
        parser.add_option("--key", key, "Its private key")->type_name("FILE")->needs(certificateOption));
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return parser.exit(help);
    }

    server::ServerSettings settings =
        server::ReadSettings(dataDirectory.empty() ? server::DefaultDataDirectory() : dataDirectory);
    if (settings.clientKey.empty())
        throw std::runtime_error("no client key: set LUMAGLADE_CLIENT_KEY, or ClientKey in settings.json");
    ReadAddress(address, settings);
    settings.certificateFile = certificate;
    settings.keyFile = key;

    // Blocked before the server's threads begin, so that only the wait below takes them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const server::GameServer gameServer(settings);
    std::cout << "listening on " << gameServer.Url() << std::endl;
    int ending = 0;
    sigwait(&endings, &ending);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "lumaglade-server: " << error.what() << '\n';
    return 2;
}
