// Linked into sanitized programs only. Once the graphics driver is unloaded, whatever its own globals pointed to looks
// leaked; left loaded, it hides no leak of ours.
extern "C" int dlclose(void*) { return 0; }
