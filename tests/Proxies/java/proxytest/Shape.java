package proxytest;

public interface Shape extends Named {
    double area();
    default String describe() { return name() + " of area " + area(); }
    static Shape unit() { return new Square(1); }
}
