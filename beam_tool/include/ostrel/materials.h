#pragma once

#include <span>
#include <string_view>

namespace ostrel {

// A beam material as the beam-data dialog offers it, in pounds and inches.
struct Material {
    std::string_view name;
    // Modulus of elasticity, lb/in^2.
    double elasticModulus;
    // lb/in^3.
    double density;
    // The torsion (shear) modulus is E / 2 / k.
    double shearDivisor;

    double ShearModulus() const { return elasticModulus / 2 / shearDivisor; }
};

// The 16 materials in the order the dialog lists them.
std::span<const Material> Materials();

// The material of that name (exactly as listed), or null.
const Material* FindMaterial(std::string_view name);

}  // namespace ostrel
