// Linked into sanitized programs only, so that the leak check copes with the graphics driver.

// Once the driver is unloaded, whatever its own globals pointed to looks leaked. Left loaded, it hides no leak of ours.
extern "C" int dlclose(void*) { return 0; }

// GCC 12's runtime guesses wrongly where a loaded library keeps its thread-local data, and now and then crashes there.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
