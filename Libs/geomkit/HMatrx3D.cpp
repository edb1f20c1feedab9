#include "HMatrx3D.h"

#include <algorithm>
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

// A double with an exponent of its own, for sums of products whose terms
// leave the range of a double while the result (or a quotient of results)
// does not: 1e200 * 1e200 - 1e200 * 1e200 is 0, not NaN. Within the range
// of a double it rounds exactly as double arithmetic does, so exact results
// (a determinant of whole numbers) stay exact.
class ScaledDouble {
public:
    ScaledDouble(double value = 0.0) : mantissa(std::frexp(value, &exponent)) {}

    friend ScaledDouble operator*(const ScaledDouble& a, const ScaledDouble& b) {
        return normalised(a.mantissa * b.mantissa, a.exponent + b.exponent);
    }
    friend ScaledDouble operator/(const ScaledDouble& a, const ScaledDouble& b) {
        return normalised(a.mantissa / b.mantissa, a.exponent - b.exponent);
    }
    // Both operands are brought to the larger exponent first; that shift is
    // exact unless the smaller one is below 2^-1000 of the larger, where
    // what it loses is far below the sum's own rounding.
    friend ScaledDouble operator+(const ScaledDouble& a, const ScaledDouble& b) {
        if (a.mantissa == 0.0 || b.mantissa == 0.0)
            return normalised(a.mantissa == 0.0 ? b.mantissa + a.mantissa : a.mantissa,
                              a.mantissa == 0.0 ? b.exponent : a.exponent);
        const int top = std::max(a.exponent, b.exponent);
        return normalised(std::ldexp(a.mantissa, a.exponent - top) +
                              std::ldexp(b.mantissa, b.exponent - top),
                          top);
    }
    friend ScaledDouble operator-(const ScaledDouble& a, const ScaledDouble& b) {
        return a + normalised(-b.mantissa, b.exponent);
    }

    bool isZero() const { return mantissa == 0.0; }
    bool isOne() const { return mantissa == 0.5 && exponent == 1; }
    // Rounded once; beyond the range of a double it is an infinity or 0.
    double value() const { return std::ldexp(mantissa, exponent); }

private:
    static ScaledDouble normalised(double mantissa, int exponent) {
        ScaledDouble result(mantissa);
        if (mantissa != 0.0 && std::isfinite(mantissa))
            result.exponent += exponent;
        return result;
    }

    // Declared first: the constructor's frexp sets it.
    int exponent = 0;
    double mantissa;
};

// sum of left[k] * right[k], the one inner product of every product below.
ScaledDouble innerProduct(const double (&left)[4], const double (&right)[4]) {
    ScaledDouble sum;
    for (int k = 0; k < 4; ++k)
        sum = sum + ScaledDouble(left[k]) * ScaledDouble(right[k]);
    return sum;
}

// The point a homogeneous column (x, y, z, w) stands for. A w of 0 is a
// direction and has no point; a w of 1 needs no division. The division
// takes the unrounded components, so a point whose components overflow a
// double but whose quotients do not comes out finite.
Vec3D fromHomogeneous(const ScaledDouble (&h)[4]) {
    if (h[3].isZero() || h[3].isOne())
        return Vec3D(h[0].value(), h[1].value(), h[2].value());
    return Vec3D((h[0] / h[3]).value(), (h[1] / h[3]).value(), (h[2] / h[3]).value());
}

// The smallest pivot inv() accepts, relative to the largest term that went
// into it. Below it cancellation has taken more than 12 of the pivot's 16
// digits, and the inverse would keep fewer than about four.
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
    for (int c = 0; c < 4; ++c) {
        const double column[4] = {other.element[0][c], other.element[1][c], other.element[2][c],
                                  other.element[3][c]};
        for (int r = 0; r < 4; ++r)
            product.element[r][c] = innerProduct(element[r], column).value();
    }
    return product;
}

Vec3D HMatrx3D::operator*(const Vec3D& vector) const {
    const double column[4] = {vector.x, vector.y, vector.z, 1.0};
    ScaledDouble result[4];
    for (int r = 0; r < 4; ++r)
        result[r] = innerProduct(element[r], column);
    return fromHomogeneous(result);
}

