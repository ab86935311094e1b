// Stage 5, last rules: quantity words joined with their numbers, "since"
// dates, coordinated words that share a pending word, short participle
// phrases reordered, "should", "to", "would" and "will be" verb phrases,
// a preposition phrase in lower case, possessives at the head of the word
// turned into "the", and the last word senses.
#include "fien/stage05/stage5_blocks.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

bool Quantities_And_Joined_Phrases() {
    if (TargetIndex > 2 && (Number_Of(T(0)) > 0 || In_Number_Words(T(0)))) {
        // "noin 5": one slot with the quantity word, the number's mark and
        // the waiting preposition in front.
        if (Is_Quantity_Word(T(-2))) {
            Join_Back(T(-2) + U" " + T(0));
            Set_Code(0, U"05");
            Set_Tag(0, U"Nu");
            Gen(0) = Gen(2);
            if (!PendingWord.empty()) T(0) = PendingWord + U" " + T(0);
            return true;
        }
        // "more than" and "at least" take the number and go on unfinished.
        if (InList(LCase(T(-2)), U"*more than*at least*", U'*')) {
            Join_Back(T(-2) + U" " + T(0));
            Remove_Last_Code();
            Gen(-2) = Gen(0);
        }
    }
    if (TargetIndex > 2 && Number_Of(T(0)) > 0 && PendingWord.empty() && Gen(0) == 0 &&
        Is_Quantity_Word(T(-2))) {
        Join_Back(T(-2) + U" " + T(0));
        Set_Code(0, U"05");
        Set_Tag(0, U"Nu");
        return true;
    }
    if (TargetIndex > 2 && Starts_With(T(0), U"to be ") && Starts_With(T(-2), U"to be ")) {
        if (To_Be_Rules_Completed()) return true;
        Join_Back(T(-2) + U" " + T(0));
        return true;
    }
    if (WordClass == 5 && !PendingWord.empty() && CodesEnd(U"05")) {
        const bool same_word = Lower_Is(S(-2), PrevHeadword);
        if (same_word && In_Number_Words(LCase(T(-2)))) Set_Code(-2, U"88");
        if (same_word && In_Short_List_Lower(T(-2), U" quarter half third ")) Set_Code(-2, U"88");
    }
    // "toukokuusta 5 lähtien": "since May 5".
    if (S(4) == U"lähtien"sv && In_Date_Words(T(0)) && Number_Of(S(2)) > 0) {
        T(0) = U"since " + T(0) + U" " + S(2);
        Consume(4);
        return Complete(U"88");
    }
    return false;
}

bool Coordination_And_Adverbs() {
    if (!PendingWord.empty() && WordClass < 3 && CodesEnd(U"01") && PrevPendingWord == PendingWord &&
        Lower_Proof(S(-2)) && Capital_Proof(S(0))) {
        Restore_Word_Case();
        T(0) = PendingWord + U" " + T(0);
        return Complete_Tagged(U"01", U"pr");
    }
    // An adjective from a -lisen form before another is an adverb: "really big".
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05") &&
        !Ends_With(T(-2), U"ly"sv) && Ends_With(S(-2), U"lisen"sv)) {
        Join_Back(T(-2) + U"ly " + T(0));
        Gen(0) = 0;
        Set_Tag(0, U"  ");
        return true;
    }
    if (WordClass < 3 && PendingWord.empty() && CodesEnd(U"0188") && In_Short_List(T(-2), U" and or ") &&
        ((Tagged(-4, U"g1") && Gen(0) > 0) || (Tagged(-4, U"  ") && Gen(0) == 0))) {
        Restore_Word_Case();
        Merge_Back(4, T(-4) + U" " + T(-2) + U" " + T(0));
        Remove_Last_Code();
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0188") && T(-2) == U"and"sv &&
        Starts_With(T(-4), PendingWord + U" ")) {
        Restore_Word_Case();
        Merge_Back(4, T(-4) + U" and " + T(0));
        Remove_Last_Code();
        return true;
    }
    // "ala" read as a field of work; a capitalised source word is the name Alan.
    if (Ends_With(T(0), U" Alan") && Lower_Proof(SourceWord)) T(0) = Replace_Word(T(0), U" Alan", U" trade");
    return false;
}

