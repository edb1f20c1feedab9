#include "Angle.h"

#include <cmath>

namespace {
const double pi = 3.14159265358979323846;
}

Angle::Angle(double value, int unit) : amount(value), unitCode(unit == DEG ? DEG : RAD) {}

double Angle::radians() const { return unitCode == DEG ? amount * pi / 180.0 : amount; }

void Angle::sinCos(double& sine, double& cosine) const {
    if (!std::isfinite(amount)) {
        sine = cosine = std::nan("");
        return;
    }
    // Split off whole quarter turns first and take sin and cos only of the
    // remainder (at most an eighth turn); the quarter turns then just swap
    // and negate the two. In degrees the reduction is exact: fmod by a
    // whole turn is exact in binary floating point, and what is left (below
    // 360) minus its nearest multiple of 90 is exact too, so 90, 180, -270
    // ... come out exact and 1e17 degrees turns by 280. In radians a double
    // cannot hold pi / 2 exactly; the same split keeps multiples of it as
    // near as a double can hold them exact.
    const bool inDegrees = unitCode == DEG;
    const double quarter = inDegrees ? 90.0 : pi / 2.0;
    const double reduced = inDegrees ? std::fmod(amount, 360.0) : amount;
    const double turns = std::nearbyint(reduced / quarter);
    const double rest = inDegrees ? (reduced - turns * quarter) * pi / 180.0
                                  : reduced - turns * quarter;
    const double s = std::sin(rest);
    const double c = std::cos(rest);
    // fmod keeps the sign of turns; bring it into 0 .. 3.
    int k = static_cast<int>(std::fmod(turns, 4.0));
    if (k < 0)
        k += 4;
    switch (k) {
        case 0: sine = s; cosine = c; break;
        case 1: sine = c; cosine = -s; break;
        case 2: sine = -s; cosine = -c; break;
        default: sine = -c; cosine = s; break;
    }
    // Negating an exact 0 gives -0, which prints as "-0.00".
    sine += 0.0;
    cosine += 0.0;
}

double Angle::sine() const {
    double s, c;
    sinCos(s, c);
    return s;
}

double Angle::cosine() const {
    double s, c;
    sinCos(s, c);
    return c;
}
