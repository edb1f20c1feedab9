// Ends at once with the exit status it was built with (EXIT_STATUS), reading
// none of its input. The build's own program rather than /bin/true: a cross
// build's session runner starts every program through the build's emulator.
int main() { return EXIT_STATUS; }
