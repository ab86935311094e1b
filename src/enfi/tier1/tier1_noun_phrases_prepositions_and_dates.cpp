// First-tier rules on noun phrases, prepositions and dates: joining an
// adjective, a genitive or a -minen nominal with its noun, handing nouns after
// a preposition to the case inflection, postpositions with possessives,
// numbers and date words, irregular participles, and a few word senses.
#include "enfi/conjugation/conjugate_finnish_verb.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/preposition_phrase.h"
#include "enfi/tier1/tier1_routines.h"
#include "enfi/tier1/tier1_rules.h"
#include "enfi/tier1/tier1_shared_tests.h"
#include "enfi/tier1/tier1_word_form_steps.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

bool Is_Article(TextView word) {
    return InList(word, U" a an the ");
}

}  // namespace

bool Tier1_Noun_Phrases_Prepositions_And_Dates() {
    // "for" after a preposition and its noun is "of".
    if (CodesEnd(U"9001") && T(0) == U"for") T(0) = U"of";

    // "just" after an article is "reilu".
    if (T(0) == U"juuri" && SourceIndex > 2) {
        if (Is_Article(S(-2))) {
            T(0) = U"reilu";
            WordClass = 5;
        }
    }

    // "that support": "joka tukea".
    if (T(0) == U"tuki" && TargetIndex > 2) {
        if (T(-2) == U"että") {
            T(-2) = U"joka";
            T(0) = U"tukea";
            WordClass = 3;
        }
    }

    // A noun after a -minen nominal goes, in its genitive, in front of it; the
    // joined phrase is the current word.
    if (CodesEnd(U"01") && WordClass < 3) {
        if (Right(T(-2), 5) == U"minen") {
            Make_Genitive_At(TargetIndex);
            Merge_Back(2, T(0) + U" " + T(-2));
            Remove_Last_Code();
        }
    }

    // An adjective after a preposition and a genitive noun joins the noun and
    // the phrase goes to the case inflection. When it does not complete the
    // word, the joined slot's code is cut, so that the current word again
    // stands right after the code trail for the rules that follow.
    if (CodesEnd(U"9001") && WordClass == 5) {
        if (TagAt(TargetIndex - 2) == U"g1") {
            Set_Genitive_Plural(TargetIndex);
            Merge_Back(2, T(-2) + U" " + T(0));
            Set_Tag_At(TargetIndex, U"  ");
            if (Inflected()) return true;
            if (Len(ClassCodes) >= TargetIndex) Drop_Code_Chars(Len(ClassCodes) - TargetIndex + 1);
        }
    }

    // A noun after a preposition and a noun, followed by punctuation, goes to
    // the case inflection.
    if (CodesEnd(U"9001") && WordClass < 3 && S(1) != U" ") {
        if (Inflected()) return true;
    }

    // The same noun followed by a plain blank.
    if (CodesEnd(U"9001") && WordClass < 3 && S(1) == U" ") {
        if (Inflected()) return true;
    }

    // "by" before a number is "ennen".
    if (Val(T(0)) > 0 && CodesEnd(U"90")) {
        if (T(-2) == U"by") {
            T(-2) = U"ennen";
            Set_Code_At(TargetIndex - 2, U"05");
        }
    }

    // An adjective and its noun with a plain blank between them are one slot;
    // the joined phrase is the current word.
    if (CodesEnd(U"05") && WordClass < 3) {
        if (S(-1) == U" ") {
            Merge_Back(2, T(-2) + U" " + T(0));
            Remove_Last_Code();
        }
    }

    // "of" after a preposition and its noun: the preposition stays untranslated.
    if (CodesEnd(U"9001") && T(0) == U"of") {
        T(-4).clear();
        Set_Code_At(TargetIndex - 4, U"88");
        return Complete(U"91");
    }

    // An article two or four words back: the preposition before the noun
    // stays untranslated.
    if (CodesEnd(U"9001") || CodesEnd(U"9005")) {
        if (Is_Article(S(-2))) {
            T(-4).clear();
            Set_Code_At(TargetIndex - 4, U"88");
        }
        if (Is_Article(S(-4))) {
            T(-4).clear();
            Set_Code_At(TargetIndex - 4, U"88");
        }
    }

    // Noun + "of" + noun before a word that is no noun: the nouns change
    // places and "of" goes. A verb after them has the first noun for its
    // subject, whose number it takes ("A group of activists waved": ryhmä
    // heilutti), not the number of the noun after "of".
    if (CodesEnd(U"019101") && WordClass > 2) {
        if (WordClass == 3) PrevPlural = TagAt(TargetIndex - 6) == U"pl" ? 1 : 0;
        Tier1_Exchange(T(-6), T(-2));
        T(-4).clear();
        Set_Code_At(TargetIndex - 6, U"888888");
    }

    // A double quote after the word is the writer's closing mark and stays
    // as it is in the separator: it is no apostrophe.

    // An adjective after a postposition and a possessive determiner takes
    // the genitive.
    if (CodesEnd(U"6198") && WordClass == 5) {
        Make_Genitive_At(TargetIndex);
        return Complete(U"05");
    }

    // Two nouns, or an adjective and a noun, in a clause with no preposition,
    // postposition, "of" or auxiliary yet, share one slot with the
    // separator between them.
    if (CodesEnd(U"01") || CodesEnd(U"05")) {
        if (ClauseCodePos == 0 && WordClass < 3) {
            // A plural pair at the head of a clause may yet be the subject of
            // a verb after it: the noun in the nominative plural then, and
            // an adjective before it ("paikallinen", "iso") as well.
            Text subject;
            const Text& first = T(-2);
            if (Plural > 0 && GenitiveFlags[TargetIndex] == 0 && TagAt(TargetIndex - 2) == U"  " &&
                Gen(-2) == 0 && !Contains(T(0), U" ") && !first.empty() && !Contains(first, U" ") &&
                T(-1) == U" " && Val(first) == 0 && Opens_Clause(TargetIndex - 2, SourceIndex - 4)) {
                const bool adjective = CodesEnd(U"05") || Ends_With_Lower(first, U"inen");
                subject =
                    (adjective ? Nominative_Plural_Of(first) : first) + U" " + Nominative_Plural_Of(T(0));
            }
            // The head after a possessor takes the case of an object.
            if (!(CodesEnd(U"01") && Gen() == 0 && (TagAt(TargetIndex - 2) == U"g1" || Gen(-2) > 0) &&
                  Decline_Object_After_Possessor()))
                Set_Genitive_Plural(TargetIndex);
            else
                subject.clear();
            if (!Ends_In(T(0), 1, U" a ä ")) subject.clear();
            Merge_Back(2, T(-2) + T(-1) + T(0));
            Set_Code_At(TargetIndex, U"01");
            if (!subject.empty()) Note_Plural_Subject(TargetIndex, subject);
            return true;
        }
    }

    // A preposition and noun before a word that is no noun turn neutral.
    if (CodesEnd(U"9001") && WordClass > 2) Set_Code_At(TargetIndex - 4, U"8888");

    // A noun after a postposition and its noun takes the possessive suffix.
    if (CodesEnd(U"6101") && WordClass < 3) {
        if (Fired(Add_Possessive_Suffix)) return true;
    }

    // A noun written as its own headword is singular.
    if (Same_Lower(S(0), Headword) && WordClass < 3 && Plural > 0) Plural = 0;

    // "is not" + -ing: the verb's present stem after "ei".
    if (TargetIndex > 2 && WordClass == 3) {
        if (T(-2) == U"ei ole" && Right(SourceWord, 3) == U"ing") {
            Get_Finnish_Endings(2, T(0));
            Finnish_Form(T(0), 1, T(0));
            Append_Code(U"03");
            T(-2) = U"ei";
            return true;
        }
    }

    // A number is a number word.
    if (Val(T(0)) > 0) WordClass = 5;

    // Preposition + number + date word: the number and the date word go into
    // the preposition's slot as one noun.
    if (CodesEnd(U"9005") && In_List_Lower(SourceWord, DateWords)) {
        if (Val(T(-2)) > 0) {
            Merge_Back(4, T(-2) + U" " + T(0));
            Drop_Code_Chars(4);
            ClassCodes += U"01";
            return true;
        }
    }

    // A number + a date word: one name.
    if (TargetIndex > 2) {
        if (Val(T(-2)) > 0 && In_List_Lower(SourceWord, DateWords)) {
            Merge_Back(2, T(-2) + U" " + T(0));
            Set_Code_At(TargetIndex, U"02");
            return true;
        }
    }

    // Where the clause's postposition, preposition, "of" and auxiliary stand now.
    Tier1_Code_Positions(true, false);

    // A simple past written like its irregular past participle is taken as the
    // participle.
    if (WordClass == 3 && Tense == 1) {
        if (Irregular_Participle_At(SourceWord) > 0) Tense = 2;
    }

    // "them" after a verb phrase: "heitä".
    if (CodesEnd(U"03") && T(0) == U"heillä") {
        T(0) = U"heitä";
        return Complete(U"88");
    }

    // Two adjectives with punctuation between them are listed with a comma.
    if (CodesEnd(U"05") && WordClass == 5) {
        if (S(-1) != U" ") {
            Append_Code(U"05");
            T(-1) = U", ";
            return true;
        }
    }

    // A noun after a genitive noun joins it; as the object of a verb it
    // takes the object's case ("en ymmärrä romaanin juonta").
    if (CodesEnd(U"01") && WordClass < 3 && Gen() == 0) {
        if (TagAt(TargetIndex - 2) == U"g1") {
            if (!Decline_Object_After_Possessor()) Set_Genitive_Plural(TargetIndex);
            Merge_Back(2, T(-2) + U" " + T(0));
            Set_Tag_At(TargetIndex, U"  ");
            return true;
        }
    }

    // "back" after a noun that is not a genitive is "takaisin".
    if (T(0) == U"selkä" && TargetIndex > 2 && PrevWordClass < 3) {
        if (TagAt(TargetIndex - 2) != U"g1") {
            T(0) = U"takaisin";
            WordClass = 8;
        }
    }

    // "as" before a verb or function word is "kun".
    if (CodesEnd(U"90") && WordClass > 2) {
        if (Lower_Is(T(-2), U"as")) {
            T(-2) = U"kun";
            Set_Code_At(TargetIndex - 2, U"88");
        }
    }

    // The first preposition of a clause waits for its noun.
    if (ClauseCodePos == 0 && WordClass == 90) return Complete(U"90");

    // A past participle in a clause with no preposition, postposition, "of"
    // or auxiliary yet is conjugated.
    if (ClauseCodePos == 0 && WordClass == 3 && Tense == 2) {
        if (Conjugated()) return true;
    }

    // A past participle right after a noun is its simple past.
    if (CodesEnd(U"01") && WordClass == 3 && Tense == 2) Tense = 1;

    // A verb after a personal pronoun is conjugated.
    if (CodesEnd(U"29") && WordClass == 3) {
        if (Conjugated()) return true;
    }
    // So is a present verb after a demonstrative or relative pronoun that is
    // its subject ("tämä voi", "joka puhuu"), outside a question; "who" is
    // then the relative "joka". "that" is as often the conjunction read as
    // the pronoun, and counts only as "tuo" before a modal ("tuo voi").
    if (CodesEnd(U"88") && WordClass == 3 && Tense == 0 && TargetIndex > 2 &&
        SourceWords[SourceCount] != U"?" &&
        ((In_List_Lower(T(-2), U" tämä joka kuka mikä ") && In_List_Lower(S(-2), U" who which this ")) ||
         (Lower_Is(T(-2), U"tuo") && InList(T(0), U" voida saattaa ")))) {
        if (T(-2) == U"kuka") T(-2) = U"joka";
        if (Conjugated()) return true;
    }
    return false;
}

}  // namespace quorva
