// Possessive suffixes on fixed forms of the whole word: plural genitives
// (talojemme: of our houses), the final infinitive (ostaakseni: in order for
// me to buy), the temporal participle (tehtyäni: when i have done) and the
// plural genitives of -kas adjectives (rikkaideni probes rikas).
#include "dictionary/lookup.h"
#include "fianalyser/case_rules/possessive_rules.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

bool Genitive_Pending(TextView pending) {
    Set_Genitive();
    return Pending(pending);
}

// The infinitive after "for me to ": the purpose becomes part of the word.
bool Purpose_Phrase(TextView phrase) {
    Prefix_T(phrase);
    WordClass = 9;
    return true;
}

// The temporal participle with a suffix: "when " & person & " have " & the
// participle. The person and the letters to cut come from the ending.
bool Temporal_Participle() {
    struct Row {
        TextView list;
        TextView person;
        long cut;
    };
    static constexpr Row kRows[] = {{U" tuasi tyäsi ", U"you", 2},
                                    {U" tuani tyäni ", U"i", 2},
                                    {U" tuamme tyämme ", U"we", 3},
                                    {U" tuanne tyänne ", U"you", 3}};
    const Row* row = nullptr;
    for (const Row& candidate : kRows)
        if (Ends_In_Entry(candidate.list)) row = &candidate;
    if (!row) return false;

    // The participle itself must be a verb; the infinitives may be any word.
    if (!Probes_Of_Class(3, {{row->cut, U""}}) &&
        !Probes({{row->cut + 3, U"da"}, {row->cut + 2, U"taa"}, {row->cut + 2, U"aa"}}))
        return false;
    if (Starts_With(T(0), U"be "))
        T(0).erase(0, 3);
    else
        Past_Form_Then_Present(2);
    T(0) = U"when " + Text(row->person) + U" have " + T(0);
    WordClass = 9;
    return true;
}

}  // namespace

bool Possessive_Genitive_And_Infinitive_Rules(PossessiveCall&) {
    const Accepted noun = Accepted::Noun_Or_Name, verb = Accepted::Verb, any = Accepted::Any_Class;

    // Plural genitives (talojemme probes talo) and the final infinitive
    // (ostaakseni probes ostaa); -aaksenne words also end in -aksenne.
    if (Common_Rule(U" jemme ", {5, U""}, noun)) return Pending(U"our");
    if (Common_Rule(U" jeni ", {4, U""}, noun)) return Pending(U"my");
    if (Common_Rule(U" jesi ", {4, U""}, noun)) return Pending(U"your");
    if (Common_Rule(U" aksenne äksenne ", {6, U""}, verb)) return Pending(U"in order for you to");
    if (Common_Rule(U" aakseni ääkseni ", {5, U""}, verb)) return Pending(U"in order for me to");
    if (Common_Rule(U" aaksesi ääksesi ", {5, U""}, verb)) return Pending(U"in order for you to");
    if (Common_Rule(U" aaksemme ääksemme ", {6, U""}, verb)) return Pending(U"in order for us to");

    if (Temporal_Participle()) return true;

    // Plural genitives of nouns in -va (kuvieni probes kuva).
    if (Common_Rule(U" vieni ", {4, U"a"}, any)) return Plural_Pending(U"my");
    if (Common_Rule(U" aakseni ääkseni ", {6, U""}, verb)) return Purpose_Phrase(U"for me to ");
    if (Common_Rule(U" akseni äkseni ", {5, U""}, verb)) return Purpose_Phrase(U"for me to ");
    if (Common_Rule(U" aksesi äksesi ", {5, U""}, verb)) return Purpose_Phrase(U"for you to ");
    if (Common_Rule(U" viesi ", {4, U"a"}, any)) return Plural_Pending(U"your");

    if (LookupWord == U"lastensa"sv && Probe(6, U"psi")) return Plural_Pending(PossessivePronoun);

    // Plural genitives of adjectives in -kas (rikkaidemme probes rikas).
    if (Common_Rule(U" kaidemme ", {8, U"as"}, any)) return Genitive_Pending(U"our");
    if (Common_Rule(U" kaideni ", {7, U"as"}, any)) return Genitive_Pending(U"my");
    if (Common_Rule(U" kaidenne ", {8, U"as"}, any)) return Genitive_Pending(U"your");
    if (Common_Rule(U" kaidensa ", {8, U"as"}, any)) return Genitive_Pending(PossessivePronoun);
    if (Common_Rule(U" kaittensa ", {9, U"as"}, any)) return Plural_Pending(PossessivePronoun);
    return false;
}

}  // namespace quorva
