#ifndef GEOMKIT_ANGLE_H
#define GEOMKIT_ANGLE_H

// An angle that remembers the unit it was given in, so that what a user typed
// in degrees comes back unchanged from value().
class Angle {
public:
    static const int DEG = 0;
    static const int RAD = 1;

    // unit: DEG (0) for degrees; any other value means radians.
    Angle(double value, int unit);

    // The value in the unit it was built with.
    double value() const { return amount; }
    int unit() const { return unitCode; }
    double radians() const;

    // sin and cos of the angle. Whole multiples of 90 degrees (and of pi/2 in
    // radians, as far as a double can hold it) give exact 0, 1 and -1, so a
    // quarter turn maps axes onto axes without a stray 6e-17. Degrees are
    // reduced modulo 360 exactly, so 1e17 degrees turns by 280.
    double sine() const;
    double cosine() const;

private:
    void sinCos(double& sine, double& cosine) const;

    double amount;
    int unitCode;
};

#endif
