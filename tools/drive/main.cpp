/*
 * Feeds standard input to the driver line by line and prints each answer at once, flushed, so that
 * a calling program can read it before sending more.
 */
#include <iostream>

#include "tools/drive/Driver.h"

int main(int argc, char** argv) try {
    const app::Options options = app::ParseOptions(app::Program::Driver, argc, argv);
    drive::Driver driver(options);
    // The first scene arrives with the first frame.
    driver.Frame();
    if (!options.fixtureFile.empty() && !driver.EnterWorld())
        throw std::runtime_error("the fixture's account did not reach the lobby");
    bool failed = false;
    for (std::string line; std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        const engine::Value answer = driver.Execute(line);
        // A failed command does not stop the rest; it only turns the exit status to 1.
        failed |= !answer["ok"].AsBool();
        std::cout << answer.ToJson() << std::endl;
    }
    return failed ? 1 : 0;
} catch (const std::exception& error) {
    std::cerr << "lumaglade-drive: " << error.what() << '\n';
    return 2;
}
