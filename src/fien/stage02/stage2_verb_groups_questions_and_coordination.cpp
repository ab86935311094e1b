// Stage 2: the verb group of a short sentence, "do" and "does" in questions,
// "of" after quantity nouns, perfects, adessive owners with "has", nouns
// joined by "and" and "or", negated participles, and a few fixed senses.
#include "dictionary/lookup.h"
#include "fien/stage02/stage2_blocks.h"
#include "fien/stage02/stage2_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Words are compared with literals of known length ("..."sv), so a test does
// not count the literal's characters first.
using namespace std::string_view_literals;

namespace {

// The short word lists of the rules below, each built once: a literal in a
// call is copied into a fresh list on every call.
constexpr Short_List kOnWith = U" on with ";
constexpr Short_List kTaEndings = U" ta tä ";
constexpr Short_List kUtYtEtEndings = U" ut yt et ";
constexpr Short_List kMeUsThemHimEtc = U" me us them him her ";

// Quantity nouns that take "of" before the noun after the next word.
constexpr RuleList kQuantityNouns =
    U" bit dozens series couple millions hundreds thousands amount rest remainder part some majority piece "
    U"group "
    U"handful cupful tankful full ";

struct Have_Verb {
    TextView finnish;
    TextView english;
};

// The Finnish verbs of possession after an adessive owner, tried in this
// order, each on the token after the one the previous step may have taken.
constexpr Have_Verb kHaveVerbs[] = {
    {U"on", U" has"},
    {U"ei ole", U" does not have"},
    {U"ei oli", U" did not have"},
    {U"eivät ole", U" do not have"},
};

bool Adessive_Owner() {
    return !PendingWord.empty() && In_Short_List(PendingWord, kOnWith) &&
           Ending_In(SourceWord, 3, kLlaEndings) && LookupFound > 0;
}

// The owner takes the English verb of possession found `distance` source
// slots on. A word between the owner and the verb is not lost: it moves into
// the verb's slot and is translated next. The owner is complete when a verb
// was found.
bool Owner_Has(long distance) {
    for (const auto& verb : kHaveVerbs) {
        if (S(distance) != verb.finnish) continue;
        T(0) += Text(verb.english);
        if (distance > 2) S(distance) = S(2);
        Consume(2);
        PendingWord.clear();
    }
    if (!PendingWord.empty()) return false;
    return Complete(U"88");
}

// Two nouns and the "and" or "or" between them in the first noun's slot.
void Join_Coordinated_Nouns() {
    Restore_Word_Case();
    Merge_Back(4, T(-4) + U" " + T(-2) + U" " + T(0));
}

}  // namespace

