// A module that loads but offers no "GetPlugin": not a renderer.
extern "C" __attribute__((visibility("default"))) int NotARenderer() {
    return 1;
}
