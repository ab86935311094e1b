// First-tier rules on possession, be-forms and plural forms: word senses and
// classes, translations that stand for a preposition and a noun split into
// two slots, Finnish be-forms turned back into the English marks that the
// conjugation reads, a noun before have/has/had made the Finnish adessive
// owner, plural nouns in their nominative or partitive plural, and the codes
// of adjectives and prepositions.
#include "dictionary/lookup.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/shared_rule_forms.h"
#include "enfi/shared/verb_government.h"
#include "enfi/tier1/tier1_routines.h"
#include "enfi/tier1/tier1_rules.h"
#include "enfi/tier1/tier1_word_form_steps.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// The current word follows "are" or "were" whose subject is plural: "they",
// "we" or a noun marked plural before it ("The men were"), or, in a question
// that the form of "be" opens, right after such a subject at the end of the
// question ("Are they ...?", "Were the men ...?"). "you" is left out: it is
// "sinä" by default.
bool Plural_Be_Before() {
    // The verb itself in a plural person ("Olemme", "Olivatko"): its
    // subject is plural.
    if (TargetIndex >= 3 && In_List_Lower(S(-2), U" are were we they you ") &&
        In_List_Lower(T(-2), U" olemme olette ovat olimme olitte olivat "))
        return true;
    if (TargetIndex < 5) return false;
    // An English plural noun is a plural subject ("my friends"), and so is
    // an English adjective after "the" that Finnish says in the nominative
    // plural ("the young": nuoret).
    const auto plural_subject = [](long k) {
        const Text english = LCase(S(k));
        if (InList(english, U" they we ") || TagAt(TargetIndex + k) == U"pl") return true;
        if (Right(english, 1) == U"s" && !InList(Right(english, 2), U" ss us is 's ")) return true;
        return SourceIndex + k > 2 && Lower_Is(S(k - 2), U"the") && CodeAt(TargetIndex + k) == U"01" &&
               Ends_With(T(k), U"t") && !Contains(T(k), U" ");
    };
    if (In_List_Lower(S(-2), U" are were ") && T(-2) != U"" && plural_subject(-4)) return true;
    return SourceWords[SourceCount] == U"?" && SourceIndex + 2 >= SourceCount &&
           In_List_Lower(SourceWords[1], U" are were ") && plural_subject(-2) && TargetIndex == 5 &&
           (SourceIndex == 5 || (SourceIndex >= 7 && In_List_Lower(SourceWords[3], U" the a an ")));
}

// The translation moves two slots on, behind a separator slot, and the slot
// it left holds `preposition`; the two get the codes of a preposition and
// its noun.
bool Split_Preposition(const Text& preposition, Text noun) {
    Split_Off(noun);
    T(-2) = preposition;
    Append_Code(U"9001");
    return true;
}

// English object pronouns and their Finnish object forms after a verb: the
// partitive after a negated verb, and after any other verb the accusative
// of a whole object, as a noun takes it ("näen sinut", "näen talon"), where
// the dictionary's word is not that form ("it": se, the object "sen"; "this":
// tämä, "tämän"); an
// empty form keeps the dictionary's accusative ("him": hänet). A verb that
// governs the partitive ("rakastan sinua") is settled before the table.
struct ObjectPronoun {
    const char32_t* english;
    const char32_t* negated;
    const char32_t* plain;
};
constexpr ObjectPronoun kObjectPronouns[] = {
    {U"me", U"minua", U"minut"},  {U"you", U"sinua", U"sinut"}, {U"us", U"meitä", U"meidät"},
    {U"them", U"heitä", U""},     {U"him", U"häntä", U""},      {U"it", U"sitä", U"sen"},
    {U"this", U"tätä", U"tämän"}, {U"that", U"sitä", U"sen"},
};

