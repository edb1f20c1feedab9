#ifndef SPACEBENCH_MENUS_H
#define SPACEBENCH_MENUS_H

// The sub-menus the main menu opens, one source file each.

namespace spacebench {

void vectorMenu();          // "construct V [i]s and rearranging"
void constructorMenu();     // "testing constructors and test operations"
void builderMenu();         // "testing other funcs building HMatrx3Ds"
void additionMenu();        // "testing addition & subtraction"
void multiplicationMenu();  // "testing multiplication"
void remainingMenu();       // "testing the remaining functions"

}  // namespace spacebench

#endif
