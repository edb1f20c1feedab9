#ifndef BOXBENCH_PAGES_H
#define BOXBENCH_PAGES_H

// The main menu's page actions, one source file each.
void testArray();
void testStack();
void testQueue();
void testDeque();
void testList();
void testDynArray();
void testMap();

#endif
