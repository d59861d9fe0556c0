/*
 * Copies the built library to a new temporary file, opens that copy, deletes the file and looks up
 * each export by name. LoadFreshFormix returns the filled table of function pointers, or throws
 * std::runtime_error when the library does not open or lacks an export. The handle is never
 * closed, which keeps those pointers valid.
 */
#include "FreshFormix.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace formix_test {
namespace {

namespace fs = std::filesystem;

// The loader hands back the same copy for the same file, so every load gets a file of its own;
// the file can go once it is mapped.
fs::path CopyOfLibrary() {
    static int loads = 0;
    // The process id keeps parallel test processes apart, and the count keeps the loads within one
    // process apart.
    const fs::path copy =
        fs::temp_directory_path() /
        ("libformix-test-" + std::to_string(getpid()) + "-" + std::to_string(++loads) + ".so");
    fs::copy_file(FORMIX_LIBRARY, copy, fs::copy_options::overwrite_existing);
    return copy;
}

template <typename Function> void Bind(void *library, const char *name, Function &function) {
    void *address = dlsym(library, name);
    if (address == nullptr) {
        throw std::runtime_error(std::string("missing export ") + name);
    }
    function = reinterpret_cast<Function>(address);
}

} // namespace

Formix LoadFreshFormix() {
    const fs::path copy = CopyOfLibrary();
    // RTLD_NOW makes an unresolved symbol fail here, not at some later call.
    void *library = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
    // Removed before the null check, so a failed load leaves no file behind either.
    fs::remove(copy);
    if (library == nullptr) {
        throw std::runtime_error(std::string("cannot load the library: ") + dlerror());
    }
    Formix formix{};
    Bind(library, "CALC", formix.CALC);
    Bind(library, "GETCALCERRORMSG", formix.GETCALCERRORMSG);
    Bind(library, "MODERADIAN", formix.MODERADIAN);
    Bind(library, "FORMATEREAL", formix.FORMATEREAL);
    Bind(library, "CREATEFORMULE", formix.CREATEFORMULE);
    Bind(library, "DESTROYFORMUL", formix.DESTROYFORMUL);
    Bind(library, "COMPILE", formix.COMPILE);
    Bind(library, "DEFVAR", formix.DEFVAR);
    Bind(library, "EVAL", formix.EVAL);
    Bind(library, "GETERRORMSG", formix.GETERRORMSG);
    Bind(library, "ISVALID", formix.ISVALID);
    Bind(library, "WEP", formix.WEP);
    return formix;
}

} // namespace formix_test
