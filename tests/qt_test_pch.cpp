// The translation unit that compiles the QtTest programs' shared precompiled header.
