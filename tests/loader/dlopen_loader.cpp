// A host that loads the engine the way a host application loads a shared
// library: dlopen of the library's path (no preload, no loader tunable),
// the entry found with dlsym, one run in the current directory. It prints
// the run status and exits with it; 120 when the library cannot be loaded,
// 121 when it has no entry.
#include <dlfcn.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zorva_dlopen_loader LIBRARY\n");
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "dlopen: %s\n", dlerror());
        return 120;
    }
    using Entry = int (*)(int);
    const Entry izorva = reinterpret_cast<Entry>(dlsym(library, "IZORVA"));
    if (!izorva) {
        std::fprintf(stderr, "dlsym: %s\n", dlerror());
        return 121;
    }
    const int status = izorva(100);
    std::printf("status %d\n", status);
    return status >= 0 && status <= 255 ? status : 255;
}
