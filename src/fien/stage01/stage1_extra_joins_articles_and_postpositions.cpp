// Side rules of stage 1: nouns joined after "and", a dash, a title or a
// number, "which" clauses, short sentence openings in a new order, the
// article of a noun, articles stripped before a genitive or a postposition,
// and the preposition of a postposition placed before its noun.
#include "fien/stage01/phrase_rules.h"
#include "fien/stage01/stage1_extra_blocks.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// A count in digits or in words ("12", "two", "one"); "28-year-old" is an
// adjective.
bool Is_Count_Word(TextView word) {
    const Text lower = LCase(word);
    if (Contains(lower, U"-")) return false;
    return Val(lower) > 0 || lower == U"one"sv || InList(lower, NumberWords) ||
           InList(lower, U" many few several ") || Starts_With(lower, U"a few");
}

// "a", "an" or "the" for a noun that a join places: "the" for a plural, a
// proper name or a Finnish noun in "-uus"/"-yys"; none (but the blank) for a
// capitalised source word.
Text Article_For_Joined_Noun() {
    using namespace side_rules;
    Text article = Vowel_Start(T(0)) ? U"an" : U"a";
    if (Plural > 0 || WordClass == 2 || Ends_In(Headword, 3, U" uus yys ")) article = U"the";
    Restore_Word_Case();
    if (Capital_Proof(S(0))) article.clear();
    return article;
}

// Takes a leading article off the slot; as whole words, so "a banana" loses
// its "a" but keeps "banana" whole.
void Strip_Leading_Article(Text& slot) {
    if (Starts_With(slot, U"a ")) slot = Replace_Word(slot, U"a ", U"");
    if (Starts_With(slot, U"an ")) slot = Replace_Word(slot, U"an ", U"");
}

}  // namespace

