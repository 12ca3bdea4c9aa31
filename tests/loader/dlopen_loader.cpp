// A host that loads the engine the way a host application loads a shared
// library: dlopen of the library's path (no preload, no loader tunable),
// the entry found with dlsym, one run in the current directory. It prints
// the run status and exits with it; 120 when the library cannot be loaded,
// 121 when it has no entry. With ZORVA_LOADER_FREE_DESCRIPTORS=N in the
// environment it first opens descriptors until the system refuses one, then
// closes N of them, so that the call starts with N free (122 when that
// cannot be done).
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
bool leave_free_descriptors(const char* text) {
    const int free_wanted = std::atoi(text);
    std::vector<int> held;
    for (;;) {
        const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (fd < 0) break;
        held.push_back(fd);
    }
    if (free_wanted < 0 || std::size_t(free_wanted) > held.size()) return false;
    for (int k = 0; k < free_wanted; ++k) {
        close(held.back());
        held.pop_back();
    }
    return true;
}
}  // namespace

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
    if (const char* free_descriptors = std::getenv("ZORVA_LOADER_FREE_DESCRIPTORS"))
        if (!leave_free_descriptors(free_descriptors)) return 122;
    const int status = izorva(100);
    std::printf("status %d\n", status);
    return status >= 0 && status <= 255 ? status : 255;
}
