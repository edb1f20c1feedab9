#ifndef CLOCKBENCH_MENUS_H
#define CLOCKBENCH_MENUS_H

// The main menu's items, one sub-menu each, one source file each.

void testRearranging();      // Rearrange.cpp
void testConstructors();     // Constructors.cpp
void testComparisons();      // Comparisons.cpp
void testArithmetic();       // Arithmetic.cpp
void testPartExtraction();   // Parts.cpp
void testBaseConversions();  // Bases.cpp
void testSourceConversions();  // Sources.cpp
void testInputOutput();      // InputOutput.cpp
void testSettings();         // Settings.cpp

#endif
