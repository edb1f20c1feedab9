package proxytest;

import java.util.List;
import java.util.ArrayList;

// Generics: erased to their bounds.
public class Box<T extends Comparable<T>> {
    private T value;
    public Box(T value) { this.value = value; }
    public T get() { return value; }
    public void set(T value) { this.value = value; }
    public <U> List<U> listOf(U first, U second) { List<U> l = new ArrayList<>(); l.add(first); l.add(second); return l; }
    public static <N extends Number> double twice(N number) { return number.doubleValue() * 2; }
}
