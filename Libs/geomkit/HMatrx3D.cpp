#include "HMatrx3D.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <utility>

namespace {

// Row or column number 1 .. 4 (clamped) as an array index 0 .. 3.
unsigned indexOf(unsigned number) {
    if (number < 1)
        return 0;
    return number > 4 ? 3 : number - 1;
}

// 0 for -0: builders negate exact zeros (the sine of 180 degrees), and a
// transform should not show "-0.00".
double clean(double value) { return value + 0.0; }

// The point a homogeneous column (x, y, z, w) stands for. A w of 0 is a
// direction and has no point; a w of 1 needs no division.
Vec3D fromHomogeneous(const double (&h)[4]) {
    if (h[3] == 0.0 || h[3] == 1.0)
        return Vec3D(h[0], h[1], h[2]);
    return Vec3D(h[0] / h[3], h[1] / h[3], h[2] / h[3]);
}

// The smallest pivot, relative to its row's largest element, that inv()
// accepts. Below it the inverse would keep fewer than about four digits.
const double smallestPivot = 1e-12;

}  // namespace

HMatrx3D::HMatrx3D()
    : HMatrx3D(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1) {}

HMatrx3D::HMatrx3D(double a11, double a12, double a13, double a14,
                   double a21, double a22, double a23, double a24,
                   double a31, double a32, double a33, double a34,
                   double a41, double a42, double a43, double a44)
    : element{{a11, a12, a13, a14},
              {a21, a22, a23, a24},
              {a31, a32, a33, a34},
              {a41, a42, a43, a44}} {}

double HMatrx3D::operator()(unsigned row, unsigned column) const {
    return element[indexOf(row)][indexOf(column)];
}

HMatrx3D HMatrx3D::operator+(const HMatrx3D& other) const { return HMatrx3D(*this) += other; }
HMatrx3D HMatrx3D::operator-(const HMatrx3D& other) const { return HMatrx3D(*this) -= other; }
HMatrx3D HMatrx3D::operator*(const double& factor) const { return HMatrx3D(*this) *= factor; }

HMatrx3D HMatrx3D::operator*(const HMatrx3D& other) const {
    HMatrx3D product;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += element[r][k] * other.element[k][c];
            product.element[r][c] = sum;
        }
    return product;
}

Vec3D HMatrx3D::operator*(const Vec3D& vector) const {
    const double column[4] = {vector.x, vector.y, vector.z, 1.0};
    double result[4];
    for (int r = 0; r < 4; ++r) {
        result[r] = 0.0;
        for (int k = 0; k < 4; ++k)
            result[r] += element[r][k] * column[k];
    }
    return fromHomogeneous(result);
}

Vec3D operator*(const Vec3D& vector, const HMatrx3D& matrix) {
    const double row[4] = {vector.x, vector.y, vector.z, 1.0};
    double result[4];
    for (unsigned c = 1; c <= 4; ++c) {
        result[c - 1] = 0.0;
        for (unsigned k = 1; k <= 4; ++k)
            result[c - 1] += row[k - 1] * matrix(k, c);
    }
    return fromHomogeneous(result);
}

HMatrx3D& HMatrx3D::operator+=(const HMatrx3D& other) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            element[r][c] += other.element[r][c];
    return *this;
}

HMatrx3D& HMatrx3D::operator-=(const HMatrx3D& other) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            element[r][c] -= other.element[r][c];
    return *this;
}

HMatrx3D& HMatrx3D::operator*=(const HMatrx3D& other) { return *this = *this * other; }

HMatrx3D& HMatrx3D::operator*=(const double& factor) {
    for (auto& row : element)
        for (double& value : row)
            value *= factor;
    return *this;
}

bool HMatrx3D::operator==(const HMatrx3D& other) const {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (element[r][c] != other.element[r][c])
                return false;
    return true;
}

bool HMatrx3D::operator!=(const HMatrx3D& other) const { return !(*this == other); }

HMatrx3D HMatrx3D::trans() const {
    HMatrx3D transposed;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            transposed.element[c][r] = element[r][c];
    return transposed;
}

double HMatrx3D::det() const {
    // Laplace expansion along rows 1 and 2: every 2 x 2 minor of those rows
    // times the complementary minor of rows 3 and 4. No division, so a
    // matrix of small whole numbers gets its exact determinant (a singular
    // one exactly 0).
    const auto& e = element;
    auto minor = [&](int row, int c1, int c2) {
        return e[row][c1] * e[row + 1][c2] - e[row][c2] * e[row + 1][c1];
    };
    return minor(0, 0, 1) * minor(2, 2, 3) - minor(0, 0, 2) * minor(2, 1, 3) +
           minor(0, 0, 3) * minor(2, 1, 2) + minor(0, 1, 2) * minor(2, 0, 3) -
           minor(0, 1, 3) * minor(2, 0, 2) + minor(0, 2, 3) * minor(2, 0, 1);
}