bool Stage2_Verb_Groups_Questions_And_Coordination() {
    if (Codes_Is(U"0103") && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && S(1) != U" "sv &&
        Verb_Group_Fired())
        return true;
    if (Codes_Is(U"010301") && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Verb_Group_Fired())
        return true;
    if (WordClass == 3 && !PendingPhrase.empty() && In_Short_List(T(0), kDoDoesDid)) return Complete(U"03");
    if (Fired(Insert_Do_Auxiliary)) return true;
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Starts_With(T(-2), U"to be ") &&
        Ends_With(T(-2), U"ing"))
        Set_Code_At(TargetIndex - 2, U"88");
    if (TargetIndex > 4 && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() &&
        (PrevWordClass < 3 || PrevWordClass == 5) && In_List_Lower(T(-4), kQuantityNouns))
        T(-4) += U" of";
    // A hyphenated word written into a separator slot moves back to the word slot.
    if (TargetIndex % 2 == 0 && Contains(SourceWord, U"-")) {
        TargetIndex -= 1;
        T(0) = T(1);
    }
    // The current slot, looked up once for the rules from here on: every
    // one of them that moves TargetIndex returns.
    Text& english = T(0);
    if (TargetIndex > 2 && WordClass == 3 && Tense > 1 && S(1) == U" "sv) {
        Replace_In_Place(T(-2), U" am ", U" have ");
        Replace_In_Place(T(-2), U" are ", U" have ");
        Replace_In_Place(T(-2), U" is ", U" has ");
        Replace_In_Place(T(-2), U" was ", U" had ");
        Replace_In_Place(T(-2), U" were ", U" had ");
    }
    // An adessive owner before "on", "ei ole" ...: "has", "does not have" ...
    if (Adessive_Owner() && Owner_Has(2)) return true;
    if (Adessive_Owner() && Owner_Has(4)) return true;
    if (CodesEnd(U"01") && In_Short_List(english, kAndOr)) return Complete(U"88");
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0188") &&
        In_Short_List(T(-2), kAndOr)) {
        Join_Coordinated_Nouns();
        Drop_Code_Chars(2);
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0188") && In_Short_List(T(-2), kAndOr) &&
        Starts_With(T(-4), PendingWord + U" ")) {
        Join_Coordinated_Nouns();
        Drop_Code_Chars(4);
        Append_Code(U"01");
        return true;
    }
    if (WordClass < 3 && PendingWord.empty() && CodesEnd(U"0188") && In_Short_List(T(-2), kAndOr) &&
        Gen(-4) == Gen(0)) {
        Join_Coordinated_Nouns();
        Drop_Code_Chars(4);
        Append_Code(U"01");
        return true;
    }
    if (WordClass == 3 && CodesEnd(U"03") && S(-2) == U"kannattaa"sv && S(0) == Headword) T(-2) = U"is worth";
    if (TargetIndex > 2 && WordClass == 3 && T(-2) == U"which"sv && Headword == SourceWord &&
        First_Code(U"78") == 0)
        return Complete(U"03");
    if ((SourceWord == U"vei"sv && english == U"took"sv) ||
        (SourceWord == U"paloi"sv && english == U"burnt"sv)) {
        Append_Code(U"03");
        Set_Tag_At(TargetIndex, U"pt");
        return true;
    }
    if (english == U"even though does not"sv) {
        english = U"even though";
        Split_Off(U"no");
        Append_Code(U"8878");
        return true;
    }
    // A participle after the negation: "is not ...", "are not ...". The
    // positions of the negation and the auxiliary are read for a verb only:
    // every rule below that asks for them asks for a verb.
    const long negation = WordClass == 3 ? First_Code(U"78") : 0;
    if (WordClass == 3 && Tense == 2 && negation > 0 && Ending_In(SourceWord, 2, kTaEndings) &&
        Headword != SourceWord) {
        Make_Past_Form();
        english = U"is not " + english;
        TargetWords[negation].clear();
        Set_Code_At(negation, U"88");
        return Complete(U"03");
    }
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && negation > 0 && Starts_With(english, U"be ")) {
        english = Replace_Word(english, U"be ", U"are not ");
        TargetWords[negation].clear();
        Set_Code_At(negation, U"88");
        return Complete(U"03");
    }
    // A past participle in -ut, -yt, -et: the perfect.
    const long aux = WordClass == 3 ? First_Code(U"95") : 0;
    if (WordClass == 3 && Tense == 2 && PendingWord.empty() && Gen(0) == 0 && aux == 0 && negation == 0 &&
        Ending_In(SourceWord, 2, kUtYtEtEndings)) {
        if (TargetIndex > 2 && Starts_With(T(-2), U"is ")) T(-2) = Replace_Word(T(-2), U"is ", U"has ");
        if (TargetIndex > 4 && Starts_With(T(-4), U"is ")) T(-4) = Replace_Word(T(-4), U"is ", U"has ");
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag_At(TargetIndex, U"pp");
        return true;
    }
    if (WordClass == 3 && Tense == 2 && PendingWord.empty() && Gen(0) == 0 && aux > 0 && negation == 0 &&
        Ending_In(S(0), 2, kUtYtEtEndings)) {
        if (TargetWords[aux] == U"is"sv) TargetWords[aux] = Ends_With(SourceWord, U"et") ? U"have" : U"has";
        if (Starts_With(english, U"be "))
            english = Replace_Word(english, U"be ", U"been ");
        else
            Make_Past_Form();
        Append_Code(U"03");
        Set_Tag_At(TargetIndex, U"pp");
        return true;
    }
    if (PossessivePronoun == U"his"sv && Starts_With(english, U"she "))
        english = Replace_Word(english, U"she ", U"he ");
    if (WordClass != 3 && !CodesEnd(U"01") && PendingWord == U"when"sv) PendingWord = U"as";
    if (In_Short_List(english, kMeUsThemHimEtc)) WordClass = 98;
    if (english == U"in confrontations between"sv) WordClass = 81;
    if (english == U"since"sv && SourceWord == U"lähtein"sv) {
        english = U"as from";
        WordClass = 81;
    }
    return false;
}

}  // namespace quorva
