// Possessive suffixes on the whole word, continued: the past in -si, a
// partitive after an adjective (vanhaa kalaani), partitives and illatives in
// -nsa after numbers, nouns in -de and -nen, the imperative "let's" and
// reported speech in -vansa (lukevansa: that he is reading).
#include "dictionary/lookup.h"
#include "fianalyser/case_rules/possessive_rules.h"
#include "fianalyser/case_rules/stem_probes.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// A verb in the past whose -si or -ni is no suffix (halusi: wanted). A verb
// found for a word in -ni is not taken.
bool Past_In_Si(const PossessiveCall& call) {
    if (!Ends_In_Entry(U" si ni ")) return false;
    Try_Verb_Stem(2, 0, U"");
    if (Ends_With(call.Entry, U"ni") && Hit_Class(3)) Withdraw();
    if (Hit_Class(3)) {
        Tense = 1;
        return true;
    }
    Withdraw();
    return false;
}

// A partitive after an adjective in -aa/-ää; an adjective that already
// carries the possessive keeps it alone.
bool Partitive_After_Adjective() {
    if (Last_Code() != U"05"sv || !Ends_In(S(-2), 2, U" aa ää ") || !Ends_In_Entry(U" aani ääni aasi ääsi "))
        return false;
    if (!Probe(3)) return false;
    PendingWord = W_Ends(U"ni") ? U"my" : U"your";
    if (Left(T(-2), Len(PendingWord) + 1) == PendingWord + U" ") PendingWord.clear();
    return true;
}

// Partitives and illatives in -nsa with a long vowel: after a number (or a
// word tagged as one) the word is counted ("wedding day" becomes
// "anniversary"); otherwise the genitive stem, then the illative ("to his").
bool Long_Vowel_Third_Person() {
    if (!Ends_In_Entry(U" eensa eensä aansa äänsä ")) return false;
    if (TargetIndex > 1 && PrevWordClass < 3 && (Val(T(-1)) > 0 || TagAt(TargetIndex - 1) == U"Nu"sv) &&
        Probe(4)) {
        PendingWord = PossessivePronoun;
        if (T(0) == U"wedding day"sv) T(0) = U"anniversary";
        return true;
    }
    if (TargetIndex > 3 && PrevWordClass < 3 && TagAt(TargetIndex - 3) == U"Nu"sv && Probe(4))
        return Pending(PossessivePronoun);
    Try_Noun_Stem(1, 2, U"");
    if (Hit()) {
        PendingWord = PossessivePronoun;
        Gen(0) = 0;
        return true;
    }
    if (!Probe(4)) Try_Noun_Stem(8, 2, U"");
    if (Hit()) return Pending(U"to " + PossessivePronoun);
    return false;
}

// "that he is" before a participle of reported speech; `trailing` is the
// blank after "is"/"are" that the participle already in -ing takes.
Text Reported_Speech_Phrase(TextView trailing) {
    if (PossessivePronoun == U"their"sv) return U"that they are" + Text(trailing);
    Text subject = Third_Person_Subject(PossessivePronoun);
    if (subject.empty()) return Text();
    return U"that " + subject + U" is" + Text(trailing);
}

// Reported speech: the participle found as it stands (already in -ing), or
// the verb's infinitive made an -ing form.
bool Reported_Speech() {
    if (!Ends_In_Entry(U" avansa ävänsä evansa evänsä ")) return false;
    if (Probe(3) && Accept(Ends_With(T(0), U"ing"))) {
        Prefix_T(Reported_Speech_Phrase(U" "));
        WordClass = 9;
        return true;
    }
    if (!Probes({{5, U"a"}, {6, U"ta"}, {7, U"taa"}})) return false;
    Text phrase = Reported_Speech_Phrase(U"");
    // "ottavansa vastaan": that he is accepting.
    if (T(0) == U"take"sv && S(2) == U"vastaan"sv) {
        T(0) = U"accept";
        Consume(2);
    }
    Ing_Form();
    IngForm = 0;
    T(0) = phrase + U" " + T(0);
    WordClass = 9;
    return true;
}

}  // namespace

bool Possessive_Past_Partitive_And_Reported_Speech_Rules(PossessiveCall& call) {
    const Accepted any = Accepted::Any_Class;

    if (Past_In_Si(call)) return true;
    if (Partitive_After_Adjective()) return true;
    if (Long_Vowel_Third_Person()) return true;

    // Nouns in -de (kohteensa probes kohde) and -nen, and the imperative of
    // verbs in -lla (tulkaamme probes tulla).
    if (Common_Rule(U" teensa teensä ", {6, U"de"}, any)) return Pending(PossessivePronoun);
    if (Common_Rule(U" teeni teeni ", {5, U"ne"}, any)) return Plural_Pending(U"my");
    if (Common_Rule(U" teesi teesi ", {5, U"ne"}, any)) return Plural_Pending(U"your");
    if (Common_Rule(U" teemme teemme ", {6, U"ne"}, any)) return Plural_Pending(U"our");
    if (Common_Rule(U" teensa teensä ", {6, U"ne"}, any)) return Plural_Pending(PossessivePronoun);
    if (Common_Rule(U" kaamme käämme ", {6, U"la"}, any)) return Pending(U"let's");

    return Reported_Speech();
}

}  // namespace quorva
