// Second-tier rules for possessive determiners before a noun (the Finnish
// genitive pronoun and a possessive suffix on the noun's case stem), -lainen
// adjectives after a noun, a number joined to a noun after a preposition, a
// subject pronoun before an auxiliary and a participle, two adjectives
// joined, "'s" possessors, and an adjective after an English preposition.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/preposition_phrase.h"
#include "enfi/shared/shared_rule_forms.h"
#include "enfi/shared/verb_government.h"
#include "enfi/tier2/tier2_routines.h"
#include "enfi/tier2/tier2_rules.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// A possessive determiner, English or Finnish: the possessive suffix and the
// genitive pronoun. A later row wins; a determiner in no row ("his", "her")
// keeps the third person.
struct Determiner {
    const char32_t* words;
    const char32_t* suffix;
    const char32_t* pronoun;
};
constexpr Determiner kDeterminers[] = {
    {U" my minun ", U"ni", U"minun"},     {U" your sinun ", U"si", U"sinun"},
    {U" our meidän ", U"mme", U"meidän"}, {U" their heidän ", U"nsa", U"heidän"},
    {U" its sen ", U"nsa", U"sen"},
};

// The subject pronouns and the determiners of the same person, English and
// Finnish.
struct OwnSubject {
    const char32_t* subject;
    const char32_t* determiners;
};
constexpr OwnSubject kOwnSubjects[] = {
    {U"i", U" my minun "},   {U"you", U" your sinun "}, {U"we", U" our meidän "},
    {U"they", U" their heidän "}, {U"he", U" his hänen "},  {U"she", U" her hänen "},
};

// Words that open a clause of their own, whose subject may be another.
constexpr const char32_t* kClauseOpeners =
    U" and but or that which who whom whose because when while if since after before until though although ";

// The determiner n slots back is of the person of the sentence's pronoun
// subject, in the same clause: Finnish says the owner by the suffix alone
// ("Hän löysi avaimensa", not "hänen avaimensa", which is someone else's).
bool Determiner_Of_The_Subject(long n) {
    if (!In_List_Lower(TargetWords[1], U" minä sinä hän me te he ") || CodeAt(TargetIndex - n - 2) != U"03")
        return false;
    const Text subject = LCase(SourceWords[1]);
    bool same = false;
    for (const auto& row : kOwnSubjects)
        if (subject == row.subject && In_List_Lower(T(-n), row.determiners)) same = true;
    if (!same) return false;
    for (long i = 2; i < SourceIndex; i += 2) {
        if (SourceWords[i] != U" ") return false;
        if (i + 1 < SourceIndex - 2 && In_List_Lower(SourceWords[i + 1], kClauseOpeners)) return false;
    }
    return true;
}

// The partitive of a possessed noun with its suffix: a short vowel at the
// end is lengthened before the third person's "n" ("avaimiaan", "autoaan"),
// a long one takes "nsa" ("kirjaansa"); the other suffixes join as they are
// ("avaimiani").
Text Partitive_With_Suffix(const Text& partitive, const Text& suffix) {
    const long n = Len(partitive);
    if (n < 2) return partitive + suffix;
    if (suffix == U"nsa" || suffix == U"nsä") {
        if (Is_Vowel(partitive[n - 1]) && partitive[n - 1] != partitive[n - 2])
            return partitive + Right(partitive, 1) + U"n";
        return partitive + (Right(partitive, 1) == U"ä" ? U"nsä" : U"nsa");
    }
    return partitive + suffix;
}

// The noun n slots back from the current word is the object of a negated
// verb that takes the accusative: it is in the partitive.
bool Possessed_Object_Of_Negated_Verb(long n) {
    if (CodeAt(TargetIndex - n - 2) != U"03" || !Verb_Is_Negated(-n - 2) || GoverningVerbSourceIndex <= 0)
        return false;
    const Text finnish = Split_Entry(GoverningVerbEntry).first;
    if (InList(finnish, U" olla tulla ")) return false;
    return Governed_Case(finnish, GoverningVerbHeadword, GoverningVerbPreposition, false) ==
           ObjectCase::Accusative;
}

