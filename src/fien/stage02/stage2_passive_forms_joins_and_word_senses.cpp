// Stage 2: perfect and passive forms ("have" for "be" before a participle,
// "has been", a pronoun and a verb as "I am", "he is"), joins of the current
// word into the previous slot (numbers, genitives, waiting phrases, hyphen
// pairs), and fixed word senses.
#include "dictionary/lookup.h"
#include "fien/stage02/stage2_blocks.h"
#include "fien/stage02/stage2_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Words are compared with literals of known length ("..."sv), so a test does
// not count the literal's characters first.
using namespace std::string_view_literals;

namespace {

// A slot that ends in the word " be" or " are" takes " have" for it.
void Be_To_Have(Text& slot) {
    if (Ends_With(slot, U" be")) slot = Replace_Word(slot, U" be", U" have");
    if (Ends_With(slot, U" are")) slot = Replace_Word(slot, U" are", U" have");
}

struct Subject_Form {
    TextView object;
    TextView subject;
};

// A possessive or object pronoun before a verb becomes its subject and verb.
constexpr Subject_Form kSubjects[] = {
    {U"me", U"I am"},   {U"your", U"you are"}, {U"us", U"we are"}, {U"them", U"they are"},
    {U"his", U"he is"}, {U"her", U"she is"},   {U"its", U"it is"},
};

Text Subject_Of(TextView word) {
    for (const auto& form : kSubjects)
        if (word == form.object) return Text(form.subject);
    return Text();
}

// The rules of the block up to the join after " -", which moves TargetIndex
// and goes on: each half takes the current slot once for its rules, and every
// other rule that moves TargetIndex returns.
bool Passive_Forms_And_Dash_Joins() {
    Text& english = T(0);
    if (TargetIndex > 2 && WordClass == 3 && Tense > 1) Be_To_Have(T(-2));
    if (TargetIndex > 4 && WordClass == 3 && Tense > 1) Be_To_Have(T(-4));
    // A plural passive participle is an adjective.
    if (WordClass == 3 && Tense == 3 && Plural > 0) {
        Make_Past_Form();
        WordClass = 5;
        Tense = 0;
    }
    if (WordClass == 3 && PendingWord == U"i"sv && !Ends_With(SourceWord, U"n")) PendingWord.clear();
    if (PendingWord.empty() && Headword == U"tuleva"sv && english == U"coming"sv) {
        Append_Code(U"05");
        Set_Tag_At(TargetIndex, U"va");
        return true;
    }
    if (Holds(english, U" its ")) Replace_In_Place(english, U" its ", U" the ");
    // A noun after a number phrase: one slot.
    if (OriginalWordClass == 4 && CodesEnd(U"05") && Tag_Is(TargetIndex - 2, U"Nu")) {
        Merge_Back(2, T(-2) + U" " + english);
        Set_Code_At(TargetIndex, U"01");
        Set_Tag_At(TargetIndex, U"g1");
        return true;
    }
    // A possessor, a participle and a noun: the possessor takes "'s".
    if (WordClass < 3 && Codes_Is(U"0103") && TagAt(TargetIndex - 4, 4) == U"g1pp"sv) {
        TargetWords[1] += U"'s";
        Restore_Word_Case();
        Append_Code(U"01");
        Set_Tag_At(TargetIndex - 4, U"    ");
        return true;
    }
    // A noun with a waiting phrase, placed in front of the previous word.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && !PendingPhrase.empty() &&
        !PrevPendingWord.empty() && CodesEnd(U"01")) {
        Restore_Word_Case();
        Merge_Back(2, U"the " + english + U" " + PendingPhrase + U" " + T(-2));
        PendingPhrase.clear();
        Set_Code_At(TargetIndex, U"88");
        return true;
    }
    // A list of nouns with the same waiting preposition, separated by commas.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && S(1) == U", "sv && T(-1) == U", "sv &&
        PendingWord == PrevPendingWord) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U", " + english);
        return true;
    }
    if (CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"g1") && english == U"ahead"sv) {
        WordClass = 81;
        english = U"ahead of";
    }
    if (CodesEnd(U"05") && Tag_Is(TargetIndex - 2, U"va") && Ends_With(S(-2), U"t"))
        Set_Tag_At(TargetIndex - 2, U"  ");
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"950301") && Tag_Is(TargetIndex - 2, U"g1"))
        Set_Code_At(TargetIndex - 4, U"88");
    if (TargetIndex > 2 && WordClass == 3 && Tense == 3 && T(-2) == U"is still not"sv &&
        !Starts_With(english, U"be "))
        T(-2) = U"has not yet been";
    // A genitive after " -": the two words share the slot and go on as one.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && S(-1) == U" -"sv) {
        Merge_Back(2, T(-2) + U" " + english);
        Drop_Code_Chars(2);
    }
    return false;
}

