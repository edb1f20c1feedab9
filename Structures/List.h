#ifndef STRUCTURES_LIST_H
#define STRUCTURES_LIST_H

// List<T>: a doubly linked list of references to objects of type T, with any
// number of external cursors (LCursor<T>) walking it.
//
// Ownership: the list owns its nodes, never its elements. It stores the
// caller's addresses as given and never creates, copies, compares by value or
// deletes an element; NULL stands for "no element". Copies are shallow: both
// lists refer to the same objects. Searches compare addresses, and find the
// first occurrence from the front when one object is stored more than once.
//
// Cursors: each LCursor keeps its state in a CursorRep record of its own, and
// the list chains the records of every cursor attached to it. That chain is
// what lets a removal, removeAll, an assignment or the destructor repair every
// cursor into the list. A cursor whose element is removed is left standing in
// the gap: it points at the successor (or, at the end, the predecessor) and
// remembers in pendingStep that it has already made that step, so its next
// step in that direction does not skip an element. Hence a walk with postfix
// ++ that removes at the cursor visits every element exactly once:
//
//     for (LCursor<T> c(list, false); c; c++)
//         if (unwanted(c()))
//             list.remove(c);
//
// A cursor outlives its list safely: the list's destructor detaches it.
//
// Passing a list to itself: operator= leaves it (and its cursors) as it was;
// prepend(const List&) and append(const List&) double it in order, so
// [1, 2] becomes [1, 2, 1, 2] either way.
//
// LCursor(const List&, bool fromLast) has no default for fromLast, so a list
// never turns into a cursor unasked (l.remove(l) would otherwise remove the
// first element through a temporary cursor).
//
// Allocation failures are not handled here: new's std::bad_alloc reaches the
// caller.

#include "Deque.h"

template <class T> class List;
template <class T> class LCursor;

// The state of one cursor, linked into the chain of its list.
template <class T>
class CursorRep {
    friend class List<T>;
    friend class LCursor<T>;

    CursorRep() : prev(nullptr), next(nullptr), list(nullptr), current(nullptr), pendingStep(0) {}

    void attach(List<T>* l) {
        prev = nullptr;
        next = nullptr;
        list = l;
        if (l == nullptr)
            return;
        next = l->cursors;
        if (next != nullptr)
            next->prev = this;
        l->cursors = this;
    }

    // Leaves list to the caller, who sets it anew.
    void detach() {
        if (list == nullptr)
            return;
        if (prev != nullptr)
            prev->next = next;
        else
            list->cursors = next;
        if (next != nullptr)
            next->prev = prev;
        prev = nullptr;
        next = nullptr;
    }

    CursorRep<T>* prev;
    CursorRep<T>* next;
    List<T>* list;
    DLNode<T>* current;
    int pendingStep;  // 0, or +1 / -1: the step a removal has already made
};

template <class T>
class List {
    friend class CursorRep<T>;
    friend class LCursor<T>;

public:
    List() : first(nullptr), last(nullptr), cursors(nullptr) {}

    List(const List<T>& other) : first(nullptr), last(nullptr), cursors(nullptr) {
        // A failed allocation part-way must not strand the nodes made so far.
        try {
            append(other);
        } catch (...) {
            deleteNodes();
            throw;
        }
    }

    ~List() {
        for (CursorRep<T>* r = cursors; r != nullptr;) {
            CursorRep<T>* following = r->next;
            r->current = nullptr;
            r->prev = nullptr;
            r->next = nullptr;
            r->list = nullptr;
            r = following;
        }
        cursors = nullptr;
        deleteNodes();
    }

    List<T>& operator=(const List<T>& other) {
        if (this != &other) {
            removeAll();
            append(other);
        }
        return *this;
    }

    T* First() const { return first != nullptr ? first->data : nullptr; }
    T* Last() const { return last != nullptr ? last->data : nullptr; }

    unsigned Entries() const {
        unsigned count = 0;
        for (const DLNode<T>* n = first; n != nullptr; n = n->next)
            ++count;
        return count;
    }

    bool isEmpty() const { return first == nullptr; }

    T* find(const T& obj) const {
        DLNode<T>* n = findNode(&obj);
        return n != nullptr ? n->data : nullptr;
    }

    T* prepend(T& obj) {
        DLNode<T>* node = new DLNode<T>(&obj);
        if (first != nullptr)
            node->linkBefore(first);
        else
            last = node;
        first = node;
        return &obj;
    }

    T* append(T& obj) {
        DLNode<T>* node = new DLNode<T>(&obj);
        if (first != nullptr)
            node->linkAfter(last);
        else
            first = node;
        last = node;
        return &obj;
    }

    T* prepend(T& obj, const T& where) {
        DLNode<T>* n = findNode(&where);
        return n != nullptr ? insertBefore(&obj, n) : append(obj);
    }

    T* append(T& obj, const T& where) {
        DLNode<T>* n = findNode(&where);
        return n != nullptr ? insertAfter(&obj, n) : prepend(obj);
    }

    T* prepend(T& obj, const LCursor<T>& c) {
        DLNode<T>* n = nodeAt(c);
        return n != nullptr ? insertBefore(&obj, n) : append(obj);
    }

    T* append(T& obj, const LCursor<T>& c) {
        DLNode<T>* n = nodeAt(c);
        return n != nullptr ? insertAfter(&obj, n) : prepend(obj);
    }

