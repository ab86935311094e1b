// A genitive owner before a phrase that the dictionary gives with "one's"
// ("opettajan mielestä": in one's opinion): the owner takes the place of
// "one's", and the preposition goes in front of the owner ("in the teacher's
// opinion", "in his opinion", "in many people's opinion"). Left alone, the
// owner and "one's" both stood ("In his one's opinion").
#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/word_tests.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The genitive pronouns, whose English is already an owner word.
constexpr RuleList kGenitivePronouns = U" minun sinun hänen meidän teidän heidän sen niiden ";
constexpr RuleList kOwnerWords = U" my your his her its our their ";

// Words that count the owner and go with it, with no article: "many people's".
constexpr RuleList kCountingWords = U" many several few some all most both ";

bool Is_Count(TextView word) {
    const Text lower = LCase(word);
    return InList(lower, kCountingWords) || InList(lower, NumberWords);
}

// The possessive of a noun: "teacher's", "teachers'", "people's".
Text Possessive(const Text& noun, bool plural) {
    return noun + Text(plural && Ends_With(noun, U"s") ? U"'" : U"'s");
}

// A genitive before the owner, which owns the owner in turn, as it stands
// before the owner's noun: "Suomen hallituksen mielestä" (in the Finnish
// government's opinion), "opettajan vaimon mielestä" (in the teacher's
// wife's opinion); empty when none stands there.
Text Owner_Of_Owner() {
    if (TargetIndex < 5 || !Is_Word(S(-3), U" "sv) || !Is_Word(T(-3), U" "sv)) return {};
    const Text english = Trim(T(-4));
    if (english.empty() || Has_Blank(english) || !Ends_With(S(-4), U"n")) return {};
    // A country's genitive that the dictionary gives as its adjective.
    if (Code(-4) == U"05"sv && Capital_Proof(S(-4)) && Gen(-4) == 0) {
        Text adjective = english;
        Upper_Char(adjective, 1);
        return U"the " + adjective;
    }
    if (Gen(-4) == 0 && !Tag_Is(TargetIndex - 4, U"g1")) return {};
    if (In_List_Lower(S(-4), kGenitivePronouns))
        return In_List_Lower(english, kOwnerWords) ? LCase(english) : Text();
    // A name keeps its capital; the first word of the sentence has one of
    // its own, and reads as a name only when the dictionary gave none.
    const bool name =
        Capital_Proof(S(-4)) && Lower_Proof(Mid(english, 2, 1)) && (SourceIndex != 5 || english == S(-4));
    const Text owner = Possessive(name ? english : LCase(english), false);
    return name ? owner : U"the " + owner;
}

// The owner before the current word as it stands before a noun, and in
// `width` the slots it takes back; empty when no genitive owner stands there.
Text Owner_Words(long& width) {
    width = 2;
    const Text english = Trim(T(-2));
    if (english.empty() || !Is_Word(S(-1), U" "sv)) return {};
    if (In_List_Lower(S(-2), kGenitivePronouns))
        return In_List_Lower(english, kOwnerWords) ? LCase(english) : Text();
    if (Gen(-2) == 0 && !Tag_Is(TargetIndex - 2, U"g1")) return {};
    // A count and its noun that an earlier rule joined: "two men's".
    if (Has_Blank(english)) return Is_Count(First_Word(english)) ? Possessive(LCase(english), true) : Text();
    // The first word of a sentence has a capital of its own; only a name
    // keeps it.
    const bool first = SourceIndex == 3;
    const bool name = Capital_Proof(S(-2)) && Lower_Proof(Mid(english, 2, 1)) &&
                      (!first || PrevWordClass == 2 || english == S(-2));
    const Text owner = Possessive(name ? english : LCase(english), PrevPlural > 0);
    // A counting word in the slot before the owner belongs to it.
    if (TargetIndex > 4 && Is_Word(S(-3), U" "sv) && !Has_Blank(T(-4)) && Is_Count(T(-4))) {
        width = 4;
        return LCase(T(-4)) + U" " + owner;
    }
    if (!name) {
        const Text first_owner = Owner_Of_Owner();
        if (!first_owner.empty()) {
            width = 4;
            return first_owner + U" " + owner;
        }
    }
    return name ? owner : U"the " + owner;
}


}  // namespace

// The owner word of the subject of the clause: "their" when "he" or "ne"
// follows as the subject, "her" for a subject already known to be a woman,
// else "his".
Text Subject_Owner_Word() {
    for (long k = 2; k <= 6 && SourceIndex + k <= SourceCount; k += 2) {
        if (In_List_Lower(S(k), U" he ne ")) return U"their";
        if (In_List_Lower(S(k), U" hän se ")) break;
    }
    if (PossessivePronoun == U"her"sv || PossessivePronoun == U"their"sv) return PossessivePronoun;
    return U"his";
}

bool Opinion_Of_Owner() {
    // Nearly every translation holds no apostrophe: it is not searched.
    if (!Holds_Char(T(0), U'\'')) return false;
    const long mark = InStr(T(0), U" one's ");
    if (mark == 0 || Has_Blank(Left(T(0), mark - 1))) return false;
    long width = 2;
    const Text owner = TargetIndex < 3 ? Text() : Owner_Words(width);
    if (owner.empty()) {
        // No owner before, but a third-person suffix ("mielestään",
        // "mielestänsä"): the owner is the subject, "his", "her" or "their".
        if (!Ends_In(S(0), 3, U" nsa nsä aan ään een iin oon uun yyn öön ") ||
            !InList(Left(T(0), mark - 1), U" in on at from to of by for with "))
            return false;
        T(0) = Left(T(0), mark) + Subject_Owner_Word() + U" " + Mid(T(0), mark + 7);
        Gen(0) = 0;
        Set_Tag_At(TargetIndex, U"  ");
        return Complete(U"88");
    }
    Merge_Back(width, Left(T(0), mark - 1) + U" " + owner + U" " + Mid(T(0), mark + 7));
    Gen(0) = 0;
    Set_Tag_At(TargetIndex, U"  ");
    return Complete(U"88");
}

}  // namespace quorva
