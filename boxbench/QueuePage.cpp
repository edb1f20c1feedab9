// The Queue page: an empty Queue<int> and its items.

#include "Frame.h"
#include "Pages.h"
#include "Stack.h"

#include <iostream>

using namespace boxbench;

Queue<int>* theQueue = nullptr;

// Only the first value shows; "?" stands for each element behind it.
void showQueue(Queue<int>* queue) {
    const int entries = queue->Entries();
    printContainer("Queue", static_cast<unsigned>(entries), [&] {
        if (entries > 0)
            std::cout << *queue->First();
        for (int k = 1; k < entries; ++k)
            std::cout << ",?";
    });
}

namespace {

void showPage() { showQueue(theQueue); }

void copyQueue() { copyItem("Queue (const Queue&)", theQueue, showQueue); }

void assignQueue() {
    Queue<int> local;
    assignItem("operator = (const Queue&)", local, theQueue, showQueue);
}

void append() {
    if (!readValues("Enter 1 or more ints to append: ", [](int* element) { theQueue->append(element); }))
        return;
    reportDone("append () completed");
    showPage();
}

void removeItem() {
    reportRemoved("remove () returned ", theQueue->remove());
    showPage();
}

void removeAllItem() {
    theQueue->removeAll();
    reportDone("removeAll () completed");
    showPage();
}

void first() {
    reportElement("First () returned ", theQueue->First());
    showPage();
}

}  // namespace

void testQueue() {
    runPage(theQueue, new Queue<int>, "Testing Queue", showPage,
            {{copyQueue, "Queue (const Queue&)"},
             {assignQueue, "operator = (const Queue&)"},
             {append, "append (...)"},
             {removeItem, "remove ()"},
             {removeAllItem, "removeAll ()"},
             {first, "First ()"}});
}
