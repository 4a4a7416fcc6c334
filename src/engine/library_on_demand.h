// A shared library that the game loads by name when it first needs it, for one that most games never call: linked,
// it would cost every start its loading and its memory. Once loaded, it stays for good. Private to the engine.
#pragma once

#include <dlfcn.h>

#include "engine/error.h"

namespace brix::engine {

class LibraryOnDemand {
public:
    explicit LibraryOnDemand(const char* name) : handle_(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {}

    // Points `function` at the library's function of that name, or at nothing.
    template <typename Function>
    void Find(Function*& function, const char* name) {
        function = handle_ ? reinterpret_cast<Function*>(dlsym(handle_, name)) : nullptr;
        complete_ = complete_ && function;
    }

    // The library is there, with every function asked for.
    bool IsComplete() const { return handle_ && complete_; }

private:
    void* handle_;
    bool complete_ = true;
};

// The functions of a library, found by `find` (one `Find` for each) and made ready by `start` the first time they are
// asked for. Throws `failure` each time they are asked for when the library is missing, lacks one of them or does not
// start.
template <typename Functions>
const Functions& FunctionsOnDemand(const char* library, const char* failure, void (*find)(LibraryOnDemand&, Functions&),
                                   bool (*start)(const Functions&) = nullptr) {
    static const Functions* const loaded = [&]() -> const Functions* {
        static Functions functions;
        LibraryOnDemand found(library);
        find(found, functions);
        if (!found.IsComplete() || (start && !start(functions))) return nullptr;
        return &functions;
    }();
    if (!loaded) throw Error(failure);
    return *loaded;
}

}  // namespace brix::engine
