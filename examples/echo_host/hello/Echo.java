package hello;

public class Echo {
    public static native int twice(int value);   // the host implements it

    public static int twicePlusOne(int value) {
        return twice(value) + 1;
    }

    public static void say(String text) {
        System.out.println(text);
    }
}
