// The native library that LibraryUser.java loads with System.loadLibrary
// ("brewgate_test_library", found as libbrewgate_test_library.so on the
// VM's java.library.path). Its one native method, bound by the VM through
// its JNI name.

#include <jni.h>

extern "C" JNIEXPORT jint JNICALL Java_de_ormelo_brewgate_test_LibraryUser_triple(JNIEnv*, jclass, jint value) {
    return 3 * value;
}
