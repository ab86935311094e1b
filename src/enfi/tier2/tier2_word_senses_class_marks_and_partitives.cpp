// Second-tier rules, mostly small: Finnish words that change the English
// preposition after them, the classes of fixed phrases, postpositions and a
// few English words, "will" and "that" skipped, the relative "jossa", a
// "'s" possessor joined with the word after it, capitals (also inside a
// phrase of several words), a preposition phrase at the end of the sentence,
// "like" after a plural noun, and the partitive singular after a number.
#include "enfi/declension/finnish_endings.h"
#include "enfi/tier2/tier2_rules.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// The partitive singular after a number, by the noun's last letters: the
// ending and how many letters it replaces. A noun that ends otherwise takes
// the declension's partitive slot.
struct NumberPartitive {
    const char32_t* ending;
    const char32_t* partitive;
    long cut;
};
constexpr NumberPartitive kNumberPartitives[] = {
    {U"a", U"a", 0},   {U"ä", U"ä", 0},   {U"o", U"a", 0},     {U"ö", U"ä", 0},
    {U"uu", U"ta", 0}, {U"yy", U"tä", 0}, {U"uus", U"tta", 1}, {U"yys", U"ttä", 1},
};

bool Genitive_S(TextView word) {
    return Right(word, 2) == U"'s";
}

// The current word joins the slot before it and is a noun, with the code
// before it as the last code.
void Join_Possessed_Word() {
    Merge_Back(2, T(-2) + U" " + T(0));
    Remove_Last_Code();
    WordClass = 1;
}

}  // namespace

bool Tier2_Word_Senses_Class_Marks_And_Partitives() {
    // A question over something, a concern about it: "from".
    if (InList(T(0), U" kysymys ") && S(2) == U"over") S(2) = U"from";

    // A noun written as its headword with an "s" is plural.
    if (LCase(SourceWord) == Headword + U"s" && WordClass < 3) Plural = 1;

    if (T(0) == U"sisältämässä" && ClauseCodePos == 0) {
        T(0) = U"mukaan";
        WordClass = 8;
        return Complete(U"88");
    }

    if (T(0) == U"huoli" && S(2) == U"about") S(2) = U"from";

    // Classes of fixed Finnish phrases.
    if (T(0) == U"ehtojen mukaisesti") WordClass = 61;
    if (T(0) == U"ei ole") WordClass = 8;
    if (Right(T(0), 6) == U" ollut") WordClass = 95;

    // "will" is skipped: the next word the driver takes is the one after it.
    if (S(2) == U"will") Consume(2);

    // "missä" outside a question is the relative "jossa".
    if (T(0) == U"missä" && TargetIndex > 2 && SourceWords[SourceCount] != U"?") T(0) = U"jossa";

    // "that" after a verb is skipped.
    if (S(2) == U"that" && WordClass == 3) Consume(2);

    if (WordClass == 29) return Complete(U"29");

    // A postposition that does not follow a plain blank is neutral.
    if (CodesEnd(U"61") && S(-1) != U" ") Set_Code_At(TargetIndex - 2, U"88");

    // A postposition as the only word so far is written in lower case.
    if (Codes_Is(U"61")) T(-2) = LCase(T(-2));

    // "little" before a past verb is "a little".
    if (CodesEnd(U"05") && WordClass == 3 && Tense > 0) {
        if (T(-2) == U"pieni") T(-2) = U"vähän";
    }

    // An adjective or a noun after a "'s" possessor joins it.
    if (CodesEnd(U"9001") && WordClass == 5) {
        if (Genitive_S(S(-2))) Join_Possessed_Word();
    }
    if (CodesEnd(U"01") && WordClass < 3) {
        if (Genitive_S(S(-2))) Join_Possessed_Word();
    }

    // A capitalised word of several words is capitalised in its first four
    // words.
    if (Capital_Proof(SourceWord) && TargetIndex > 2 && WordClass < 3) {
        Upper_Char(T(0), 1);
        long blank = InStr(T(0), U" ");
        for (int i = 0; i < 3 && blank > 0; ++i) {
            Upper_Char(T(0), blank + 1);
            blank = i < 2 ? InStr(blank + 1, T(0), U" ") : 0;
        }
    }

    // A preposition phrase at the end of the sentence takes its case. When
    // the inflection completed the word, its code stands already.
    if (CodesEnd(U"9001") && WordClass < 3 && SourceIndex + 1 >= SourceCount) {
        const bool completed = Preposition_Phrase_Completed();
        Plural = 0;
        if (completed) return true;
    }

    // A capitalised source word gives a capitalised translation; the pronoun
    // "I" is no name.
    if (Capital_Proof(S(0)) && TargetIndex > 2 && S(0) != U"I") Upper_Char(T(0), 1);

    // A neutral last code makes the word before neutral too.
    if (CodesEnd(U"88")) Set_Code_At(TargetIndex - 2, U"88");

    // Classes of single words.
    if (In_Long_List(T(0), Postpositions)) WordClass = 61;
    if (T(0) == U"sattuessa") WordClass = 61;
    if (T(0) == U"I") WordClass = 29;
    if (T(0) == U"one") WordClass = 5;

    // To get to: "päästä" before "the" takes "to".
    if (T(0) == U"päästä" && S(2) == U"the") S(2) = U"to";

    // The verb conjugation reads where the last adjective stood.
    if (WordClass == 5) AdjectivePos = SourceIndex;

    // "like" after a plural noun is the comparison "kuin".
    if (CodesEnd(U"01") && T(0) == U"pitää" && S(0) == U"like") {
        if (TagAt(TargetIndex - 2) == U"pl") {
            T(0) = U"kuin";
            WordClass = 8;
        }
    }

    // A plural noun after a number takes the partitive singular: "kaksi
    // taloa", "kolme puuta", "kaksi totuutta".
    if (CodesEnd(U"05") && ClauseCodePos == 0 && Plural > 0) {
        if (TagAt(TargetIndex - 2) == U"Nu") {
            Get_Finnish_Endings(1, T(0));
            for (const auto& row : kNumberPartitives) {
                if (Ends_With(T(0), row.ending)) {
                    FinnishEndings[4] = row.partitive;
                    EndingCut = row.cut;
                    break;
                }
            }
            // The form is built here from slot 4 as the rows above set it.
            if (EndingCut <= Len(T(0))) T(0) = Left(T(0), Len(T(0)) - EndingCut) + FinnishEndings[4];
            Append_Code(U"01");
            Set_Tag_At(TargetIndex, U"  ");
            return true;
        }
    }
    return false;
}

}  // namespace quorva
