// The Queue page: an empty Queue<int> and its items.

#include "Page.h"
#include "Pages.h"
#include "Stack.h"

using namespace boxbench;

// Every item below dereferences this pointer, so it must point at a queue before any item runs;
// testQueue passes it to runPage together with a new Queue<int>.
Queue<int>* theQueue = nullptr;

// Only the first value shows; "?" stands for each element behind it.
void showQueue(Queue<int>* queue) {
    printOneEnd("Queue", queue->Entries(), queue->First());
}

namespace {

void showPage() { showQueue(theQueue); }

void copyQueue() { copyItem("Queue (const Queue&)", theQueue, showQueue); }

void assignQueue() {
    // An empty local queue for assignItem, destroyed when this item returns.
    Queue<int> local;
    assignItem("operator = (const Queue&)", local, theQueue, showQueue);
}

void append() {
    // The lambda takes each element as an int* and passes that pointer to append unchanged; being
    // captureless, it reaches the queue only through theQueue.
    storeValuesItem("Enter 1 or more ints to append: ", "append () completed", showPage,
                    [](int* element) { theQueue->append(element); });
}

void removeItem() {
    reportRemoved("remove () returned ", theQueue->remove(), showPage);
}

void removeAllItem() {
    theQueue->removeAll();
    reportDone("removeAll () completed", showPage);
}

void first() {
    reportElement("First () returned ", theQueue->First(), showPage);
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
