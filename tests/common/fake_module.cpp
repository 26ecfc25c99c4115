// A plug-in built only for the loader's tests.
extern "C" __attribute__((visibility("default"))) int GetFakeFrmClass(int x) { return x * 2; }
