package proxytest;

public class Square extends Figure {
    private final double side;
    public Square(double side) { this.side = side; }
    public double area() { return side * side; }
    public String name() { return "square"; }
    @Override public String kind() { return "square figure"; }
    public static double areaOf(Shape shape) { return shape.area(); }
    public static Shape biggest(Shape... shapes) {
        Shape best = null;
        for (Shape s : shapes) if (best == null || s.area() > best.area()) best = s;
        return best;
    }
}
