// The folder of the running executable: the data files lie there or, for an
// installed copy, in the install's data folder (runtime/folders.h).
#pragma once

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

namespace quorva {

inline std::string Executable_Folder(const char* argv0) {
    std::string path;
    char buffer[4096];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n > 0) {
        path.assign(buffer, static_cast<size_t>(n));
    } else if (argv0) {
        char resolved[4096];
        path = realpath(argv0, resolved) ? resolved : argv0;
    }
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace quorva
