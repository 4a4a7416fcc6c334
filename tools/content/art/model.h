// A model: painted solids in a space where x runs from left to right, y from back to front and z upwards.
#pragma once

#include "content/art/scope.h"
#include "content/art/solid.h"

namespace brix::content {

struct Surface {
    Colour colour;
    bool glows = false;  // Neither lit nor shaded.
};

// A colour or a picture on those faces of a solid that look one way.
struct Decal {
    enum class Face { Front, Back, Left, Right, Sides, Top, Around, All };
    enum class Fit { Centred, Stretched, Tiled };

    Face face = Face::All;
    Range x, y, z;
    std::vector<Picture> frames;  // One for each step, repeating; a colour is a tiled pixel.
    Fit fit = Fit::Centred;
    bool glows = false;

    Colour At(const Vector3& point, const Vector3& normal, int step) const;
};

struct Element {
    Solid solid;
    Pose rest;  // Where the solid was built, and its decals were laid.
    Pose pose;  // Where it stands, once turned and moved.
    Surface surface;
    std::vector<Decal> decals;
    std::vector<Picture> sprite;  // In place of the solid: an upright picture, one for each step.
    std::vector<int> steps;       // Empty for an element that is always there.
    bool isGlass = false;
    bool isRough = false;
    bool moves = false;

    // `hit` is in the solid's own space.
    Surface SurfaceAt(const Hit& hit, int step) const;
};

struct Model {
    static constexpr int STORE_TILE = 30;

    int tile = STORE_TILE;
    int width = STORE_TILE, depth = STORE_TILE;  // Of the footprint.
    double zoom = 1;
    int stepCount = 1;
    Colour outline;
    std::vector<Element> elements;
    std::optional<Vector3> player;
    double playerRise = 0;  // How far above the floor he must be drawn to be there.
    bool playerIsCovered = false;

    // Turns the model on its footprint: in facing 0 it looks down and left, then down and right, and so on round.
    Pose Facing(int facing) const;
};

Model ReadModel(const Scope& scope, Arguments& header, const std::vector<Statement>& lines);

}  // namespace brix::content
