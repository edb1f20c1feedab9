#ifndef GEOMKIT_HMATRX3D_H
#define GEOMKIT_HMATRX3D_H

// A homogeneous 4 x 4 transform. Rows and columns are numbered 1 to 4; points
// are column vectors, so M * v applies M to v, and the matrix builders below
// produce transforms for that convention.

#include "Angle.h"
#include "Vec3D.h"

#include <ostream>

class HMatrx3D {
public:
    // The identity.
    HMatrx3D();
    // Filled row by row: the k-th value (from 0) goes to row k / 4 + 1,
    // column k % 4 + 1.
    HMatrx3D(double a11, double a12, double a13, double a14,
             double a21, double a22, double a23, double a24,
             double a31, double a32, double a33, double a34,
             double a41, double a42, double a43, double a44);

    // The element at row, column; numbers outside 1 .. 4 are taken as the
    // nearest of them (0 as 1, 9 as 4).
    double operator()(unsigned row, unsigned column) const;

    HMatrx3D operator+(const HMatrx3D& other) const;
    HMatrx3D operator-(const HMatrx3D& other) const;
    HMatrx3D operator*(const HMatrx3D& other) const;
    HMatrx3D operator*(const double& factor) const;
    // M * v: M times the column (x, y, z, 1), homogeneous division applied.
    Vec3D operator*(const Vec3D& vector) const;

    HMatrx3D& operator+=(const HMatrx3D& other);
    HMatrx3D& operator-=(const HMatrx3D& other);
    HMatrx3D& operator*=(const HMatrx3D& other);
    HMatrx3D& operator*=(const double& factor);

    // All sixteen elements compared exactly.
    bool operator==(const HMatrx3D& other) const;
    bool operator!=(const HMatrx3D& other) const;

    HMatrx3D trans() const;
    // The products (matrix and vector) and det() neither overflow nor
    // underflow on the way to a result that a double holds: det of
    // diag(1e200, 1e200, 1e-200, 1e-200) is 1.
    double det() const;
    // The inverse; for a singular matrix, or one so near to singular that an
    // inverse would keep fewer than about four correct digits, a matrix whose
    // every element is NaN. Nearness is measured relative to the matrix:
    // elimination refuses a pivot that cancellation has made smaller than
    // 1e-12 times the largest term that went into it, so scaling the matrix,
    // a row or a column changes nothing (a move by 2e12 inverts). An inverse
    // with an element beyond the range of a double (diag(1e-310, 1, 1, 1))
    // is all NaN as well.
    HMatrx3D inv() const;

    // The four rows, one line each: the elements separated by a blank, each
    // in the field width the stream has on entry and its number format.
    void print(std::ostream& out) const;

private:
    // element[r][c] holds row r + 1, column c + 1.
    double element[4][4];
};

// v * M: the row (x, y, z, 1) times M, homogeneous division applied.
// In both products the first three components of the result are divided by
// its fourth unless that is exactly 0 or 1.
Vec3D operator*(const Vec3D& vector, const HMatrx3D& matrix);

// Identity with the vector's x, y, z in column 4 of rows 1 to 3.
HMatrx3D moveHMatrx3D(const Vec3D& offset);
// Diagonal x, y, z, 1.
HMatrx3D scaleHMatrx3D(const Vec3D& factors);
// Right-handed rotation by angle about the axis through the origin along
// axis; a zero axis gives the identity.
HMatrx3D rotHMatrx3D(const Vec3D& axis, const Angle& angle);
// Right-handed rotations about the coordinate axes.
HMatrx3D XrotHMatrx3D(const Angle& angle);
HMatrx3D YrotHMatrx3D(const Angle& angle);
HMatrx3D ZrotHMatrx3D(const Angle& angle);

#endif
