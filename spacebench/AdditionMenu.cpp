/*
 * Builds the addition and subtraction sub-menu. Each of its four items asks for two matrix slot
 * indices through matrixPairItem and reports what the operator returns. The compound forms change
 * M [i] itself before the listing shows the slots again.
 */
#include "Items.h"
#include "Menus.h"

#include <functional>

namespace spacebench {

namespace {

const char* const addPrompt = "Enter the 2 indexes of the HMatrx3Ds you want to be added: ";
const char* const subtractPrompt =
    "Enter the 2 indexes of the HMatrx3Ds you want to be subtracted: ";

}  // namespace

void additionMenu() {
    runSubMenu("testing addition & subtraction",
               {{[] { matrixPairItem(addPrompt, "+", std::plus<HMatrx3D>()); }, "M [i] +  M [j]"},
                {[] {
                     // The lambda takes M [i] by non-const reference, so += writes the sum into
                     // that slot and returns it for the report.
                     matrixPairItem(addPrompt, "+=",
                                    [](HMatrx3D& a, const HMatrx3D& b) { return a += b; });
                 },
                 "M [i] += M [j]"},
                {[] { matrixPairItem(subtractPrompt, "-", std::minus<HMatrx3D>()); },
                 "M [i] -  M [j]"},
                {[] {
                     matrixPairItem(subtractPrompt, "-=",
                                    [](HMatrx3D& a, const HMatrx3D& b) { return a -= b; });
                 },
                 "M [i] -= M [j]"}});
}

}  // namespace spacebench
