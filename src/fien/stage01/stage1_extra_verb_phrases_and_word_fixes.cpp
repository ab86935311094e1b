// Side rules of stage 1: questions with "do" and "does", "should", "is" and
// "are" with an -ing form, "has" after an adessive owner, the passive agent
// with "by", clauses with "when", "something" before a noun, "X says" at the
// end of a sentence as "according to X", and single word fixes.
#include "fien/stage01/phrase_rules.h"
#include "fien/stage01/stage1_extra_blocks.h"
#include "fien/stage01/stage1_shared_vocabulary.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// A form of "olla" that makes an adessive before it the owner, as the token
// joining gives it ("on", "ei ole", "oli ollut" ...).
bool Adessive_Owner_Verb(const Text& verb) {
    for (TextView form : {U"on"sv, U"oli"sv, U"ei ole"sv, U"ei ollut"sv, U"ei oli"sv, U"on ollut"sv,
                          U"oli ollut"sv, U"ei ole ollut"sv, U"eivät ole"sv})
        if (verb == form) return true;
    return false;
}

// A modal with its subject after it, as a question has it ("can you").
bool Modal_And_Subject(TextView slot) {
    const long blank = InStr(slot, U" ");
    return blank > 0 &&
           In_List_Lower(Left(slot, blank - 1),
                         U" could would should can must will may can't couldn't wouldn't shouldn't won't ") &&
           In_List_Lower(Mid(slot, blank + 1), U" i you he she it we they one ");
}

constexpr Short_List kSayVerbs(U" tells tell say ");

// "something", "anything", "nothing" and "everything" before a noun lose
// "thing"; "someone" and "anyone" lose "one". Only these words: "clothing"
// keeps its ending.
void Shorten_Quantity_Word(Text& slot) {
    // Every word the tests below look for ends in "thing" or "one".
    if (!Ends_With(slot, U"thing") && !Ends_With(slot, U"one")) return;
    const Text last = Mid(slot, InStrRev(slot, U" ") + 1);
    if (Len(slot) > 6 && InList(last, U" something anything nothing everything "))
        Remove_Final(slot, U"thing");
    if (InList(Right(slot, 8), U" anything something nothing ")) slot = Left(slot, Len(slot) - 5);
    if (InList(Right(slot, 7), U" someone anyone everyone ")) slot = Left(slot, Len(slot) - 3);
}

// "according to X, " in front of the first target slot.
void Put_According_To(const Text& source) {
    TargetWords[1] = U"according to " + source + U", " + TargetWords[1];
    TargetIndex -= 4;
    Remove_Last_Code();
}

}  // namespace

