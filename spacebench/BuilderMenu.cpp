/*
 * Builds the sub-menu for the functions that make an HMatrx3D from a vector, an angle or both.
 * Each item reads a result slot and its inputs through one Dialogue, then stores the built matrix
 * in M [i] and reports it. When a read fails, the item returns and leaves every slot as it was.
 */
#include "Items.h"
#include "Menus.h"

namespace spacebench {

namespace {

const char* const resultPrompt = "Enter the index of the HMatrx3D to store the result in: ";
const char* const vectorPrompt = "Enter the index of the Vec3D to use: ";
const char* const anglePrompt = "Enter a double for the angle to rotate about: ";

// M [i] = name (V [j]).
void fromVectorItem(const char* name, HMatrx3D (*build)(const Vec3D&)) {
    // One Dialogue per item, so its first prompt follows two line ends and each later prompt one.
    Dialogue ask;
    int i, j;
    // The reads short-circuit: j is only asked for once i has been read, and a failed read leaves
    // M untouched.
    if (!ask.slot(resultPrompt, i) || !ask.slot(vectorPrompt, j))
        return;
    M[i] = build(V[j]);
    report(reportText("  'M [", i, "] = ", name, " (V [", j, "]' = "), M[i]);
}

void rotationAboutVector() {
    Dialogue ask;
    int i, j;
    double typed;
    if (!ask.slot(resultPrompt, i) || !ask.slot(vectorPrompt, j) || !ask.number(anglePrompt, typed))
        return;
    const Angle angle(typed, 0);
    M[i] = rotHMatrx3D(V[j], angle);
    // The report shows angle.value() rather than the typed number. Wide pads it to seven places,
    // so the matrix rows under the text keep the indent that report takes from the text's length.
    report(reportText("  'M [", i, "] = rotHMatrx3D (V [", j, "], ", Wide{angle.value()}, ")' = "),
           M[i]);
}

// M [i] = name (Angle): the rotations about the axes.
void aboutAxisItem(const char* name, HMatrx3D (*build)(const Angle&)) {
    Dialogue ask;
    int i;
    double typed;
    if (!ask.slot(resultPrompt, i) || !ask.number(anglePrompt, typed))
        return;
    const Angle angle(typed, 0);
    // build is the axis rotation chosen in the menu table, e.g. XrotHMatrx3D for the fourth item.
    M[i] = build(angle);
    report(reportText("  'M [", i, "] = ", name, " (", Wide{angle.value()}, ")' = "), M[i]);
}

}  // namespace

void builderMenu() {
    runSubMenu("testing other funcs building HMatrx3Ds",
               {{[] { fromVectorItem("moveHMatrx3D", moveHMatrx3D); },
                 "M [i] = moveHMatrx3D (V [j]);"},
                {[] { fromVectorItem("scaleHMatrx3D", scaleHMatrx3D); },
                 "M [i] = scaleHMatrx3D (V [j]);"},
                {rotationAboutVector, "M [i] = rotHMatrx3D (V [j], Angle);"},
                {[] { aboutAxisItem("XrotHMatrx3D", XrotHMatrx3D); },
                 "M [i] = XrotHMatrx3D (Angle);"},
                {[] { aboutAxisItem("YrotHMatrx3D", YrotHMatrx3D); },
                 "M [i] = YrotHMatrx3D (Angle);"},
                {[] { aboutAxisItem("ZrotHMatrx3D", ZrotHMatrx3D); },
                 "M [i] = ZrotHMatrx3D (Angle);"}});
}

}  // namespace spacebench
