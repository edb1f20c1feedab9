/*
 * Tests the 4×4 homogeneous matrix HMatrx3D, its Angle type, and the builders for moves, scales,
 * axis rotations and rotation about any axis. Elements are read with 1-based (row, column)
 * indices. The helpers compare matrices element by element, either against an absolute bound or
 * within a few units in the last place of the expected value. wellConditioned supplies the
 * matrices on which algebraic identities are checked: transpose of a product, determinant of a
 * product, inverse times matrix. Fixed tables check exact results, including inverses and
 * determinants whose intermediate values leave the range of a double, and singular or
 * unrepresentable inverses, which must come back as all NaN.
 */
#include "HMatrx3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Used for the radian cases; the literal has more digits than a double holds and rounds to the
// nearest double.
const double pi = 3.14159265358979323846;

// The largest absolute difference over all sixteen elements, so a single bound covers the whole
// matrix.
double largestDifference(const HMatrx3D& a, const HMatrx3D& b) {
    double largest = 0.0;
    for (unsigned r = 1; r <= 4; ++r)
        for (unsigned c = 1; c <= 4; ++c)
            largest = std::fmax(largest, std::fabs(a(r, c) - b(r, c)));
    return largest;
}

// Within 1e-12, or a few units in the last place of a larger component.
void expectPoint(const Vec3D& expected, const Vec3D& actual, const std::string& what) {
    // Absolute 1e-12 near zero, otherwise relative. For an expected 1e10 the bound is 4 × 2.2e-16
    // × 1e10 ≈ 8.9e-6.
    auto tolerance = [](double value) {
        return std::fmax(1e-12, 4 * std::numeric_limits<double>::epsilon() * std::fabs(value));
    };
    EXPECT_NEAR(expected.x, actual.x, tolerance(expected.x)) << what;
    EXPECT_NEAR(expected.y, actual.y, tolerance(expected.y)) << what;
    EXPECT_NEAR(expected.z, actual.z, tolerance(expected.z)) << what;
}

Angle degrees(double value) { return Angle(value, Angle::DEG); }

// Close to within a few units in the last place (or both exactly zero).
void expectClose(double expected, double actual, const std::string& what) {
    // The bound scales with the expected value, so an expected 0 demands an exact 0. For an
    // expected 2 the bound is about 1.8e-15.
    EXPECT_NEAR(expected, actual, 4 * std::numeric_limits<double>::epsilon() * std::fabs(expected))
        << what;
}

// Used where an inverse must be refused: every element, not just some, has to be NaN.
void expectAllNaN(const HMatrx3D& m, const std::string& what) {
    for (unsigned r = 1; r <= 4; ++r)
        for (unsigned c = 1; c <= 4; ++c)
            EXPECT_TRUE(std::isnan(m(r, c))) << what << " " << r << ", " << c << ": " << m(r, c);
}

// expectClose on each element; a failure is labelled "what r, c" so the element can be found.
void expectMatrix(const HMatrx3D& expected, const HMatrx3D& actual, const std::string& what) {
    for (unsigned r = 1; r <= 4; ++r)
        for (unsigned c = 1; c <= 4; ++c)
            expectClose(expected(r, c), actual(r, c),
                        what + " " + std::to_string(r) + ", " + std::to_string(c));
}

// Matrices with well-separated singular values, used by the identities.
std::vector<HMatrx3D> wellConditioned() {
    // The second and third entries are the a and b of the arithmetic test, with determinants -32
    // and 25. The identity checks the trivial case.
    return {
        HMatrx3D(),
        HMatrx3D(2, 0, 1, 3, 1, 1, 0, 2, 0, 3, 1, 1, 4, 1, 2, 0),
        HMatrx3D(1, 2, 0, 0, 0, 1, 3, 0, 4, 0, 1, 5, 0, 0, 0, 1),
        moveHMatrx3D(Vec3D(1, -2, 3)) * rotHMatrx3D(Vec3D(1, 2, 3), degrees(37)),
        scaleHMatrx3D(Vec3D(2, 0.5, -3)) * XrotHMatrx3D(degrees(-75)),
        // Tiny but perfectly conditioned: a test of the determinant's size
        // would call it singular.
        XrotHMatrx3D(degrees(30)) * 1e-20,
        scaleHMatrx3D(Vec3D(1e-13, 1, 1e9)),
    };
}

