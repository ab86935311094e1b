// The Finnish spell-checker that judges the Finnish translations of the
// English-to-Finnish data: voikko (Debian libvoikko1 with voikko-fi), loaded
// at run time so that the generator builds and runs without it and only
// loses the check.
#include <dlfcn.h>

#include <mutex>
#include <string>

#include "mkdict/mkdict_lib.h"

namespace quorva::mkdict {

namespace {

// The three functions of libvoikko's C interface that the check needs.
using Init_Function = void* (*)(const char** error, const char* language, const char* path);
using Spell_Function = int (*)(void* handle, const wchar_t* word);

struct Voikko {
    void* handle = nullptr;
    Spell_Function spell = nullptr;
    std::string problem;
};

const Voikko& Loaded_Voikko() {
    static Voikko voikko;
    static std::once_flag once;
    std::call_once(once, [] {
        void* library = dlopen("libvoikko.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            voikko.problem = "libvoikko.so.1 cannot be loaded (install libvoikko1 and voikko-fi)";
            return;
        }
        auto init = reinterpret_cast<Init_Function>(dlsym(library, "voikkoInit"));
        auto spell = reinterpret_cast<Spell_Function>(dlsym(library, "voikkoSpellUcs4"));
        if (!init || !spell) {
            voikko.problem = "libvoikko.so.1 lacks voikkoInit or voikkoSpellUcs4";
            return;
        }
        const char* error = nullptr;
        void* handle = init(&error, "fi", nullptr);
        if (!handle) {
            voikko.problem = std::string("voikko has no Finnish morphology (install voikko-fi)") +
                             (error ? std::string(": ") + error : std::string());
            return;
        }
        voikko.handle = handle;
        voikko.spell = spell;
    });
    return voikko;
}

}  // namespace

Finnish_Spelling Voikko_Spelling(std::string& problem) {
    const Voikko& voikko = Loaded_Voikko();
    if (!voikko.spell) {
        problem = voikko.problem;
        return {};
    }
    return [&voikko](TextView word) {
        std::wstring w(word.begin(), word.end());
        return voikko.spell(voikko.handle, w.c_str()) == 1;
    };
}

}  // namespace quorva::mkdict
