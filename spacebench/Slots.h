#ifndef SPACEBENCH_SLOTS_H
#define SPACEBENCH_SLOTS_H

// The console's objects: two vector and two matrix slots that live for the
// whole run, and their listing.

#include "HMatrx3D.h"
#include "Vec3D.h"

#include <ostream>

namespace spacebench {

const int N = 2;

// Defined in one source file in this order, so M goes before V at exit.
extern Vec3D V[N];
extern HMatrx3D M[N];

// A typed slot index as a slot: 0 or less is slot 0, N or more slot N - 1.
int clampSlot(int typed);

// Two line ends, the pause (waitForUser() if pause is set, else
// skipPause()), a fresh screen, then every slot.
std::ostream& showSlots(std::ostream& stream, bool pause);
// The same with the pause, for the end of a report: out << ... << showSlots.
std::ostream& showSlots(std::ostream& stream);

// The four rows of matrix, each "| " then the elements right-aligned in six
// places and each followed by a blank, then "|" and a line end. Rows 2 to 4
// start with indent blanks, so that they stand under the first row when that
// follows indent characters of text.
void printMatrix(std::ostream& stream, const HMatrx3D& matrix, int indent);

}  // namespace spacebench

#endif
