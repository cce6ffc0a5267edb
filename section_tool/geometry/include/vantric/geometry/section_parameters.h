#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "vantric/geometry/contour.h"
#include "vantric/geometry/strip_integral.h"

namespace vantric::geometry {

// The axis the user drew, from P1 = (x1, y1) to P2 = (x2, y2). Both points
// are (0, 0) when no axis has been drawn.
struct UserAxis {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};

// Geometric parameters of a figure, in world units (angles in radians).
struct SectionParameters {
    double Area = 0;       // net area: outer contours minus holes
    double OuterArea = 0;  // area of the outer contours alone
    double HolesArea = 0;  // OuterArea - Area
    double xc = 0;         // centroid; a coordinate below 0.0001 in size is 0
    double yc = 0;
    double Jxc = 0;   // moment of inertia about the horizontal centroidal axis
    double Jyc = 0;   // moment of inertia about the vertical centroidal axis
    double Jxyc = 0;  // product of inertia about the centroidal axes
    double Jp = 0;    // polar moment about the centroid
    double Zxc = 0;   // section moduli about the centroidal axes
    double Zyc = 0;
    double Zpc = 0;  // polar section modulus
    double kx = 0;   // radii of gyration
    double ky = 0;
    double Angle = 0;  // a principal axis, counter-clockwise from +x, in [-Pi/4, Pi/4]
    double Jaxis = 0;  // about the user axis; 0 when no axis is defined
    double Zaxis = 0;
};

// One contour taking part in a combination: the contour (its vertices give
// the extreme fibres), its integrals, and whether its area and moments are
// added (an outer contour) or subtracted (a hole). The contour must outlive
// the call.
struct ContourEntry {
    const Contour* contour = nullptr;
    ContourIntegrals integrals;
    bool outer = false;
};

// Combines already integrated contours into the section parameters, summing
// in entry order about the origin of the first entry's integrals (the others
// are moved there by the parallel-axis theorem), so that the result does not
// depend on where the figure lies. Several stored sections combine by listing
// the contours of all of them, the first contour of each as outer; OuterArea
// is then the sum of the outer contours. Extreme fibres, for the section
// moduli and for Zaxis, are taken over every vertex of every entry's contour.
//
// A centroid coordinate below 0.0001 in size is shown as 0, and the moments
// are then those about the axes through the point shown.
//
// Throws GeometryError, before producing any value, when the net area, the
// extreme fibre distance or the distance of the farthest vertex from a user
// axis is 0, when a value overflows or comes out not finite (a negative
// moment under a square root), or when an entry has no contour.
SectionParameters CombineContours(std::span<const ContourEntry> entries, const UserAxis& axis);

// A figure's integrals, one per contour in list order, and its parameters.
struct IntegratedSection {
    std::vector<ContourIntegrals> integrals;
    SectionParameters parameters;
};

// Integrates the contours in list order about the outer contour's first
// vertex and combines them with contour outerIndex as the outer contour and
// every other one as a hole. Holes are
// subtracted whether or not they lie inside the outer contour. Throws
// GeometryError as IntegrateContour and CombineContours do, and when the
// outer index lies outside the list.
IntegratedSection IntegrateSection(std::span<const Contour> contours, std::int32_t outerIndex,
                                   const UserAxis& axis);

// The parameters alone of IntegrateSection.
SectionParameters ComputeSectionParameters(std::span<const Contour> contours,
                                           std::int32_t outerIndex, const UserAxis& axis);

}  // namespace vantric::geometry
