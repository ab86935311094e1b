// "kukaan" and "mikään" at the head of a clause, before the negation verb,
// are its subject: English says the negation in the pronoun and keeps the
// verb positive, in the tense of the Finnish verb: "Kukaan ei tullut" nobody
// came, "Kukaan ei tiedä" nobody knows, "Kukaan ei ole tullut" nobody has
// come, "Mikään ei ole varmaa" nothing is certain, "Kukaan ei voi tietää"
// nobody can know. "Ei kukaan tullut" puts the negation first and says the
// same.
#include "dictionary/lookup.h"
#include "fien/stage01/stage1_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The negated modals as the modal rules give them after "ei", and the
// positive form that follows "nobody" or "nothing".
constexpr TextView kPositiveModals[][2] = {
    {U"cannot", U"can"},
    {U"could not", U"could"},
    {U"does not want", U"wants"},
    {U"did not want", U"wanted"},
    {U"was not allowed", U"was allowed"},
};

// "nobody" for "kukaan", "nothing" for "mikään", else the empty text.
TextView Pronoun_Of(TextView finnish) {
    if (Lower_Is(finnish, U"kukaan"sv)) return U"nobody";
    if (Lower_Is(finnish, U"mikään"sv)) return U"nothing";
    return U"";
}

// The target slot `k` (the pronoun's) opens the sentence or a clause after a
// comma or a conjunction.
bool Opens_Clause(long k) {
    static constexpr Short_List kClauseOpeners(U" that and but when because if so ");
    return TargetIndex + k <= 1 || Starts_With(T(k - 1), U",") ||
           In_Short_List_Lower(T(k - 2), kClauseOpeners);
}

// Target slot `k` becomes the pronoun, with the capital it had.
void Set_Pronoun(long k, TextView pronoun) {
    const bool capital = Capital_Proof(Left(T(k), 1));
    T(k) = Text(pronoun);
    if (capital) Upper_Char(T(k), 1);
}

// The English third person singular of a one-word verb in its base form:
// "know" knows, "watch" watches, "try" tries, "have" has.
Text Third_Person_S(const Text& verb) {
    if (verb == U"have"sv) return U"has";
    if (verb == U"be"sv) return U"is";
    const long n = Len(verb);
    if (n < 2) return verb;
    const Text last = Right(verb, 1);
    if (last == U"y"sv && InStr(U"aeiou", Mid(verb, n - 1, 1)) == 0) return Left(verb, n - 1) + U"ies";
    if (InStr(U"sxzo", last) > 0 || Ends_With(verb, U"ch") || Ends_With(verb, U"sh")) return verb + U"es";
    return verb + U"s";
}

// The current verb in the tense of the Finnish one, after a singular
// subject: the past for the participle, the "-s" form for the present.
bool Complete_Positive_Verb() {
    if (Tense == 2) {
        Tense = 1;
        Make_Past_Form();
    } else {
        T(0) = Third_Person_S(T(0));
    }
    return Complete(U"03");
}

// "Ei kukaan tullut": the negation and the pronoun came as one word.
bool Negation_Before_Pronoun() {
    if (TargetIndex < 3 || !Lower_Is(S(-4), U"ei"sv) || Has_Blank(T(-2))) return false;
    const TextView pronoun = Pronoun_Of(S(-2));
    if (pronoun.empty() || !Opens_Clause(-2)) return false;
    if (WordClass != 3 || (Tense != 0 && Tense != 2)) return false;
    Set_Pronoun(-2, pronoun);
    return Complete_Positive_Verb();
}

// The modal of a negated modal, before its infinitive.
bool Make_Modal_Positive(long k, TextView pronoun, long pronoun_slot) {
    if (WordClass != 3) return false;
    for (const auto& row : kPositiveModals) {
        if (!Lower_Is(T(k), row[0])) continue;
        Set_Pronoun(pronoun_slot, pronoun);
        T(k) = Text(row[1]);
        return true;
    }
    return false;
}

// "Kukaan ei voinut tulla": the modal stood apart from "ei", whose slot the
// modal rules emptied.
bool Modal_After_Own_Negation() {
    if (TargetIndex < 7 || !Lower_Is(S(-4), U"ei"sv) || !T(-4).empty()) return false;
    const TextView pronoun = Pronoun_Of(S(-6));
    if (pronoun.empty() || !Lower_Is(T(-6), U"any"sv) || !Opens_Clause(-6)) return false;
    Make_Modal_Positive(-2, pronoun, -6);
    return false;
}

