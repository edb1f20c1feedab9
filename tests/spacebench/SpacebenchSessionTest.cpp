// Scripted sessions of spacebench: what is typed, and the exact text the
// console writes in answer.

#include "Session.h"
#include "SessionScript.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using testing_support::runSession;
using Rows = std::array<std::string, 4>;

// Rows as a 4x4 matrix prints: "| ", then each value right-aligned in six columns with two
// decimals and a blank after it, then "|". Both matrix slots start as the identity.
const Rows identity = {"|   1.00   0.00   0.00   0.00 |", "|   0.00   1.00   0.00   0.00 |",
                       "|   0.00   0.00   1.00   0.00 |", "|   0.00   0.00   0.00   1.00 |"};
// What the 16-double constructor gives for the numbers 1 to 16: they fill the rows in order, four
// to a row.
const Rows counting = {"|   1.00   2.00   3.00   4.00 |", "|   5.00   6.00   7.00   8.00 |",
                       "|   9.00  10.00  11.00  12.00 |", "|  13.00  14.00  15.00  16.00 |"};
// The result of XrotHMatrx3D at 90: the second and third rows hold the cosine 0 and the sine 1,
// with -1.00 in the second row's third column.
const Rows xTurn = {"|   1.00   0.00   0.00   0.00 |", "|   0.00   0.00  -1.00   0.00 |",
                    "|   0.00   1.00   0.00   0.00 |", "|   0.00   0.00   0.00   1.00 |"};
// The start value of both vector slots, each coordinate right-aligned in six columns.
const std::string origin = "(  0.00,   0.00,   0.00)";
// One line answering the 16-double prompt, ending in the newline that completes the answer.
const std::string sixteen = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n";
// The note written when a typed value cannot be read as a number.
const std::string notANumber = "not a number: input ignored\n";

// The main menu as it is drawn; its 0 item is labelled Back.
const std::string mainMenu =
    "Testing the HMatrx3D-module\n"
    "  1  construct V [i]s and rearranging\n"
    "  2  constructors and test operations\n"
    "  3  other funcs building HMatrx3Ds\n"
    "  4  addition & subtraction\n"
    "  5  multiplication\n"
    "  6  the remaining functions\n"
    "  0  Back\n"
    "Choice: ";

// The sub-menus by their number in the main menu.
const std::string subMenus[] = {
    "",
    "construct V [i]s and rearranging\n"
    "  1  V [0] = Vec3D ();\n"
    "  2  V [n] = Vec3D (x, y, z);\n"
    "  3  circle up V [i]\n"
    "  4  circle down V [i]\n"
    "  5  circle up M [i]\n"
    "  6  circle down M [i]\n"
    "  0  Back\n"
    "Choice: ",
    "testing constructors and test operations\n"
    "  1  M [0] = HMatrx3D ();\n"
    "  2  M [1] = HMatrx3D (M [0]);\n"
    "  3  M [n] = HMatrx3D (double, ...);\n"
    "  4  operator ==\n"
    "  5  operator !=\n"
    "  0  Back\n"
    "Choice: ",
    "testing other funcs building HMatrx3Ds\n"
    "  1  M [i] = moveHMatrx3D (V [j]);\n"
    "  2  M [i] = scaleHMatrx3D (V [j]);\n"
    "  3  M [i] = rotHMatrx3D (V [j], Angle);\n"
    "  4  M [i] = XrotHMatrx3D (Angle);\n"
    "  5  M [i] = YrotHMatrx3D (Angle);\n"
    "  6  M [i] = ZrotHMatrx3D (Angle);\n"
    "  0  Back\n"
    "Choice: ",
    "testing addition & subtraction\n"
    "  1  M [i] +  M [j]\n"
    "  2  M [i] += M [j]\n"
    "  3  M [i] -  M [j]\n"
    "  4  M [i] -= M [j]\n"
    "  0  Back\n"
    "Choice: ",
    "testing multiplication\n"
    "  1  M [i] *  M [j]\n"
    "  2  M [i] *= M [j]\n"
    "  3  M [i] *  (double)\n"
    "  4  M [i] *= (double)\n"
    "  5  V [i] *  M [j]\n"
    "  6  V [i] *= M [j]\n"
    "  7  M [i] *  V [j]\n"
    "  0  Back\n"
    "Choice: ",
    "testing the remaining functions\n"
    "  1  operator () (unsigned, unsigned)\n"
    "  2  trans ()\n"
    "  3  inv ()\n"
    "  4  det ()\n"
    "  5  print (ostream&)\n"
    "  0  Back\n"
    "Choice: ",
};

