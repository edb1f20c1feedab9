package proxytest;

public interface Named {
    String name();
}
