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
    // and negate the two. Reducing in degrees is exact, so 90, 180, -270 ...
    // come out exact.
    const double quarter = unitCode == DEG ? 90.0 : pi / 2.0;
    const double turns = std::nearbyint(amount / quarter);
    const double rest = unitCode == DEG ? (amount - turns * quarter) * pi / 180.0
                                        : amount - turns * quarter;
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
