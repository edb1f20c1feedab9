package proxytest;

// Not public: not generated.
class Hidden {
    public static int value() { return 1; }
}
