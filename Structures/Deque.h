#ifndef STRUCTURES_DEQUE_H
#define STRUCTURES_DEQUE_H

// Deque<T>: a double-ended queue of element pointers, added and taken at
// both ends. DLNode<T> is its link, shared with List, which also splices
// nodes in and out of the middle of a chain.
//
// Ownership: the deque owns its nodes, never its elements. It stores the
// caller's T* as given and never creates, copies, compares or deletes an
// element; NULL stands for "no element". Copies are shallow.
//
// Assigning a deque to itself leaves it as it was.

template <class T>
class DLNode {
public:
    DLNode<T>* prev;
    DLNode<T>* next;
    T* data;

    explicit DLNode(T* p) : prev(nullptr), next(nullptr), data(p) {}

    // The link operations expect this node to be outside any chain; they
    // splice it in beside its neighbour, whatever lies on the other side.
    DLNode<T>* linkAfter(DLNode<T>* a) {
        next = a->next;
        if (next != nullptr)
            next->prev = this;
        prev = a;
        a->next = this;
        return this;
    }

    DLNode<T>* linkBefore(DLNode<T>* b) {
        prev = b->prev;
        if (prev != nullptr)
            prev->next = this;
        next = b;
        b->prev = this;
        return this;
    }

    // Joins the neighbours and leaves this node free of the chain.
    DLNode<T>* unlink() {
        if (prev != nullptr)
            prev->next = next;
        if (next != nullptr)
            next->prev = prev;
        prev = nullptr;
        next = nullptr;
        return this;
    }

    // Deletes the chain from first on (nodes only) and leaves both ends NULL.
    static void deleteChain(DLNode<T>*& first, DLNode<T>*& last) {
        DLNode<T>* n = first;
        while (n != nullptr) {
            DLNode<T>* following = n->next;
            delete n;
            n = following;
        }
        first = nullptr;
        last = nullptr;
    }
};

template <class T>
class Deque {
public:
    Deque() : first(nullptr), last(nullptr) {}

    Deque(const Deque<T>& other) : first(nullptr), last(nullptr) {
        // A failed allocation part-way must not strand the nodes made so far.
        try {
            appendAllOf(other);
        } catch (...) {
            removeAll();
            throw;
        }
    }

    Deque<T>& operator=(const Deque<T>& other) {
        if (this != &other) {
            removeAll();
            appendAllOf(other);
        }
        return *this;
    }

    ~Deque() { removeAll(); }

    T* prepend(T* p) {
        DLNode<T>* node = new DLNode<T>(p);
        if (first != nullptr)
            node->linkBefore(first);
        else
            last = node;
        first = node;
        return p;
    }

    T* append(T* p) {
        DLNode<T>* node = new DLNode<T>(p);
        if (first != nullptr)
            node->linkAfter(last);
        else
            first = node;
        last = node;
        return p;
    }

    T* removeFirst() {
        if (first == nullptr)
            return nullptr;
        DLNode<T>* n = first;
        first = n->next;
        if (first == nullptr)
            last = nullptr;
        return dropNode(n);
    }

    T* removeLast() {
        if (first == nullptr)
            return nullptr;
        DLNode<T>* n = last;
        last = n->prev;
        if (last == nullptr)
            first = nullptr;
        return dropNode(n);
    }

    T* First() const { return first != nullptr ? first->data : nullptr; }
    T* Last() const { return first != nullptr ? last->data : nullptr; }

    void removeAll() { DLNode<T>::deleteChain(first, last); }

    int Entries() const {
        int count = 0;
        for (const DLNode<T>* n = first; n != nullptr; n = n->next)
            ++count;
        return count;
    }

    bool isEmpty() const { return first == nullptr; }

private:
    void appendAllOf(const Deque<T>& other) {
        for (const DLNode<T>* n = other.first; n != nullptr; n = n->next)
            append(n->data);
    }

    T* dropNode(DLNode<T>* n) {
        T* element = n->unlink()->data;
        delete n;
        return element;
    }

    DLNode<T>* first;
    DLNode<T>* last;
};

#endif
