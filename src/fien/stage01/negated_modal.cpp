// A modal verb after the Finnish negative verb: "ei voinut" is "could not",
// "en osannut" "I could not", "emme halunneet" "we did not want". The
// negated past is the past participle, which the rules would otherwise read
// as a perfect ("has not wanted") or as the present ("cannot"); and the
// negative verb carries the person, so at the head of a clause it is the
// English subject ("En voi tulla": I cannot come).
#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

struct Negated_Modal {
    TextView finnish;        // the form after the negative verb
    TextView english;        // after a singular third person
    TextView english_other;  // after I, you, we, they
    bool takes_to;           // the infinitive after it takes "to"
};

// The form after the negative verb is the same for every person in the
// present ("voi") and singular or plural in the past ("voinut", "voineet").
constexpr Negated_Modal kNegatedModals[] = {
    {U"voi", U"cannot", U"cannot", false},
    {U"osaa", U"cannot", U"cannot", false},
    {U"halua", U"does not want", U"do not want", true},
    {U"voinut", U"could not", U"could not", false},
    {U"voineet", U"could not", U"could not", false},
    {U"osannut", U"could not", U"could not", false},
    {U"osanneet", U"could not", U"could not", false},
    {U"halunnut", U"did not want", U"did not want", true},
    {U"halunneet", U"did not want", U"did not want", true},
    {U"saanut", U"was not allowed", U"were not allowed", true},
    {U"saaneet", U"were not allowed", U"were not allowed", true},
};

struct Negative_Verb {
    TextView finnish;
    TextView subject;  // the person it carries, empty for the third singular
};

constexpr Negative_Verb kPlainNegativeVerbs[] = {
    {U"en", U"I"}, {U"et", U"you"}, {U"emme", U"we"}, {U"ette", U"you"}, {U"eivät", U"they"}, {U"ei", U""},
};

}  // namespace

// "saanut" is "was not allowed" only before an infinitive; with an object
// ("ei saanut kirjettä", "tietoa", "unta") it is the verb "get", which the
// rules handle. Only the endings that few partitives share count: "-da",
// "-lla", "-nna", "-rra", "-sta", "-ea", "-ua" (with "ä" as well), and "-ta"
// after a vowel ("haluta"); not a participle's "-ttua".
bool Infinitive_Follows() {
    const Text next = LCase(S(2));
    if (Len(next) < 4 || !Is_Word(S(1), U" "sv)) return false;
    if (Ends_In(next, 4, U" ttua ttyä ")) return false;
    if (Ends_In(next, 2, U" da dä ea eä ua yä ")) return true;
    if (Ends_In(next, 3, U" lla llä nna nnä rra rrä sta stä ")) return true;
    return Ends_In(next, 2, U" ta tä ") && InStr(U"aeiouyäö", Mid(next, Len(next) - 2, 1)) > 0;
}

namespace {

// The person of a negative verb, or null.
const Negative_Verb* Person_Of(TextView negative) {
    for (const auto& row : kPlainNegativeVerbs)
        if (negative == row.finnish) return &row;
    return nullptr;
}

const Negated_Modal* Modal_Of(TextView form) {
    for (const auto& row : kNegatedModals)
        if (form == row.finnish) return &row;
    return nullptr;
}

// The negative verb in source slot `k` carries the subject: the first and
// second persons do unless their own pronoun stands right before ("minä
// en"), as Finnish leaves it out; the third person plural only where nothing
// but a conjunction or a separator stands before it, for a noun before it
// is its subject ("Lapset eivät").
bool Carries_Subject(long k, const Negative_Verb& person) {
    if (person.subject.empty()) return false;
    const bool after_separator = !Is_Word(S(k - 1), U" "sv);
    if (person.finnish != U"eivät"sv)
        return after_separator || !In_Short_List(LCase(S(k - 2)), U" minä sinä me te mä sä ");
    return SourceIndex + k <= 1 || after_separator ||
           In_Short_List(LCase(S(k - 2)), U" ja mutta että koska kun jos vaikka kuin eikä ");
}

}  // namespace

bool Negated_Modal_Verb() {
    if (!PendingWord.empty() || SourceWord.empty()) return false;
    // Every form of the tables begins with one of these letters: most words
    // are passed over without a copy.
    const Char first = LCase_Char(SourceWord[0]);
    if (first != U'e' && first != U'v' && first != U'o' && first != U'h' && first != U's') return false;
    // Only the joined token ("en voi") begins with the "e" of the negative
    // verb, and it holds a blank; a modal alone follows a word that begins
    // so, with a blank between.
    const bool joined = first == U'e';
    if (joined ? !Has_Blank(SourceWord)
               : TargetIndex <= 2 || !Is_Word(S(-1), U" "sv) || !Starts_With_Lower(S(-2), U"e"sv))
        return false;
    // The lowered word in one buffer kept between calls.
    thread_local Text lowered;
    Lower_Into(lowered, SourceWord);
    const Text& word = lowered;
    // The negative verb and the modal joined into one token ("en voi").
    if (const long blank = First_Blank(word); blank > 0) {
        const Negative_Verb* person = Person_Of(Left(word, blank - 1));
        const Negated_Modal* modal = Modal_Of(Mid(word, blank + 1));
        if (person == nullptr || modal == nullptr) return false;
        const bool heads = Carries_Subject(0, *person);
        T(0) = (heads ? Text(person->subject) + U" " : Text()) +
               Text(person->subject.empty() ? modal->english : modal->english_other);
        WordClass = 3;
        Tense = 0;
        return Complete(modal->takes_to ? U"03" : U"88");
    }

    if (TargetIndex <= 2 || !Is_Word(S(-1), U" "sv)) return false;
    thread_local Text negative;
    Lower_Into(negative, S(-2));
    const Negative_Verb* person = Person_Of(negative);
    const Negated_Modal* modal = Modal_Of(word);
    if (person == nullptr || modal == nullptr) return false;
    // The negation slot holds the plain "no": "ei koskaan" (never) and the
    // like keep their own words.
    if (!In_Short_List_Lower(T(-2), U" no not ")) return false;
    if ((word == U"saanut"sv || word == U"saaneet"sv) && !Infinitive_Follows()) return false;

    const bool heads_clause = Carries_Subject(-2, *person);
    Text& negation = T(-2);
    if (heads_clause) {
        negation = Text(person->subject);
        Set_Code_At(TargetIndex - 2, U"29");
    } else {
        negation.clear();
        Set_Code_At(TargetIndex - 2, U"88");
    }
    const bool third_singular = person->subject.empty();
    T(0) = Text(third_singular ? modal->english : modal->english_other);
    if (person->subject == U"I"sv && modal->english_other == U"were not allowed"sv) T(0) = U"was not allowed";
    WordClass = 3;
    Tense = 0;
    if (modal->takes_to) return Complete(U"03");
    return Complete(U"88");
}

}  // namespace quorva
