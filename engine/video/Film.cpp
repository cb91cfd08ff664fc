/*
 * Loads a film and runs through its packets once for frame rate and length, keeping the bytes
 * encoded.
 */
#include "engine/video/Film.h"

#include "engine/video/FilmDecoder.h"

namespace engine {

std::shared_ptr<Film> Film::Load(Resources& resources, const std::string& name) {
    const std::string file = ResourceFile("films", name, ".ogv");
    auto film = std::make_shared<Film>(Film{resources.Read(file)});
    try {
        FilmDecoder decoder(film->bytes);
        film->frameRate = decoder.FrameRate();
        // Comes last, because it uses up the decoder's packets.
        film->frames = decoder.CountFrames();
    } catch (const std::runtime_error& error) {
        throw ContentError(file + ": " + error.what());
    }
    return film;
}

}  // namespace engine
