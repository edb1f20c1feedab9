#ifndef BREWGATE_THREAD_ATTACHMENT_H
#define BREWGATE_THREAD_ATTACHMENT_H

// What the typed layer (Typed.cpp) needs of JVMHandler's thread records and
// of the VM's end; hosts never see it.

#include <jni.h>

namespace brewgate {

// The calling thread's env, attaching the thread if the VM does not know it
// yet. A thread attached here stays attached until it ends (its record's
// guard detaches it then): a JVMHandler object made and destroyed on it in
// the meantime does not detach it. Null if the VM refused to attach it.
// Only while JVMHandler::isRunning is YES.
JNIEnv* envAttachedUntilThreadEnd();

// A function run once on the thread that ends the VM, with its env, just
// before DestroyJavaVM: what still holds global references gives them up
// while it can. One hook; a later call replaces the earlier one.
void setVMEndHook(void (*hook)(JNIEnv* env));

}  // namespace brewgate

#endif
