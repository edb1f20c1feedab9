/*
 * Defines the two vector and two matrix slots and how they are listed. showSlots writes the V
 * slots two to a line, then each M slot, with its rows aligned by printMatrix. The one-argument
 * form lets a report end with out << showSlots and pause first.
 */
#include "Slots.h"

#include "ConsoleFrame.h"

#include <iomanip>

namespace spacebench {

// V is defined before M, so M is destroyed first at exit.
Vec3D V[N];
HMatrx3D M[N];

int clampSlot(int typed) { return probekit::clampInto(typed, 0, N - 1); }

std::ostream& showSlots(std::ostream& stream, bool pause) {
    probekit::beginListing(stream, pause);
    for (int i = 0; i < N; ++i) {
        stream << "  V [" << i << "] = " << std::setw(6) << V[i];
        // Even slots are followed by a gap and odd ones end the line, so the vectors stand two to
        // a line.
        if (i % 2 == 0)
            stream << "  ";
        else
            stream << std::endl;
    }
    for (int j = 0; j < N; ++j) {
        stream << std::endl << "  M [" << j << "] = ";
        // 10 is the length of "  M [j] = " for a one-digit j (5 + 1 + 4), so rows 2 to 4 line up
        // under row 1.
        printMatrix(stream, M[j], 10);
    }
    return stream << std::endl;
}

std::ostream& showSlots(std::ostream& stream) { return showSlots(stream, true); }

void printMatrix(std::ostream& stream, const HMatrx3D& matrix, int indent) {
    for (unsigned r = 1; r <= 4; ++r) {
        // Row 1 continues the caller's text. The indent 0 check matters, because setw(0) would
        // still write the one blank.
        if (r > 1 && indent != 0)
            stream << std::setw(indent) << ' ';
        stream << "| ";
        for (unsigned c = 1; c <= 4; ++c)
            stream << std::setw(6) << matrix(r, c) << ' ';
        stream << '|' << std::endl;
    }
}

}  // namespace spacebench