// The negation joined to the verb in one word ("ei tunne": does not know,
// "ei ollut": was not), right after the pronoun.
bool Negation_In_The_Verb() {
    if (WordClass != 3 || !Lower_Is(T(-2), U"any"sv) || !Opens_Clause(-2)) return false;
    const TextView pronoun = Pronoun_Of(Lower_Is(S(-2), U"ei"sv) ? S(-4) : S(-2));
    if (pronoun.empty()) return false;
    if (T(0) == U"was not"sv && Lower_Is(S(0), U"ei ollut"sv)) {
        Set_Pronoun(-2, pronoun);
        T(0) = U"was";
        return false;
    }
    if (!Lower_Is(S(-2), U"ei"sv) || !Starts_With(T(0), U"does not ")) return false;
    const Text rest = Mid(T(0), 10);
    const long blank = First_Blank(rest);
    const Text verb = blank > 0 ? Left(rest, blank - 1) : rest;
    if (verb.empty()) return false;
    Set_Pronoun(-2, pronoun);
    T(0) = Third_Person_S(verb) + Mid(rest, Len(verb) + 1);
    return false;
}

}  // namespace

bool Nobody_Before_Negation() {
    if (TargetIndex < 3 || !PendingWord.empty()) return false;
    // The verb of several words ("to come") follows only a modal.
    const bool one_word = !Has_Blank(T(0));
    if (one_word && Negation_Before_Pronoun()) return true;
    Negation_In_The_Verb();
    if (TargetIndex < 5) return false;
    // A joined negation and verb ("ei voi") may leave an empty source slot
    // between it and the pronoun.
    TextView pronoun = Pronoun_Of(S(-4));
    if (pronoun.empty() && S(-4).empty()) pronoun = Pronoun_Of(S(-6));
    if (pronoun.empty()) return Modal_After_Own_Negation();
    // The pronoun stands alone as "any": "kukaan muu" (anyone else) is
    // another phrase.
    if (!Lower_Is(T(-4), U"any"sv) || !Opens_Clause(-4)) return false;
    const Text negation = LCase(S(-2));

    // "ei" and the verb after it.
    if (one_word && CodesEnd(U"8878") && negation == U"ei"sv) {
        // A past participle read as an adjective ("väsynyt": tired,
        // "syntynyt": born, "muuttunut": altered) says with "was" what the
        // subject came to be: "Nobody was tired", not "Nobody tired".
        const bool past_adjective =
            WordClass == 5 && Ending_In(LCase(SourceWord), 3, U" nut nyt lut lyt rut ryt sut syt ");
        if (!past_adjective && (WordClass != 3 || (Tense != 0 && Tense != 2))) return false;
        Set_Pronoun(-4, pronoun);
        // The negation leaves no word of its own.
        T(-2).clear();
        Set_Code(-2, U"88");
        if (past_adjective) {
            // "kuollut" (dead) is a state of its own: nobody was dead
            // denies it, nobody died denies the dying.
            T(0) = T(0) == U"dead"sv ? U"died" : U"was " + T(0);
            WordClass = 3;
            Tense = 0;
            return Complete(U"03");
        }
        return Complete_Positive_Verb();
    }

    // "ei ole" and "ei ollut": the perfect and the past perfect, or "is" and
    // "was" before what the subject is or where it is.
    const bool present_be = negation == U"ei ole"sv && Lower_Is(T(-2), U"is not"sv);
    const bool past_be = negation == U"ei ollut"sv && Lower_Is(T(-2), U"was not"sv);
    if (one_word && (present_be || past_be)) {
        if (WordClass == 3 && Tense == 2) {
            Set_Pronoun(-4, pronoun);
            T(-2) = present_be ? U"has" : U"had";
            Make_Past_Form();
            return Complete(U"03");
        }
        if (WordClass != 3) {
            Set_Pronoun(-4, pronoun);
            T(-2) = present_be ? U"is" : U"was";
        }
        return false;
    }

    // A negated modal before its infinitive.
    if (Starts_With(negation, U"ei ")) Make_Modal_Positive(-2, pronoun, -4);
    return false;
}

}  // namespace quorva
