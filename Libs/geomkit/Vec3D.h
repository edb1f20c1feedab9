#ifndef GEOMKIT_VEC3D_H
#define GEOMKIT_VEC3D_H

#include <ostream>

class HMatrx3D;

// A point or direction in space: three doubles, (0, 0, 0) by default.
class Vec3D {
public:
    Vec3D() : x(0.0), y(0.0), z(0.0) {}
    Vec3D(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}

    // v *= m is v = v * m: the row (x, y, z, 1) times m (see HMatrx3D.h).
    Vec3D& operator*=(const HMatrx3D& matrix);

    double x;
    double y;
    double z;
};

// Writes "(x, y, z)". Each component takes the field width the stream has on
// entry and its number format; the width is 0 again afterwards, as after any
// formatted output.
std::ostream& operator<<(std::ostream& out, const Vec3D& vector);

#endif
