// A library for LOAD-LIBRARY. Its initialisation succeeds the first time only, which shows that it
// has stayed loaded.

extern "C" int initialize() {
  static int calls = 0;
  return ++calls == 1;
}