HMatrx3D HMatrx3D::inv() const {
    // Gauss-Jordan on [this | I] with partial pivoting. Each row is first
    // divided by its largest element (a row operation like any other, so
    // the right half still ends as the inverse); the pivots are then
    // comparable with one fixed bound whatever the matrix's scale.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const HMatrx3D singular(nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan,
                            nan, nan);
    double a[4][8];
    for (int r = 0; r < 4; ++r) {
        double largest = 0.0;
        for (int c = 0; c < 4; ++c) {
            if (!std::isfinite(element[r][c]))
                return singular;
            a[r][c] = element[r][c];
            a[r][c + 4] = r == c ? 1.0 : 0.0;
            largest = std::fmax(largest, std::fabs(element[r][c]));
        }
        if (largest == 0.0)
            return singular;
        for (double& value : a[r])
            value /= largest;
    }
    for (int col = 0; col < 4; ++col) {
        int pivotRow = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivotRow][col]))
                pivotRow = r;
        if (!(std::fabs(a[pivotRow][col]) >= smallestPivot))
            return singular;
        std::swap(a[col], a[pivotRow]);
        const double pivot = a[col][col];
        for (double& value : a[col])
            value /= pivot;
        for (int r = 0; r < 4; ++r) {
            if (r == col)
                continue;
            const double factor = a[r][col];
            for (int c = 0; c < 8; ++c)
                a[r][c] -= factor * a[col][c];
        }
    }
    HMatrx3D inverse;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            inverse.element[r][c] = a[r][c + 4];
    return inverse;
}

void HMatrx3D::print(std::ostream& out) const {
    const std::streamsize width = out.width(0);
    for (const auto& row : element) {
        for (int c = 0; c < 4; ++c)
            out << (c > 0 ? " " : "") << std::setw(width) << row[c];
        out << std::endl;
    }
}

HMatrx3D moveHMatrx3D(const Vec3D& offset) {
    return HMatrx3D(1, 0, 0, offset.x,
                    0, 1, 0, offset.y,
                    0, 0, 1, offset.z,
                    0, 0, 0, 1);
}

HMatrx3D scaleHMatrx3D(const Vec3D& factors) {
    return HMatrx3D(factors.x, 0, 0, 0,
                    0, factors.y, 0, 0,
                    0, 0, factors.z, 0,
                    0, 0, 0, 1);
}

HMatrx3D rotHMatrx3D(const Vec3D& axis, const Angle& angle) {
    // hypot neither overflows nor underflows where squaring would.
    const double length = std::hypot(axis.x, axis.y, axis.z);
    if (length == 0.0)
        return HMatrx3D();
    const double x = axis.x / length, y = axis.y / length, z = axis.z / length;
    const double s = angle.sine(), c = angle.cosine(), t = 1.0 - c;
    // Rodrigues: c I + t u u^T + s [u]x, for column vectors.
    return HMatrx3D(clean(c + t * x * x), clean(t * x * y - s * z), clean(t * x * z + s * y), 0,
                    clean(t * x * y + s * z), clean(c + t * y * y), clean(t * y * z - s * x), 0,
                    clean(t * x * z - s * y), clean(t * y * z + s * x), clean(c + t * z * z), 0,
                    0, 0, 0, 1);
}

HMatrx3D XrotHMatrx3D(const Angle& angle) {
    const double s = angle.sine(), c = angle.cosine();
    return HMatrx3D(1, 0, 0, 0,
                    0, c, clean(-s), 0,
                    0, s, c, 0,
                    0, 0, 0, 1);
}

HMatrx3D YrotHMatrx3D(const Angle& angle) {
    const double s = angle.sine(), c = angle.cosine();
    return HMatrx3D(c, 0, s, 0,
                    0, 1, 0, 0,
                    clean(-s), 0, c, 0,
                    0, 0, 0, 1);
}

HMatrx3D ZrotHMatrx3D(const Angle& angle) {
    const double s = angle.sine(), c = angle.cosine();
    return HMatrx3D(c, clean(-s), 0, 0,
                    s, c, 0, 0,
                    0, 0, 1, 0,
                    0, 0, 0, 1);
}
