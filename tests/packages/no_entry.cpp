// A module that is not a package: it exports no entry point.
extern "C" int vortalis_test_not_an_entry() { return 1; }
