package proxytest;

// Fields of every kind: instance and static, final and not, primitive,
// String, a generated class and another object.
public class Fields {
    public int count = 1;
    public long big = 1L << 40;
    public boolean flag;
    public char letter = 'x';
    public String text = "text";
    public final String fixed = "fixed";
    public Square square = new Square(2);
    public Object anything;
    public int[] numbers;
    public static int shared = 5;
    public static String label = "label";
    public static final String computed = String.valueOf(System.identityHashCode(Fields.class) >= 0);
    public Fields() { }
}
