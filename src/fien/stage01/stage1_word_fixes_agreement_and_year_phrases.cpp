// Stage 1: single words fixed by their Finnish source word, pending prepositions
// and phrases placed, number and tense agreement, and Finnish year phrases.
#include "dictionary/lookup.h"
#include "fien/stage01/phrase_rules.h"
#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The last two letters of a singular or plural partitive, and the last three
// of a plural partitive in "-ja" ("kirjoja", not "kirja").
constexpr Short_List kPartitiveEndings = U" aa ää oa öä ua yä ia iä ea eä ta tä ";
constexpr Short_List kPluralPartitiveEndings = U" oja öjä uja yjä eja ejä ";
// Quantity nouns wait for the noun they count, which a later rule joins to
// them with "of" ("a group of ...").
// Quantity words that stand where an adjective would and take no article.
constexpr Short_List kQuantityWords = U" much many more most several few enough no some any all little less ";
constexpr Short_List kQuantityNouns =
    U" kilo series couple amount rest remainder part majority piece group handful cupful lot number ";

struct Word_Fix {
    TextView translation;
    TextView source_word;  // empty: any source word
    TextView becomes;      // empty: unchanged
    long word_class;       // 0: unchanged
};

// Translations that a particular Finnish word gets wrong.
constexpr Word_Fix kWordFixes[] = {
    {U"be", U"olivat", U"were", 95},
    {U"is", U"päällä", U"on", 81},
    {U"with", U"mukaan", U"according to", 81},
    {U"in accordance with", U"", U"", 81},
    {U"he", U"hänet", U"him", 98},
};

// The texts that the run of word fixes compares T[i] with, those of
// kWordFixes among them.
constexpr Literal_Gate kFixedWords = {
    U"Bay", U"in the middle", U"one",   U"be",         U"is", U"with", U"in accordance with",
    U"he",  U"him",           U"wants", U"calculates",
};

struct Year_Phrase {
    TextView translation;
    TextView particle;
    TextView phrase;
};

// "vuoteen 2000 verrattuna", "vuodesta 2000 alkaen" ...
constexpr Year_Phrase kYearPhrases[] = {
    {U"for years", U"verrattuna", U"compared to the year "},
    {U"from year", U"alkaen", U"starting from the year "},
    {U"from year", U"saakka", U"starting from the year "},
    {U"from year", U"lähtien", U"as from the year "},
};

// The texts that the last run of fixes compares T[i] with, those of
// kYearPhrases among them.
constexpr Literal_Gate kLastFixes = {
    U"lakkoilla", U"lakkoili", U"for years", U"from year", U"bonfire", U"broken", U"since",
};

// A waiting preposition goes in front of the word, with "the" unless the
// previous word waited for the same one.
bool Place_Pending_Preposition(TextView code, bool capital_drops_article) {
    Text joiner = PrevPendingWord != PendingWord ? U" the " : U" ";
    if (capital_drops_article && Capital_Proof(S(0))) joiner = U" ";
    // A count takes no article: "kahdessa kaupungissa" "in two cities".
    if (In_Kept_List(T(0), NumberWords)) joiner = U" ";
    Restore_Word_Case();
    T(0) = PendingWord + joiner + T(0);
    Set_Tag_At(TargetIndex, U"pr");
    return Complete(code);
}

}  // namespace

