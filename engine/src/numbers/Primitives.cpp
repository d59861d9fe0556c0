#include "numbers/Primitives.h"

#include "numbers/DoubleArithmetic.h"

#include <cmath>

namespace formix {
namespace {

// Several times the error of the double functions, doubled once more for an exact value in the
// binade above the double result, whose ulp is twice as large.
constexpr uint64_t kApproximationUlps = 16;

// Whether p is a normal finite double with no rounding boundary within kApproximationUlps.
// Only the fast paths use it.
[[maybe_unused]] bool FarFromBoundaries(double p) {
    using namespace double_rounding;
    const uint64_t magnitude = std::bit_cast<uint64_t>(p) & kMagnitudeMask;
    if (magnitude < kImplicitBit || magnitude >= (uint64_t{0x7FF} << kFractionBits)) {
        return false;
    }
    const uint64_t offset = magnitude & kBelowRoundingBit;
    return offset > kApproximationUlps && offset < kRoundingBit - kApproximationUlps;
}

// The six bytes of the function at x: from the double approximation when it decides them,
// otherwise from the extended function.
template <class Approximation, class Extended>
double Decided(double x, Approximation approximation, Extended extended) {
    if constexpr (kFastPaths) {
        const double p = approximation(x);
        if (FarFromBoundaries(p)) {
            return RoundToReal6(p);
        }
    }
    return GuardedExtended(extended(static_cast<long double>(x)));
}

} // namespace

double SinePrimitive(double x) {
    return Decided(
        x, [](double v) { return std::sin(v); }, [](long double v) { return std::sin(v); });
}

double CosinePrimitive(double x) {
    return Decided(
        x, [](double v) { return std::cos(v); }, [](long double v) { return std::cos(v); });
}

double ArcTangentPrimitive(double x) {
    return Decided(
        x, [](double v) { return std::atan(v); }, [](long double v) { return std::atan(v); });
}

double ExponentialPrimitive(double x) {
    return Decided(
        x, [](double v) { return std::exp(v); }, [](long double v) { return std::exp(v); });
}

double LogarithmPrimitive(double x) {
    return Decided(
        x, [](double v) { return std::log(v); }, [](long double v) { return std::log(v); });
}

} // namespace formix
