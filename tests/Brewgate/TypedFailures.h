/*
 * Runs an action and names which of the typed layer's exception types left it, copying what() into
 * the caller's string, or None when it returned normally. Handlers are tried in the order written,
 * so a type listed earlier wins over any base of it listed later.
 */
#ifndef BREWGATE_TEST_TYPED_FAILURES_H
#define BREWGATE_TEST_TYPED_FAILURES_H

// What a typed action threw: the most derived of the typed layer's
// exception types, and its what().

#include <brewgate/Typed.h>

#include <functional>
#include <string>

namespace java_side {

enum class Kind { None, ClassNotFound, MethodNotFound, FieldNotFound, NullReference, BridgeError, JavaException };

// message is written only when one of these six types is caught; on None it keeps whatever it held
// before. An exception of any other type passes out uncaught.
inline Kind thrownBy(const std::function<void()>& action, std::string& message) {
    try {
        action();
    } catch (const brewgate::ClassNotFound& e) {
        message = e.what();
        return Kind::ClassNotFound;
    } catch (const brewgate::MethodNotFound& e) {
        message = e.what();
        return Kind::MethodNotFound;
    } catch (const brewgate::FieldNotFound& e) {
        message = e.what();
        return Kind::FieldNotFound;
    } catch (const brewgate::NullReference& e) {
        message = e.what();
        return Kind::NullReference;
    } catch (const brewgate::BridgeError& e) {
        message = e.what();
        return Kind::BridgeError;
    } catch (const brewgate::JavaException& e) {
        message = e.what();
        return Kind::JavaException;
    }
    return Kind::None;
}

}  // namespace java_side

#endif
