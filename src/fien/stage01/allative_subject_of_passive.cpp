// A personal pronoun in the allative at the head of a clause, before a
// passive verb of telling or giving, is the English subject of the passive:
// "Meille kerrottiin asiasta" we were told about it, "Hänelle annettiin
// kirja" he was given a book, "Teille tarjotaan" you are offered. The
// auxiliary agrees with the pronoun; "said" of a person is "told".
#include "dictionary/lookup.h"
#include "fien/stage01/stage1_blocks.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

struct Allative_Subject {
    TextView object;   // the allative's English, "to" and the pronoun
    TextView subject;  // the subject pronoun
    TextView past;     // its past and present of "be"
    TextView present;
};

constexpr Allative_Subject kSubjects[] = {
    {U"to me", U"I", U"was", U"am"},    {U"to you", U"you", U"were", U"are"},
    {U"to him", U"he", U"was", U"is"},  {U"to her", U"she", U"was", U"is"},
    {U"to us", U"we", U"were", U"are"}, {U"to them", U"they", U"were", U"are"},
};

}  // namespace

bool Allative_Subject_Of_Passive() {
    if (WordClass != 3 || Tense != 2 || TargetIndex < 3 || !CodesEnd(U"01")) return false;
    static constexpr Short_List kPassiveAuxiliaries(U" was were is will be ");
    if (!In_Short_List(PendingWord, kPassiveAuxiliaries)) return false;
    static constexpr Short_List kAllatives(U" minulle sinulle hänelle meille teille heille ");
    if (!In_Short_List_Lower(PrevHeadword, kAllatives)) return false;
    // The pronoun opens the sentence or a clause after a comma or a
    // conjunction.
    static constexpr Short_List kClauseOpeners(U" that and but when because if so ");
    if (TargetIndex > 3 && !Starts_With(T(-3), U",") && !In_Short_List_Lower(T(-4), kClauseOpeners))
        return false;
    // Verbs whose English passive takes the receiver as its subject.
    static constexpr Short_List kReceiverVerbs(
        U" tell say give offer show send promise pay teach grant award lend hand sell serve wish allow "
        U"permit forbid assure notify inform ");
    if (!In_Short_List(T(0), kReceiverVerbs)) return false;
    const Allative_Subject* found = nullptr;
    for (const auto& s : kSubjects)
        if (Lower_Is(T(-2), s.object)) found = &s;
    if (found == nullptr) return false;

    static constexpr Short_List kPresent(U" is will be ");
    const bool capital = Capital_Proof(Left(T(-2), 1));
    T(-2) = Text(found->subject);
    if (capital) Upper_Char(T(-2), 1);
    if (T(0) == U"say"sv) T(0) = U"tell";
    // The subject is no preposition phrase any more: nothing after the verb
    // is taken for the subject in its place.
    Set_Tag(-2, U"  ");
    PendingWord = Text(In_Short_List(PendingWord, kPresent) ? found->present : found->past);
    Make_Past_Form();
    T(0) = PendingWord + U" " + T(0);
    Set_Tag(0, U"pp");
    return Complete(U"03");
}

}  // namespace quorva
