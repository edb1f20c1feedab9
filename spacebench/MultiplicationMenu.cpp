/*
 * Builds the multiplication sub-menu: matrix times matrix, matrix times a double, vector times
 * matrix and matrix times vector, the first three also in compound form. The helpers read slot
 * indices and the factor through one Dialogue, then report the operation's result under a text
 * that names the slots. A failed read returns with nothing changed. The compound forms write into
 * M [i] or V [i] before the listing shows them.
 */
#include "Items.h"
#include "Menus.h"

#include <functional>

namespace spacebench {

namespace {

const char* const pairPrompt = "Enter the 2 indexes of the HMatrx3Ds you want to be used: ";
const char* const matrixPrompt = "Enter the index of the HMatrx3D you want to be used: ";
const char* const factorPrompt = "Enter a double as multiplicator: ";
const char* const vectorMatrixPrompt =
    "Enter the 2 indexes of the Vec3D and the HMatrx3D you want to be used: ";
const char* const matrixVectorPrompt =
    "Enter the 2 indexes of the HMatrx3D and the Vec3D you want to be used: ";

// "  'M [i] <symbol> d' = " and what operation(M [i], d) returns.
template <typename Operation>
void scalarItem(const char* symbol, Operation operation) {
    Dialogue ask;
    int i;
    double factor;
    if (!ask.slot(matrixPrompt, i) || !ask.number(factorPrompt, factor))
        return;
    // Wide keeps the factor seven places wide, so a matrix result stays aligned under the text.
    report(reportText("  'M [", i, "] ", symbol, " ", Wide{factor}, "' = "),
           operation(M[i], factor));
}

// "  'V [i] <symbol> M [j]' = " and what operation(V [i], M [j]) returns.
template <typename Operation>
void vectorTimesMatrixItem(const char* symbol, Operation operation) {
    Dialogue ask;
    int i, j;
    if (!ask.slots(vectorMatrixPrompt, i, j))
        return;
    // The first index picks a vector slot and the second a matrix slot. Both are clamped to 0 ..
    // N-1, which fits both arrays, since each holds N slots.
    report(reportText("  'V [", i, "] ", symbol, " M [", j, "]' = "), operation(V[i], M[j]));
}

void matrixTimesVector() {
    Dialogue ask;
    int i, j;
    if (!ask.slots(matrixVectorPrompt, i, j))
        return;
    // The product goes to whichever report overload matches its type; only an HMatrx3D result is
    // printed row by row with the indent.
    report(reportText("  'M [", i, "] * V [", j, "]' = "), M[i] * V[j]);
}

}  // namespace

void multiplicationMenu() {
    runSubMenu(
        "testing multiplication",
        {{[] { matrixPairItem(pairPrompt, "*", std::multiplies<HMatrx3D>()); }, "M [i] *  M [j]"},
         {[] {
              matrixPairItem(pairPrompt, "*=",
                             [](HMatrx3D& a, const HMatrx3D& b) { return a *= b; });
          },
          "M [i] *= M [j]"},
         {[] { scalarItem("*", [](const HMatrx3D& m, const double& d) { return m * d; }); },
          "M [i] *  (double)"},
         {[] { scalarItem("*=", [](HMatrx3D& m, const double& d) { return m *= d; }); },
          "M [i] *= (double)"},
         {[] {
              // The vector stands on the left here, unlike matrixTimesVector, where the matrix
              // comes first.
              vectorTimesMatrixItem("*", [](const Vec3D& v, const HMatrx3D& m) { return v * m; });
          },
          "V [i] *  M [j]"},
         {[] { vectorTimesMatrixItem("*=", [](Vec3D& v, const HMatrx3D& m) { return v *= m; }); },
          "V [i] *= M [j]"},
         {matrixTimesVector, "M [i] *  V [j]"}});
}

}  // namespace spacebench
