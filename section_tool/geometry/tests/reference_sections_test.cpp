// Sections published by an independent program, computed there by exact
// polygon integration; the engine must meet them within its strip error.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "exact_section.h"
#include "figures.h"
#include "vantric/geometry/section_parameters.h"

namespace vantric::geometry {
namespace {

struct PublishedSection {
    std::string name;
    std::vector<Contour> contours;  // the outer ring first, then the holes
    nlohmann::json values;
};

Contour Ring(const nlohmann::json& ring) {
    std::vector<Point> points;
    for (const auto& p : ring) {
        points.push_back({p[0].get<double>(), p[1].get<double>()});
    }
    return figures::Closed(std::move(points));
}

std::vector<PublishedSection> LoadSections() {
    std::ifstream file(TEST_DATA_DIR "/reference_sections.json");
    const nlohmann::json all = nlohmann::json::parse(file);
    std::vector<PublishedSection> sections;
    for (const auto& s : all) {
        PublishedSection section{s["name"].get<std::string>(), {Ring(s["outer"])}, s};
        for (const auto& hole : s["holes"]) {
            section.contours.push_back(Ring(hole));
        }
        sections.push_back(std::move(section));
    }
    return sections;
}

void PrintTo(const PublishedSection& s, std::ostream* os) {
    *os << s.name;
}

class PublishedSections : public ::testing::TestWithParam<PublishedSection> {};

TEST_P(PublishedSections, AgreeWithinTheStripError) {
    const PublishedSection& s = GetParam();
    const SectionParameters p = ComputeSectionParameters(s.contours, 0, {});
    const exact::ExpectedSection bound = exact::Expect(s.contours, 0);
    const SectionParameters& t = bound.tolerance;
    const nlohmann::json& v = s.values;

    EXPECT_NEAR(p.Area, v["area"].get<double>(), t.Area + 1e-9);
    EXPECT_NEAR(p.xc, v["cx"].get<double>(), t.xc + 1e-9);
    EXPECT_NEAR(p.yc, v["cy"].get<double>(), t.yc + 1e-9);
    EXPECT_NEAR(p.Jxc, v["ixx_c"].get<double>(), t.Jxc + 1e-6);
    EXPECT_NEAR(p.Jyc, v["iyy_c"].get<double>(), t.Jyc + 1e-6);
    // The published product of inertia keeps its rounding residue; the
    // engine cuts a product below 0.001 of the mean moment to 0.
    const double published = v["ixy_c"].get<double>();
    const double mean = (v["ixx_c"].get<double>() + v["iyy_c"].get<double>()) / 2;
    EXPECT_NEAR(p.Jxyc, std::abs(published) / mean < 0.001 ? 0 : published, t.Jxyc + 1e-6);
    EXPECT_NEAR(p.Zxc, v["z_min_x"].get<double>(), t.Zxc + 1e-6);
    EXPECT_NEAR(p.Zyc, v["z_min_y"].get<double>(), t.Zyc + 1e-6);
    EXPECT_NEAR(p.kx, v["rx"].get<double>(), t.kx + 1e-9);
    EXPECT_NEAR(p.ky, v["ry"].get<double>(), t.ky + 1e-9);

    // Both angles run counter-clockwise from +x. The published one names the
    // major axis, the one of the larger moment. The engine's Angle,
    // -atan(2 Jxyc / (Jxc - Jyc)) / 2, lies within 45 degrees of +x and names
    // the axis of the larger moment when Jxc > Jyc, of the smaller one when
    // Jxc < Jyc (the major axis is then 90 degrees further); when Jxc and Jyc
    // agree within 0.001 it is the limit of the formula, which names the axis
    // of the larger moment. The two axes agree modulo 180 degrees.
    double major = p.Angle * 180 / std::numbers::pi;
    if (p.Jxc < p.Jyc && std::abs(p.Jxc - p.Jyc) > 0.001) {
        major += 90;
    }
    const double difference = std::remainder(major - v["phi_deg"].get<double>(), 180.0);
    EXPECT_LE(std::abs(difference), t.Angle * 180 / std::numbers::pi + 1e-9)
        << "engine " << p.Angle << " rad, published " << v["phi_deg"] << " deg";
}

INSTANTIATE_TEST_SUITE_P(Published, PublishedSections, ::testing::ValuesIn(LoadSections()),
                         [](const ::testing::TestParamInfo<PublishedSection>& row) {
                             return row.param.name;
                         });

}  // namespace
}  // namespace vantric::geometry
