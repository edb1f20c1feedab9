package de.ormelo.brewgate.test;

/** Fields, arrays and Object parameters for the typed layer's tests. */
public class TypedTarget {
    public boolean z;
    public byte b;
    public char c;
    public short s;
    public int i;
    public long j;
    public float f;
    public double d;
    public String text = "start";
    public Object thing;
    public TypedTarget next;

    public static int counter = 5;
    public static String label = "typed";
    public static final int LIMIT = 42;

    /** Every field as Java sees it. */
    public String fields() {
        return z + " " + b + " " + (int) c + " " + s + " " + i + " " + j + " " + f + " " + d + " " + text + " "
            + kindOf(thing) + " " + (next != null);
    }

    public static String kindOf(Object o) {
        return o == null ? "null" : o.getClass().getSimpleName() + " " + o;
    }

    public static Object echo(Object o) { return o; }

    public static String joinAll(Object... parts) {
        StringBuilder joined = new StringBuilder();
        for (Object part : parts)
            joined.append(part).append('|');
        return joined.toString();
    }

    public static int[][] grid(int rows, int columns) {
        int[][] cells = new int[rows][columns];
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                cells[row][column] = row * 10 + column;
        return cells;
    }

    public static String[] noWords() { return null; }

    /** BridgeTarget.sum's name and descriptor, another result. */
    public static int sum(int a, int b) { return a * b; }
}
