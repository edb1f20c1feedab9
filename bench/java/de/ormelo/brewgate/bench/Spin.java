package de.ormelo.brewgate.bench;

// Java code that computes: a loop a JIT compiles and an interpreter walks.
public final class Spin {
    private Spin() {
    }

    public static long spin(int rounds) {
        long sum = 0;
        for (int i = 0; i < rounds; i++) {
            sum += (i ^ (sum >>> 3)) % 7;
        }
        return sum;
    }
}
