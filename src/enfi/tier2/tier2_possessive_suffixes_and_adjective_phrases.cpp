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
    {U"i", U" my minun "},        {U"you", U" your sinun "}, {U"we", U" our meidän "},
    {U"they", U" their heidän "}, {U"he", U" his hänen "},   {U"she", U" her hänen "},
};

// The Finnish subject pronouns.
constexpr const char32_t* kSubjectPronouns = U" minä sinä hän me te he ";

// Words that open a clause of their own, whose subject may be another.
constexpr const char32_t* kClauseOpeners =
    U" and but or that which who whom whose because when while if since after before until though although ";

// The determiner right before the current noun follows "ja" or "tai" that
// joins its phrase to an object before it within one clause: "and" after a
// blank in English, and no verb of its own after the noun ("soitti
// sisarelleen ja veljelleen", but "rakastat lastasi, ja lapsesi rakastaa").
bool Joined_To_An_Object_Before() {
    if (!InList(Trim(T(-4)), U" ja tai ") || SourceIndex < 7) return false;
    if (!In_List_Lower(SourceWords[SourceIndex - 4], U" and or ") || SourceWords[SourceIndex - 5] != U" ")
        return false;
    const Text next = S(1) == U" " ? LCase(S(2)) : Text();
    return !InList(next,
                   U" is are was were be has have had will would can could should may might must do "
                   U"does did ") &&
           !(Len(next) > 3 && (Ends_With(next, U"ed") || Ends_With(next, U"s")));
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

// The case that the verb before the determiner n slots back governs for its
// noun object, other than the accusative ("soittaa" the allative, "pitää"
// the elative, "odottaa" the partitive, "luottaa" the illative); the
// accusative where it governs none or no verb stands there.
ObjectCase Governed_Case_Of_Possessed_Object(long n) {
    // A possessed object joined by "ja" or "tai" to one in a governed case
    // takes the same case ("soitti sisarelleen ja veljelleen").
    if (n == 2 && Joined_To_An_Object_Before()) return Governed_Case_Of_Object_At(TargetIndex - 6);
    if (CodeAt(TargetIndex - n - 2) != U"03" || GoverningVerbSourceIndex <= 0 ||
        GoverningVerbSourceIndex >= SourceIndex || SourceIndex - GoverningVerbSourceIndex > 10)
        return ObjectCase::Accusative;
    const Text finnish = Split_Entry(GoverningVerbEntry).first;
    if (InList(finnish, U" olla tulla ")) return ObjectCase::Accusative;
    return Governed_Case(finnish, GoverningVerbHeadword, GoverningVerbPreposition, false);
}

// A case form of a possessed noun with its suffix. The third person
// lengthens a short vowel at the end and adds "n" ("äidilleen", "koirastaan",
// "kelloaan") and puts "nsa" after a long one ("ystäväänsä"); an illative
// gives up its "n" to the suffix ("ystävääni", "taloonsa"); the other
// suffixes join as they are ("koirastani", "äidillemme").
Text Case_Form_With_Suffix(const Text& form, const Text& suffix) {
    const long n = Len(form);
    if (n < 3) return form + suffix;
    const bool illative = form[n - 1] == U'n' && Is_Vowel(form[n - 2]) && form[n - 2] == form[n - 3];
    const Text base = illative ? Left(form, n - 1) : form;
    if (suffix != U"nsa" && suffix != U"nsä") return base + suffix;
    const bool back = Last_Harmony_Vowel_Back(form) && !Ends_In_Front_Last_Part(form);
    const long m = Len(base);
    if (!illative && Is_Vowel(base[m - 1]) && base[m - 1] != base[m - 2]) return base + Right(base, 1) + U"n";
    return base + (back ? U"nsa" : U"nsä");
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
    // The object of a verb that governs a case of its own takes that case,
    // its adjectives with it, and the suffix on the case form ("soitti
    // äidilleen", "pidän uudesta autostani").
    const ObjectCase governed = Governed_Case_Of_Possessed_Object(n);
    Text governedForm = T(0);
    const bool inGovernedCase =
        governed != ObjectCase::Accusative && Make_Object_Case(governedForm, governed, Plural);
    bool suffixed = true;
    if (inGovernedCase) {
        const long head = InStrRev(governedForm, U" ");
        T(0) = Left(governedForm, head) + Case_Form_With_Suffix(Mid(governedForm, head + 1), suffix);
    } else if (partitive) {
        const Text form = Form_Or_Word(T(0), Plural > 0 ? 4 : 7);
        suffixed = form != T(0);
        if (suffixed) T(0) = Case_Form_With_Suffix(form, suffix);
    } else {
        suffixed = Possessive_Stem(T(0), stem);
        if (suffixed) T(0) = stem + suffix;
    }
    // The object of a verb in the singular: the adjectives before the noun
    // take the genitive, as the noun's own form with the suffix stands for
    // it ("myimme oman talomme", "myi suomalaisen autonsa"); a word that is
    // already a genitive in -n stays one.
    const long blank = InStrRev(T(0), U" ");
    if (blank > 1 && Plural == 0 && !inGovernedCase && CodeAt(TargetIndex - n - 2) == U"03") {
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
    // A noun that took no suffix keeps the genitive pronoun, the only
    // word that tells its owner ("sinun headspace").
    const bool own = n == 2 && suffixed && Owner_Said_By_Suffix_Alone(-n, -n - 2);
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
    // The object in its slot is the one that objects joined to it follow.
    if (inGovernedCase) Note_Joined_Object(JoinedObjectForm::Governed, governed);
    return Complete(U"88");
}

}  // namespace

bool Owner_Said_By_Suffix_Alone(long determiner, long verb) {
    // A second object joined by "ja" or "tai" to the verb's first one
    // ("soitti sisarelleen ja veljelleen") is owned as the first.
    if (determiner == -2 && verb == -4 && Joined_To_An_Object_Before() && CodeAt(TargetIndex - 8) == U"03")
        verb = -8;
    if (CodeAt(TargetIndex + verb) != U"03") return false;
    const Text owner = T(determiner);
    // The suffix of the first and second person tells the owner by itself
    // after a verb with a subject before it ("Hän soitti äidilleni"); a verb
    // that opens the sentence, a question's or a command's, keeps the
    // pronoun ("Voiko minun veljeni uida?").
    const bool subject_first = In_List_Lower(SourceWords[1], U" i you he she we they ");
    if ((TargetIndex + verb > 1 || subject_first) &&
        In_List_Lower(owner, U" my your our minun sinun meidän "))
        return true;
    auto same_person = [&owner](const Text& subject) {
        for (const auto& row : kOwnSubjects)
            if (LCase(subject) == row.subject && In_List_Lower(owner, row.determiners)) return true;
        return false;
    };
    // The subject opens the sentence, in a slot of its own, with its verb
    // ("hän etsii") or said by the verb's ending alone ("Odotamme"), and no
    // mark or clause of its own comes between it and the determiner.
    const Text& first = TargetWords[1];
    const long blank = InStr(first, U" ");
    if ((In_List_Lower(blank > 0 ? Left(first, blank - 1) : first, kSubjectPronouns) ||
         TargetIndex + verb == 1) &&
        same_person(SourceWords[1])) {
        bool one_clause = true;
        for (long i = 2; i < SourceIndex; i += 2) {
            if (SourceWords[i] != U" ") one_clause = false;
            if (i + 1 < SourceIndex - 2 && In_List_Lower(SourceWords[i + 1], kClauseOpeners))
                one_clause = false;
        }
        if (one_clause) return true;
    }
    // The subject pronoun stands right before the verb, both in English and
    // in Finnish, after an opening clause or a comma ("Kuullessaan uutisen
    // hän soitti äidilleen"), and only blanks follow the verb.
    const long subject = GoverningVerbSourceIndex - 2;
    if (subject < 1 || GoverningVerbSourceIndex >= SourceIndex || SourceWords[subject + 1] != U" " ||
        !same_person(SourceWords[subject]) || !In_List_Lower(T(verb - 2), kSubjectPronouns))
        return false;
    for (long i = GoverningVerbSourceIndex + 1; i < SourceIndex; i += 2)
        if (SourceWords[i] != U" ") return false;
    return true;
}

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
