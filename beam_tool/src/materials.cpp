/*
 * Holds a fixed table of sixteen beam materials, each with a name, an elastic modulus, a density
 * and a third number. Materials() gives the table as a whole, and FindMaterial looks up one entry
 * by its exact name.
 */
#include "ostrel/materials.h"

#include <array>

namespace ostrel {

namespace {

// Moduli are in millions of lb/in^2; wood densities are given in lb/ft^3,
// hence the division by 12^3.
constexpr double kMega = 1e6;
constexpr double kCubicFoot = 12.0 * 12.0 * 12.0;

// The steel row is the one whose modulus 29e6 and density 0.283 the default beam carries in the
// tests.
constexpr std::array<Material, 16> kMaterials{{
    {"Aluminum", 10.6 * kMega, 0.098, 1.35},
    {"Aluminum(Bronze)", 17 * kMega, 0.11, 1.35},
    {"Brass", 15 * kMega, 0.31, 1.35},
    {"Bronze", 15 * kMega, 0.317, 1.33},
    {"Copper", 17 * kMega, 0.295, 1.33},
    {"Iron(cast)", 20 * kMega, 0.26, 1.3},
    {"Steel(Carbon)", 29 * kMega, 0.283, 1.33},
    {"Wood(Cedar)", 1.4 * kMega, 31 / kCubicFoot, 1},
    {"Wood(Ach)", 1.4 * kMega, 34 / kCubicFoot, 1},
    {"Wood(Beech)", 1.4 * kMega, 45 / kCubicFoot, 1},
    {"Wood(Birch)", 1.4 * kMega, 44 / kCubicFoot, 1},
    {"Wood(Elm)", 1.4 * kMega, 35 / kCubicFoot, 1},
    {"Wood(Fir)", 1.4 * kMega, 27 / kCubicFoot, 1},
    {"Wood(Maple)", 1.4 * kMega, 35 / kCubicFoot, 1},
    {"Wood(Oak)", 1.4 * kMega, 45 / kCubicFoot, 1},
    {"Wood(Pine)", 1.4 * kMega, 28 / kCubicFoot, 1},
}};

}  // namespace

// The span views the static array, so it stays valid for the life of the program.
std::span<const Material> Materials() {
    return kMaterials;
}

// Matching is exact and case-sensitive. An unknown name gives nullptr, and a found pointer refers
// into the static table.
const Material* FindMaterial(std::string_view name) {
    for (const Material& material : kMaterials) {
        if (material.name == name) return &material;
    }
    return nullptr;
}

}  // namespace ostrel
