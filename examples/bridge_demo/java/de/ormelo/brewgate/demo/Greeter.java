package de.ormelo.brewgate.demo;

// The demo's own Java class: built by the host through the bridge, called
// through it, and calling back into the host through a native method.
public class Greeter {
    private final String name;
    private int greetings;

    public Greeter(String name) { this.name = name; }

    public String greet(String whom) {
        greetings++;
        String text = name + " greets " + whom;
        System.out.println(text);  // into the log: the host redirected System.out
        return text;
    }

    public int greetings() { return greetings; }

    // Implemented by the host program and registered by it at run time.
    public static native int hostSquare(int value);

    public int squareThroughHost(int value) {
        int square = hostSquare(value);
        System.out.println("Java asked the host for " + value + " squared: " + square);
        return square;
    }
}
