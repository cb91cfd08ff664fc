// Draws built models side by side with the game's renderer, for whoever is making them.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace {

using namespace engine;

// The share of its cell that a model's rest pose fills, which leaves room for its movement.
constexpr float kFill = 0.72f;

struct Options {
    std::string file;
    std::vector<std::string> models;
    int columns = 4;
    int cell = 400;
    float yaw = 25;
    float pitch = 15;
};

// `request` is NAME, NAME:CLIP or NAME:CLIP:SECONDS. A cell is one unit across.
void Place(World& world, const std::string& request, Vec3 cellCentre, Quat rotation) {
    std::istringstream parts(request);
    std::string name, clipName = "Idle";
    float seconds = 0;
    // Reads name, clip and seconds in turn. A read after the end of the text changes nothing, so
    // "Fox" keeps "Idle" and 0, and "Fox:Run" keeps 0.
    std::getline(std::getline(parts, name, ':'), clipName, ':') >> seconds;

    const std::shared_ptr<Model> model = world.resources().Load<Model>(name);
    const ModelClip* clip = model->FindClip(clipName);
    // A bare name gets "Idle" only by default, so a model without that clip is still drawn, with a
    // null clip. A clip that was asked for must exist.
    if (!clip && request != name) throw std::runtime_error(fmt::format("{} has no clip \"{}\"", name, clipName));

    const Vec3 size = model->bounds.Size();
    // Fits the longest side: a model of 2 by 4 by 1 is scaled by 0.18 and becomes 0.72 high.
    const float scale = kFill / std::max({size.x, size.y, size.z});
    Object* object = world.CreateObject(name);
    object->SetLocalRotation(rotation);
    object->SetLocalScale(scale);
    // The bounds need not be centred on the model's origin, so their centre, turned and scaled
    // like the model, is taken off to bring it to the middle of the cell.
    object->SetLocalPosition(cellCentre - rotation * model->bounds.Center() * scale);
    auto& renderer = object->Add<ModelRenderer>();
    renderer.fullDetail = true;
    renderer.SetModel({world.resources(), name});
    renderer.SetPose({clip, seconds});
}

void DrawSheet(const Options& options) {
    const int count = static_cast<int>(options.models.size());
    // Fewer models than columns narrow the sheet, and the rows round up: 6 models in 4 columns
    // take 2 rows. Both counts are at least 1, as the command line demands.
    const int columns = std::min(options.columns, count), rows = (count + columns - 1) / columns;
    World world({.contentDirectory = ProgramDirectory() + "/../content"});
    world.screen() = {columns * options.cell, rows * options.cell};

    auto& camera = world.CreateObject("Camera")->Add<Camera>();
    // Cell centres start at 0 and go right and down, so 4 columns and 2 rows have their middle at
    // (1.5, -0.5).
    camera.object().SetLocalPosition({(columns - 1) / 2.0f, (1 - rows) / 2.0f, -10});
    camera.orthographic = true;
    // This is half the height of the view, so one unit fills one cell.
    camera.orthographicSize = rows / 2.0f;
    camera.sky = {{{0, Color{0.62f, 0.78f, 0.82f}}}};

    // The right-hand turn applies first: the model is turned about its own upright axis and then
    // tilted as a whole. The 180 degrees bring its +z side round to the camera.
    const Quat rotation = Euler(-options.pitch, 0, 0) * Euler(0, 180 + options.yaw, 0);
    for (int i = 0; i < count; ++i) Place(world, options.models[i], Vec3{i % columns, -(i / columns), 0}, rotation);
    if (!world.Get<Renderer>().Screenshot(options.file)) throw std::runtime_error(options.file + ": cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App command("Draws a contact sheet of built models.", "lumaglade-sheet");
    command.add_option("file", options.file, "The PNG to write")->required();
    command.add_option("models", options.models, "NAME, NAME:CLIP or NAME:CLIP:SECONDS")->required();
    command.add_option("--columns", options.columns)->check(CLI::PositiveNumber);
    command.add_option("--cell", options.cell, "Pixels")->check(CLI::PositiveNumber);
    command.add_option("--yaw", options.yaw, "Degrees that the models are turned");
    command.add_option("--pitch", options.pitch, "Degrees above the horizon that they are seen from");
    // Returns from main by itself on bad arguments or a request for help.
    CLI11_PARSE(command, argc, argv);
    try {
        DrawSheet(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
