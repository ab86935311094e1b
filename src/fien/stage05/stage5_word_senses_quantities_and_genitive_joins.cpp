// Stage 5, first rules: word senses the dictionary gets wrong in context,
// "his" and "her" agreement, numbers and genitives joined with their nouns,
// "asti" and "vuoden" time phrases, and perfect and passive patterns handed
// to the verb-group rules.
#include "fien/stage05/stage5_blocks.h"
#include "fien/word_tools/common_word_lists.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The source word before this one (the last word of a joined token: "ei
// ollut") is a form of "olla" that English says with "be": a past, a
// conditional or the negated present ("Hän oli kuollut": he was dead). The
// present perfect stands ("on kuollut neljä ihmistä": four people have
// died).
bool Follows_Form_Of_Olla() {
    static constexpr Short_List kOllaForms(
        U" oli olivat ollut olleet olisi olisivat olin olit olimme olitte ole ");
    if (SourceIndex < 3 || !Trimmed(S(-1)).empty()) return false;
    const Text before = LCase(S(-2));
    const size_t blank = before.rfind(U' ');
    return In_Short_List(blank == Text::npos ? before : before.substr(blank + 1), kOllaForms);
}

bool Open_Noun_Here() {
    return WordClass < 3 && PendingWord.empty() && Gen(0) == 0;
}

// A perfect or passive pattern ("prpp", or a genitive "g1pp" with a
// participle ending " by") goes to the verb-group rules; `by_slot` is the
// slot that must end " by".
bool Verb_Group_After_Participle(long tags_from, long by_slot) {
    if (Tag(tags_from, 4) == U"prpp"sv && Fired(Apply_Verb_Group_Rules)) return true;
    if (Tag(tags_from, 4) == U"g1pp"sv && Ends_With(T(by_slot), U" by"sv) && Fired(Apply_Verb_Group_Rules))
        return true;
    return false;
}

}  // namespace

