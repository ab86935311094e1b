// Stage 1: word classes from the English word already written, adessive
// possession, phrases led by a preposition, fixed phrases, coordination with
// "- ja", marks on the previous slot, dates with "päivänä", and articles.
#include "dictionary/lookup.h"
#include "fien/stage01/phrase_rules.h"
#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_shared_vocabulary.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

struct Class_List {
    Short_List words;
    long word_class;
};

constexpr Class_List kClassLists[] = {
    {Short_List(U" i you we they he she it "), 29},
    {Short_List(U" my your our their his her its "), 98},
    {Short_List(U" is are am was were "), 95},
};

// The first letters and the longest word of the lists above.
constexpr uint64_t kClassListLetters = [] {
    uint64_t letters = 0;
    for (const auto& row : kClassLists)
        letters |= row.words.first_letters;
    return letters;
}();
constexpr size_t kClassListLongest = [] {
    size_t longest = 0;
    for (const auto& row : kClassLists)
        longest = row.words.longest > longest ? row.words.longest : longest;
    return longest;
}();

// False only when the word is in none of kClassLists: In_Short_List finds a
// word that opens with a letter (not a blank) only when a listed word of that
// first letter ends it or is followed in it by a blank, so a word with
// another first letter, or longer than every listed word with no blank
// among its first letters, is in none.
bool May_Be_In_Class_Lists(TextView word) {
    if (word.empty()) return false;
    if (word[0] == U' ') return true;
    if (!((kClassListLetters >> (word[0] % 64)) & 1)) return false;
    return word.size() <= kClassListLongest ||
           Find_Char(word.substr(0, kClassListLongest + 1), U' ') != TextView::npos;
}

// "kimppuun" after a verb of attacking is dropped from the source.
void Drop_Kimppuun(long k) {
    if (S(k) == U"kimppuun"sv && InList(T(0), U" attack attacked attacking attacks ")) S(k).clear();
}

// The rules of the block up to the join with "about", which moves TargetIndex
// and goes on: each half takes the current slot once for its rules, and every
// other rule that moves TargetIndex returns.
bool Word_Classes_Possession_And_About_Joins() {
    Text& english = T(0);
    if (PrevWordClass < 3 && PrevPlural > 0 && Starts_With(english, U"was "))
        Replace_Leading(english, U"was ", U"were ");
    // Both rules of a phrase led by a preposition ask for class 9 first, so
    // the blank is looked for only then (before the first rule, as both read it).
    if (WordClass == 9) {
        const long blank = First_Blank(english);
        // The adessive owner: "with the man on" becomes "the man has".
        if (blank > 0 && Ending_In(SourceWord, 3, U" lla llä ") &&
            Occurs(U" " + Left(english, blank), U" at on with ") && Fired(Translate_Adessive_Have))
            return true;
        if (WordClass == 9 && blank > 0 && Last_Code_Is(U"88") &&
            Occurs(U" " + Left(english, blank), CasePrepositions)) {
            Append_Code(U"01");
            Set_Tag_At(TargetIndex, U"pr");
            return true;
        }
    }
    // The owner may be a noun or name, or a pronoun read as an object ("with
    // me" for "minulla"), which the owner rule makes the subject.
    if ((WordClass < 3 || (WordClass == 8 && In_List_Lower(english, U" me us them him her whom "))) &&
        !PendingWord.empty() && Ending_In(SourceWord, 3, U" lla llä ") &&
        InList(PendingWord, U" on at with ") && Fired(Translate_Adessive_Have))
        return true;
    if (May_Be_In_Class_Lists(english))
        for (const auto& row : kClassLists)
            if (In_Short_List(english, row.words)) WordClass = row.word_class;
    if (Ends_With(english, U" him") && PossessivePronoun == U"her"sv)
        Replace_Final(english, U" him", U" her");
    // A name in the genitive: the ending goes, the mark stays.
    if (WordClass == 2 && Capital_Proof(SourceWord) && Ends_With(english, U"nin")) {
        english = Left(english, Len(english) - 2);
        Gen(0) = 1;
    }
    if (WordClass == 2) WordClass = 1;
    if (WordClass == 4) {
        WordClass = 1;
        Gen(0) = 1;
    }
    if (english == U"between"sv && SourceWord == U"välinen"sv) {
        TargetIndex -= 2;
        return true;
    }
    if (!Headword.empty() && In_List_Again(Headword, Postpositions)) WordClass = 81;
    if (WordClass == 5 && english == U"lost"sv) {
        Append_Code(U"05");
        Set_Tag_At(TargetIndex, U"  ");
        return true;
    }
    if (Gen(0) == 0 && Last_Code_Is(U"05") && T(-2) == U"about"sv && In_Kept_List(english, NumberWords)) {
        Merge_Back(2, U"about " + english);
        Remove_Last_Code();
    }
    return false;
}

