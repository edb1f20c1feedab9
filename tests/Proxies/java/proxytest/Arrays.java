package proxytest;

// Arrays as parameters and results.
public class Arrays {
    public static int[] range(int n) { int[] r = new int[n]; for (int i = 0; i < n; ++i) r[i] = i; return r; }
    public static int length(int[] values) { return values.length; }
    public static String[] words() { return new String[] {"a", "b"}; }
    public static int count(Object[] values) { return values.length; }
    public static Square[] squares() { return new Square[] {new Square(1), new Square(2)}; }
    public static int[][] grid() { return new int[][] {{0}, {2, 3}}; }
}