Vec3D operator*(const Vec3D& vector, const HMatrx3D& matrix) {
    const double row[4] = {vector.x, vector.y, vector.z, 1.0};
    ScaledDouble result[4];
    for (unsigned c = 1; c <= 4; ++c) {
        const double column[4] = {matrix(1, c), matrix(2, c), matrix(3, c), matrix(4, c)};
        result[c - 1] = innerProduct(row, column);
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
    // one exactly 0). The work is done in ScaledDouble, so products of
    // large or tiny elements neither overflow nor underflow on the way to a
    // determinant that a double holds.
    auto e = [this](int row, int column) { return ScaledDouble(element[row][column]); };
    auto minor = [&](int row, int c1, int c2) {
        return e(row, c1) * e(row + 1, c2) - e(row, c2) * e(row + 1, c1);
    };
    return (minor(0, 0, 1) * minor(2, 2, 3) - minor(0, 0, 2) * minor(2, 1, 3) +
            minor(0, 0, 3) * minor(2, 1, 2) + minor(0, 1, 2) * minor(2, 0, 3) -
            minor(0, 1, 3) * minor(2, 0, 2) + minor(0, 2, 3) * minor(2, 0, 1))
        .value();
}

HMatrx3D HMatrx3D::inv() const {
    // Gauss-Jordan on [this | I] with scaled partial pivoting: the pivot is
    // the element largest relative to its row's largest element. Beside each
    // element of the left half goes the size of the largest term that went
    // into it, so that its rounding error is about that size times the
    // epsilon. A pivot that elimination has cancelled below smallestPivot
    // times its size is refused; that test is relative, so scaling the
    // matrix, a row or a column (a move by 2e12, a scale by 1e-7) does not
    // change it. Nothing is divided by a row's largest element up front:
    // 1 / a subnormal would overflow the right half.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const HMatrx3D singular(nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan,
                            nan, nan);
    double a[4][8];
    double size[4][4];
    double rowScale[4];
    for (int r = 0; r < 4; ++r) {
        rowScale[r] = 0.0;
        for (int c = 0; c < 4; ++c) {
            if (!std::isfinite(element[r][c]))
                return singular;
            a[r][c] = element[r][c];
            a[r][c + 4] = r == c ? 1.0 : 0.0;
            size[r][c] = std::fabs(element[r][c]);
            rowScale[r] = std::fmax(rowScale[r], size[r][c]);
        }
        if (rowScale[r] == 0.0)
            return singular;
    }
    for (int col = 0; col < 4; ++col) {
        int pivotRow = col;
        auto relativeSize = [&](int r) { return std::fabs(a[r][col]) / rowScale[r]; };
        for (int r = col + 1; r < 4; ++r)
            if (relativeSize(r) > relativeSize(pivotRow))
                pivotRow = r;
        const double pivot = a[pivotRow][col];
        if (pivot == 0.0 || !(std::fabs(pivot) >= smallestPivot * size[pivotRow][col]))
            return singular;
        std::swap(a[col], a[pivotRow]);
        std::swap(size[col], size[pivotRow]);
        std::swap(rowScale[col], rowScale[pivotRow]);
        for (double& value : a[col])
            value /= pivot;
        for (double& value : size[col])
            value /= std::fabs(pivot);
        for (int r = 0; r < 4; ++r) {
            if (r == col)
                continue;
            const double factor = a[r][col];
            for (int c = 0; c < 8; ++c)
                a[r][c] -= factor * a[col][c];
            // fmax ignores the NaN of 0 times an overflowed size.
            for (int c = 0; c < 4; ++c)
                size[r][c] = std::fmax(size[r][c], std::fabs(factor) * size[col][c]);
        }
    }
    HMatrx3D inverse;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // An element beyond the range of a double: no inverse to give.
            if (!std::isfinite(a[r][c + 4]))
                return singular;
            inverse.element[r][c] = a[r][c + 4];
        }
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
