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

// The functions of a library, each named once in a list of (member, symbol) pairs that declares them and finds them:
//     #define SOME_FUNCTIONS(X) X(open, some_open) X(close, some_close)
//     struct Some {
//         SOME_FUNCTIONS(BRIX_DECLARE_ON_DEMAND)
//         void FindIn(LibraryOnDemand& library) { SOME_FUNCTIONS(BRIX_FIND_ON_DEMAND) }
//     };
#define BRIX_DECLARE_ON_DEMAND(member, symbol) decltype(&::symbol) member = nullptr;
#define BRIX_FIND_ON_DEMAND(member, symbol) library.Find(member, #symbol);

// The functions of a library, found by their `FindIn` and made ready by `start` the first time they are asked for.
// Throws `failure` each time they are asked for when the library is missing, lacks one of them or does not start.
template <typename Functions>
const Functions& FunctionsOnDemand(const char* library, const char* failure,
                                   bool (*start)(const Functions&) = nullptr) {
    static const Functions* const loaded = [&]() -> const Functions* {
        static Functions functions;
        LibraryOnDemand found(library);
        functions.FindIn(found);
        if (!found.IsComplete() || (start && !start(functions))) return nullptr;
        return &functions;
    }();
    if (!loaded) throw Error(failure);
    return *loaded;
}

}  // namespace brix::engine