// The expected text of the four slots. A default-constructed Slots is the start-up state; tests
// copy one and change a single field to get the slots after an item.
struct Slots {
    std::string v0 = origin;
    std::string v1 = origin;
    Rows m0 = identity;
    Rows m1 = identity;
};

// The four rows; rows 2 to 4 start indent blanks in.
std::string matrix(const Rows& rows, int indent) {
    // The first row carries no indent because it follows the caller's head on the same line; for "
    // M [0] = " (10 columns) the listing passes 10, so the rows stand under one another.
    std::string text = rows[0] + "\n";
    for (int r = 1; r < 4; ++r)
        text += std::string(indent, ' ') + rows[r] + "\n";
    return text;
}

// The vector line, then an empty line before each matrix and one after the second.
std::string listing(const Slots& s) {
    return "  V [0] = " + s.v0 + "    V [1] = " + s.v1 + "\n" +  //
           "\n  M [0] = " + matrix(s.m0, 10) +                   //
           "\n  M [1] = " + matrix(s.m1, 10) + "\n";
}

// The listing on entering or leaving a menu and after a circling item.
std::string shown(const Slots& s) { return "\n\n" + listing(s); }
// The listing that ends a report.
std::string afterPause(const Slots& s) {
    // The pause prompt comes before the listing; the Enter that answers it belongs to the item's
    // input.
    return "\n\n-- press Enter to continue --\n" + listing(s);
}

using testing_support::Step;

// Typing the menu number shows the listing and then that sub-menu; subMenus[0] is empty, so the
// array is indexed by the main menu's numbers.
Step enter(int menu, const Slots& s) {
    return {std::to_string(menu) + "\n", shown(s) + subMenus[menu]};
}
// 0 in a sub-menu returns to the main menu, which shows the listing again and then redraws itself.
Step leave(const Slots& s) { return {"0\n", shown(s) + mainMenu}; }
// 0 in the main menu ends the program after two newlines.
const Step quit = {"0\n", "\n\n"};

// An item with a report: its input (the Enter for the pause included), the
// prompts and report it writes, and the slots afterwards.
Step item(int menu, const std::string& input, const std::string& text, const Slots& after) {
    // After the report come the pause, the listing with the slots as they are afterwards, and the
    // same sub-menu drawn again.
    return {input, text + afterPause(after) + subMenus[menu]};
}

// The output of the steps: the start-up listing and main menu first.
void expectSession(const std::vector<Step>& steps) {
    // The first step types nothing and expects the start-up listing and main menu; the script's
    // input is then typed in a single session, and that session's whole output is compared with
    // the script's output.
    testing_support::Script script{{"", shown(Slots()) + mainMenu}};
    script.add(steps);
    const testing_support::SessionResult session = runSession(SPACEBENCH, script.input);
    EXPECT_EQ(script.output, session.output);
    EXPECT_EQ(0, session.exitCode);
}

TEST(Spacebench, StartsWithTheDefaultSlotsAndQuits) {
    const testing_support::SessionResult session = runSession(SPACEBENCH, "0\n");
    // Start-up listing, main menu, and the two newlines that quitting writes.
    EXPECT_EQ("\n\n"
              "  V [0] = (  0.00,   0.00,   0.00)    V [1] = (  0.00,   0.00,   0.00)\n"
              "\n"
              "  M [0] = |   1.00   0.00   0.00   0.00 |\n"
              "          |   0.00   1.00   0.00   0.00 |\n"
              "          |   0.00   0.00   1.00   0.00 |\n"
              "          |   0.00   0.00   0.00   1.00 |\n"
              "\n"
              "  M [1] = |   1.00   0.00   0.00   0.00 |\n"
              "          |   0.00   1.00   0.00   0.00 |\n"
              "          |   0.00   0.00   1.00   0.00 |\n"
              "          |   0.00   0.00   0.00   1.00 |\n"
              "\n" +
                  mainMenu + "\n\n",
              session.output);
    EXPECT_EQ(0, session.exitCode);
}

