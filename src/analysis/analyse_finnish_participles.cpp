// Foreign names with the Finnish genitive "'n", Finnish verbs after a noun,
// third person plural verbs in -vat/-vät, and participles in -ava/-ävä after
// "something", "is", "was" and their kin.
#include "analysis/analyse_rules.h"
#include "dictionary/lookup.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// A participle in -ava after "something"/"anything" is an infinitive of
// purpose ("to " + verb); after "is"/"are" or "was"/"were" the auxiliary's
// slot becomes "have to " or "had to ". True when the word is complete.
bool Translate_Participle_After_Auxiliary() {
    if (InList(T(-1), U" something anything is are was were ")) {
        Look_Up_Word(3, U"aa");
        if (!Found()) Look_Up_Word(6, U"taa");
    }
    const bool verb = Found() && WordClass == 3;
    if (verb && Right(T(-2), 5) == U"thing"sv) {
        T(0) = U"to " + T(0);
        WordClass = 8;
        return true;
    }
    if (verb && InList(T(-2), U" is are ")) {
        T(-2) = U"have to ";
        WordClass = 8;
        return true;
    }
    if (verb && InList(T(-2), U" was were ")) {
        T(-2) = U"had to ";
        WordClass = 8;
        return true;
    }
    Undo_Hit();
    return false;
}

}  // namespace

AnalyseFlow Finnish_Participles(AnalyseContext&) {
    const Text& W = LookupWord;

    if (Finnish_Source() && Right(W, 2) == U"'n"sv) {
        Emit(Left(S(0), Len(S(0)) - 2), 2);
        Gen(0) = 1;
        return AnalyseFlow::End;
    }
    // A verb in a long vowel after a noun.
    if (Finnish_Source() && Last_Code() == U"01"sv && Ends_In_Long_A(W)) {
        Look_Up_Word(0, U"");
        if (Found() && WordClass == 3) return AnalyseFlow::Closing;
        Undo_Hit();
    }

    if (Last_Letters_In(W, 3, U" vat vät ")) {
        // At the start of a sentence, or before a plural, the word is more
        // likely a plural noun: tried without its "t" first.
        if (SourceIndex == 1) {
            Look_Up_Word(1, U"");
            if (Found()) return AnalyseFlow::End;
        }
        if (Right(S(2), 1) == U"t"sv || PrevPlural > 0) {
            Look_Up_Word(1, U"");
            if (Found()) return AnalyseFlow::End;
        }
        Look_Up_Word(0, U"");
        if (Found()) return AnalyseFlow::Closing;
    }

    if (S(-1) == U" "sv && Finnish_Source() && TargetIndex > 2 && Last_Letters_In(W, 3, U" ava ävä ") &&
        Translate_Participle_After_Auxiliary())
        return AnalyseFlow::End;
    return AnalyseFlow::GoOn;
}

}  // namespace quorva
