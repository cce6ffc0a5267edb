#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

namespace korvane::host::world::analysis {

// A real polynomial of degree at most five, c0 + c1·s + ... + c5·s^5. The
// results of a beam hold one per quantity and segment, in the offset s from
// the segment's start: a deflection is at most quintic (a linearly varying
// load integrated four times), so five is enough for every one of them.
class Polynomial {
  public:
    static constexpr std::size_t kMaxDegree = 5;

    Polynomial() = default;
    // Coefficients from c0 upwards; more than kMaxDegree + 1 is a programming
    // error and throws std::invalid_argument.
    Polynomial(std::initializer_list<double> coefficients);

    double operator()(double s) const;
    double Coefficient(std::size_t power) const { return c_.at(power); }

    Polynomial Derivative() const;
    // The antiderivative that is `atZero` at s = 0. The term of degree five
    // must be zero, or the result would not fit: std::invalid_argument.
    Polynomial Integral(double atZero) const;
    Polynomial operator*(double factor) const;

  private:
    std::array<double, kMaxDegree + 1> c_{};
};

}  // namespace korvane::host::world::analysis
