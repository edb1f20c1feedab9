#include "Vec3D.h"

#include "HMatrx3D.h"

#include <iomanip>

Vec3D& Vec3D::operator*=(const HMatrx3D& matrix) { return *this = *this * matrix; }

std::ostream& operator<<(std::ostream& out, const Vec3D& vector) {
    // The first "(" would use up the width, so take it before writing anything.
    const std::streamsize width = out.width(0);
    out << '(' << std::setw(width) << vector.x << ", " << std::setw(width) << vector.y << ", "
        << std::setw(width) << vector.z << ')';
    out.width(0);
    return out;
}
