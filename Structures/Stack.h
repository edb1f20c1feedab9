#ifndef STRUCTURES_STACK_H
#define STRUCTURES_STACK_H

// Stack<T> (last in, first out) and Queue<T> (first in, first out): singly
// linked chains of SLNode<T> holding element pointers.
//
// Ownership: the containers own their nodes, never their elements. They
// store the caller's T* as given and never create, copy, compare or delete an
// element; NULL stands for "no element". Copies are shallow.
//
// Assigning a Stack or Queue to itself leaves it as it was.

template <class T>
class SLNode {
public:
    SLNode<T>* next;
    T* data;

    SLNode() : next(nullptr), data(nullptr) {}
    explicit SLNode(T* p) : next(nullptr), data(p) {}

    // Makes this node the successor of pred; this node's own next is kept,
    // so a chain can be extended from its tail one node at a time.
    SLNode<T>* linkAfter(SLNode<T>* pred) {
        pred->next = this;
        return this;
    }
};

template <class T>
class Stack {
public:
    Stack() : top(nullptr) {}

    Stack(const Stack<T>& other) : top(nullptr) { copyFrom(other); }

    Stack<T>& operator=(const Stack<T>& other) {
        if (this != &other) {
            removeAll();
            copyFrom(other);
        }
        return *this;
    }

    ~Stack() {
        while (top != nullptr)
            pop();
    }

    T* push(T* p) {
        SLNode<T>* node = new SLNode<T>(p);
        node->next = top;
        top = node;
        return p;
    }

    T* pop() {
        if (top == nullptr)
            return nullptr;
        SLNode<T>* node = top;
        top = node->next;
        T* element = node->data;
        delete node;
        return element;
    }

    T* Top() const { return top != nullptr ? top->data : nullptr; }

    void removeAll() {
        while (top != nullptr) {
            SLNode<T>* node = top;
            top = node->next;
            delete node;
        }
    }

    int Entries() const {
        int count = 0;
        for (const SLNode<T>* n = top; n != nullptr; n = n->next)
            ++count;
        return count;
    }

    bool isEmpty() const { return top == nullptr; }

private:
    // Builds the copy in source order behind a temporary head node, which
    // pop () then drops; expects this stack to be empty. A failed allocation
    // part-way leaves it empty rather than topped by the head node.
    void copyFrom(const Stack<T>& other) {
        if (other.top == nullptr)
            return;
        SLNode<T>* tail = top = new SLNode<T>();
        try {
            for (const SLNode<T>* n = other.top; n != nullptr; n = n->next)
                tail = (new SLNode<T>(n->data))->linkAfter(tail);
        } catch (...) {
            removeAll();
            throw;
        }
        pop();
    }

    SLNode<T>* top;
};

template <class T>
class Queue {
public:
    Queue() : first(nullptr), last(nullptr) {}

    Queue(const Queue<T>& other) : first(nullptr), last(nullptr) {
        // A failed allocation part-way must not strand the nodes made so far.
        try {
            appendAllOf(other);
        } catch (...) {
            removeAll();
            throw;
        }
    }

    Queue<T>& operator=(const Queue<T>& other) {
        if (this != &other) {
            removeAll();
            appendAllOf(other);
        }
        return *this;
    }

    ~Queue() { removeAll(); }

    T* append(T* p) {
        SLNode<T>* node = new SLNode<T>(p);
        if (first == nullptr)
            first = node;
        else
            node->linkAfter(last);
        last = node;
        return p;
    }

    T* remove() {
        if (first == nullptr)
            return nullptr;
        SLNode<T>* node = first;
        first = node->next;
        if (first == nullptr)
            last = nullptr;
        T* element = node->data;
        delete node;
        return element;
    }

    T* First() const { return first != nullptr ? first->data : nullptr; }

    void removeAll() {
        while (first != nullptr) {
            SLNode<T>* node = first;
            first = node->next;
            delete node;
        }
        last = nullptr;
    }

    int Entries() const {
        int count = 0;
        for (const SLNode<T>* n = first; n != nullptr; n = n->next)
            ++count;
        return count;
    }

    bool isEmpty() const { return first == nullptr; }

private:
    void appendAllOf(const Queue<T>& other) {
        for (const SLNode<T>* n = other.first; n != nullptr; n = n->next)
            append(n->data);
    }

    SLNode<T>* first;
    SLNode<T>* last;
};

#endif