// Runs the "to be" rules on the word before the current one and reports
// whether the cursor is back on the current word as before. When the rules
// joined that word into the slot before it themselves, the current word's
// slots move along behind the joined slot, the absorbed word's code goes,
// and the cursor names the current word again.
bool To_Be_Rules_On_Previous_Word() {
    const long saved = TargetIndex;
    TargetIndex -= 2;
    Apply_To_Be_Rules();
    if (TargetIndex == saved - 2) {
        TargetIndex += 2;
        return true;
    }
    TargetWords[TargetIndex + 1] = TargetWords[saved - 1];
    TargetWords[TargetIndex + 2] = TargetWords[saved];
    TargetIndex += 2;
    ClassCodes = Left(ClassCodes, TargetIndex - 1);
    return false;
}

bool Verb_Phrases() {
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty()) {
        if (S(-2) == U"pitää"sv && !Has_Blank(T(0))) {
            T(-2) = U"should";
            return Complete(U"03");
        }
        if (S(-2) == U"mahdollisuus"sv) {
            T(0) = U"to " + T(0);
            return Complete(U"03");
        }
    }
    if (T(0) == U"is suspected"sv && First_Code(U"78") == 0) return Complete_Tagged(U"03", U"pp");
    if (TargetIndex > 2 && WordClass == 3 && Tense == 3 && PendingWord.empty() && Gen(0) == 0) {
        if (T(-2) == U"is not"sv) T(-2) = U"has not been";
        if (T(-2) == U"are not"sv) T(-2) = U"have not been";
    }
    if (WordClass == 3 && Tense == 2 && PendingWord == U"is"sv && Ends_With(S(2), U"sti"sv)) {
        Make_Past_Form();
        T(0) = U"will be " + T(0);
        return Complete(U"03");
    }
    // A -va participle and its noun before the current word: one phrase led
    // by the waiting preposition.
    if (WordClass < 3 && CodesEnd(U"0105") && !PendingWord.empty() && PrevPendingWord == PendingWord &&
        Occurs(Right(PrevHeadword, 2), U"vavä") && Tagged(-4, U"  ") && Tagged(-2, U"pr") &&
        To_Be_Rules_On_Previous_Word()) {
        Set_Tag(-2, U"va");
        Merge_Back(4, PendingWord + U" the " + T(0) + U" " + T(-2) + U" " + T(-4));
        Drop_Code_Chars(4);
        return Complete(U"88");
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Codes_Is(U"0105")) {
        if (Tagged(-4, U"pr") && Tagged(-2, U"pp")) Set_Code(-2, U"03");
        if (Tagged(-4, U"pr") && Tagged(-2, U"  ")) {
            Restore_Word_Case();
            TargetWords[1] = T(-2) + U" " + T(0) + U" " + TargetWords[1];
            TargetIndex = 1;
            ClassCodes = U"88";
            return true;
        }
    }
    if (T(0) == U"is not"sv) return Complete(U"95");
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0105") && Tagged(-4, U"pr") &&
        Tagged(-2, U"va") && Starts_With(T(-4), U"to be "))
        Set_Code(-4, U"88");
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Codes_Is(U"0105") && Capital_Proof(S(0)) &&
        Capital_Proof(S(2)))
        Join_Title_And_Name();
    if (WordClass == 3 && PendingWord == U"would"sv) {
        T(0) = U"would " + T(0);
        return Complete(U"03");
    }
    if (CodesEnd(U"01") && T(0) == U"made by"sv) return Complete_Tagged(U"03", U"pp");
    return false;
}