// The determiner n slots back and the noun after it: the noun takes the
// suffix on its singular or plural case stem. After "N of" the whole phrase
// goes into the slot of the first noun; otherwise the determiner becomes the
// genitive pronoun and its code "89".
bool Add_Determiner_Suffix(long n) {
    Text suffix = U"nsa";
    Text pronoun = U"hänen";
    for (const auto& row : kDeterminers) {
        if (InList(T(-n), row.words)) {
            suffix = row.suffix;
            pronoun = row.pronoun;
        }
    }
    Get_Finnish_Endings(1, T(0));
    if (FinnishEndings[6] == U"löi") FinnishEndings[6] = FinnishEndings[5];
    if (suffix == U"nsa" && Right(FinnishEndings[4], 1) == U"ä") suffix = U"nsä";
    Text stem;
    const bool partitive = Possessed_Object_Of_Negated_Verb(n) && !Contains(T(0), U" ");
    if (partitive) {
        const Text form = Form_Or_Word(T(0), Plural > 0 ? 4 : 7);
        if (form != T(0)) T(0) = Partitive_With_Suffix(form, suffix);
    } else if (Possessive_Stem(T(0), stem)) {
        T(0) = stem + suffix;
    }
    // The object of a verb in the singular: the adjectives before the noun
    // take the genitive, as the noun's own form with the suffix stands for
    // it ("myimme oman talomme", "myi suomalaisen autonsa"); a word that is
    // already a genitive in -n stays one.
    const long blank = InStrRev(T(0), U" ");
    if (blank > 1 && Plural == 0 && CodeAt(TargetIndex - n - 2) == U"03") {
        Text adjectives;
        for (Text rest = Left(T(0), blank - 1); !rest.empty();) {
            const long next = InStr(rest, U" ");
            Text word = next > 0 ? Left(rest, next - 1) : rest;
            rest = next > 0 ? Mid(rest, next + 1) : Text();
            Text genitive;
            Get_Finnish_Endings(1, word);
            if ((!Ends_With(word, U"n") || Ends_With(word, U"nen")) && Finnish_Form(word, 1, genitive) &&
                !genitive.empty())
                word = genitive;
            adjectives += word + U" ";
        }
        T(0) = adjectives + Mid(T(0), blank + 1);
    }

    if (CodesEnd(U"01919801")) {
        T(-8) = T(-2) + U" " + T(0) + U" " + T(-8);
        Drop_Code_Chars(8);
        ClassCodes += U"88";
        TargetIndex -= 8;
        return true;
    }
    const bool own = n == 2 && Determiner_Of_The_Subject(n);
    Remove_Last_Code();
    if (own) {
        Merge_Back(2, T(0));
        T(2).clear();
        T(1).clear();
    } else {
        ClassCodes += U"89";
        T(-n) = pronoun;
    }
    // A plural noun with the suffix stands for the nominative plural: marked
    // so for the person of a verb after it ("Lapsemme tulivat"), also one
    // whose dictionary entry is plural already ("parents": vanhemmat).
    const Text english = LCase(SourceWord);
    if (Plural > 0 || (Ends_With(english, U"s") && !Ends_With(english, U"ss") && !Ends_With(english, U"'s")))
        Set_Tag_At(TargetIndex, U"pl");
    return Complete(U"88");
}

}  // namespace

bool Tier2_Possessive_Suffixes_And_Adjective_Phrases() {
    // A possessive determiner before the noun, or before a noun and the
    // current noun.
    long n = 99;
    if (CodesEnd(U"98") && WordClass < 3) n = 2;
    if (CodesEnd(U"9801") && WordClass < 3) n = 4;
    if (n != 99) return Add_Determiner_Suffix(n);

    // A -lainen adjective after a noun is a noun.
    if (CodesEnd(U"01") && WordClass == 5 && InList(Right(T(0), 6), U" lainen läinen ")) WordClass = 1;

    // A number after a preposition and a noun joins the noun.
    if (CodesEnd(U"9001") && Val(T(0)) > 0) {
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }

    // A subject pronoun before an auxiliary and a participle is a genitive.
    if (CodesEnd(U"2995") && WordClass == 3 && Tense > 0) Subject_To_Genitive_Pronoun(TargetIndex - 4);

    // Two adjectives before any clause code share one slot.
    if (CodesEnd(U"05") && ClauseCodePos == 0 && WordClass == 5) {
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }

    // A noun after "'s" before "of": the "of" reads as "from".
    if (CodesEnd(U"01") && WordClass < 3) {
        if (Right(S(-2), 2) == U"'s" && S(2) == U"of") S(2) = U"from";
    }

    // A singular noun with "'s" after punctuation, before any clause code,
    // is a possessor.
    if (Right(S(0), 2) == U"'s" && WordClass < 3 && TargetIndex > 2 && ClauseCodePos == 0) {
        if (T(-1) != U" " && Plural == 0) {
            Append_Code(U"01");
            Set_Tag_At(TargetIndex, U"g1");
            return true;
        }
    }

    // An adjective or adverb after an English preposition takes the case,
    // an adverb in -sesti excepted.
    if (CodesEnd(U"90") && WordClass == 5) {
        if (Right(T(0), 5) != U"sesti") Inflect_Preposition_Phrase();
        return Complete(U"05");
    }

    // An adjective after a preposition and an adjective takes the case and
    // joins the adjective before it, as a noun.
    if (CodesEnd(U"9005") && WordClass == 5) {
        Inflect_Preposition_Phrase();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Set_Code_At(TargetIndex, U"01");
        return true;
    }
    return false;
}

}  // namespace quorva
