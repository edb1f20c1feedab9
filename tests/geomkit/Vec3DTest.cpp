/*
 * Tests Vec3D's default value, its stream output under different widths and number formats, and
 * its in-place product with an HMatrx3D, which must give the same result as the row product v * m.
 */
#include "HMatrx3D.h"
#include "Vec3D.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

namespace {

TEST(Vec3D, DefaultIsTheOrigin) {
    const Vec3D v;
    EXPECT_EQ(0.0, v.x);
    EXPECT_EQ(0.0, v.y);
    EXPECT_EQ(0.0, v.z);
}

// The stream output: every component takes the width and number format set
// on entry, and the width does not outlive the vector.
TEST(Vec3D, StreamOutputUsesTheWidthForEachComponentThenResetsIt) {
    // A width is a minimum, not a cut: 123456 prints whole at width 3, while the zeros are padded
    // to three characters.
    struct Case {
        int width;
        bool fixedTwo;
        Vec3D vector;
        const char* expected;
    } cases[] = {
        {6, true, Vec3D(1, -2.5, 0), "(  1.00,  -2.50,   0.00)|7"},
        {0, true, Vec3D(1, -2.5, 0), "(1.00, -2.50, 0.00)|7"},
        {0, false, Vec3D(1.5, -2, 1e-3), "(1.5, -2, 0.001)|7"},
        {3, false, Vec3D(123456, 0, 0), "(123456,   0,   0)|7"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        if (c.fixedTwo)
            out << std::fixed << std::setprecision(2);
        out << std::setw(c.width) << c.vector << '|' << 7;
        EXPECT_EQ(c.expected, out.str()) << "width " << c.width;
        EXPECT_EQ(0, out.width());
    }
}

TEST(Vec3D, TimesAssignIsTheRowProduct) {
    // Column 4 is (0, 0, 0, 1), so w stays 1 and the product is not divided.
    const HMatrx3D m(1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 1, 1, 1, 1);
    Vec3D v(1, 2, 3);
    const Vec3D expected = v * m;
    // *= must agree with v * m component for component, treating v as the row (x, y, z, 1).
    v *= m;
    EXPECT_EQ(expected.x, v.x);
    EXPECT_EQ(expected.y, v.y);
    EXPECT_EQ(expected.z, v.z);
    // (1, 2, 3, 1) times m: (31, 37, 43, 1).
    EXPECT_EQ(31.0, v.x);
    EXPECT_EQ(37.0, v.y);
    EXPECT_EQ(43.0, v.z);
}

}  // namespace
