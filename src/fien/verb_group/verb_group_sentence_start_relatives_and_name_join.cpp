// The end of the verb-group list: the last participle folds ("which has
// been", "which have been"), groups that open the sentence folded into its
// first slot, a genitive and its noun as "the X of Y", two capitalised source
// words joined into one slot, and the final guards for "being" and "of".
#include "fianalyser/stage3/fi_analyse_stage_3.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/verb_group/verb_group_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"

namespace quorva::verb_group {

// Words are compared with literals of known length ("..."sv), so a test does
// not count the literal's characters first.
using namespace std::string_view_literals;

namespace {

// The sentence so far is one folded slot: the first slot with code "88".
void Restart_At_First_Slot(long blanked_tags) {
    TargetIndex = 1;
    ClassCodes = U"88";
    Mid_Set(SlotTags, 1, Space(blanked_tags));
}

// Looks up the capitalised source word after the current one and, when the
// dictionary does not have it, analyses it by its endings. True when a
// translation of that word stands in a new slot.
bool Look_Up_Or_Analyse_Next_Word() {
    Look_Up_Next_Word();
    if (LookupFound == 0) {
        // The analyser starts from the word that it was handed last: hand it
        // the next word, not the one that an earlier word left there.
        const Text saved = AnalysedWord;
        AnalysedWord = LookupWord;
        Fi_Analyse_Stage_3();
        AnalysedWord = saved;
    }
    return LookupFound > 0;
}

}  // namespace

Exit Sentence_Start_Relatives_And_Name_Join() {
    if (CodesEnd(U"0103") && Tagged(-4, U"g1") && Tagged(-2, U"pp") && Open_Noun() && PrevTense == 2) {
        Restore_Word_Case();
        Fold(4, T(0) + U" which " + T(-2) + U" the " + T(-4));
        Comma_Step();
        return Handled;
    }
    if (CodesEnd(U"0103") && Tagged(-4, U"pr") && Tagged(-2, U"Co") && Open_Noun()) {
        Restore_Word_Case();
        Fold(4, T(0) + U" " + T(-2) + U" " + T(-4));
        return Handled;
    }
    if (CodesEnd(U"010305") && Open_Noun() && Tagged(-6, U"pr") && Tagged(-4, U"Co") && Blank(-2)) {
        Restore_Word_Case();
        Fold(6, T(-2) + T(-1) + T(0) + U" " + T(-4) + U" " + T(-6));
        return Handled;
    }
    // The sentence opens with a preposition phrase, "be" and a participle,
    // and a noun: the three fold into the first slot and the current word
    // stays for the calling stage.
    if (Codes_Is(U"010301") && Tagged(-6, U"pr") && Tagged(-4, U"pp") && Blank(-2)) {
        if (PrevPlural == 0 && Starts_With(T(-4), U"be ")) Replace_All(T(-4), U"be ", U"which has been ");
        if (PrevPlural > 0 && Starts_With(T(-4), U"be ")) Replace_All(T(-4), U"be ", U"which have been ");
        T(-6) = T(-2) + U" " + T(-4) + U" " + T(-6);
        Set_Code_At(TargetIndex - 6, U"888888");
        T(-2).clear();
        T(-4).clear();
        return Stop;
    }
    if (Codes_Is(U"0103") && Starts_With(SlotTags, U"prpp")) {
        Restore_Word_Case();
        Text& participle = TargetWords[3];
        if (Plural == 0 && Starts_With(participle, U"been "))
            Replace_All(participle, U"been ", U"which has been ");
        if (Plural > 0 && Starts_With(participle, U"been "))
            Replace_All(participle, U"been ", U"which have been ");
        TargetWords[1] = T(0) + U" " + participle + U" " + TargetWords[1];
        Restart_At_First_Slot(4);
        return Handled;
    }
    if (Codes_Is(U"010305") && Open_Noun() && Starts_With(SlotTags, U"pr    ")) {
        Restore_Word_Case();
        Text& verb = TargetWords[3];
        if (Starts_With(verb, U"be ")) {
            if (Plural == 0) Replace_All(verb, U"be ", U"is ");
            if (Plural > 0) Replace_All(verb, U"be ", U"are ");
        }
        TargetWords[1] = T(-2) + T(-1) + T(0) + U" " + T(-4) + U" " + T(-6);
        Restart_At_First_Slot(6);
        return Handled;
    }
    // A participle after a genitive keeps only the participle itself.
    if (CodesEnd(U"0103") && Open_Noun() && Tagged(-4, U"g1") && Tagged(-2, U"pp")) {
        Text& participle = T(-2);
        if (Starts_With(participle, U"be ")) Remove_All(participle, U"be ");
        if (Starts_With(participle, U"been ")) Remove_All(participle, U"been ");
        if (Starts_With(participle, U"has ")) Remove_All(participle, U"has ");
        if (Starts_With(participle, U"have ")) Remove_All(participle, U"have ");
        return Stop;
    }
    // The same waiting preposition as the word before: it leads the fold.
    if (!PendingWord.empty() && CodesEnd(U"0103") && Tagged(-4, U"pr") && Tagged(-2, U"pp") &&
        PendingWord == PrevPendingWord) {
        Text relative = U"which has";
        if (Plural > 0) {
            Restore_Word_Case();
            relative = U"which have";
        }
        Fold(4, PendingWord + U" the " + T(0) + U" " + relative + U" " + T(-2) + U" " + T(-4));
        return Stop;
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0103")) return Stop;
    if (CodesEnd(U"0103") && (Ends_With(T(-4), U" which") || Ends_With(T(-4), U" this"))) return Stop;
    if (Plural > 0 && Starts_With(T(-2), U"is ")) {
        Replace_All(T(-2), U"is ", U"are ");
        PluralSubject = 1;
    }
    if (Plural > 0 && Starts_With(T(-2), U"has ")) {
        Replace_All(T(-2), U"has ", U"have ");
        PluralSubject = 1;
    }
    // "is"/"are" and a participle after a preposition phrase, or a plural
    // noun after a plural one: one slot that keeps the noun code.
    if (WordClass < 3 && Gen(0) == 0 && CodesEnd(U"0103")) {
        const bool present_participle = Tagged(-4, U"pr") && Tagged(-2, U"pp") &&
                                        (Starts_With(T(-2), U"is ") || Starts_With(T(-2), U"are "));
        if (present_participle || (PrevPlural > 0 && Plural > 0)) {
            if (Plural > 0) Restore_Word_Case();
            Fold(4, T(0) + U" " + T(-2) + U" " + T(-4), 4, U"01");
            return Handled;
        }
    }
    if (Codes_Is(U"010305") && Starts_With(SlotTags, U"prpt  ")) {
        if (Plural > 0) Restore_Word_Case();
        TargetWords[1] = T(-2) + T(-1) + T(0) + U" " + T(-4) + U" " + T(-6);
        TargetIndex -= 6;
        ClassCodes = U"88";
        Mid_Set(SlotTags, 1, Space(6));
        return Handled;
    }
    // A genitive noun after a genitive and a participle: the folded phrase
    // keeps its genitive role.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0103") && Tagged(-4, U"g1") && Tagged(-2, U"pp")) {
        if (Plural > 0) Restore_Word_Case();
        Fold(4, T(0) + U" " + T(-2) + U" " + T(-4), 0, U"01");
        Set_Tag(0, U"g1  ");
        return Handled;
    }
    if (CodesEnd(U"0103") && Open_Noun() && Tagged(-4, U"pr") && Tagged(-2, U"pp") &&
        Lower_Is(TextView(T(-4)).substr(0, 6), U"to be "sv)) {
        if (Plural > 0) Restore_Word_Case();
        Fold(4, T(0) + U" " + T(-2) + U" " + T(-4));
        return Handled;
    }
    // "as" with a participle and a noun: "noun which done as ...,"; the
    // current word stays for the calling stage after the fold.
    if (CodesEnd(U"010301") && Tagged(-6, U"pr") && Tagged(-4, U"pp") && Blank(-2) &&
        Starts_With(T(-6), U"as ")) {
        T(-6) = T(-2) + U" which " + T(-4) + U" " + T(-6) + U",";
        Drop_Code_Chars(6);
        ClassCodes += U"88";
        T(-4) = T(0);
        TargetIndex -= 4;
        // The tags of the folded slots and of the current word's new slot.
        Blank_Tags(-2, 6);
        return Stop;
    }
    // The sentence opens with a word, a participle and a noun before the
    // current noun. A current word with an apostrophe would be lost from the
    // fold, so it is left to the later rules.
    if (Codes_Is(U"010301") && Open_Noun() && T(-1) == U" "sv && !Contains(T(0), U"'")) {
        if (Plural > 0) Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        const Text link = Starts_With(SlotTags, U"  ") ? U" which " : U" ";
        if (link == U" which "sv && PluralSubject == 0 && Starts_With(T(-2), U"to have "))
            Replace_All(T(-2), U"to have ", U"has ");
        TargetWords[1] = TargetWords[5] + link + TargetWords[3] + U" the " + TargetWords[1];
        Comma_Step();
        Restart_At_First_Slot(6);
        return Handled;
    }
    if (Gen(0) > 0 && CodesEnd(U"0103") && Tagged(-4, U"pr") && Tagged(-2, U"pp")) return Stop;
    if (Codes_Is(U"0103") && !Tag_Is(3, U"pp") && !Tag_Is(3, U"pt")) return Stop;
    if (Codes_Is(U"010301") && !Starts_With(SlotTags, U"prpp")) return Stop;
    // A genitive before the noun: "the noun of the owner", folded with the
    // group before it into the first slot.
    if (Codes_Is(U"010301") && Starts_With(SlotTags, U"prpp") && Open_Noun() && Gen(-2) > 0) {
        Restore_Word_Case();
        Merge_Back(2, U"the " + T(0) + U" of " + T(-2));
        T(-4) = T(0) + U" " + T(-2) + U" " + T(-4);
        S(1) = U", ";
        TargetIndex -= 4;
        ClassCodes = U"88";
        return Handled;
    }
    if (Codes_Is(U"0103") && Starts_With(SlotTags, U"  pp") && Open_Noun()) {
        const Text article = Capital_Proof(T(0)) ? U"" : U"the ";
        T(-4) = article + T(0) + U" which " + T(-2) + U" " + T(-4);
        S(1) = U", ";
        TargetIndex -= 4;
        ClassCodes = U"88";
        return Handled;
    }
    if (TargetIndex > 5 && CodesEnd(U"010301") && Blank(-6)) {
        if (Starts_With(T(-4), U"has ") || Starts_With(T(-4), U"have ")) return Stop;
    }
    // A current word copied through as its own lower-cased source word and a
    // capitalised word after it: one name in one slot. A hit while a
    // preposition waits, or one marked genitive, is given up and the current
    // word keeps its own class and marks.
    if (CodesEnd(U"0103") && S(1) == U" "sv && SourceIndex + 2 <= SourceCount && Capital_Proof(S(0)) &&
        Capital_Proof(S(2)) && T(0) == LCase(S(0))) {
        const Current_Word_Flags flags;
        if (Look_Up_Or_Analyse_Next_Word() && (!PendingWord.empty() || Gen(0) > 0)) {
            TargetIndex -= 1;
            LookupFound = 0;
        }
        if (LookupFound > 0) {
            Restore_Word_Case();
            T(-1) += U" " + T(0);
            TargetIndex -= 1;
            Consume(2);
        } else {
            flags.Restore();
        }
    }
    if (Codes_Is(U"0103") && Starts_With(SlotTags, U"  pp") && Open_Noun()) {
        if (!Has_Blank(T(-2))) T(-2) = U"has " + T(-2);
        return Stop;
    }
    if (Codes_Is(U"0103") && Starts_With(SlotTags, U"    ") && Open_Noun()) return Stop;
    if (CodesEnd(U"0103") && Holds(T(-2), U" being ") && !(Tagged(-4, U"pr") && Tagged(-2, U"pp")))
        return Stop;
    if (Gen(-4) == 0 && Holds(T(-4), U" of ")) return Stop;
    if (!PendingWord.empty()) return Stop;
    return Go_On;
}

}  // namespace quorva::verb_group
