// The Stack page: an empty Stack<int> and its items.

#include "Page.h"
#include "Pages.h"
#include "Stack.h"

using namespace boxbench;

// Every item below dereferences this pointer, so it must point at a stack before any item runs;
// testStack passes it to runPage together with a new Stack<int>.
Stack<int>* theStack = nullptr;

// Only the top value shows; "?" stands for each element below it.
void showStack(Stack<int>* stack) {
    printOneEnd("Stack", stack->Entries(), stack->Top());
}

namespace {

void showPage() { showStack(theStack); }

void copyStack() { copyItem("Stack (const Stack&)", theStack, showStack); }

void assignStack() {
    // An empty local stack for assignItem, destroyed when this item returns.
    Stack<int> local;
    assignItem("operator = (const Stack&)", local, theStack, showStack);
}

void push() {
    // The lambda takes each element as an int* and pushes that pointer unchanged; being
    // captureless, it reaches the stack only through theStack.
    storeValuesItem("Enter 1 or more ints to push: ", "push () completed", showPage,
                    [](int* element) { theStack->push(element); });
}

void pop() {
    reportRemoved("pop () returned ", theStack->pop(), showPage);
}

void removeAllItem() {
    theStack->removeAll();
    reportDone("removeAll () completed", showPage);
}

void top() {
    reportElement("Top () returned ", theStack->Top(), showPage);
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
