// The Stack page: an empty Stack<int> and its items.

#include "Frame.h"
#include "Pages.h"
#include "Stack.h"

#include <iostream>

using namespace boxbench;

Stack<int>* theStack = nullptr;

// Only the top value shows; "?" stands for each element below it.
void showStack(Stack<int>* stack) {
    const int entries = stack->Entries();
    printContainer("Stack", static_cast<unsigned>(entries), [&] {
        if (entries > 0)
            std::cout << *stack->Top();
        for (int k = 1; k < entries; ++k)
            std::cout << ",?";
    });
}

namespace {

void showPage() { showStack(theStack); }

void copyStack() { copyItem("Stack (const Stack&)", theStack, showStack); }

void assignStack() {
    Stack<int> local;
    assignItem("operator = (const Stack&)", local, theStack, showStack);
}

void push() {
    if (!readValues("Enter 1 or more ints to push: ", [](int* element) { theStack->push(element); }))
        return;
    reportDone("push () completed");
    showPage();
}

void pop() {
    reportRemoved("pop () returned ", theStack->pop());
    showPage();
}

void removeAllItem() {
    theStack->removeAll();
    reportDone("removeAll () completed");
    showPage();
}

void top() {
    reportElement("Top () returned ", theStack->Top());
    showPage();
}

}  // namespace

void testStack() {
    runPage(theStack, new Stack<int>, "Testing Stack", showPage,
            {{copyStack, "Stack (const Stack&)"},
             {assignStack, "operator = (const Stack&)"},
             {push, "push (...)"},
             {pop, "pop ()"},
             {removeAllItem, "removeAll ()"},
             {top, "Top ()"}});
}
