/*
 * Builds the sub-menu for HMatrx3D's constructors and its == and != operators. The constructor
 * items write to the fixed slots M [0] or M [1], and only the sixteen-value item prompts for
 * input. The comparison items pass two typed slot indices to matrixPairItem and report the result.
 */
#include "Items.h"
#include "Menus.h"

#include <functional>

namespace spacebench {

namespace {

const char* const comparePrompt = "Enter the 2 indexes of the HMatrx3Ds you want to be compared: ";

void defaultMatrix() {
    M[0] = HMatrx3D();
    report("  'M [0] = HMatrx3D m' = ", M[0]);
}

void copiedMatrix() {
    // Copies whatever M [0] holds at the time, so the result depends on which items ran before.
    M[1] = HMatrx3D(M[0]);
    report("  'M [1] = HMatrx3D m (M [0])' = ", M[1]);
}

void matrixOfSixteen() {
    Dialogue ask;
    double v[16];
    // If any of the sixteen reads fails, M [1] stays as it was, and the values read before the
    // failure are dropped.
    if (!ask.numbers("Enter 16 doubles as arguments for the constructor: ", v, 16))
        return;
    M[1] = HMatrx3D(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7],
                    v[8], v[9], v[10], v[11], v[12], v[13], v[14], v[15]);
    report(reportText("  'M [", 1, "] = HMatrx3D m (...)' = "), M[1]);
}

}  // namespace

void constructorMenu() {
    runSubMenu("testing constructors and test operations",
               {{defaultMatrix, "M [0] = HMatrx3D ();"},
                {copiedMatrix, "M [1] = HMatrx3D (M [0]);"},
                {matrixOfSixteen, "M [n] = HMatrx3D (double, ...);"},
                {[] { matrixPairItem(comparePrompt, "==", std::equal_to<HMatrx3D>()); },
                 "operator =="},
                {[] { matrixPairItem(comparePrompt, "!=", std::not_equal_to<HMatrx3D>()); },
                 "operator !="}});
}

}  // namespace spacebench