    const List<T>& prepend(const List<T>& other) {
        // The walk stops at other's first node as it was on entry, so a list
        // prepended to itself does not run into the nodes just added.
        const DLNode<T>* end = other.first;
        if (end == nullptr)
            return other;
        LCursor<T> c(other, true);
        for (;;) {
            const DLNode<T>* n = c.rep->current;
            prepend(*n->data);
            if (n == end)
                break;
            c.Prev();
        }
        return other;
    }

    const List<T>& append(const List<T>& other) {
        // Stops at other's last node as it was on entry (see prepend).
        const DLNode<T>* end = other.last;
        if (end == nullptr)
            return other;
        LCursor<T> c(other, false);
        for (;;) {
            const DLNode<T>* n = c.rep->current;
            append(*n->data);
            if (n == end)
                break;
            c.Next();
        }
        return other;
    }

    T* removeFirst() { return first != nullptr ? removeNode(first) : nullptr; }
    T* removeLast() { return last != nullptr ? removeNode(last) : nullptr; }

    T* remove(const T& obj) {
        DLNode<T>* n = findNode(&obj);
        return n != nullptr ? removeNode(n) : nullptr;
    }

    T* remove(const LCursor<T>& c) {
        DLNode<T>* n = nodeAt(c);
        return n != nullptr ? removeNode(n) : nullptr;
    }

    void removeAll() {
        for (CursorRep<T>* r = cursors; r != nullptr; r = r->next)
            r->current = nullptr;
        deleteNodes();
    }

private:
    DLNode<T>* findNode(const T* a) const {
        DLNode<T>* n = first;
        while (n != nullptr && n->data != a)
            n = n->next;
        return n;
    }

    // The node at c when c is attached to this list and points at one.
    DLNode<T>* nodeAt(const LCursor<T>& c) const {
        return c.rep->list == this ? c.rep->current : nullptr;
    }

    T* insertBefore(T* a, DLNode<T>* n) {
        DLNode<T>* node = (new DLNode<T>(a))->linkBefore(n);
        if (n == first)
            first = node;
        return a;
    }

    T* insertAfter(T* a, DLNode<T>* n) {
        DLNode<T>* node = (new DLNode<T>(a))->linkAfter(n);
        if (n == last)
            last = node;
        return a;
    }

    T* removeNode(DLNode<T>* n) {
        for (CursorRep<T>* r = cursors; r != nullptr; r = r->next) {
            if (r->current != n)
                continue;
            if (n->next != nullptr) {
                r->current = n->next;
                r->pendingStep = +1;
            } else {
                r->current = n->prev;
                r->pendingStep = -1;
            }
        }
        if (first == n)
            first = n->next;
        if (last == n)
            last = n->prev;
        T* element = n->unlink()->data;
        delete n;
        return element;
    }

    // Deletes the nodes only; the callers have dealt with the cursors.
    void deleteNodes() { DLNode<T>::deleteChain(first, last); }

    DLNode<T>* first;
    DLNode<T>* last;
    // Attaching a cursor to a const list links its record in here.
    mutable CursorRep<T>* cursors;
};

template <class T>
class LCursor {
    friend class List<T>;

public:
    LCursor() : rep(new CursorRep<T>) {}

    LCursor(const List<T>& l, bool fromLast) : rep(new CursorRep<T>) {
        rep->attach(const_cast<List<T>*>(&l));
        rep->current = fromLast ? l.last : l.first;
    }

    // The pending step stays behind: a copy of a cursor in a gap steps on
    // from the node it stands at.
    LCursor(const LCursor<T>& c) : rep(new CursorRep<T>) {
        rep->attach(c.rep->list);
        rep->current = c.rep->current;
    }

    ~LCursor() {
        rep->detach();
        delete rep;
    }

    LCursor<T>& operator=(const LCursor<T>& c) {
        if (c.rep->list != rep->list) {
            rep->detach();
            rep->attach(c.rep->list);
        }
        rep->current = c.rep->current;
        rep->pendingStep = c.rep->pendingStep;
        return *this;
    }

    LCursor<T>& operator=(const List<T>& l) {
        if (&l != rep->list) {
            rep->detach();
            rep->attach(const_cast<List<T>*>(&l));
        }
        rep->current = l.first;
        rep->pendingStep = 0;
        return *this;
    }

    operator void*() const { return rep->current; }
    bool operator!() const { return rep->current == nullptr; }
    T* operator()() const { return rep->current != nullptr ? rep->current->data : nullptr; }

    T* First() {
        rep->current = rep->list != nullptr ? rep->list->first : nullptr;
        rep->pendingStep = 0;
        return (*this)();
    }

    T* Last() {
        rep->current = rep->list != nullptr ? rep->list->last : nullptr;
        rep->pendingStep = 0;
        return (*this)();
    }

    T* Next() {
        if (rep->current != nullptr && rep->pendingStep <= 0)
            rep->current = rep->current->next;
        rep->pendingStep = 0;
        return (*this)();
    }

    T* Prev() {
        if (rep->current != nullptr && rep->pendingStep >= 0)
            rep->current = rep->current->prev;
        rep->pendingStep = 0;
        return (*this)();
    }

    T* operator++() { return Next(); }
    T* operator--() { return Prev(); }

    T* operator++(int) {
        T* before = (*this)();
        Next();
        return before;
    }

    T* operator--(int) {
        T* before = (*this)();
        Prev();
        return before;
    }

private:
    CursorRep<T>* rep;
};

#endif