bool Extra_Joins_Articles_And_Postpositions(long& handled) {
    using namespace side_rules;
    // Every rule of this run asks for a word of class 1 or 2.
    if (WordClass < 3) {
        if (Noun_After_Noun()) {
            if (WordClass < 3 && !PendingWord.empty() && Last_Code_Is(U"01") && !Is_Word(S(-3), U"- "sv) &&
                Ends_With(T(-2), U" and"))
                T(-2) += U",";
            // A noun after a dash joins the word before.
            if (WordClass < 3 && Last_Codes_Are(U"0301") && Is_Word(S(-1), U" -"sv)) {
                Join_Previous();
                Set_Tag(0, U"g1");
                Set_Code(-2, U"88");
                handled = 1;
                return true;
            }
        }
        // "N1 verbed ADJ N2" at the start of a sentence, reordered.
        if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Codes_Is(U"010305") &&
            Tag(-6, 4) == U"prpt"sv && !Has_Blank(T(-4))) {
            if (Plural > 0) Make_Plural_Form();
            T(-6) = T(-2) + U" " + T(0) + U" " + T(-4) + U" " + T(-6);
            TargetIndex -= 6;
            ClassCodes = Left(ClassCodes, Len(ClassCodes) - 6) + U"88";
            handled = 1;
            return true;
        }
        // A noun after a superlative after a genitive: the genitive is the
        // possessor, "Finland's deepest lake", "the class's best pupil".
        if (TargetIndex > 4 && WordClass < 3 && Last_Codes_Are(U"0105") && Tag(-4, 2) == U"g1"sv &&
            Gen(-4) > 0 && !Contains(T(-4), U"'") && !Has_Blank(T(-4)) && Is_Superlative_Slot(S(-2), T(-2)))
            T(-4) = (Capital_Proof(T(-4)) ? Text() : Text(U"the ")) + T(-4) + U"'s";
        // The article of a noun after a verb, an auxiliary or "be".
        if (TargetIndex > 2 && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Lower_Proof(S(0))) {
            long back = 99;
            if (Last_Code_Is(U"03") || Last_Code_Is(U"95")) back = 0;
            if (Last_Codes_Are(U"0305") || Last_Codes_Are(U"9505")) back = 2;
            if (Ends_With(T(-2), U" be") || Ends_With(T(-2), U" been")) back = 0;
            if (back != 99) {
                // A superlative before the noun takes "the" whatever the noun.
                if (back == 2 && Is_Superlative_Slot(S(-2), T(-2)))
                    T(-2) = U"the " + T(-2);
                else
                    Choose_Noun_Article(T(-back));
                return true;
            }
        }
        // An adjective that opens the sentence before its noun takes "The";
        // a count does not ("Two men came").
        if (Codes_Is(U"05") && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 &&
            !Is_Count_Word(TargetWords[1]))
            TargetWords[1] = U"The " + LCase(TargetWords[1]);
        else if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Codes_Is(U"05") &&
                 In_List_Lower(TargetWords[1], U" hundred thousand "))
            TargetWords[1] = U"A " + LCase(TargetWords[1]);
        // A name after a title.
        if (WordClass < 3 && Gen(0) > 0 && Last_Code_Is(U"01") && Capital_Proof(SourceWord) &&
            In_List_Lower(S(-2), TitleWords)) {
            Join_Previous();
            Remove_Last_Code();
            Gen(0) = 1;
        }
    }
    if (Last_Code_Is(U"01")) {
        if (WordClass == 9 && Last_Code_Is(U"01") && Starts_With(T(0), U"for ") &&
            Ends_With(Headword, U"miseksi")) {
            T(-2) = T(0) + U" " + T(-2);
            TargetIndex -= 2;
            Set_Code(0, U"88");
            handled = 1;
            return true;
        }
        if (WordClass == 3 && Tense == 1 && PendingWord.empty() && Last_Code_Is(U"01")) {
            Make_Past_Form();
            Append_Code(U"03");
            Set_Tag(0, U"pt");
            handled = 1;
            return true;
        }
    }
    // A number after a number word, with a blank between: after a comma or
    // another mark it is the next number of a list.
    if (Last_Code_Is(U"05") && T(-1) == U" "sv && Val(T(0)) > 0) {
        Join_Previous();
        Set_Tag(0, U"Nu");
        handled = 1;
        return true;
    }
    if (Last_Code_Is(U"01")) {
        // A phrase led by the preposition the previous word waited for.
        const long blank = First_Blank(T(0));
        if (WordClass == 9 && !PrevPendingWord.empty() && blank > 0 && Last_Code_Is(U"01") &&
            Capital_Proof(SourceWord) && Lower_Proof(S(-2)) &&
            LCase(Left(T(0), blank)) == PrevPendingWord + U" ") {
            Join_Previous();
            handled = 1;
            return true;
        }
        if (Last_Code_Is(U"01") && Starts_With(T(-2), U"to be ")) Set_Code(-2, U"88");
    }
    if (WordClass < 3 && Gen(0) > 0 && Last_Code_Is(U"03")) Set_Tag(0, U"g1");
    if (Last_Code_Is(U"01")) {
        if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && Last_Code_Is(U"01") &&
            Lower_Is(S(-2), U"aika"sv)) {
            T(-2) = U"quite";
            Set_Code(-2, U"05");
        }
        // "N1 verbed N2" with a participle: "N2 which verbed the N1".
        if (WordClass > 2 && Last_Codes_Are(U"010301") && Tag(-6, 6) == U"  pp  "sv && !Has_Blank(T(-4))) {
            T(-6) = T(-2) + U" which " + T(-4) + U" the " + T(-6);
            T(-4).clear();
            T(-2).clear();
            Set_Code(-6, U"888888");
        }
        // A four-word opening after a preposition phrase, reordered.
        if (WordClass > 2 && Codes_Is(U"010301") && Tag_Is(1, U"pr") && !Has_Blank(T(-4))) {
            LCase_Char(TargetWords[1], 1);
            TargetWords[1] = TargetWords[5] + U" " + TargetWords[3] + U" " + TargetWords[1];
            TargetIndex = 3;
            TargetWords[3] = TargetWords[7];
            ClassCodes = U"88";
        }
    }
    // Every rule of this run asks for a word of class 1 or 2.
    if (WordClass < 3) {
        // A genitive noun after a verb and a preposition phrase: "a N prep".
        if (WordClass < 3 && Gen(0) > 0 && Last_Codes_Are(U"0301") && Tagged(-2, U"pr")) {
            const Text article = Article_For_Joined_Noun();
            T(-2) = article + U" " + T(0) + U" " + T(-2);
            TargetIndex -= 2;
            Set_Code(0, U"88");
            handled = 1;
            return true;
        }
        // A noun after a verb takes its article.
        if (WordClass < 3 && PendingWord.empty() && Last_Code_Is(U"03") && !Ends_With(Headword, U"minen")) {
            const Text article = Article_For_Joined_Noun();
            T(0) = article + U" " + T(0);
            Append_Code(U"01");
            handled = 1;
            return true;
        }
        if (WordClass == 2 && Last_Codes_Are(U"0305")) Strip_Leading_Article(T(-2));
        if (Noun_After_Noun()) {
            if (WordClass < 3 && !PendingWord.empty() && Last_Codes_Are(U"0301") && Tagged(-2, U"g1"))
                Set_Code(-2, U"88");
            if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Last_Code_Is(U"01") &&
                Ends_With(T(-2), U" and")) {
                Restore_Word_Case();
                Join_Previous();
                handled = 1;
                return true;
            }
            if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Last_Code_Is(U"01") &&
                Is_Word(S(-1), U" -"sv)) {
                Restore_Word_Case();
                Join_Previous();
                handled = 1;
                return true;
            }
        }
    }
    // Two adjectives joined by "and" or "or".
    if (WordClass == 5 && Last_Codes_Are(U"0588") && InList(T(-2), U" and or ")) {
        T(-4) = T(-4) + U" " + T(-2) + U" " + T(0);
        TargetIndex -= 4;
        Remove_Last_Code();
        handled = 1;
        return true;
    }
    if (Last_Code_Is(U"01")) {
        if (WordClass < 3 && Gen(0) > 0 && Last_Code_Is(U"01") && Ends_With(T(-2), U" and")) {
            Restore_Word_Case();
            Set_Tag(-2, U"g1");
            Join_Previous();
            handled = 1;
            return true;
        }
        // A postposition after a noun met for the first time: "under a table".
        if (Last_Code_Is(U"01") && WordClass == 81 && Gen(-2) == 0 && !Has_Blank(T(-2)) &&
            !Is_Seen_Noun(PrevHeadword) && PrevPlural == 0 && Lower_Proof(T(-2))) {
            SeenNouns += PrevHeadword + U" ";
            const Text article = Vowel_Start(T(-2)) ? U" an " : U" a ";
            T(-2) = T(0) + article + T(-2);
            TargetIndex -= 2;
            Set_Code(0, U"88");
            handled = 1;
            return true;
        }
        // A postposition after a genitive: the genitive loses its article.
        if (WordClass == 81 && Gen(-2) > 0 && Last_Code_Is(U"01")) {
            Strip_Leading_Article(T(-2));
            if (Starts_With(T(-2), U"the ")) T(-2) = Replace_Word(T(-2), U"the ", U"");
        }
        if (WordClass < 3 && Gen(0) > 0 && Last_Code_Is(U"01") && T(-2) == U"the other"sv) {
            T(-2) = U"other " + T(0);
            TargetIndex -= 2;
            Remove_Last_Code();
            return true;
        }
    }
    if (WordClass == 3 && Last_Code_Is(U"03") && T(-2) == U"are can"sv) {
        T(-2) = U"can";
        Set_Code(-2, U"88");
    }
    if (WordClass < 3 && Gen(0) == 0 && Last_Code_Is(U"05") && Tagged(-2, U"g1") &&
        Ends_In(S(0), 3, U" nsa nsä ")) {
        Join_Previous();
        Remove_Last_Code();
        return true;
    }
    if (WordClass < 3 && Last_Code_Is(U"01") && PendingWord == U"as"sv && Tagged(-2, U"g1")) {
        T(-2) = U"as the " + T(-2) + U" " + T(0);
        TargetIndex -= 2;
        Remove_Last_Code();
        handled = 1;
        return true;
    }
    return false;
}

}  // namespace quorva