// The rest of the block, on the slot that is current after the join.
bool Word_Senses_And_Passive_Completions() {
    Text& english = T(0);
    if (english == U"tells"sv) return Complete(U"03");
    if (CodesEnd(U"01") && PluralNounPos > 0 && TargetIndex == PluralNounPos + 2) PrevPlural = 1;
    if (S(4) == U"toisiaan"sv && english == U"accuse"sv) {
        english = U"accuse each other";
        S(4).clear();
    }
    if (Holds(english, U" His ")) Replace_In_Place(english, U" His ", U" the ");
    if (TargetIndex > 4 && WordClass == 3 && PendingWord.empty() && Tense == 0 && T(-4) == U"can be"sv) {
        Tense = 2;
        Make_Past_Form();
        return Complete(U"03");
    }
    // A possessor and an adjective after it at the head of the sentence.
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && Codes_Is(U"01") && Tag_Is(1, U"g1")) {
        TargetWords[1] = TargetWords[1] + U"'s " + TargetWords[3];
        TargetIndex -= 2;
        Set_Code_At(1, U"05");
        return true;
    }
    if (TargetIndex == 1 && Starts_With(english, U"to have ")) {
        Replace_In_Place(english, U"to have ", U"");
        WordClass = 5;
        Gen(0) = 1;
    }
    if (english == U"not worth"sv) return Complete(U"88");
    if (english == U"he"sv && PossessivePronoun == U"her"sv) english = U"she";
    if (TargetIndex == 1 && english == U"such"sv) english = U"this is how";
    if (S(4) == U"eroon"sv && english == U"to be getting"sv) {
        english = U"to be getting rid of";
        S(4).clear();
    }
    if (WordClass == 3 && CodesEnd(U"05") && english == U"benefit"sv) WordClass = 1;
    // A pronoun coded as a possessive before a base-form verb: "they are" and
    // the participle.
    if (WordClass == 3 && CodesEnd(U"98") && SourceWord == Headword) {
        const Text subject = Subject_Of(LCase(T(-2)));
        if (!subject.empty()) {
            Tense = 2;
            Make_Past_Form();
            Append_Code(U"03");
            T(-2) = subject;
            return true;
        }
    }
    if (Starts_With(english, U"oak ") && Contains(SourceWord, U"-"))
        english = Replace_Word(english, U"oak ", U"January ");
    if (WordClass == 3 && Tense == 3 && Plural == 1) {
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag_At(TargetIndex, U"pp");
        return true;
    }
    // A base-form verb after a negation, "able", "is coming" or a noun with a
    // waiting preposition.
    if (TargetIndex > 2 && WordClass == 3 && SourceWord == Headword) {
        if (Ends_With(T(-2), U" not")) return Complete(U"03");
        if (Ends_With(T(-2), U" able") && !Listed_Finite_Form()) {
            english = U"to " + english;
            return Complete(U"03");
        }
        if (T(-2) == U"is coming"sv) {
            T(-2) = U"must";
            return Complete(U"03");
        }
        if (CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"pr")) return Complete(U"03");
    }
    // A preposition phrase after "noun and": the noun is no list member.
    if (WordClass == 9 && CodesEnd(U"0188")) {
        const long blank = First_Blank(english);
        if (blank > 0 && In_Kept_List(Left(english, blank - 1), CasePrepositions))
            Set_Code_At(TargetIndex - 4, U"88");
    }
    // A passive participle after an auxiliary: "has been ...". This rule
    // and the next read the first auxiliary of the trail for a participle
    // (Tense 3) and for a word of Tense 0 before a mark only, so the trail is
    // searched for those alone.
    if (WordClass == 3 && Tense == 3 && Gen(0) == 0 && PendingWord.empty() && !Has_Blank(english)) {
        if (const long aux = First_Code(U"95"); aux > 0) {
            Text& auxiliary = TargetWords[aux];
            if (auxiliary == U"is"sv) auxiliary = U"has";
            if (auxiliary == U"are"sv) auxiliary = U"have";
            if (In_Short_List(auxiliary, kWasWere)) auxiliary = U"had";
            Make_Past_Form();
            english = U"been " + english;
            Append_Code(U"03");
            Set_Code_At(aux, U"88");
            return true;
        }
    }
    if (Tense == 0 && S(1) != U" "sv) {
        if (const long aux = First_Code(U"95"); aux > 0) Set_Code_At(aux, U"88");
    }
    if (WordClass < 3 && S(2) == U"oy:n"sv) {
        english += U" Ltd";
        Gen(0) = 1;
        Consume(2);
    }
    // A function word opening the sentence is a neutral slot; the subject
    // "I" goes on to the pronoun rules, as "we" and "you" do, so that a verb
    // after it is not taken for an infinitive ("I to cannot come").
    if (TargetIndex == 1 && WordClass == 8 && english != U"I"sv) {
        ClassCodes = U"88";
        return true;
    }
    // A participle opening the sentence is an adjective.
    if (TargetIndex == 1 && WordClass == 3 && Tense == 2) {
        Make_Past_Form();
        WordClass = 5;
        Tense = 0;
    }
    if (WordClass < 3 && Holds(english, U" person ")) Replace_In_Place(english, U" person ", U" ");
    if (english == U"on the left"sv) return Complete(U"88");
    if (S(1) == U"- "sv && english == U"i lived"sv) {
        english = U"residence";
        Gen(0) = 1;
    }
    return false;
}

}  // namespace

bool Stage2_Passive_Forms_Joins_And_Word_Senses() {
    // The second half reads the slot anew: the first may have moved TargetIndex.
    return Passive_Forms_And_Dash_Joins() || Word_Senses_And_Passive_Completions();
}

}  // namespace quorva
