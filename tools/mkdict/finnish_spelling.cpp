// The Finnish spell-checker that judges the Finnish translations of the
// English-to-Finnish data: voikko (Debian libvoikko1 with voikko-fi), loaded
// at run time so that the generator builds and runs without it and only
// loses the check.
#include <dlfcn.h>

#include <mutex>
#include <set>
#include <string>

#include "mkdict/mkdict_lib.h"

namespace quorva::mkdict {

namespace {

// The three functions of libvoikko's C interface that the check needs.
using Init_Function = void* (*)(const char** error, const char* language, const char* path);
using Spell_Function = int (*)(void* handle, const wchar_t* word);
using Analyze_Function = void** (*)(void* handle, const wchar_t* word);
using Free_Analyses_Function = void (*)(void** analyses);
using Value_Function = char* (*)(const void* analysis, const char* key);
using Free_Value_Function = void (*)(char* value);

// The pointers stay null until both the library and its Finnish morphology are there, so a
// non-null spell means that handle can be used. The four analysis pointers may be null even then.
// When start-up fails, problem holds the reason.
struct Voikko {
    void* handle = nullptr;
    Spell_Function spell = nullptr;
    Analyze_Function analyze = nullptr;
    Free_Analyses_Function free_analyses = nullptr;
    Value_Function value = nullptr;
    Free_Value_Function free_value = nullptr;
    std::string problem;
};

// The first call does the loading and later calls return the same object, a remembered failure
// included: nothing is tried twice. The library stays open, because the stored pointers lead into
// it.
const Voikko& Loaded_Voikko() {
    static Voikko voikko;
    static std::once_flag once;
    std::call_once(once, [] {
        // RTLD_NOW makes an unresolved function fail here instead of at its first call; RTLD_LOCAL
        // keeps the library's symbols from serving libraries loaded later.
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
        // Stored only after init has succeeded, since callers take a non-null spell as the sign of
        // a working handle.
        voikko.handle = handle;
        voikko.spell = spell;
        // A null from these four lookups is no failure here: spelling works without them, and
        // Analysing_Voikko tests them for the callers that need them.
        voikko.analyze = reinterpret_cast<Analyze_Function>(dlsym(library, "voikkoAnalyzeWordUcs4"));
        voikko.free_analyses =
            reinterpret_cast<Free_Analyses_Function>(dlsym(library, "voikko_free_mor_analysis"));
        voikko.value = reinterpret_cast<Value_Function>(dlsym(library, "voikko_mor_analysis_value_cstr"));
        voikko.free_value =
            reinterpret_cast<Free_Value_Function>(dlsym(library, "voikko_free_mor_analysis_value_cstr"));
    });
    return voikko;
}

// The loaded library when it has the analysis functions; null, with
// `problem` set, otherwise.
const Voikko* Analysing_Voikko(std::string& problem) {
    const Voikko& voikko = Loaded_Voikko();
    if (!voikko.analyze || !voikko.free_analyses || !voikko.value || !voikko.free_value) {
        // An empty problem means that start-up went well and only these functions are absent;
        // otherwise the earlier reason, such as a failed dlopen, is passed on.
        problem = voikko.problem.empty() ? "libvoikko.so.1 lacks the analysis functions" : voikko.problem;
        return nullptr;
    }
    return &voikko;
}

// The value of `key` in one analysis, empty when it has none.
std::string Analysis_Value(const Voikko& voikko, void* analysis, const char* key) {
    // The string is the library's, so it is copied first and then released with the library's own
    // function.
    char* v = voikko.value(analysis, key);
    std::string s = v ? v : "";
    if (v) voikko.free_value(v);
    return s;
}

}  // namespace

// On failure the result is an empty function, which the caller can test like a bool; problem is
// written only in that case.
Finnish_Spelling Voikko_Spelling(std::string& problem) {
    const Voikko& voikko = Loaded_Voikko();
    if (!voikko.spell) {
        problem = voikko.problem;
        return {};
    }
    // The captured reference is to a static object, so the returned function may outlive this
    // call.
    return [&voikko](TextView word) {
        std::wstring w(word.begin(), word.end());
        // Only 1 means a correct word; any other result, error codes included, counts as no word.
        return voikko.spell(voikko.handle, w.c_str()) == 1;
    };
}

// True when the word has at least one analysis and each is either a name or a nominative noun with
// the word itself as base form. One reading of another class is enough for false.
Finnish_Spelling Voikko_Bare_Noun_Test(std::string& problem) {
    const Voikko* loaded = Analysing_Voikko(problem);
    if (!loaded) return {};
    return [&voikko = *loaded](TextView word) {
        std::wstring w(word.begin(), word.end());
        void** analyses = voikko.analyze(voikko.handle, w.c_str());
        if (!analyses) return false;
        auto value = [&](void* analysis, const char* key) { return Analysis_Value(voikko, analysis, key); };
        bool any = false, all_nouns = true;
        for (void** a = analyses; *a; ++a) {
            // Set before names are skipped, so a word with nothing but name readings passes.
            any = true;
            const std::string cls = value(*a, "CLASS");
            const bool name = cls == "etunimi" || cls == "sukunimi" || cls == "paikannimi" || cls == "nimi";
            if (name) continue;
            // The base form test is what stops nominative plurals: talot is in the nominative, but
            // its base form is talo.
            if (cls != "nimisana" || value(*a, "SIJAMUOTO") != "nimento" ||
                From_Utf8(value(*a, "BASEFORM")) != word)
                all_nouns = false;
        }
        // The values were copied into strings, so nothing refers to the analyses after this.
        voikko.free_analyses(analyses);
        return any && all_nouns;
    };
}

Finnish_Spelling Voikko_Finite_Verb_Test(std::string& problem) {
    const Voikko* loaded = Analysing_Voikko(problem);
    if (!loaded) return {};
    return [&voikko = *loaded](TextView word) {
        // The negation verb's own forms are conjugated by the rules.
        static const std::set<Text> plain_negations{U"ei",   U"en",    U"et",  U"emme",
                                                    U"ette", U"eivät", U"älä", U"älkää"};
        std::wstring w(word.begin(), word.end());
        void** analyses = voikko.analyze(voikko.handle, w.c_str());
        if (!analyses) return false;
        auto value = [&](void* analysis, const char* key) { return Analysis_Value(voikko, analysis, key); };
        bool verb_form = false, other = false;
        for (void** a = analyses; *a; ++a) {
            const std::string cls = value(*a, "CLASS");
            if (cls == "kieltosana") {
                verb_form = true;
                // A listed form such as en makes the answer false, while an unlisted one such as
                // enkö leaves it open.
                if (plain_negations.count(Text(word))) other = true;
                continue;
            }
            if (cls != "teonsana") continue;
            verb_form = true;
            const std::string mood = value(*a, "MOOD"), person = value(*a, "PERSON");
            // A third person indicative such as tulee is not bound, but the question clitic in
            // tuleeko makes it so.
            const bool bound = (mood == "imperative" && person == "2") ||
                               value(*a, "KYSYMYSLIITE") == "true" ||
                               (mood == "indicative" && (person == "1" || person == "2"));
            if (!bound) other = true;
        }
        voikko.free_analyses(analyses);
        return verb_form && !other;
    };
}

// Gives the base form of the first analysis only, and an empty text when there is no analysis or
// it has no base form.
std::function<Text(TextView)> Voikko_Base_Form(std::string& problem) {
    const Voikko* loaded = Analysing_Voikko(problem);
    if (!loaded) return {};
    return [&voikko = *loaded](TextView word) {
        std::wstring w(word.begin(), word.end());
        void** analyses = voikko.analyze(voikko.handle, w.c_str());
        if (!analyses) return Text();
        const Text base = *analyses ? From_Utf8(Analysis_Value(voikko, *analyses, "BASEFORM")) : Text();
        voikko.free_analyses(analyses);
        return base;
    };
}

}  // namespace quorva::mkdict