bool Stage5_Word_Senses_Quantities_And_Genitive_Joins(Stage5_Locals& /*v*/) {
    if (WordClass == 3 && Tense == 2 && T(0) == U"last"sv) {
        T(0) = U"lasted";
        return Complete_Tagged(U"03", U"pp");
    }
    if (PossessivePronoun == U"her"sv && Holds(T(0), U" his ")) Replace_All(T(0), U" his ", U" her ");
    // A possessive after a word with a waiting preposition is dropped.
    if (PrevWordClass < 3 && !PrevPendingWord.empty() && Starts_With(T(0), U"his ")) {
        T(0) = Replace_Word(T(0), U"his ", U"");
        WordClass = 1;
    }
    if (PendingWord.empty() && Gen(0) == 0 && In_Short_List_Lower(T(0), U" quarter half third "))
        return Complete(U"01");
    if (WordClass > 2 || (!PendingWord.empty() && Gen(0) == 0)) AdjectiveNounPos = 0;
    if (Starts_With(T(0), U"fuss ")) T(0) = Replace_Word(T(0), U"fuss ", U"fussed ");
    if (PrevWordClass < 3 && PrevPlural > 0 && T(0) == U"was"sv) T(0) = U"were";
    if (T(0) == U"tell"sv && SourceToken == U"kerro"sv) WordClass = 3;
    if (Ends_With(T(0), U" by")) return Complete_Tagged(U"03", U"pp");
    // "eivät ole" without a subject pronoun before it reads as a relative
    // clause; after "he" ("they") it stays the plain negated verb.
    if (T(0) == U"are not"sv && !CodesEnd(U"29") && SourceToken == U"eivät ole"sv) {
        T(0) = U"that not";
        WordClass = 8;
    }
    if (T(0) == U"on the left"sv) return Complete(U"88");
    if (T(0) == U"makes"sv) {
        T(0) = U"make";
        WordClass = 3;
        Plural = 1;
        Headword = U"xxx";
    }
    if (TargetIndex == 1 && T(0) == U"right"sv) T(0) = U"court";
    if (T(0) == U"adults"sv) {
        T(0) = U"adult";
        WordClass = 1;
        Plural = 1;
    }
    if (T(0) == U"theft"sv && Starts_With(S(0), U"Varkau")) {
        WordClass = 2;
        T(0) = U"Varkaus";
    }
    if (TargetIndex == 1 && T(0) == U"coil"sv) T(0) = U"Kela";
    if (T(0) == U"sees"sv) {
        T(0) = U"see";
        WordClass = 3;
        Plural = 1;
    }
    if (Ends_With(T(0), U" alan")) {
        T(0) = Replace_Word(T(0), U" alan", U" trade");
        Gen(0) = 1;
    }
    // "kuollut" after the negative verb is the negated past of "kuolla"
    // ("Hän ei kuollut": He did not die), for "was not dead" would deny the
    // state, not the dying; after a form of "olla" it is the adjective
    // ("Hän oli kuollut": He was dead).
    if (T(0) == U"dead"sv && (S(0) == U"kuollut"sv || S(0) == U"kuolleet"sv)) {
        if (const long k = Negative_Verb_Before_Participle()) {
            const Text said = T(k);
            T(k) = U"did not" + (said == U"no"sv ? Text() : Mid(said, 4));
            Set_Code(k, U"95");
            T(0) = U"die";
            WordClass = 3;
            Tense = 0;
            return Complete(U"03");
        }
    }
    if (T(0) == U"dead"sv && S(0) == U"kuollut"sv && !Follows_Form_Of_Olla()) {
        T(0) = U"has died";
        WordClass = 3;
        return Complete_Tagged(U"03", U"pp");
    }
    // "kello kahteen asti": "up to" the hour, "asti" consumed.
    if (SourceIndex > 2 && S(2) == U"asti"sv && S(-2) == U"kello"sv && Starts_With(T(0), U"At ")) {
        Replace_All(T(0), U"At ", U"up to ");
        Consume(2);
    }
    if (TargetIndex > 2 && T(0) == U"they"sv && Starts_With(T(-2), U"to be ")) T(0) = U"them";
    if (TargetIndex > 2 && WordClass == 3 && T(-2) == U"is coming"sv && S(0) == Headword)
        T(-2) = U"will come";
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"010305") && Tagged(-6, U"  ") && Tagged(-4, U"pt"))
        Set_Code(-4, U"88");
    // "vuosia 1990 asti": "until the year 1990", the year and "asti" consumed.
    if (T(0) == U"for years"sv && S(4) == U"asti"sv && Ends_In_Digit(S(2))) {
        T(0) = U"until the year " + S(2);
        Consume(4);
    }
    if (CodesEnd(U"01") && T(0) == U"at the time"sv && Tagged(-2, U"g1")) {
        Join_Back(U"at the time of the " + T(-2));
        Set_Code(0, U"88");
        return true;
    }
    if (CodesEnd(U"05") && T(0) == U"from the beginning"sv && Number_Of(S(-2)) > 0) {
        Plural = 1;
        WordClass = 1;
        T(0) = U"vessel";
    }
    if (CodesEnd(U"05") && In_Short_List(T(0), U" person resident ") && Number_Of(S(-2)) > 0) {
        Plural = 1;
        Make_Plural_Form();
        Join_Back(T(-2) + U" " + T(0));
        Set_Code(0, U"01");
        return true;
    }
    // A noun with a possessive suffix joins the possessive determiner before it.
    if (CodesEnd(U"98") && Ending_In(SourceToken, 3, kNsaEndings)) {
        Restore_Word_Case();
        Join_Back(T(-2) + U" " + T(0));
        PendingWord.clear();
        Gen(0) = Gen(2);
        Set_Code(0, U"01");
        return true;
    }
    if (Open_Noun_Here() && T(-2) == U"is nothing"sv) T(-2) = U"there is no";
    // A counted noun joins its number: "3 houses".
    if (CodesEnd(U"05") && Open_Noun_Here() && Tagged(-2, U"Nu")) {
        Plural = 1;
        Make_Plural_Form();
        Join_Back(T(-2) + U" " + T(0));
        Set_Code(0, U"01");
        Set_Tag(0, U"  ");
        return true;
    }
    if (T(0) == U"to have left"sv) return Complete(U"88");
    if (CodesEnd(U"0103") && Open_Noun_Here() && Verb_Group_After_Participle(-4, -2)) return true;
    if (CodesEnd(U"010305") && Open_Noun_Here() && Verb_Group_After_Participle(-6, -4)) return true;
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0305") && Tagged(-2, U"g1"))
        AdjectiveNounPos = TargetIndex - 2;
    // "vuoden 1990": the year joins "year".
    if (S(1) == U" "sv && SourceToken == U"vuoden"sv && Ends_In_Digit(S(2))) {
        T(0) += U" " + S(2);
        Consume(2);
    }
    if (Codes_Is(U"019503") && Open_Noun_Here() && Starts_With(SlotTags, U"pr  pp"sv) &&
        Fired(Apply_Verb_Group_Rules))
        return true;
    // ("after" before a clock time would go in front of it here, but a word
    // that is "after" never also ends in "o' clock", so no rule stands here.)
    if (WordClass == 3 && CodesEnd(U"01") && S(-1) != U" "sv) Set_Code(-2, U"88");
    if (CodesEnd(U"01") && Tagged(-2, U"g1") && Ends_In_Digit(SourceToken)) {
        Join_Back(T(-2) + U" " + T(0));
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Tagged(-2, U"g1") && Ends_With(T(-2), U" and"sv)) {
        Join_Back(T(-2) + U" " + T(0));
        Remove_Last_Code();
    }
    if (WordClass < 3 && Plural > 0 && PrevPlural == 0 && Gen(0) > 0 && CodesEnd(U"01") && Tagged(-2, U"g1"))
        Set_Code(-2, U"88");
    if (PrevPlural > 0 && CodesEnd(U"01") && T(0) == U"plenty of"sv) {
        Join_Back(U"plenty of " + T(-2));
        Set_Code(0, U"88");
        return true;
    }
    // A noun before a hyphen ("koti- ja ulkomaat") keeps "and" with it.
    if (CodesEnd(U"01") && Open_Noun_Here() && S(1) == U"- "sv) {
        Restore_Word_Case();
        if (S(2) == U"ja"sv) {
            T(0) += U" and";
            Consume(2);
        }
        return Complete(U"01");
    }
    if (WordClass < 3 && CodesEnd(U"01") && PendingWord == U"to"sv && Ends_With(SourceToken, U"n"sv) &&
        Ending_In(S(-2), 3, kNsaEndings)) {
        Join_Back(T(-2) + U" " + T(0));
        Remove_Last_Code();
    }
    // A -minen genitive after a genitive: "building the house".
    if (WordClass < 3 && CodesEnd(U"01") && Tagged(-2, U"g1") && Ends_With(SourceToken, U"misen"sv) &&
        Ends_With(T(0), U"ing")) {
        Join_Back(T(0) + U" " + T(-2));
        Set_Code(0, U"88");
        return true;
    }
    if (CodesEnd(U"05") && Tagged(-2, U"Nu") && Starts_With(T(0), U"year")) Set_Tag(-2, U"  ");
    return false;
}

}  // namespace quorva
