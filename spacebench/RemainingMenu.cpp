/*
 * Builds the sub-menu for HMatrx3D's element access, trans, inv, det and print. Each item reads
 * one matrix slot and reports a value computed from it. The exception is print, which writes the
 * matrix through its own print function between quotes and then shows the listing.
 */
#include "Items.h"
#include "Menus.h"

namespace spacebench {

namespace {

const char* const matrixPrompt = "Enter the index of the HMatrx3D you want to be used: ";

void element() {
    Dialogue ask;
    int i, r, c;
    // Row and column are clamped into 1 .. 4, the range printMatrix uses, so typing 0 and 9 reads
    // element (1, 4).
    if (!ask.slot(matrixPrompt, i) ||
        !ask.clamped("Enter two ints as the indexes of the value to be retrieved: ", 1, 4, r, c))
        return;
    // The clamp keeps both numbers positive, so the casts to the unsigned arguments of operator()
    // cannot wrap.
    report(reportText("  'M [", i, "] (", r, ", ", c, ")' = "),
           M[i](static_cast<unsigned>(r), static_cast<unsigned>(c)));
}

// "  'M [i].<call>' = " and what operation(M [i]) returns; M [i] stays.
template <typename Operation>
void unaryItem(const char* call, Operation operation) {
    Dialogue ask;
    int i;
    if (!ask.slot(matrixPrompt, i))
        return;
    report(reportText("  'M [", i, "].", call, "' = "), operation(M[i]));
}

void print() {
    Dialogue ask;
    int i;
    if (!ask.slot("Enter the index of the HMatrx3D you want to be printed: ", i))
        return;
    // The quotes mark exactly where print's output starts and ends, including any line ends it
    // writes.
    std::cout << std::endl << std::endl << "  'M [" << i << "].print (cout)' =" << std::endl << '"';
    M[i].print(std::cout);
    // Like report, this ends with the one-argument showSlots, which pauses before the listing.
    std::cout << '"' << std::endl << showSlots;
}

}  // namespace

void remainingMenu() {
    runSubMenu("testing the remaining functions",
               {{element, "operator () (unsigned, unsigned)"},
                {[] { unaryItem("trans ()", [](const HMatrx3D& m) { return m.trans(); }); },
                 "trans ()"},
                {[] { unaryItem("inv ()", [](const HMatrx3D& m) { return m.inv(); }); }, "inv ()"},
                {[] { unaryItem("det ()", [](const HMatrx3D& m) { return m.det(); }); }, "det ()"},
                {print, "print (ostream&)"}});
}

}  // namespace spacebench
