/*
 * Holds a polynomial in s as a fixed array of coefficients, lowest power first, up to kMaxDegree.
 * It can evaluate, differentiate, integrate and scale the polynomial. Integral throws when the top
 * coefficient is nonzero, because the result would not fit.
 */
#include "host/world/analysis/polynomial.h"

#include <stdexcept>

namespace korvane::host::world::analysis {

Polynomial::Polynomial(std::initializer_list<double> coefficients) {
    if (coefficients.size() > c_.size()) {
        throw std::invalid_argument("a polynomial of degree above five");
    }
    std::size_t power = 0;
    for (const double c : coefficients) {
        // The first coefficient given is the constant term.
        c_[power++] = c;
    }
}

double Polynomial::operator()(double s) const {
    double value = 0;
    // Horner's rule, from the highest power down: for {1, 2, 3} at s = 2, the value goes 3, then
    // 3·2+2 = 8, then 8·2+1 = 17.
    for (std::size_t power = c_.size(); power-- > 0;) {
        value = value * s + c_[power];
    }
    return value;
}

Polynomial Polynomial::Derivative() const {
    Polynomial d;
    for (std::size_t power = 1; power < c_.size(); ++power) {
        // The constant term drops out, and each coefficient moves down a power: 3s² becomes 6s.
        d.c_[power - 1] = c_[power] * static_cast<double>(power);
    }
    return d;
}

Polynomial Polynomial::Integral(double atZero) const {
    if (c_[kMaxDegree] != 0) {
        throw std::invalid_argument("the integral of a quintic has degree six");
    }
    Polynomial p;
    // atZero is the integral's value at s = 0.
    p.c_[0] = atZero;
    for (std::size_t power = 0; power < kMaxDegree; ++power) {
        p.c_[power + 1] = c_[power] / static_cast<double>(power + 1);
    }
    return p;
}

Polynomial Polynomial::operator*(double factor) const {
    Polynomial p = *this;
    for (double& c : p.c_) {
        c *= factor;
    }
    return p;
}

}  // namespace korvane::host::world::analysis
