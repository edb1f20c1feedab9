package de.ormelo.brewgate.bench;

// An object with a public field, for the field reads.
public final class Holder {
    public int value = 42;
}