TEST(HMatrx3D, DefaultIsTheIdentity) {
    const HMatrx3D m;
    for (unsigned r = 1; r <= 4; ++r)
        for (unsigned c = 1; c <= 4; ++c)
            EXPECT_EQ(r == c ? 1.0 : 0.0, m(r, c)) << r << ", " << c;
}

// Value k goes to row k / 4 + 1, column k % 4 + 1; for example, 6 lands at (2, 3).
TEST(HMatrx3D, SixteenValuesFillRowByRow) {
    const HMatrx3D m(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    for (unsigned k = 0; k < 16; ++k)
        EXPECT_EQ(double(k), m(k / 4 + 1, k % 4 + 1)) << "value " << k;
}

TEST(HMatrx3D, IndicesOutsideOneToFourAreClamped) {
    const HMatrx3D m(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    // An index of 0 reads as 1 and any index above 4 reads as 4. So (0, 9) reads (1, 4), which
    // holds 3, and ~0u, the largest unsigned, reads row 4.
    struct Case {
        unsigned row, column;
        double expected;
    } cases[] = {
        {0, 9, 3}, {9, 0, 12}, {0, 0, 0}, {5, 5, 15}, {2, 7, 7}, {~0u, 1, 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, m(c.row, c.column)) << c.row << ", " << c.column;
}

TEST(HMatrx3D, EqualityLooksAtEveryElement) {
    const HMatrx3D base(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    EXPECT_TRUE(base == HMatrx3D(base));
    EXPECT_FALSE(base != HMatrx3D(base));
    // Each of the 16 variants moves exactly one element by 1e-9, so equality must notice a change
    // that small in any single position.
    for (int k = 0; k < 16; ++k) {
        double v[16];
        for (int i = 0; i < 16; ++i)
            v[i] = i + (i == k ? 1e-9 : 0.0);
        const HMatrx3D other(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10],
                             v[11], v[12], v[13], v[14], v[15]);
        EXPECT_FALSE(base == other) << "element " << k;
        EXPECT_TRUE(base != other) << "element " << k;
    }
}

TEST(HMatrx3D, ArithmeticOperators) {
    const HMatrx3D a(2, 0, 1, 3, 1, 1, 0, 2, 0, 3, 1, 1, 4, 1, 2, 0);
    const HMatrx3D b(1, 2, 0, 0, 0, 1, 3, 0, 4, 0, 1, 5, 0, 0, 0, 1);
    const HMatrx3D sum(3, 2, 1, 3, 1, 2, 3, 2, 4, 3, 2, 6, 4, 1, 2, 1);
    const HMatrx3D difference(1, -2, 1, 3, 1, 0, -3, 2, -4, 3, 0, -4, 4, 1, 2, -1);
    // Computed by hand as row times column. For (1, 1): row 1 of a, (2, 0, 1, 3), times column 1
    // of b, (1, 0, 4, 0), gives 2 + 4 = 6.
    const HMatrx3D product(6, 4, 1, 8, 1, 3, 3, 2, 4, 3, 10, 6, 12, 9, 5, 10);
    const HMatrx3D reversed = b * a;
    const HMatrx3D half(1, 0, 0.5, 1.5, 0.5, 0.5, 0, 1, 0, 1.5, 0.5, 0.5, 2, 0.5, 1, 0);
    const double factor = 0.5;

    EXPECT_EQ(sum, a + b);
    EXPECT_EQ(difference, a - b);
    EXPECT_EQ(product, a * b);
    // Matrix multiplication does not commute, so b * a must differ from a * b.
    EXPECT_NE(product, reversed);
    // Scalar multiplication scales every element; for example, 3 × 0.5 = 1.5 at (1, 4).
    EXPECT_EQ(half, a * factor);

    // The compound forms give the same and change only the left operand.
    HMatrx3D left = a;
    EXPECT_EQ(sum, left += b);
    left = a;
    EXPECT_EQ(difference, left -= b);
    left = a;
    EXPECT_EQ(product, left *= b);
    left = a;
    EXPECT_EQ(half, left *= factor);
    EXPECT_EQ(HMatrx3D(1, 2, 0, 0, 0, 1, 3, 0, 4, 0, 1, 5, 0, 0, 0, 1), b);
}

TEST(HMatrx3D, TransposeAndItsProductRule) {
    const HMatrx3D m(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const HMatrx3D t = m.trans();
    for (unsigned r = 1; r <= 4; ++r)
        for (unsigned c = 1; c <= 4; ++c)
            EXPECT_EQ(m(c, r), t(r, c));
    const std::vector<HMatrx3D> ms = wellConditioned();
    for (std::size_t i = 0; i < ms.size(); ++i)
        for (std::size_t j = 0; j < ms.size(); ++j)
            EXPECT_EQ((ms[i] * ms[j]).trans(), ms[j].trans() * ms[i].trans()) << i << ", " << j;
}

TEST(HMatrx3D, DeterminantOfKnownMatrices) {
    // Diagonal matrices give the product of their diagonal: scale (2, 3, 4) has determinant 2 · 3
    // · 4 · 1 = 24.
    struct Case {
        HMatrx3D matrix;
        double expected;
    } cases[] = {
        {HMatrx3D(), 1},
        {scaleHMatrx3D(Vec3D(2, 3, 4)), 24},
        {HMatrx3D(2, 0, 1, 3, 1, 1, 0, 2, 0, 3, 1, 1, 4, 1, 2, 0), -32},
        {HMatrx3D(1, 2, 0, 0, 0, 1, 3, 0, 4, 0, 1, 5, 0, 0, 0, 1), 25},
        // Rows 1 and 2 exchanged: the sign turns.
        {HMatrx3D(0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1), -1},
        // Singular matrices of whole numbers come out exactly 0.
        {HMatrx3D(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16), 0},
        {HMatrx3D(1, 2, 3, 4, 2, 4, 6, 8, 0, 1, 0, 1, 7, 3, 5, 1), 0},
    };
    // Exact equality: these whole-number and diagonal cases must come out with no rounding error
    // at all.
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.matrix.det());
}

TEST(HMatrx3D, DeterminantOfAProductIsTheProductOfDeterminants) {
    const std::vector<HMatrx3D> ms = wellConditioned();
    for (std::size_t i = 0; i < ms.size(); ++i)
        for (std::size_t j = 0; j < ms.size(); ++j) {
            // The bound is relative because the scaled matrix has a determinant near 1e-80 and its
            // square near 1e-160, where any fixed absolute bound would pass anything.
            const double expected = ms[i].det() * ms[j].det();
            EXPECT_NEAR(expected, (ms[i] * ms[j]).det(), 1e-9 * std::fabs(expected))
                << i << ", " << j;
        }
}

TEST(HMatrx3D, InverseTimesMatrixIsTheIdentity) {
    const HMatrx3D identity;
    for (const HMatrx3D& m : wellConditioned()) {
        const HMatrx3D inverse = m.inv();
        // Both orders are checked, since m · inv and inv · m round differently.
        EXPECT_LT(largestDifference(identity, m * inverse), 1e-9);
        EXPECT_LT(largestDifference(identity, inverse * m), 1e-9);
    }
    const HMatrx3D moveBack = moveHMatrx3D(Vec3D(-1, 2, -3));
    // A move's inverse is the opposite move, within 1e-12 of each element.
    EXPECT_LT(largestDifference(moveBack, moveHMatrx3D(Vec3D(1, -2, 3)).inv()), 1e-12);
}

TEST(HMatrx3D, InverseOfASingularMatrixIsAllNaN) {
    const double inf = std::numeric_limits<double>::infinity();
    // A zero matrix, a rank-deficient one, a zero scale, cases singular only in exact arithmetic,
    // and a matrix with an infinite element. In the 1 + 1e-15 case the determinant is about 1e-15
    // rather than 0, yet the inverse is still expected to be refused.
    const HMatrx3D cases[] = {
        HMatrx3D(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
        HMatrx3D(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16),
        scaleHMatrx3D(Vec3D(1, 0, 1)),
        // Singular only in exact arithmetic: in doubles elimination leaves a
        // pivot of about 1e-17 instead of 0.
        HMatrx3D(0.1, 0.2, 0.3, 0, 0.4, 0.5, 0.6, 0, 0.7, 0.8, 0.9, 0, 0, 0, 0, 1),
        HMatrx3D(1, 1, 0, 0, 1, 1 + 1e-15, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1),
        moveHMatrx3D(Vec3D(inf, 0, 0)),
    };
    for (const HMatrx3D& m : cases) {
        const HMatrx3D inverse = m.inv();
        for (unsigned r = 1; r <= 4; ++r)
            for (unsigned c = 1; c <= 4; ++c)
                EXPECT_TRUE(std::isnan(inverse(r, c))) << r << ", " << c << ": " << inverse(r, c);
    }
}

// Points are columns: M * v applies M; v * M multiplies the row, so it
// applies the transpose. In both the result is divided by its fourth
// component unless that is 0 or 1.
// The last cases have components beyond the range of a double whose
// quotients are within it (exact results in rational arithmetic, rounded
// once).
TEST(HMatrx3D, VectorProductsWithHomogeneousDivision) {
    const HMatrx3D move = moveHMatrx3D(Vec3D(1, 2, 3));
    const HMatrx3D doubleW(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2);
    const HMatrx3D zeroW(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0);
    // Row 4 is (0, 0, 1, 0), so w equals z, and (4, 6, 8) becomes (4/8, 6/8, 8/8).
    const HMatrx3D perspective(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0);
    // With v = (1e200, 1, 1, 1), both x' and w' are 1e200 · 1e200 = 1e400, beyond a double, yet
    // their quotient is the expected 1. y and z, divided by 1e400, underflow to 0.
    const HMatrx3D wide(1e200, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1e200, 0, 0, 0);
    // x' = 1e300 · 1e10 + 1e300 · 3e10 = 4e310 and w' = 1e300, so x = 4e10, y = 3e10 / 1e300 =
    // 3e-290 and z = 5e-300.
    const HMatrx3D wider(1e300, 1e300, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1e300);
    struct Case {
        const char* what;
        Vec3D actual;
        Vec3D expected;
    } cases[] = {
        {"M * v moves", move * Vec3D(1, 1, 1), Vec3D(2, 3, 4)},
        {"v * trans(M) moves", Vec3D(1, 1, 1) * move.trans(), Vec3D(2, 3, 4)},
        // (1, 1, 1, 1) * move: fourth component 1 + 2 + 3 + 1 = 7.
        {"v * M divides by 7", Vec3D(1, 1, 1) * move, Vec3D(1.0 / 7, 1.0 / 7, 1.0 / 7)},
        {"w 2 halves", doubleW * Vec3D(4, 6, 8), Vec3D(2, 3, 4)},
        {"w 2 halves, row form", Vec3D(4, 6, 8) * doubleW, Vec3D(2, 3, 4)},
        {"w 0 leaves the vector", zeroW * Vec3D(4, 6, 8), Vec3D(4, 6, 8)},
        {"perspective divides by z", perspective * Vec3D(4, 6, 8), Vec3D(0.5, 0.75, 1)},
        {"w 1e400", wide * Vec3D(1e200, 1, 1), Vec3D(1, 0, 0)},
        {"w 1e400, row form", Vec3D(1e200, 1, 1) * wide.trans(), Vec3D(1, 0, 0)},
        {"x 4e310", wider * Vec3D(1e10, 3e10, 5), Vec3D(4e10, 3e-290, 5e-300)},
        {"x 4e310, row form", Vec3D(1e10, 3e10, 5) * wider.trans(), Vec3D(4e10, 3e-290, 5e-300)},
    };
    for (const Case& c : cases)
        expectPoint(c.expected, c.actual, c.what);
}

TEST(HMatrx3D, BuildersOnKnownPoints) {
    // Points are columns and turns follow the right-hand rule: a positive Z turn takes x to y, X
    // takes y to z and Y takes z to x. A 450-degree turn equals a 90-degree one, and a 120-degree
    // turn about (1, 1, 1) cycles the axes.
    struct Case {
        const char* what;
        HMatrx3D matrix;
        Vec3D point;
        Vec3D expected;
    } cases[] = {
        {"move", moveHMatrx3D(Vec3D(1, 2, 3)), Vec3D(1, 1, 1), Vec3D(2, 3, 4)},
        {"scale", scaleHMatrx3D(Vec3D(2, 3, 4)), Vec3D(1, -1, 0.5), Vec3D(2, -3, 2)},
        {"Z 90", ZrotHMatrx3D(degrees(90)), Vec3D(1, 0, 0), Vec3D(0, 1, 0)},
        {"X 90", XrotHMatrx3D(degrees(90)), Vec3D(0, 1, 0), Vec3D(0, 0, 1)},
        {"Y 90", YrotHMatrx3D(degrees(90)), Vec3D(0, 0, 1), Vec3D(1, 0, 0)},
        {"Z -90", ZrotHMatrx3D(degrees(-90)), Vec3D(1, 0, 0), Vec3D(0, -1, 0)},
        {"Z 450", ZrotHMatrx3D(degrees(450)), Vec3D(1, 0, 0), Vec3D(0, 1, 0)},
        {"X 180", XrotHMatrx3D(degrees(180)), Vec3D(1, 2, 3), Vec3D(1, -2, -3)},
        {"Z 45", ZrotHMatrx3D(degrees(45)), Vec3D(1, 0, 0),
         Vec3D(std::sqrt(0.5), std::sqrt(0.5), 0)},
        {"Z pi/2 rad", ZrotHMatrx3D(Angle(pi / 2, Angle::RAD)), Vec3D(1, 0, 0), Vec3D(0, 1, 0)},
        {"axis Z 90", rotHMatrx3D(Vec3D(0, 0, 2), degrees(90)), Vec3D(1, 0, 0), Vec3D(0, 1, 0)},
        {"axis -Z 90", rotHMatrx3D(Vec3D(0, 0, -1), degrees(90)), Vec3D(1, 0, 0), Vec3D(0, -1, 0)},
        {"axis (1,1,1) 120", rotHMatrx3D(Vec3D(1, 1, 1), degrees(120)), Vec3D(1, 0, 0),
         Vec3D(0, 1, 0)},
        {"axis (1,1,1) 120 again", rotHMatrx3D(Vec3D(1, 1, 1), degrees(120)), Vec3D(0, 1, 0),
         Vec3D(0, 0, 1)},
        {"tiny axis", rotHMatrx3D(Vec3D(0, 0, 1e-200), degrees(90)), Vec3D(1, 0, 0),
         Vec3D(0, 1, 0)},
        {"zero axis", rotHMatrx3D(Vec3D(), degrees(90)), Vec3D(1, 2, 3), Vec3D(1, 2, 3)},
    };
    for (const Case& c : cases)
        expectPoint(c.expected, c.matrix * c.point, c.what);
    // The quarter turn is exact, not merely near.
    const Vec3D turned = ZrotHMatrx3D(degrees(90)) * Vec3D(1, 0, 0);
    EXPECT_EQ(0.0, turned.x);
    EXPECT_EQ(1.0, turned.y);
    // A zero axis yields exactly the identity, so the point (1, 2, 3) above is left unchanged.
    EXPECT_EQ(HMatrx3D(), rotHMatrx3D(Vec3D(), degrees(90)));
}

TEST(HMatrx3D, AxisRotationsAgreeWithTheGeneralOne) {
    const Vec3D x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    // The angles include negatives and values past half a turn. Each general rotation must also be
    // orthogonal (r · rᵀ = I) with determinant 1.
    for (double a : {-200.0, -90.0, 0.0, 10.0, 90.0, 135.0, 180.0, 359.0}) {
        const Angle angle = degrees(a);
        EXPECT_LT(largestDifference(XrotHMatrx3D(angle), rotHMatrx3D(x, angle)), 1e-15) << a;
        EXPECT_LT(largestDifference(YrotHMatrx3D(angle), rotHMatrx3D(y, angle)), 1e-15) << a;
        EXPECT_LT(largestDifference(ZrotHMatrx3D(angle), rotHMatrx3D(z, angle)), 1e-15) << a;
        const HMatrx3D r = rotHMatrx3D(Vec3D(2, -1, 5), angle);
        EXPECT_LT(largestDifference(HMatrx3D(), r * r.trans()), 1e-14) << a;
        EXPECT_NEAR(1.0, r.det(), 1e-14) << a;
    }
}

// A rotation by a whole number of quarter turns has exact zeros, and none of
// them is -0 (which a console would show as "-0.00").
TEST(HMatrx3D, QuarterTurnsHaveNoNegativeZeros) {
    // Each angle is checked on all three axis builders and on the general rotation about -y.
    for (double a : {90.0, 180.0, 270.0, -90.0, -180.0, 360.0}) {
        const Angle angle = degrees(a);
        for (const HMatrx3D& m : {XrotHMatrx3D(angle), YrotHMatrx3D(angle), ZrotHMatrx3D(angle),
                                  rotHMatrx3D(Vec3D(0, -1, 0), angle)})
            for (unsigned r = 1; r <= 4; ++r)
                for (unsigned c = 1; c <= 4; ++c)
                    EXPECT_FALSE(m(r, c) == 0.0 && std::signbit(m(r, c)))
                        << a << ": " << r << ", " << c;
    }
}

TEST(HMatrx3D, PrintWritesFourRows) {
    const HMatrx3D m(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, -16.5);
    std::ostringstream plain;
    // Print takes the stream's own number format: fixed with two decimals here. Elements are
    // separated by one space and each row ends in a newline.
    plain << std::fixed << std::setprecision(2);
    m.print(plain);
    EXPECT_EQ("1.00 2.00 3.00 4.00\n5.00 6.00 7.00 8.00\n9.00 10.00 11.00 12.00\n"
              "13.00 14.00 15.00 -16.50\n",
              plain.str());
    std::ostringstream wide;
    // The width set before print applies to every element, not only the first. The 7 written after
    // the matrix comes out unpadded, which shows the width was reset.
    wide << std::setw(4);
    HMatrx3D().print(wide);
    wide << 7;
    EXPECT_EQ("   1    0    0    0\n   0    1    0    0\n"
              "   0    0    1    0\n   0    0    0    1\n7",
              wide.str());
}

// Elimination must exchange rows when a diagonal element is 0.
TEST(HMatrx3D, InverseNeedingARowExchange) {
    const HMatrx3D identity;
    // Each case has a 0 somewhere on the diagonal: the row swap, the quarter turn, a rotation
    // composed with a move, and an anti-diagonal matrix.
    const HMatrx3D cases[] = {
        HMatrx3D(0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1),
        ZrotHMatrx3D(degrees(90)),
        XrotHMatrx3D(degrees(-90)) * moveHMatrx3D(Vec3D(1, 2, 3)),
        HMatrx3D(0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0, 4, 0, 0, 0),
    };
    for (const HMatrx3D& m : cases) {
        EXPECT_LT(largestDifference(identity, m * m.inv()), 1e-15);
        EXPECT_LT(largestDifference(identity, m.inv() * m), 1e-15);
    }
    // A quarter turn's inverse is its transpose: (0, -1 / 1, 0) becomes (0, 1 / -1, 0).
    expectMatrix(HMatrx3D(0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1),
                 ZrotHMatrx3D(degrees(90)).inv(), "Z 90");
}

// Well-conditioned matrices whose elements differ widely in size, and
// matrices with subnormal elements, against their exact inverses (computed
// in rational arithmetic and rounded once).
TEST(HMatrx3D, InverseOfWidelyScaledMatrices) {
    // The smallest positive subnormal double.
    const double subnormal = 5e-324;
    struct Case {
        const char* what;
        HMatrx3D matrix;
        HMatrx3D inverse;
    } cases[] = {
        {"move by 2e12", moveHMatrx3D(Vec3D(2e12, 0, 0)), moveHMatrx3D(Vec3D(-2e12, 0, 0))},
        {"move by 1e300", moveHMatrx3D(Vec3D(1e300, -1e300, 1)),
         moveHMatrx3D(Vec3D(-1e300, 1e300, -1))},
        {"scale 1e-7 then move 1e6",
         HMatrx3D(1e-7, 0, 0, 1e6, 0, 1e-7, 0, -1e6, 0, 0, 1e-7, 3e6, 0, 0, 0, 1),
         HMatrx3D(1e7, 0, 0, -1e13, 0, 1e7, 0, 1e13, 0, 0, 1e7, -3e13, 0, 0, 0, 1)},
        {"scale 1e-200", scaleHMatrx3D(Vec3D(1e-200, 1e-200, 1e-200)),
         scaleHMatrx3D(Vec3D(1e200, 1e200, 1e200))},
        {"subnormal beside the diagonal",
         HMatrx3D(1, subnormal, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1),
         HMatrx3D(1, -subnormal, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)},
        {"subnormal 1.5e-308 on the diagonal", scaleHMatrx3D(Vec3D(1.5e-308, 1, 1)),
         scaleHMatrx3D(Vec3D(6.666666666666667e+307, 1, 1))},
    };
    // Scale 1e-7 then move: the inverse moves by -1e6 / 1e-7 = -1e13, which needs no precision
    // beyond the elements themselves.
    for (const Case& c : cases)
        expectMatrix(c.inverse, c.matrix.inv(), c.what);
}

// An inverse that a double cannot hold is refused like a singular one.
TEST(HMatrx3D, InverseBeyondTheRangeOfADoubleIsAllNaN) {
    // 1 / 1e-310 = 1e310 exceeds the largest double, about 1.8e308, so the inverse is refused
    // although the matrix is not singular.
    expectAllNaN(scaleHMatrx3D(Vec3D(1e-310, 1, 1)).inv(), "1 / 1e-310");
    // 1 / 5e-324 is about 2e323, again beyond the largest double.
    expectAllNaN(scaleHMatrx3D(Vec3D(5e-324, 5e-324, 5e-324)).inv(), "1 / 5e-324");
}

// Exact determinants (rational arithmetic, rounded once) whose
// intermediate products leave the range of a double.
TEST(HMatrx3D, DeterminantOfWidelyScaledMatrices) {
    // Multiplying a diagonal left to right, 1e200 · 1e200 already overflows, yet the exact product
    // of the stored doubles rounds to about 1. Row exchanges turn the sign, as in the 1e300 and
    // 1e-300 case.
    struct Case {
        const char* what;
        HMatrx3D matrix;
        double expected;
    } cases[] = {
        {"1e200 1e200 1e-200 1e-200",
         HMatrx3D(1e200, 0, 0, 0, 0, 1e200, 0, 0, 0, 0, 1e-200, 0, 0, 0, 0, 1e-200),
         0.9999999999999999},
        {"equal rows of 1e200",
         HMatrx3D(1e200, 2e200, 0, 0, 1e200, 2e200, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1), 0},
        {"1e200 1e200 1e-100 1e-100",
         HMatrx3D(1e200, 0, 0, 0, 0, 1e200, 0, 0, 0, 0, 1e-100, 0, 0, 0, 0, 1e-100), 1e200},
        {"exchanged 1e300 and 1e-300",
         HMatrx3D(0, 1e-300, 0, 0, 1e300, 0, 0, 0, 0, 0, 1e-300, 0, 0, 0, 0, 1e300),
         -1.0000000000000002},
        {"3e-170 2e-170 1e170 1e170",
         HMatrx3D(3e-170, 0, 0, 0, 0, 2e-170, 0, 0, 0, 0, 1e170, 0, 0, 0, 0, 1e170),
         6.000000000000001},
    };
    for (const Case& c : cases)
        expectClose(c.expected, c.matrix.det(), c.what);
}

// Angles far beyond a turn: the reduction by whole turns is exact, so they
// rotate by their value modulo 360 degrees (computed with integers).
TEST(Angle, HugeDegreesReduceExactly) {
    // Doubles this large are whole numbers, so each has an exact residue modulo 360 to compare
    // against.
    struct Case {
        double degrees;
        double sine, cosine;
    } cases[] = {
        {1e16, -0.9848077530122081, 0.17364817766692997},  // 280 mod 360
        {1e17, -0.9848077530122081, 0.17364817766692997},
        {1e20, -0.9848077530122081, 0.17364817766692997},
        {-1e17, 0.984807753012208, 0.17364817766693041},  // 80
        {1152921504606847232.0, 0.5299192642332049, 0.848048096156426},  // 2^60 + 256: 32
        {18014398509481986.0, 0.898794046299167, 0.43837114678907746},  // 64
        {1e300, 0, 1},  // 0
    };
    for (const Case& c : cases) {
        const Angle angle = degrees(c.degrees);
        EXPECT_NEAR(c.sine, angle.sine(), 1e-15) << c.degrees;
        EXPECT_NEAR(c.cosine, angle.cosine(), 1e-15) << c.degrees;
    }
}

TEST(Angle, KeepsItsValueInTheUnitItWasBuiltWith) {
    // The unit is passed as a bare number here: 0 keeps 90 as the value and converts it for
    // radians(), while 1 keeps 1.5 both as the value and as radians.
    EXPECT_EQ(90.0, Angle(90, 0).value());
    EXPECT_NEAR(pi / 2, Angle(90, 0).radians(), 1e-15);
    EXPECT_EQ(1.5, Angle(1.5, 1).value());
    EXPECT_EQ(1.5, Angle(1.5, 1).radians());
}

}  // namespace
