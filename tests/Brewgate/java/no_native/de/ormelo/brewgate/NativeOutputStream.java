package de.ormelo.brewgate;

/** A host's NativeOutputStream whose cPrintLn is no native method. */
public final class NativeOutputStream {

    public int cPrintLn(String text) {
        return 0;
    }
}