// One item of every sub-menu, each in a session of its own that enters the
// menu, runs the item, goes on after the pause, leaves and quits.
TEST(Spacebench, OneItemOfEachMenu) {
    // Expected slots after each case; every case starts from the defaults, so each needs only one
    // field changed.
    Slots vectorSet;
    vectorSet.v1 = "(  1.00,   2.50,  -3.00)";
    Slots matrixSet;
    matrixSet.m1 = counting;
    Slots turned;
    turned.m1 = xTurn;
    Slots doubled;
    doubled.m0 = {"|   2.00   0.00   0.00   0.00 |", "|   0.00   2.00   0.00   0.00 |",
                  "|   0.00   0.00   2.00   0.00 |", "|   0.00   0.00   0.00   2.00 |"};
    Slots scaled;
    scaled.m0 = {"|   2.50   0.00   0.00   0.00 |", "|   0.00   2.50   0.00   0.00 |",
                 "|   0.00   0.00   2.50   0.00 |", "|   0.00   0.00   0.00   2.50 |"};
    // For a case, text is everything the item writes before the pause. Each report's rows are
    // indented by the length of its head, e.g. "  'M [1] = HMatrx3D m (...)' = " is 31 columns, so
    // matrix gets 31.
    struct Case {
        int menu;
        std::string input;
        std::string text;
        Slots after;
    } cases[] = {
        {1, "2\n1 2.5 -3\n\n",
         "\n\nEnter 3 doubles as x, y & z for the constructor: "
         "\n\n  'V [1] = Vec3D v (1.00 / 2.50 / -3.00)' = (1.00, 2.50, -3.00)\n",
         vectorSet},
        {2, "3\n" + sixteen + "\n",
         "\n\nEnter 16 doubles as arguments for the constructor: "
         "\n\n  'M [1] = HMatrx3D m (...)' = " + matrix(counting, 31),
         matrixSet},
        // 5 names slot 1; at an angle of 90 the rows stand 37 columns in.
        {3, "4\n5\n90\n\n",
         "\n\nEnter the index of the HMatrx3D to store the result in: "
         "\nEnter a double for the angle to rotate about: "
         "\n\n  'M [1] = XrotHMatrx3D (  90.00)' = " + matrix(xTurn, 37),
         turned},
        {4, "2\n0 1\n\n",
         "\n\nEnter the 2 indexes of the HMatrx3Ds you want to be added: "
         "\n\n  'M [0] += M [1]' = " + matrix(doubled.m0, 21),
         doubled},
        {5, "4\n-3\n2.5\n\n",
         "\n\nEnter the index of the HMatrx3D you want to be used: "
         "\nEnter a double as multiplicator: "
         "\n\n  'M [0] *=    2.50' = " + matrix(scaled.m0, 23),
         scaled},
        {6, "5\n1\n\n",
         "\n\nEnter the index of the HMatrx3D you want to be printed: "
         "\n\n  'M [1].print (cout)' =\n"
         "\"1.00 0.00 0.00 0.00\n0.00 1.00 0.00 0.00\n0.00 0.00 1.00 0.00\n0.00 0.00 0.00 1.00\n"
         "\"\n",
         Slots()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("menu " + std::to_string(c.menu));
        // Each case runs alone: enter from the default slots, run the item, leave showing the
        // slots it left, and quit.
        expectSession({enter(c.menu, Slots()), item(c.menu, c.input, c.text, c.after),
                       leave(c.after), quit});
    }
}

// Slot indices clamp into 0 .. 1 (numbers beyond an int's range included),
// row and column numbers into 1 .. 4.
TEST(Spacebench, IndicesAreClamped) {
    Slots vectorSet;
    vectorSet.v1 = "(  1.00,   2.00,   3.00)";
    // M[0] becomes the move by V[1] = (1, 2, 3): the identity with the vector in its last column.
    Slots moved = vectorSet;
    moved.m0 = {"|   1.00   0.00   0.00   1.00 |", "|   0.00   1.00   0.00   2.00 |",
                "|   0.00   0.00   1.00   3.00 |", "|   0.00   0.00   0.00   1.00 |"};
    // -3 clamps to 0 and 99999999999 to 1, so moveHMatrx3D stores the move by V[1] in M[0]. In
    // menu 6, -1 picks M[0] and (0, 9) becomes (1, 4), the 1.00 of the move's last column, while
    // (7, -2) becomes (4, 1), giving 0.00. In menu 2, 7 and -7 pick M[1] and M[0], which now
    // differ, so != gives 1.
    expectSession({
        enter(1, Slots()),
        item(1, "2\n1 2 3\n\n",
             "\n\nEnter 3 doubles as x, y & z for the constructor: "
             "\n\n  'V [1] = Vec3D v (1.00 / 2.00 / 3.00)' = (1.00, 2.00, 3.00)\n",
             vectorSet),
        leave(vectorSet),
        enter(3, vectorSet),
        item(3, "1\n-3\n99999999999\n\n",
             "\n\nEnter the index of the HMatrx3D to store the result in: "
             "\nEnter the index of the Vec3D to use: "
             "\n\n  'M [0] = moveHMatrx3D (V [1]' = " + matrix(moved.m0, 34),
             moved),
        // Below int's range as above it: the nearest int, then clamped.
        item(3, "1\n-99999999999\n99999999999\n\n",
             "\n\nEnter the index of the HMatrx3D to store the result in: "
             "\nEnter the index of the Vec3D to use: "
             "\n\n  'M [0] = moveHMatrx3D (V [1]' = " + matrix(moved.m0, 34),
             moved),
        leave(moved),
        enter(6, moved),
        item(6, "1\n-1\n0 9\n\n",
             "\n\nEnter the index of the HMatrx3D you want to be used: "
             "\nEnter two ints as the indexes of the value to be retrieved: "
             "\n\n  'M [0] (1, 4)' = 1.00\n",
             moved),
        item(6, "1\n0\n7 -2\n\n",
             "\n\nEnter the index of the HMatrx3D you want to be used: "
             "\nEnter two ints as the indexes of the value to be retrieved: "
             "\n\n  'M [0] (4, 1)' = 0.00\n",
             moved),
        leave(moved),
        enter(2, moved),
        item(2, "5\n7 -7\n\n",
             "\n\nEnter the 2 indexes of the HMatrx3Ds you want to be compared: "
             "\n\n  'M [1] != M [0]' = 1\n",
             moved),
        leave(moved),
        quit,
    });
}

// Circling two slots exchanges them; the listing follows at once, without a
// report and without a pause.
TEST(Spacebench, CirclingExchangesTheTwoSlots) {
    // M[0] is rotated and V[1] is set so that the two slots of each kind differ and every exchange
    // shows in the listing.
    Slots turned;
    turned.m0 = xTurn;
    Slots set = turned;
    set.v1 = "(  4.00,   5.00,   6.00)";
    Slots vectorsUp = set;
    std::swap(vectorsUp.v0, vectorsUp.v1);
    Slots bothUp = vectorsUp;
    std::swap(bothUp.m0, bothUp.m1);
    Slots matricesUp = set;
    std::swap(matricesUp.m0, matricesUp.m1);
    // With two slots, circling up or down exchanges them: 3 swaps the vectors, 6 the matrices, 4
    // swaps the vectors back, and 5 swaps the matrices back, ending at set.
    expectSession({
        enter(3, Slots()),
        item(3, "4\n0\n90\n\n",
             "\n\nEnter the index of the HMatrx3D to store the result in: "
             "\nEnter a double for the angle to rotate about: "
             "\n\n  'M [0] = XrotHMatrx3D (  90.00)' = " + matrix(xTurn, 37),
             turned),
        leave(turned),
        enter(1, turned),
        item(1, "2\n4 5 6\n\n",
             "\n\nEnter 3 doubles as x, y & z for the constructor: "
             "\n\n  'V [1] = Vec3D v (4.00 / 5.00 / 6.00)' = (4.00, 5.00, 6.00)\n",
             set),
        {"3\n", shown(vectorsUp) + subMenus[1]},
        {"6\n", shown(bothUp) + subMenus[1]},
        {"4\n", shown(matricesUp) + subMenus[1]},
        {"5\n", shown(set) + subMenus[1]},
        leave(set),
        quit,
    });
}

// trans (), inv () and det () report and leave the matrix as it was; a
// singular matrix has an inverse of NaN only.
TEST(Spacebench, RemainingFunctionsLeaveTheSlots) {
    Slots set;
    set.m1 = counting;
    // The transpose of counting: column j of counting becomes row j.
    const Rows transposed = {"|   1.00   5.00   9.00  13.00 |", "|   2.00   6.00  10.00  14.00 |",
                             "|   3.00   7.00  11.00  15.00 |", "|   4.00   8.00  12.00  16.00 |"};
    // NaN prints as "nan", right-aligned in six columns like any other value.
    const std::string nanRow = "|    nan    nan    nan    nan |";
    const Rows allNaN = {nanRow, nanRow, nanRow, nanRow};
    const std::string prompt = "\n\nEnter the index of the HMatrx3D you want to be used: ";
    // Counting's rows differ by the same step each time, so the matrix is singular: det is 0.00
    // and inv reports NaN. M[0], still the identity, inverts to itself, and after each report M[1]
    // is listed unchanged.
    expectSession({
        enter(2, Slots()),
        item(2, "3\n" + sixteen + "\n",
             "\n\nEnter 16 doubles as arguments for the constructor: "
             "\n\n  'M [1] = HMatrx3D m (...)' = " + matrix(counting, 31),
             set),
        leave(set),
        enter(6, set),
        item(6, "2\n1\n\n", prompt + "\n\n  'M [1].trans ()' = " + matrix(transposed, 21), set),
        item(6, "3\n1\n\n", prompt + "\n\n  'M [1].inv ()' = " + matrix(allNaN, 19), set),
        item(6, "4\n1\n\n", prompt + "\n\n  'M [1].det ()' = 0.00\n", set),
        item(6, "3\n0\n\n", prompt + "\n\n  'M [0].inv ()' = " + matrix(identity, 19), set),
        leave(set),
        quit,
    });
}

// A number that cannot be read: one note, the rest of the line dropped, the
// menu again, and no slot changed.
TEST(Spacebench, UnreadableNumberChangesNothing) {
    const std::string sixteenPrompt = "\n\nEnter 16 doubles as arguments for the constructor: ";
    const std::string comparePrompt =
        "\n\nEnter the 2 indexes of the HMatrx3Ds you want to be compared: ";
    // An unreadable value in the sixteen, in the second or the first index, or in the angle gives
    // the note, drops the rest of the line and redraws the sub-menu with no listing and no pause.
    expectSession({
        enter(2, Slots()),
        {"3\n1 2 x 4 5 6 7 8 9 10 11 12 13 14 15 16\n", sixteenPrompt + notANumber + subMenus[2]},
        {"4\n0 zero\n", comparePrompt + notANumber + subMenus[2]},
        {"4\nabc 1\n", comparePrompt + notANumber + subMenus[2]},
        leave(Slots()),
        enter(3, Slots()),
        {"4\n1\nninety\n",
         "\n\nEnter the index of the HMatrx3D to store the result in: "
         "\nEnter a double for the angle to rotate about: " + notANumber + subMenus[3]},
        leave(Slots()),
        quit,
    });
}

// The end of input ends the program normally wherever it comes: at a
// prompt (the item changes nothing) or at the pause after a report.
TEST(Spacebench, EndOfInputEndsTheProgram) {
    // The sub-menu's line end at the end of input, then the listing and main menu on the way back,
    // then the newlines the main menu and quitting write as the end reaches it too.
    const std::string ending = "\n" + shown(Slots()) + mainMenu + "\n\n\n";
    // Input ends during the sixteen values, during the two indexes, at the index prompt, or at the
    // pause after the report of item 1.
    struct Case {
        std::string input;
        std::string output;
    } cases[] = {
        {"2\n3\n1 2 3", shown(Slots()) + subMenus[2] +
                           "\n\nEnter 16 doubles as arguments for the constructor: " + subMenus[2] +
                           ending},
        {"2\n4\n1", shown(Slots()) + subMenus[2] +
                        "\n\nEnter the 2 indexes of the HMatrx3Ds you want to be compared: " +
                        subMenus[2] + ending},
        // No index at all: the item stores nothing.
        {"3\n4\n", shown(Slots()) + subMenus[3] +
                        "\n\nEnter the index of the HMatrx3D to store the result in: " +
                        subMenus[3] + ending},
        {"2\n1\n", shown(Slots()) + subMenus[2] + "\n\n  'M [0] = HMatrx3D m' = " +
                       matrix(identity, 25) + afterPause(Slots()) + subMenus[2] + ending},
    };
    for (const Case& c : cases) {
        const testing_support::SessionResult session = runSession(SPACEBENCH, c.input);
        // Every expected output begins with the start-up listing and the main menu before the
        // case's own text.
        EXPECT_EQ(shown(Slots()) + mainMenu + c.output, session.output) << c.input;
        EXPECT_EQ(0, session.exitCode) << c.input;
    }
}

}  // namespace
