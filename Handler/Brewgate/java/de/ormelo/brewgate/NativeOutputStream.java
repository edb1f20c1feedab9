package de.ormelo.brewgate;

import java.io.ByteArrayOutputStream;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;

/**
 * An output stream that hands its text to the native message log, one line
 * per call of {@link #cPrintLn}, without the line end. Text without a line end
 * waits for the next line end or {@link #flush}; the streams that
 * {@link SetStdOutToNative} installs are flushed when the VM ends.
 *
 * <p>The bytes are taken as UTF-8; {@link SetStdOutToNative} wraps this stream
 * in a PrintStream that writes UTF-8.
 */
public final class NativeOutputStream extends OutputStream {

    private final ByteArrayOutputStream pending = new ByteArrayOutputStream();

    /** Bound at VM start-up to the host's Java_NativeOutputStream_cPrintLn. */
    public native int cPrintLn(String text);

    @Override
    public synchronized void write(int b) {
        if (b == '\n') {
            emit();
        } else {
            pending.write(b);
        }
    }

    @Override
    public synchronized void write(byte[] bytes, int offset, int length) {
        int end = offset + length;
        for (int i = offset; i < end; i++) {
            write(bytes[i]);
        }
    }

    @Override
    public synchronized void flush() {
        if (pending.size() > 0) {
            emit();
        }
    }

    @Override
    public void close() {
        flush();
    }

    private void emit() {
        byte[] line = pending.toByteArray();
        pending.reset();
        int length = line.length;
        // A "\r\n" line end leaves its '\r' behind.
        if (length > 0 && line[length - 1] == '\r') {
            length--;
        }
        cPrintLn(new String(line, 0, length, StandardCharsets.UTF_8));
    }
}
