package proxytest;

import java.util.Iterator;
import java.util.List;

// An Iterable (range-based for) that is also AutoCloseable (closed by scope).
public class Words implements Iterable<String>, AutoCloseable {
    private final List<String> words;
    private static int closed;
    public Words(String text) { words = List.of(text.split(" ")); }
    public Iterator<String> iterator() { return words.iterator(); }
    public void close() { ++closed; if (words.contains("throwing")) throw new IllegalStateException("close threw"); }
    public static int closedCount() { return closed; }
}