// A personal pronoun right after a verb phrase is its object: the
// accusative ("Minä näen sinut"), the partitive after a negated verb or one
// that governs it ("He eivät halveksi sinua", "Hän auttaa minua"), unless it opens
// a clause of its own ("I think you are right"). The rule of the later tier
// does the same, but a function word that ends its clause is complete before
// it is reached. True when the word is complete.
bool Object_Pronoun_After_Verb() {
    if (!CodesEnd(U"03") || WordClass == 3) return false;
    const Text english = LCase(SourceWord);
    // The receiver of a verb of telling or giving is in the allative, of
    // asking in the ablative ("Kerro minulle totuus", "Anna meille tietoa",
    // "Kysy häneltä kysymys").
    const ObjectCase receiver = Receiver_Case(english);
    if (receiver != ObjectCase::Accusative) {
        T(0) = Pronoun_In_Case(english, receiver);
        WordClass = 8;
        return Complete(U"88");
    }
    // Before an auxiliary the pronoun is a subject; before a determiner it
    // is the object as anywhere else ("näin hänet päivää ennen").
    if (InList(S(2),
               U" am are is was were will would can could should must shall may might have has had do "
               U"does did don't doesn't didn't won't can't ") ||
        Right(S(2), 2) == U"'s")
        return false;
    // After an auxiliary that opens a question, first in the sentence or
    // after a question word, it is the subject ("Would you like ...?",
    // "What do you want?"); after "do" as the main verb of its clause it is
    // the object ("en voi tehdä sitä").
    if (In_List_Lower(S(-2),
                      U" am are is was were will would can could should must shall may might have has had "
                      U"do does did ") &&
        (SourceIndex <= 3 || S(-3) != U" " ||
         In_List_Lower(S(-4), U" what where why how when who whom which whose ")))
        return false;
    // A verb that governs another case gives it to the pronoun too ("pidän
    // sinusta", "luotan häneen").
    const Text governed = Pronoun_In_Case(english, Governed_Pronoun_Case());
    if (!governed.empty()) {
        T(0) = governed;
        WordClass = 8;
        return Complete(U"88");
    }
    const bool negated = Verb_Is_Negated(-2);
    for (const auto& row : kObjectPronouns) {
        const Text form = negated ? row.negated : row.plain;
        if (english != row.english || form.empty()) continue;
        // "it" before a word of its own may be the subject of a clause
        // after the verb ("said it expects"): the object only before a mark.
        // A demonstrative before a word is a determiner or the subject of
        // such a clause too.
        if (In_List_Lower(english, U" it this that ") && S(1) == U" ") continue;
        // "that" before a comma or a quotation opens the clause said
        // ("showed that, unlike ...", "wrote that \"...\""): the object only
        // at the end of the sentence.
        if (english == U"that" && !InList(Left(Trim(S(1)), 1), U" . ! ? ")) continue;
        T(0) = form;
        WordClass = 8;
        return Complete(U"88");
    }
    return false;
}

}  // namespace