bool Stage1_Word_Fixes_Agreement_And_Year_Phrases() {
    // The slot is taken once for every rule: a rule that moves TargetIndex
    // returns, and one that fires rewrites the slot in place.
    Text& english = T(0);
    // Every rule of this run asks for one of the texts of kFixedWords.
    if (kFixedWords.May_Be(english)) {
        if (TargetIndex > 2 && english == U"Bay"sv) english = U"Lahti";
        if (TargetIndex > 2 && english == U"in the middle"sv) {
            english = U"in the middle of";
            WordClass = 81;
        }
        if (WordClass == 4 && english == U"one"sv) {
            Gen(0) = 1;
            WordClass = 5;
        }
        for (const auto& fix : kWordFixes) {
            if (english == fix.translation && (fix.source_word.empty() || SourceWord == fix.source_word)) {
                if (!fix.becomes.empty()) english = Text(fix.becomes);
                WordClass = fix.word_class;
            }
        }
        if (english == U"him"sv && PossessivePronoun == U"her"sv) {
            english = U"her";
            WordClass = 98;
        }
        if (PendingWord == U"would"sv && english == U"wants"sv) english = U"want";
        if (!Is_Word(S(1), U" "sv) && english == U"calculates"sv) english = U"lowers";
    }
    // "näin" after a relative pronoun in the object case is the verb (I
    // saw), not the adverb (so): "mies, jonka näin": the man whom I saw.
    if (TargetIndex > 2 && Lower_Is(SourceWord, U"näin"sv) &&
        In_List_Lower(S(-2), U" jonka jota jotka joita minkä mitä ")) {
        english = U"I saw";
        WordClass = 9;
    }
    // Adjectives and names stay singular.
    if (WordClass == 5 || WordClass == 2) {
        KeepSingular = 1;
        KeptSingularWord = english;
    }
    // An acronym (or a number) in the source: the target in capitals.
    if (!SourceWord.empty() && Capital_Proof(TextView(SourceWord).substr(SourceWord.size() - 1)))
        english = UCase(english);
    if (english == U"he"sv && Lower_Is(SourceWord, U"he"sv)) {
        english = U"they";
        WordClass = 29;
    }
    // The adverb "kai" written with a capital is the given name.
    if (english == U"probably"sv && SourceWord == U"Kai"sv) {
        english = SourceWord;
        WordClass = 2;
    }
    if (WordClass == 61) WordClass = 81;
    if (WordClass == 6) {
        Append_Code(U"05");
        Set_Tag_At(TargetIndex, U"g1");
        return true;
    }
    if (english == U"at the edge"sv) {
        english = U"at the edge of";
        WordClass = 81;
    }
    if (english == U"says"sv) {
        english = U"say";
        WordClass = 3;
        Plural = 1;
    }
    // A one-word sentence: a colon follows the word unless a mark ends it.
    if (SourceCount == 2) {
        if (Trim(SourceWords[2]).empty()) SourceWords[2] = U":";
        SourceCount = 3;
    }
    if (WordClass == 9 && Ends_In_Digit(english) && !Has_Blank(english)) WordClass = 5;
    if (WordClass == 9 && !Has_Blank(english)) WordClass = 8;
    if (WordClass < 3 && Plural == 0) PluralSubjectMark = 0;
    // A held-back phrase goes after the previous word.
    if (!PendingPhrase.empty() && (!PendingWord.empty() || Last_Code_Is(U"01"))) {
        T(-2) += U" " + PendingPhrase;
        PendingPhrase.clear();
    }
    if (WordClass < 3 && Plural > 0 && Last_Code_Is(U"03") && Lower_Is(S(-2), U"lisää"sv)) {
        T(-2) = U"more";
        Set_Code_At(TargetIndex - 2, U"05");
    }
    // A waiting preposition before an adjective or a noun after a neutral slot.
    if (WordClass == 5 && !PendingWord.empty() && Last_Code_Is(U"88"))
        return Place_Pending_Preposition(U"05", false);
    // An owner in the adessive before "on", "oli", "ei ole" ... is left to
    // the possession rule ("Huomenna äidillä on auto": the mother has).
    if (Last_Code_Is(U"88") && WordClass < 3 && !PendingWord.empty() && !Adessive_Owner_Before_Have())
        return Place_Pending_Preposition(U"01", true);
    if (WordClass == 3 && Tense == 3 && Last_Codes_Are(U"0195") && T(-2) == U"is"sv) T(-2) = U"has been";
    if (WordClass > 2 && WordClass != 5 && Last_Codes_Are(U"9001")) Set_Code_At(TargetIndex - 4, U"8888");
    if (TargetIndex > 4 && WordClass == 3 && Tense == 2) {
        Replace_In_Place(T(-4), U" am ", U" have ");
        Replace_In_Place(T(-4), U" are ", U" have ");
        Replace_In_Place(T(-4), U" is ", U" has ");
    }
    if (TargetIndex > 2 && english == U"ticket"sv) {
        if (Last_Code_Is(U"05")) english = U"flag";
        if (Capital_Proof(S(-2))) english = U"flag";
    }
    if (WordClass == 4 && !PrevPendingWord.empty() && Last_Code_Is(U"01")) {
        Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"g1");
        return true;
    }
    if (WordClass == 3 && Last_Code_Is(U"05") && S(0) == Headword) return Complete(U"03");
    if (WordClass < 3 && Last_Code_Is(U"01") && PendingWord == U"as"sv && Ends_In(S(-2), 3, U" nsa nsä ")) {
        T(-2) = U"as " + T(-2) + U"'s";
        PendingWord.clear();
    }
    if (Last_Code_Is(U"03") && english == U"still"sv) {
        Merge_Back(2, U"still " + T(-2));
        return true;
    }
    // "kesään saakka": "since summer".
    if (PendingWord == U"from"sv && S(2) == U"saakka"sv &&
        (InList(english, U" spring summer autumn winter ") || In_Kept_List(english, DateWords))) {
        Consume(2);
        PendingWord = U"since";
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense > 1) {
        Replace_In_Place(T(-2), U"Are ", U"have ");
        Replace_In_Place(T(-2), U"Am ", U"have ");
    }
    // Third person singular after "he", "she", "it"; an infinitive after the
    // verb of the subject ("he wants" read) is not the subject's own verb.
    if (TargetIndex > 4 && WordClass == 3 && Tense == 0 && PendingWord.empty() &&
        In_List_Lower(T(-4), U" he she it ") &&
        !(Last_Code_Is(U"03") && Verb_Before_Infinitive() &&
          (Lower_Is(S(0), Headword) || Infinitive_Opens_Phrase()))) {
        Plural = 1;
        Make_Plural_Form();
        return Complete(U"03");
    }
    if (WordClass == 3 && Plural > 0 && Is_Word(SourceWords[SourceCount], U"?"sv) &&
        In_List_Lower(TargetWords[1], U" what where when why how ")) {
        TargetWords[1] += U" is";
        Plural = 0;
        IngForm = 1;
    }
    // The thing owned after the adessive owner's "has", "have" or "had": a
    // singular noun in its basic form takes "a" or "an", or "the" when the
    // text has named it before ("Minulla oli koira": I had a dog). A
    // partitive ("aikaa": time, "lapsia": children), whose dictionary line
    // may be a headword of its own, stays without.
    if (WordClass == 1 && Plural == 0 && Gen(0) == 0 && PendingWord.empty() && Last_Code_Is(U"88") &&
        SourceWord == Headword && Lower_Proof(SourceWord) && !Has_Blank(english) && !Capital_Proof(english) &&
        !Ending_In(SourceWord, 2, kPartitiveEndings) && !Ending_In(SourceWord, 3, kPluralPartitiveEndings) &&
        !In_Short_List(english, kQuantityNouns) &&
        (Ends_With(T(-2), U" has") || Ends_With(T(-2), U" have") || Ends_With(T(-2), U" had"))) {
        english = (Is_Seen_Noun(english) ? Text(U"the") : Vowel_Article(english)) + U" " + english;
        return Complete(U"01");
    }
    // An adjective in its basic form there, before a word in small letters
    // that is no partitive, stands before the singular noun owned and takes
    // the article ("Hänellä on sininen auto": he has a blue car); the noun
    // joins it after.
    if (WordClass == 5 && Plural == 0 && Gen(0) == 0 && PendingWord.empty() && Last_Code_Is(U"88") &&
        Is_Word(S(1), U" "sv) && SourceWord == Headword && Lower_Proof(SourceWord) && !Has_Blank(english) &&
        !In_Short_List(english, kQuantityWords) && !Ending_In(SourceWord, 2, kPartitiveEndings) &&
        !Ending_In(SourceWord, 3, kPluralPartitiveEndings) && Len(S(2)) > 2 && Lower_Proof(S(2)) &&
        !Ending_In(S(2), 2, kPartitiveEndings) && !Ending_In(S(2), 3, kPluralPartitiveEndings) &&
        (Ends_With(T(-2), U" has") || Ends_With(T(-2), U" have") || Ends_With(T(-2), U" had")) &&
        Number_Of(english) == 0)
        english = Vowel_Article(english) + U" " + english;
    // The whole object that ends a -ko question ("Ostiko hän auton?"): the
    // singular in -n is the thing known, as in the statement (did he buy
    // the car).
    if (WordClass == 1 && Plural == 0 && Gen(0) > 0 && PendingWord.empty() && TargetIndex == 3 &&
        Last_Code_Is(U"88") && Is_Word(S(1), U"?"sv) && Ends_With(SourceWord, U"n") &&
        Lower_Proof(SourceWord) && !Has_Blank(english) && !Capital_Proof(english) &&
        (Starts_With_Lower(T(-2), U"did "sv) || Starts_With_Lower(T(-2), U"do "sv) ||
         Starts_With_Lower(T(-2), U"does "sv))) {
        english = U"the " + english;
        Gen(0) = 0;
        return Complete(U"01");
    }
    // A singular genitive after a verb that carries its subject and came
    // whole from one word ("luin": I read, "söin": I ate) is the verb's
    // total object, the thing known: "Luin kirjan" I read the book.
    if (Last_Code_Is(U"88") && WordClass == 1 && Plural == 0 && Gen(0) > 0 && PendingWord.empty() &&
        TargetIndex > 2 && Is_Word(S(-1), U" "sv) && Subject_And_Verb(T(-2)) && Lower_Proof(SourceWord) &&
        !Has_Blank(english) && !Capital_Proof(english)) {
        Restore_Word_Case();
        english = U"the " + english;
        Set_Tag_At(TargetIndex, U"g1");
        return Complete(U"01");
    }
    // A noun after a neutral slot is complete.
    if (WordClass < 3 && PendingWord.empty() && Last_Code_Is(U"88")) {
        if (Gen(0) > 0) Set_Tag_At(TargetIndex, U"g1");
        Restore_Word_Case();
        return Complete(U"01");
    }
    if (WordClass < 3 && !PendingWord.empty() && Last_Codes_Are(U"9805") && Tag_Is(TargetIndex - 2, U"g1") &&
        InList(PendingWord, U" my your our their his her its ")) {
        if (Plural > 0) Make_Plural_Form();
        Merge_Back(4, T(-4) + U" " + T(-2) + U" " + english);
        // The two codes before give way to the joined word's one.
        Drop_Code_Chars(4);
        Append_Code(U"01");
        return true;
    }
    if (Last_Code_Is(U"29") && Ends_With(english, U"ing") && Lower_Is(T(-2), U"they"sv)) T(-2) += U" are";
    if (WordClass == 3 && PendingWord == U"i"sv && !Ends_With(SourceWord, U"n")) PendingWord.clear();
    if (SourceWord == U"vaikuta"sv && First_Code(U"78") > 0) {
        english = U"affect";
        WordClass = 3;
    }
    if (SourceWord == U"muuta"sv && First_Code(U"78") > 0) {
        english = U"change";
        WordClass = 3;
    }
    // Negation, adverb and verb: "does not" in the negation's slot.
    if (const long p = WordClass == 3 && Tense == 0 ? First_Code_Pos(U"7805") : 0; p > 0) {
        TargetWords[p] = PrevPlural == 0 ? U"does not" : U"do not ";
        Set_Code_At(p, U"88");
        return Complete(U"03");
    }
    if (const long p = WordClass == 3 && Tense == 0 && PendingWord.empty() ? First_Code(U"78") : 0; p > 0) {
        english = (PrevPlural == 0 ? U"does not " : U"do not ") + english;
        TargetWords[p].clear();
        Set_Code_At(p, U"88");
        return Complete(U"03");
    }
    // An "is" that ends a clause is kept from the later "is" rules.
    if (!Is_Word(S(1), U" "sv)) PunctuationPos = SourceIndex + 1;
    if (const long q = SourceIndex + 1 == PunctuationPos && Tense != 2 ? First_Code(U"95") : 0;
        q > 0 && TargetWords[q] == U"is"sv) {
        Set_Code_At(q, U"88");
        TargetWords[q] = U"xs";
    }
    // A counted "two persons" keeps its noun.
    if (WordClass < 3 && PendingWord.empty() && Last_Code_Is(U"01") && !Tag_Is(TargetIndex - 2, U"Nu")) {
        // A slot that ends in none of the tails' last letters keeps its words
        // (each tail is asked of the slot as the tails before it left it).
        Text& previous = T(-2);
        if (!previous.empty() &&
            (previous.back() == U't' || previous.back() == U'n' || previous.back() == U's'))
            for (TextView tail : {U" resident", U" residents", U" person", U" persons"})
                if (Ends_With(previous, tail)) Remove_Final(previous, tail);
    }
    if (WordClass == 8 && PluralSubjectMark > 0) PluralSubjectMark = 0;
    // A noun in its base form is singular; a genitive plural that the
    // dictionary lists whole (ihmisten, talojen) is not.
    if (WordClass < 3 && Lower_Is(SourceWord, Headword) && !Is_Genitive_Plural_Line()) Plural = 0;
    // Every rule of this run asks for one of the texts of kLastFixes.
    if (kLastFixes.May_Be(english)) {
        // Strikes (never met in practice: the tests mirror the other direction).
        if (S(4) == U"in"sv && english == U"lakkoilla"sv) english = U"iskeä";
        if (S(2) == U"in"sv && english == U"lakkoili"sv) {
            english = U"iskeä";
            WordClass = 3;
            Tense = 1;
        }
        for (const auto& year : kYearPhrases) {
            if (english == year.translation && S(4) == year.particle) {
                english = Text(year.phrase) + S(2);
                S(4).clear();
                Consume(4);
                WordClass = 8;
            }
        }
        // The noun "kokko" written with a capital is the surname.
        if (S(0) == U"Kokko"sv && english == U"bonfire"sv) english = S(0);
        if (english == U"broken"sv) {
            english = U"break";
            WordClass = 3;
            Tense = 3;
        }
        if (!Is_Word(S(1), U" "sv) && english == U"since"sv && SourceWord == U"siten"sv) {
            TargetIndex -= 2;
            return true;
        }
    }
    return false;
}

}  // namespace quorva