bool Lower_Case_Phrases_And_Infinitives(Stage5_Locals& v) {
    v.BlankPos = First_Blank(T(0));
    if (v.BlankPos > 0 && In_List_Lower(Left(T(0), v.BlankPos - 1), CasePrepositions)) T(0) = LCase(T(0));
    if (TargetIndex > 2 && WordClass == 3 && S(0) == Headword) {
        if (Lower_Is(T(-2), U"this"sv)) {
            Plural = 1;
            Set_Code(-2, U"01");
        }
        if (Lower_Is(T(-2), U"possibility"sv) || Lower_Is(T(-2), U"possibilities"sv) ||
            Lower_Is(S(-2), U"mahdollisuuksia"sv)) {
            T(0) = U"to " + T(0);
            return Complete(U"03");
        }
    }
    if (WordClass == 3 && Tense == 1 && PendingWord.empty() && First_Code(U"78") == 0) {
        Make_Past_Form();
        return Complete_Tagged(U"03", U"pt");
    }
    if (In_Short_List(S(2), U" olleita oleville olevien ollutta olevassa ")) Consume(2);
    return false;
}

bool Possessives_And_Word_Senses() {
    // Most translations open with none of their first letters.
    for (TextView possessive : {U"his "sv, U"its "sv, U"their "sv})
        if (!T(0).empty() && T(0)[0] == possessive[0] && Starts_With(T(0), possessive))
            T(0) = Replace_Word(T(0), possessive, U"the ");
    if (Starts_With(T(0), U"she ") && PossessivePronoun == U"his"sv)
        T(0) = Replace_Word(T(0), U"she ", U"he ");
    if (Starts_With(T(0), U"sanna")) PossessivePronoun = U"her";
    if (Starts_With(T(0), U"oak ") && Holds(S(0), U"-")) T(0) = Replace_Word(T(0), U"oak ", U"January ");
    if (T(0) == U"leave"sv && SourceWords[SourceCount - 1] == U"välistä"sv) {
        T(0) = U"skip";
        WordClass = 3;
        SourceWords[SourceCount - 1].clear();
    }
    if (PrevWordClass == 5 && T(0) == U"threaten"sv && S(0) == U"uhkaa"sv) {
        T(0) = U"threat";
        WordClass = 1;
    }
    if (T(0) == U"straw"sv && S(1) == U"- "sv) {
        T(0) = U"july";
        WordClass = 1;
    }
    if (T(0) == U"broken"sv && S(0) == U"rikottu"sv) {
        T(0) = U"break";
        Tense = 3;
        WordClass = 3;
    }
    if (T(0) == U"coil"sv && Starts_With(S(0), U"K"sv)) {
        T(0) = U"KELA";
        WordClass = 2;
    }
    if (T(0) == U"throw"sv && S(4) == U"alas"sv) {
        T(0) = U"throw down";
        S(4).clear();
    }
    if (T(0) == U"from year"sv && S(4) == U"lähtien"sv) {
        T(0) = U"since the year";
        S(4).clear();
        return Complete(U"05");
    }
    if (T(0) == U"at about"sv && S(4) == U"aikaan"sv) S(4).clear();
    if (T(0) == U"assess"sv && SourceToken == U"arvioi"sv) Tense = 1;
    if (T(0) == U"stretch"sv && S(0) == U"jaa"sv) {
        T(0) = U"share";
        WordClass = 3;
    }
    if (T(0) == U"that do not"sv) T(0) = U"that not";
    if (T(0) == U"hundred"sv && SourceToken == U"saa"sv) {
        Plural = 1;
        WordClass = 3;
        T(0) = U"get";
    }
    if (T(0) == U"floods"sv && SourceToken == U"tulvinut"sv) {
        Tense = 2;
        WordClass = 3;
        T(0) = U"flood";
    }
    return false;
}

}  // namespace

bool Stage5_Quantities_Coordination_And_Verb_Phrases(Stage5_Locals& v) {
    return Quantities_And_Joined_Phrases() || Coordination_And_Adverbs() || Verb_Phrases() ||
           Lower_Case_Phrases_And_Infinitives(v) || Possessives_And_Word_Senses();
}

}  // namespace quorva