bool Tier1_Possession_Be_Forms_And_Plurals() {
    Tier1Locals& L = Tier1;

    if (Object_Pronoun_After_Verb()) return true;

    // "in the UK": the preposition in a slot of its own.
    if (T(0) == U"uk:ssa") return Split_Preposition(U"in", U"Uk:ssa");

    // A long -inen word written with a capital is an adjective (Finnish).
    if (Len(T(0)) > 6 && TargetIndex > 2 && Capital_Proof(SourceWord) && WordClass < 3 && Plural == 0) {
        if (InList(Right(T(0), 5), U" ainen äinen ")) WordClass = 5;
    }

    // A function word followed by punctuation is complete.
    if (WordClass == 9 && S(1) != U" ") return Complete(U"88");

    // "very" before an adjective: "hyvin".
    if (TargetIndex > 2 && WordClass == 5) {
        if (T(-2) == U"kovin") T(-2) = U"hyvin";
    }

    // "too" before punctuation means "also".
    if (T(0) == U"liian" && S(1) != U" ") T(0) = U"myös";

    // "Western": "länsi".
    if (S(0) == U"Western") {
        T(0) = U"länsi";
        WordClass = 5;
    }

    // "people": the plural noun "ihminen".
    if (T(0) == U"ihmisiä") {
        T(0) = U"ihminen";
        WordClass = 1;
        Plural = 1;
    }

    // "has been" is an auxiliary.
    if (T(0) == U"on ollut") return Complete(U"95");

    // "outside" is a postposition.
    if (T(0) == U"ulkona") return Complete(U"61");

    // "per cent of": "of" means "from".
    if (T(0) == U"prosentti" && S(2) == U"of") S(2) = U"from";

    // "demand for": "for" is translated on its own.
    if (T(0) == U"kysyntä" && S(0) == U"for") SourceIndex -= 2;

    // The Finnish possession phrases are auxiliaries.
    if (InList(T(0), U"*minulla on*sinulla on*meillä on*heillä on*hänellä on*sillä on*", U'*'))
        WordClass = 95;

    // "has" translated as "is".
    if (T(0) == U"is" && SourceWord == U"has") T(0) = U"has";

    // The be-forms stay English marks for the conjugation; before any clause
    // code they are complete as auxiliaries.
    if (T(0) == U"ovat") {
        T(0) = U"are";
        if (ClauseCodePos == 0) return Complete(U"95");
    }

    // "was".
    if (T(0) == U"oli") {
        T(0) = U"was";
        if (ClauseCodePos == 0) return Complete(U"95");
    }

    // "were".
    if (T(0) == U"olivat") {
        T(0) = U"were";
        if (ClauseCodePos == 0) return Complete(U"95");
    }

    // "only" after "of" is an adverb.
    if (CodesEnd(U"91") && T(0) == U"vain") WordClass = 5;

    // "one out of": "of" means "from" and "out" is taken along.
    if (T(0) == U"yksi" && S(2) == U"out" && S(4) == U"of") {
        S(4) = U"from";
        Consume(2);
    }

    // "to each": the preposition in a slot of its own.
    if (T(0) == U"jokaiselle") return Split_Preposition(U"to", T(0));

    // "it" after a verb phrase is the object "sen".
    if (CodesEnd(U"03") && T(0) == U"it") T(0) = U"sen";

    // "with" is the postposition "kanssa".
    if (T(0) == U"with") {
        T(0) = U"kanssa";
        WordClass = 61;
    }

    // Personal pronouns.
    if (InList(T(0), U" minä sinä me he hän se ")) WordClass = 29;

    // "duty" after a number is a tax.
    if (T(0) == U"velvollisuus" && TargetIndex > 2) {
        if (Val(T(-2)) > 0) T(0) = U"vero";
    }

    // Possession: a noun followed by have/has/had, and not by "to".
    L.WorkFlag = 0;

    // ... "have".
    if (WordClass < 3 && S(2) == U"have" && S(4) != U"to") L.WorkFlag = 1;

    // ... "has" after a singular noun.
    if (WordClass < 3 && Plural == 0 && S(2) == U"has" && S(4) != U"to") L.WorkFlag = 1;

    // ... "had".
    if (WordClass < 3 && S(2) == U"had" && S(4) != U"to") L.WorkFlag = 1;

    // ... and only with a plain blank after the noun.
    if (S(1) != U" ") L.WorkFlag = 0;

    // A word in "d" after the verb may make a perfect tense: its base-form
    // lookup is undone; a present-tense verb counts as possession, any other
    // hit completes the noun.
    if (L.WorkFlag > 0 && Right(S(4), 1) == U"d") {
        LookupWord = S(4);
        Find_English_Base_Form(U":3", 0, U"");
        if (LookupFound > 0 && WordClass == 3 && Tense == 0) {
            LookupFound = 0;
            TargetIndex -= 1;
        }
        if (LookupFound > 0) {
            TargetIndex -= 1;
            return Complete(U"01");
        }
    }

    // The owner in the adessive, then "on" or "oli" and the comma that the
    // conjugation reads; the English verb is taken along.
    if (L.WorkFlag > 0 && S(4) != U"not" && S(4) != U"been" && Left(S(4), 3) != U"to ") {
        L.WorkText2 = S(2) == U"had" ? U" oli" : U" on";
        Get_Finnish_Endings(1, T(0));
        L.WorkWord = Right(FinnishEndings[4], 1) == U"a" ? U"lla" : U"llä";
        T(0) = Tier1_Current_Form(5 + Plural) + L.WorkWord + L.WorkText2 + U",";
        Append_Code(U"88");
        Consume(2);
        return true;
    }

    // A plural noun as the first word: its nominative plural.
    if (TargetIndex == 1 && WordClass < 3 && Plural > 0) {
        Get_Finnish_Endings(1, T(0));
        T(0) = Tier1_Current_Form(3);
        ClassCodes = U"01";
        Set_Tag_At(TargetIndex, U"pl");
        return true;
    }

    // A function word whose headword begins with a case preposition: the
    // preposition in a slot of its own before the translation.
    L.WorkPos = InStr(Headword, U" ");
    if (L.WorkPos > 0 && WordClass == 9) {
        if (InStr(CasePrepositions, U" " + Left(Headword, L.WorkPos)) > 0)
            return Split_Preposition(Left(Headword, L.WorkPos - 1), T(0));
    }

    // A predicate in a case with a possessive suffix takes the subject's
    // person and no plural ending.
    if (Predicate_Takes_Subjects_Suffix()) return Complete(U"05");

    // An adjective after "are" or "were" with a plural subject is the
    // predicate in the partitive plural: "He ovat väsyneitä", "Talot ovat
    // vanhoja", and so in the question "Olivatko miehet väsyneitä?".
    // A word already in a case of place ("shokissa", "odotettavissa")
    // keeps it.
    if (WordClass == 5 && Val(T(0)) == 0 && !InList(T(0), NumberWords) && !Contains(T(0), U" ") &&
        !InList(Right(T(0), 3), U" ssa ssä lla llä sta stä lta ltä lle ksi ") && Plural_Be_Before()) {
        Decline(T(0), 1, 4);
        return Complete(U"05");
    }

    // An adjective after an auxiliary.
    if (CodesEnd(U"95") && WordClass == 5) return Complete(U"05");

    // An adjective right after a form of "olla" is the predicate and stays in
    // the nominative ("on oltava väsynyt", "voit olla onnellinen").
    // A number keeps the rules of numbers.
    if ((CodesEnd(U"03") || CodesEnd(U"88")) && WordClass == 5 && Plural == 0 && TargetIndex > 2 &&
        LCase(Left(T(0), 1)) != UCase(Left(T(0), 1))) {
        const Text& before = T(-2);
        const long blank = InStrRev(before, U" ");
        if (In_List_Lower(blank > 0 ? Mid(before, blank + 1) : before,
                          U" olla on oli olisi oltava olen olet olin olit ole was is am "))
            return Complete(U"05");
    }

    // An adjective after a verb phrase takes the genitive; a count above one
    // stays in the nominative, its noun taking the partitive ("näin kaksi
    // autoa"). After a negated verb the adjective, as its noun, is
    // partitive ("en nähnyt isoa taloa"), and before a plural noun the
    // nominative plural of a whole object.
    if (CodesEnd(U"03") && WordClass == 5) {
        if (!Ends_In_Count_Above_One(T(0)) && !Governed_Adjective()) {
            if (Verb_Is_Negated(-2) && Plural == 0 && Val(T(0)) == 0 && !Ends_With_Lower(S(2), U"s")) {
                Get_Finnish_Endings(1, T(0));
                T(0) = Form_Or_Word(T(0), 7);
            } else if (Plural > 0 && Val(T(0)) == 0 && Object_Is_Whole()) {
                // Before a plural noun the adjective takes the noun's case:
                // the nominative plural of a whole object ("näin isot
                // talot"), else the partitive plural ("ovat isoja taloja").
                Get_Finnish_Endings(1, T(0));
                T(0) = Form_Or_Word(T(0), 3);
            } else if (Plural > 0 && Val(T(0)) == 0) {
                Get_Finnish_Endings(1, T(0));
                T(0) = Form_Or_Word(T(0), 4);
            } else {
                Make_Genitive_At(TargetIndex);
            }
        }
        return Complete(U"05");
    }

    // A one-word function word is a fixed word.
    if (WordClass == 9 && InStr(T(0), U" ") == 0) WordClass = 8;

    // A preposition and noun before a word that is no noun stay untranslated.
    if (CodesEnd(U"9001") && WordClass > 2) {
        Set_Code_At(TargetIndex - 4, U"8888");
        T(-4).clear();
    }

    // So do a preposition and noun before a noun followed by "of".
    if (CodesEnd(U"9001") && WordClass < 3 && S(2) == U"of") {
        Set_Code_At(TargetIndex - 4, U"8888");
        T(-4).clear();
    }

    // A plural noun before any clause code, not after a verb nor before
    // "of": its partitive plural. A noun that an earlier rule of this pass
    // already put in the partitive plural keeps its form: declining it again
    // gives a double ending ("sairaalojia").
    // A plural noun after a determiner at the head of a clause, before
    // "are" or "were": the subject, in the nominative plural with its
    // determiner ("Nämä työntekijät ovat", "Monet ihmiset olivat").
    if (CodesEnd(U"88") && ClauseCodePos == 0 && L.PrepCodePos == 0 && WordClass < 3 && Plural > 0 &&
        In_List_Lower(S(2), U" are were ") && S(1) == U" " && !L.PartitivePluralMade &&
        !Contains(T(0), U" ") && !Contains(T(-2), U" ") && Opens_Clause(TargetIndex - 2, SourceIndex - 4)) {
        const Text determiner = Determiner_Of_Plural_Subject(T(-2));
        const Text subject = determiner.empty() ? Text() : Nominative_Plural_Of(T(0));
        if (!subject.empty() && subject != T(0)) {
            T(-2) = determiner;
            T(0) = subject;
            Append_Code(U"01");
            Set_Tag_At(TargetIndex, U"pl");
            return true;
        }
    }

    // A subject before "are" is left to the nominative plural of the rule
    // for it ("toimistot ovat"); a noun after a possessive determiner to the
    // possessive suffix, which stands for the nominative plural as well
    // ("ystäväni tulivat").
    if (!CodesEnd(U"03") && !CodesEnd(U"98") && ClauseCodePos == 0 && L.PrepCodePos == 0 && WordClass < 3 &&
        Plural > 0 && S(2) != U"of" && S(2) != U"are") {
        // After a determiner at the head of a clause the noun may yet be
        // the subject of a verb after it ("Nämä työntekijät ovat").
        const Text determiner =
            CodesEnd(U"88") && !L.PartitivePluralMade && !Contains(T(0), U" ") && !Contains(T(-2), U" ")
                ? Determiner_Of_Plural_Subject(T(-2))
                : Text();
        const Text subject = determiner.empty() ? Text() : Nominative_Plural_Of(T(0));
        if (!L.PartitivePluralMade) {
            Get_Finnish_Endings(1, T(0));
            T(0) = Tier1_Current_Form(4);
            // Its determiner agrees ("monia ihmisiä"), but for one after a
            // count or "kaikki", whose case goes by the count.
            if (CodesEnd(U"88") && Ends_In(T(0), 1, U" a ä ") && !Ends_In_Count_In_Any_Case(T(-4)) &&
                !Lower_Is(T(-4), U"kaikki"))
                T(-2) = Determiner_Before_Partitive_Plural(T(-2));
        }
        Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"  ");
        if (!determiner.empty() && Opens_Clause(TargetIndex - 2, SourceIndex - 4))
            Note_Plural_Subject(TargetIndex, subject, determiner);
        return true;
    }

    // An adjective after a verb phrase, before any clause code: its partitive
    // plural.
    if (CodesEnd(U"03") && ClauseCodePos == 0 && L.PrepCodePos == 0 && WordClass == 5) {
        Get_Finnish_Endings(1, T(0));
        T(0) = Tier1_Current_Form(4);
        Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"pl");
        return true;
    }
    return false;
}

}  // namespace quorva