bool Extra_Verb_Phrases_And_Word_Fixes(long& handled) {
    using namespace side_rules;
    // "does he X", "do they X", "did he X".
    if (TargetIndex > 2 && WordClass == 29 && !PendingPhrase.empty() &&
        In_List_Lower(T(-2), U" do does did ")) {
        if (!Lower_Is(T(-2), U"did"sv)) T(-2) = InList(T(0), U" i you we they ") ? U"do" : U"does";
        T(-2) = T(-2) + U" " + T(0) + U" " + PendingPhrase;
        PendingPhrase.clear();
        DeferredVerb.clear();
        TargetIndex -= 2;
        handled = 1;
        return true;
    }
    // A verb in its base form after a modal ("kannattaa" read as "consider" is "should").
    if (TargetIndex > 2 && WordClass == 3 && S(0) == Headword) {
        if (T(-2) == U"consider"sv || T(-2) == U"hold"sv || T(-2) == U"holds"sv || T(-2) == U"to hold"sv ||
            T(-2) == U"is holding"sv)
            T(-2) = U"should";
        if (In_List_Lower(T(-2), U" could would should can must will cannot ") || Modal_And_Subject(T(-2))) {
            Append_Code(U"03");
            handled = 1;
            return true;
        }
    }
    // A plural subject and its verb: "are" / "is" with the -ing form.
    if (WordClass == 3 && PendingWord.empty() && Plural > 0 && Codes_Is(U"01") && Tagged(-2, U"  ")) {
        const Text auxiliary = PrevPlural > 0 ? U"are" : U"is";
        IngForm = 1;
        Make_Ing_Form();
        T(0) = auxiliary + U" " + T(0);
        Append_Code(U"03");
        handled = 1;
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && Last_Code_Is(U"05") && Tagged(-2, U"Nu") && Capital_Proof(SourceWord))
        Set_Code(-2, U"88");
    if (Last_Code_Is(U"01") && T(0) == U"all"sv && Tagged(-2, U"g1") && SourceWord == U"koko"sv) {
        T(0) = U"size";
        WordClass = 1;
    }
    // An adessive owner before "on": "has", and "on" is taken.
    // A pronoun read with its preposition ("minulla": with me) goes to the
    // possession rule, which makes the object the subject ("I have").
    if (WordClass == 9 && Ends_In(S(0), 3, U" lla llä ") && Starts_With_Lower(T(0), U"with ") &&
        In_List_Lower(Mid(T(0), 6), U" me you him her us them whom which ") && Adessive_Owner_Verb(S(2)) &&
        Fired(Translate_Adessive_Have))
        return true;
    if (WordClass == 9 && S(2) == U"on"sv && S(1) == U" "sv && Has_Blank(T(0)) &&
        Ends_In(S(0), 3, U" lla llä ")) {
        Apply_To_Be_Rules();
        Restore_Word_Case();
        T(0) = T(0) + U" has";
        Consume(2);
        WordClass = 8;
        PendingWord.clear();
        return true;
    }
    // The passive agent: "N verbed by the G".
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Last_Codes_Are(U"0103") &&
        Tag(-4, 4) == U"g1pp"sv && Ends_With(T(-2), U" by")) {
        Restore_Word_Case();
        T(-4) = T(0) + U" " + T(-2) + U" the " + T(-4);
        TargetIndex -= 4;
        ClassCodes = Left(ClassCodes, Len(ClassCodes) - 4) + U"88";
        S(1) = U", ";
        handled = 1;
        return true;
    }
    // Every rule of this run asks for a trail that ends in "01".
    if (Last_Code_Is(U"01")) {
        if (Noun_After_Noun()) {
            // A capitalised word after a capitalised word: one name. The joined
            // slot's own code goes, as in every other join that goes on.
            if (TargetIndex > 3 && WordClass < 3 && PendingWord.empty() && Last_Code_Is(U"01") &&
                Tagged(-2, U"  ") && Capital_Proof(SourceWord) && Capital_Proof(T(-2))) {
                Restore_Word_Case();
                Join_Previous();
                Gen(0) = Gen(2);
                Remove_Last_Code();
                return true;
            }
            if (WordClass < 3 && Gen(0) > 0 && Last_Code_Is(U"01") && Tagged(-2, U"pr")) Set_Code(-2, U"88");
        }
        if (WordClass == 5 && Last_Code_Is(U"01") && PendingWord == U"when"sv) {
            Choose_Noun_Article(T(-2));
            T(-2) = U"when " + T(-2);
            Append_Code(U"88");
            handled = 1;
            return true;
        }
        if (Last_Code_Is(U"01") && !Is_Word(S(-1), U" "sv) && In_Short_List(T(0), kAndOr))
            Set_Code(-2, U"88");
        if (Noun_After_Noun()) {
            if (WordClass < 3 && !PendingWord.empty() && Last_Code_Is(U"01") && !Tagged(-2, U"pr") &&
                Ends_With(T(-2), U" and"))
                Set_Code(-2, U"88");
            if (WordClass < 3 && Gen(0) > 0 && Last_Code_Is(U"01") && !Tagged(-2, U"g1") &&
                Ends_With(T(-2), U" and"))
                Set_Code(-2, U"88");
            // A possessive determiner, a noun and a noun: the two nouns join.
            if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Last_Codes_Are(U"9801")) {
                Join_Previous();
                Remove_Last_Code();
                return true;
            }
            // A title and the noun after it.
            if (WordClass < 3 && Last_Code_Is(U"01") && InList(T(-2), TitleWords)) {
                Join_Previous();
                Gen(0) = Gen(2);
                Remove_Last_Code();
                return true;
            }
        }
        if (WordClass == 5 && Last_Code_Is(U"01")) Set_Code(-2, U"88");
        if (WordClass < 3 && PendingWord.empty() && !PrevPendingWord.empty() && Last_Code_Is(U"01") &&
            !Is_Word(S(-1), U" "sv) && InList(PrevPendingWord, CasePrepositions))
            Set_Code(-2, U"88");
        // "-tua" after "when": "when the N verbed".
        if (WordClass == 3 && Tense > 0 && Last_Code_Is(U"01") && PendingWord == U"when"sv &&
            Ends_In(S(0), 3, U" tua tyä ")) {
            Make_Past_Form();
            T(-2) = U"when " + T(-2) + U" " + T(0);
            TargetIndex -= 2;
            Set_Code(0, U"88");
            handled = 1;
            return true;
        }
    }
    if (TargetIndex > 2 && WordClass < 3 && Is_Word(S(1), U" "sv)) Shorten_Quantity_Word(T(-2));
    if (WordClass == 3 && T(0) == U"increase"sv && !Is_Word(S(1), U" "sv)) T(0) = U"add";
    // A participle with "by" after a genitive is an adjective.
    if (TargetIndex > 2 && WordClass == 3 && Tense > 0 && Gen(-2) > 0 && Ends_With(T(0), U" by")) {
        Remove_Final(T(0), U" by");
        Make_Past_Form();
        WordClass = 5;
        Tense = 0;
    }
    // "..., X tells" and "..., X says" at the end of a sentence.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Last_Codes_Are(U"0103") &&
        Is_Word(S(-3), U", "sv) && !Is_Word(S(1), U" "sv) && InList(T(-2), U" tells says ")) {
        Restore_Word_Case();
        Put_According_To(T(0));
        handled = 1;
        return true;
    }
    if (Last_Code_Is(U"01") && Is_Word(T(-3), U", "sv) && In_Short_List(T(0), kSayVerbs) &&
        SourceIndex + 1 >= SourceCount && CommaCount == 1) {
        if (T(0) != U"tells"sv) T(0) += U"s";
        const Text article = Lower_Proof(T(-2)) ? U"the " : U"";
        Put_According_To(article + T(-2));
        handled = 1;
        return true;
    }
    if (WordClass == 2 && Val(T(0)) > 0) WordClass = 5;
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() && T(-2) == U"could be"sv) {
        T(-2) = U"can";
        return true;
    }
    if (TargetIndex > 2 && T(0) == U"finnish"sv && S(0) == U"suomalaista"sv && Tagged(-2, U"Nu")) {
        T(0) = U"finnish person";
        WordClass = 1;
        Plural = 1;
    }
    // A verb in its dictionary form at the end of a clause after a word
    // that is no noun is an infinitive ("Haluan lähteä.": I want to leave).
    // A finite form with a line of its own (lähti, lähtivät, lähde) is no
    // infinitive: "Sitten he lähtivät." is "Then they left".
    if (PrevWordClass > 2 && WordClass == 3 && PendingWord.empty() && Headword == S(0) &&
        !Is_Word(S(1), U" "sv) && Has_Infinitive_Ending(S(0)))
        PendingWord = U"to";
    if (WordClass == 1 && Plural > 0 && PendingWord.empty() && Gen(0) == 0 && TargetIndex == 1) {
        Restore_Word_Case();
        ClassCodes = U"01";
        handled = 1;
        return true;
    }
    if (Ends_With(T(0), U"-year old")) Replace_In_Place(T(0), U"year old", U"year-old");
    // "tosi" before an adjective is a word of degree, "really" ("tosi
    // nälkäinen": really hungry); before a noun it stays "true" ("tosi
    // tarina": a true story).
    if (WordClass == 5 && TargetIndex > 2 && T(-2) == U"true"sv && Is_Word(S(-1), U" "sv) &&
        Lower_Is(S(-2), U"tosi"sv))
        T(-2) = U"really";
    // "it has" as whole words only: "bit has" stays.
    if (Contains_Part(T(0), U"it has ")) T(0) = Replace_Word(T(0), U"it has ", U"to have ");
    if (TargetIndex > 2 && WordClass == 3 && Tense > 0 && T(-2) == U"has been got"sv) T(-2) = U"has been";
    if (Last_Code_Is(U"05") && T(0) == U"mental"sv && S(0) == U"hengen"sv) {
        T(0) = U"person";
        WordClass = 1;
    }
    if (TargetIndex > 2 && WordClass < 3 && T(-2) == U"must not"sv) {
        T(-2) = U"does not get";
        Set_Code(-2, U"03");
    }
    return false;
}

}  // namespace quorva