// The rest of the block, on the slot that is current after the join.
bool Fixed_Phrases_Slot_Marks_And_Articles() {
    Text& english = T(0);
    if (english == U"it is"sv && Is_Word(SourceWords[SourceCount], U"?"sv)) english = U"is it";
    if (WordClass == 5 && Ends_With(SourceWord, U"sti")) return Complete(U"05");
    if (english == U"in any case"sv) S(1) = U", ";
    // "jottei": "so that no".
    if (english == U"so that"sv && SourceWord == U"jottei"sv) {
        Split_Off(U"no");
        return Complete(U"8878");
    }
    if (TargetIndex > 2 && WordClass == 3) {
        if (!PrevPendingWord.empty() && T(-2) == U"do not support"sv) T(-2) = U"are not worth";
        if (!PrevPendingWord.empty() && T(-2) == U"does not support"sv) T(-2) = U"is not worth";
        if (T(-2) == U"would support"sv) T(-2) = U"would be worth";
    }
    if (TargetIndex > 2 && WordClass < 3 && T(-2) == U"must not"sv) T(-2) = U"do not get";
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() && Is_Word(T(-1), U", "sv) &&
        S(0) == Headword && First_Code(U"78") == 0)
        return Complete(U"03");
    // Coordination written "X- ja Y".
    if (WordClass < 3 && !Last_Code_Is(U"05") && !Last_Codes_Are(U"0103") && Is_Word(S(1), U"- "sv) &&
        S(2) == U"ja"sv) {
        Restore_Word_Case();
        english += U" and";
        Consume(2);
        return Complete(U"01");
    }
    if (WordClass < 3 && PendingWord.empty() && Last_Code_Is(U"05") && Is_Word(S(1), U"- "sv) &&
        S(2) == U"ja"sv) {
        Restore_Word_Case();
        T(-2) += U" " + english + U" and";
        Consume(2);
        TargetIndex -= 2;
        Set_Code_At(TargetIndex, U"01");
        return true;
    }
    // Every rule of this run asks for a trail that ends in "01".
    if (Last_Code_Is(U"01")) {
        if (WordClass == 9 && !PrevPendingWord.empty() && Last_Code_Is(U"01") &&
            Starts_With(english, U"as ") && PrevPendingWord != U"as"sv) {
            Append_Code(U"01");
            Set_Tag_At(TargetIndex - 2, U"pr");
            return true;
        }
        if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Last_Code_Is(U"01") &&
            Tag_Is(TargetIndex - 2, U"g1") && Ending_In(Headword, 6, U" lainen läinen ")) {
            Merge_Back(2, T(-2) + U"'s " + english);
            Set_Tag_At(TargetIndex, U"  ");
            return true;
        }
        if (Last_Code_Is(U"01") && Tag_Is(TargetIndex - 2, U"  ") && SourceWord == U"voita"sv &&
            english == U"butter"sv) {
            english = U"win";
            WordClass = 3;
        }
        // Before punctuation the previous slot is neutral.
        if (WordClass < 3 && Last_Code_Is(U"01") && Tag_Is(TargetIndex - 2, U"pr") && !Is_Word(T(-1), U" "sv))
            Set_Previous_Code(U"88");
        if (WordClass < 3 && Gen(0) > 0 && Last_Code_Is(U"01") && !Tag_Is(TargetIndex - 2, U"g1") &&
            !Is_Word(T(-1), U" "sv))
            Set_Previous_Code(U"88");
    }
    if (WordClass < 3 && Last_Code_Is(U"05") && !Is_Word(T(-1), U" "sv)) Set_Previous_Code(U"88");
    if (Noun_After_Noun()) {
        if (WordClass < 3 && Gen(0) > 0 && Last_Code_Is(U"01") && Ends_With(T(-2), U" and"))
            Set_Tag_At(TargetIndex - 2, U"g1");
        if (SourceIndex > 4 && WordClass < 3 && !PendingWord.empty() && Last_Code_Is(U"01") &&
            Is_Word(S(-3), U"- "sv) && Tag_Is(TargetIndex - 2, U"  ") && Ends_With(T(-2), U" and"))
            Set_Tag_At(TargetIndex - 2, U"g1");
    }
    if (!PrevPendingWord.empty() && english == U"by calling"sv) return Complete(U"03");
    // "toukokuun 5. päivänä": "on the 5 may".
    if (S(4) == U"päivänä"sv && Val(S(2)) > 0 && In_Kept_List(english, DateWords)) {
        english = U"on the " + S(2) + U" " + english;
        Consume(4);
    }
    Drop_Kimppuun(4);
    if (Contains_Part(english, U" his ")) Replace_In_Place(english, U" his ", U" the ");
    Drop_Kimppuun(6);
    // An article after "have".
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() &&
        Ends_With(T(-2), U" have")) {
        Text article = Occurs(Left(english, 1), U"aeiou") && !english.empty() ? U"an" : U"a";
        if (Plural > 0 || OriginalWordClass == 2) article = U"the";
        english = article + U" " + english;
        return Complete(U"01");
    }
    // A singular noun that ends a question asked with "is" or "was" (or the
    // "is" kept from the later rules, "xs") and a subject pronoun is the
    // predicate, with its article ("Onko se talo?": is it a house).
    if (TargetIndex == 5 && WordClass == 1 && Plural == 0 && Gen(0) == 0 && PendingWord.empty() &&
        !Is_Capitalised(S(0)) && Contains(S(1), U"?") && In_List_Lower(T(-4), U" is was xs ") &&
        In_List_Lower(T(-2), U" it this that he she ")) {
        Text article = Occurs(Left(english, 1), U"aeiou") && !english.empty() ? U"an" : U"a";
        english = article + U" " + english;
        return Complete(U"01");
    }
    if (Gen(0) > 0 && S(2) == U"ja"sv && english == U"united states"sv) {
        english = U"United States and";
        Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"g1");
        return true;
    }
    if (WordClass == 3 && Tense == 3 && !PendingWord.empty()) {
        Make_Past_Form();
        WordClass = 5;
        Tense = 0;
    }
    // A genitive after a verb: "the" before a lower-case word.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) > 0 && Last_Code_Is(U"03") && !Is_Word(S(1), U" "sv)) {
        const Text prefix = Capital_Proof(SourceWord) ? U" " : U"the ";
        Restore_Word_Case();
        english = prefix + english;
        return Complete(U"01");
    }
    // "was"/"is" and a passive participle: "had been"/"has been".
    if (WordClass == 3 && Tense == 3 && Gen(0) == 0 && PendingWord.empty() && Last_Code_Is(U"95") &&
        !Has_Blank(english) && (T(-2) == U"was"sv || T(-2) == U"is"sv)) {
        T(-2) = T(-2) == U"was"sv ? U"had been" : U"has been";
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag_At(TargetIndex, U"pp");
        return true;
    }
    return false;
}

}  // namespace

bool Stage1_Word_Classes_Possession_And_Articles() {
    // The second half reads the slot anew: the first may have moved TargetIndex.
    return Word_Classes_Possession_And_About_Joins() || Fixed_Phrases_Slot_Marks_And_Articles();
}

}  // namespace quorva
