// Verbs whose sense the clause chooses, not the dictionary's first line:
// "sattua" is "hurt" only where it says where it hurts, with an illative
// ("Käteen sattui": the hand hurt, "Sattuuko sinuun?") or standing alone
// ("Sattuu!"); before a third infinitive it is "happen to" ("Satuimme
// olemaan siellä": we happened to be there), and with a thing as its
// subject "happen" ("Mitä sattui?": what happened?, "Onnettomuus sattui
// eilen"). The verb's English is rewritten before any rule inflects it, in
// every slot where the analysis left it: the word itself, its subject and
// verb in one slot ("satuin": I hurt), or the verb held back behind a
// question's auxiliary ("Sattuiko jotain?"). "osata" is "can" before an
// infinitive ("Osaan uida": I can swim) and "know" with an object
// ("Osasimme sen": we knew it, "Hän osaa suomea": he knows Finnish).
// "soittaa" is "call" and "näyttää" "show" with a person in the allative.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "dictionary/finnish_form_readings.h"
#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

struct Verb_By_Context {
    TextView headword;
    // The dictionary's sense and the one the clause asks for, as base,
    // third person singular, past and -ing forms.
    TextView plain, plain_s, plain_past, plain_ing;
    TextView chosen, chosen_s, chosen_past, chosen_ing;
    // Whether the clause keeps the dictionary's sense.
    bool (*keeps_plain)();
};

bool Keeps_Plain_Sense();
bool Keeps_Modal_Sense();
bool Keeps_Sense_Without_Allative();

constexpr Verb_By_Context kVerbsByContext[] = {
    {U"sattua", U"hurt", U"hurts", U"hurt", U"hurting", U"happen", U"happens", U"happened", U"happening",
     Keeps_Plain_Sense},
    // A modal has one form for every person, and no -ing.
    {U"osata", U"can", U"", U"could", U"", U"know", U"knows", U"knew", U"knowing", Keeps_Modal_Sense},
    {U"soittaa", U"play", U"plays", U"played", U"playing", U"call", U"calls", U"called", U"calling",
     Keeps_Sense_Without_Allative},
    {U"näyttää", U"look", U"looks", U"looked", U"looking", U"show", U"shows", U"showed", U"showing",
     Keeps_Sense_Without_Allative},
};

// Words that open a new clause: the clause of the verb is looked at on this
// side of them only.
constexpr RuleList kSenseClauseOpeners =
    U" ja tai mutta että kun koska jos vaikka joka jotka mikä mitkä jonka joiden kuin sekä eli ";

// The illative endings, framed by blanks, tested on a word's last letters.
constexpr RuleList kSenseIllativeEndings =
    U" aan ään een iin oon uun yyn öön hin hen han hun hon hyn hän hön seen ";

bool Is_Plain_Illative(TextView lower) {
    if (lower.size() < 5 || Ends_In(lower, 4, U" maan mään ")) return false;
    return Ends_In(lower, 3, kSenseIllativeEndings.view) || Ends_In(lower, 4, kSenseIllativeEndings.view);
}

// The Finnish word is an illative (not a third infinitive in -maan/-mään),
// with or without a possessive suffix: where it hurts ("Minun jalkaani
// sattuu": my foot hurts). A suffix takes the place of the illative's -n
// (jalkaa-ni, päähä-si), and -nsa/-nsä keeps it (selkään-sä).
bool Is_Illative_Of_Place(TextView word) {
    Text lower = LCase(word);
    if (Is_Plain_Illative(lower)) return true;
    if (lower.size() < 7) return false;
    for (TextView suffix : {U"ni"sv, U"si"sv, U"mme"sv, U"nne"sv}) {
        if (!TextView(lower).ends_with(suffix)) continue;
        Text stem = lower.substr(0, lower.size() - suffix.size());
        stem += U'n';
        return Is_Plain_Illative(stem);
    }
    if (Ends_In(lower, 3, U" nsa nsä "))
        return Is_Plain_Illative(TextView(lower).substr(0, lower.size() - 2));
    return false;
}

// The source word at slot `k` is a word of the current clause.
bool Word_Of_Verb_Clause(long k) {
    if (k < 1 || k > SourceCount) return false;
    const Text& word = SourceWords[k];
    return !word.empty() && Is_Letter(word[0]) && !In_List_Lower(word, kSenseClauseOpeners);
}

// The verb's clause says where it hurts, or the verb stands alone in it;
// a third infinitive right after it makes it "happen to" in any case.
bool Keeps_Plain_Sense() {
    const Text next = LCase(S(2));
    if (Is_Word(S(1), U" "sv) && Len(next) > 5 && Ends_In(next, 4, U" maan mään ")) return false;
    bool alone = true;
    for (long k = SourceIndex - 2; Word_Of_Verb_Clause(k) && Is_Word(SourceWords[k + 1], U" "sv); k -= 2) {
        alone = false;
        if (Is_Illative_Of_Place(SourceWords[k])) return true;
    }
    for (long k = SourceIndex + 2; Word_Of_Verb_Clause(k) && Is_Word(SourceWords[k - 1], U" "sv); k += 2) {
        alone = false;
        if (Is_Illative_Of_Place(SourceWords[k])) return true;
    }
    return alone;
}

// A modal keeps its sense before its infinitive ("ei osannut sanoa": could
// not say), and where nothing follows it in its clause ("Osaan.": I can);
// an object makes it a verb of its own. A form of the table is an
// infinitive where it reads as itself (laulaa), not as a noun (tietoa).
bool Keeps_Modal_Sense() {
    if (!Is_Word(S(1), U" "sv) || !Word_Of_Verb_Clause(SourceIndex + 2)) return true;
    const Text next = LCase(S(2));
    if (const FormReading* row = Find_Form_Reading(next)) return row->other_base == row->form;
    return Infinitive_Follows() || (Len(next) > 4 && Ends_In(next, 2, U" oa öä ia iä "));
}

// "soittaa" is "call" where a person called stands in the allative in its
// clause ("Soitin äidille": I called my mother), "play" otherwise ("soittaa
// pianoa"); "näyttää" is "show" to a person ("näytti minulle kuvan": showed
// me a picture), "look" otherwise.
bool Keeps_Sense_Without_Allative() {
    for (long k = SourceIndex - 2; Word_Of_Verb_Clause(k) && Is_Word(SourceWords[k + 1], U" "sv); k -= 2)
        if (Is_Allative_Form(SourceWords[k])) return false;
    for (long k = SourceIndex + 2; Word_Of_Verb_Clause(k) && Is_Word(SourceWords[k - 1], U" "sv); k += 2)
        if (Is_Allative_Form(SourceWords[k])) return false;
    return true;
}

// Rewrites the last word of `slot` from the plain sense to the chosen one;
// `past` gives the past for a form that is both ("hurt").
bool Rewrite_Last_Word(Text& slot, const Verb_By_Context& verb, bool past) {
    const long blank = InStrRev(slot, U" ");
    const Text last = LCase(blank > 0 ? Mid(slot, blank + 1) : slot);
    TextView chosen;
    if (!verb.plain_ing.empty() && last == verb.plain_ing)
        chosen = verb.chosen_ing;
    else if (!verb.plain_s.empty() && last == verb.plain_s)
        chosen = verb.chosen_s;
    else if (last == verb.plain_past && (past || verb.plain_past != verb.plain))
        chosen = verb.chosen_past;
    else if (last == verb.plain)
        chosen = verb.chosen;
    if (chosen.empty()) return false;
    const bool capital = Capital_Proof(blank > 0 ? Mid(slot, blank + 1, 1) : Left(slot, 1));
    Text word(chosen);
    if (capital) Upper_Char(word, 1);
    slot = (blank > 0 ? Left(slot, blank) : Text()) + word;
    return true;
}

}  // namespace

// The Finnish present of the verb reads as "is ...-ing" to the rules; before
// its infinitive English keeps it simple: "Hän sattuu olemaan kotona" he
// happens to be at home.
void Simple_Present_Before_Infinitive() {
    // The last four letters lowered are "maan" or "mään": only they are read.
    if (TargetIndex < 3 || S(0).size() < 5 || S(0).back() != U'n' || !Is_Word(S(-1), U" "sv) ||
        (!Ends_With_Lower(S(0), U"maan"sv) && !Ends_With_Lower(S(0), U"m\u00e4\u00e4n"sv)))
        return;
    const FormReading* before = Find_Form_Reading(LCase(S(-2)));
    if (before == nullptr) return;
    for (const Verb_By_Context& verb : kVerbsByContext) {
        if (before->verb_base != verb.headword) continue;
        const Text progressive = U" " + Text(verb.chosen_ing);
        if (Lower_Is(T(-2), U"is" + progressive))
            T(-2) = Text(verb.chosen_s);
        else if (Lower_Is(T(-2), U"are" + progressive))
            T(-2) = Text(verb.chosen);
        return;
    }
}

namespace {

// The first three letters (or all of a shorter form) of every form that the
// form table reads as one of the verbs: a word that begins otherwise, and
// whose dictionary headword is none of them, has no sense to choose.
struct Verb_Form_Beginnings {
    static constexpr Char kLetters = 256;
    // The beginnings by their first letter below 256; `unindexed` holds an
    // empty beginning and those that begin above.
    std::vector<TextView> of_letter[kLetters];
    std::vector<TextView> unindexed;
    Verb_Form_Beginnings() {
        // The first letters of the verbs' headwords: a row of a verb with
        // another first letter is none of theirs, and a row without a verb
        // reading is none of theirs unless a headword is empty.
        bool headword_letters[kLetters] = {};
        bool empty_headword = false;
        for (const Verb_By_Context& verb : kVerbsByContext) {
            if (verb.headword.empty()) empty_headword = true;
            if (!verb.headword.empty() && verb.headword[0] < kLetters)
                headword_letters[verb.headword[0]] = true;
        }
        std::vector<TextView> beginnings;
        for (size_t i = 0; i < FinnishFormReadingCount; ++i) {
            const FormReading& row = FinnishFormReadings[i];
            if (row.verb_base.empty() ? !empty_headword
                                      : row.verb_base[0] < kLetters && !headword_letters[row.verb_base[0]])
                continue;
            for (const Verb_By_Context& verb : kVerbsByContext) {
                if (row.verb_base != verb.headword) continue;
                const TextView beginning = row.form.substr(0, 3);
                if (std::find(beginnings.begin(), beginnings.end(), beginning) == beginnings.end())
                    beginnings.push_back(beginning);
            }
        }
        for (TextView beginning : beginnings) {
            if (beginning.empty() || beginning[0] >= kLetters)
                unindexed.push_back(beginning);
            else
                of_letter[beginning[0]].push_back(beginning);
        }
    }
    // A word begins with a beginning (compared in small letters); one that
    // begins with a letter is compared with the beginnings of its lowered
    // first letter only, the only ones it can begin with.
    bool May_Begin(TextView word) const {
        const auto begins_with_one_of = [word](const std::vector<TextView>& list) {
            for (TextView beginning : list)
                if (word.size() >= beginning.size() && Lower_Is(word.substr(0, beginning.size()), beginning))
                    return true;
            return false;
        };
        if (begins_with_one_of(unindexed)) return true;
        if (word.empty()) return false;
        const Char first = LCase_Char(word[0]);
        return first < kLetters && begins_with_one_of(of_letter[first]);
    }
};

// The lengths and first letters of the verbs' headwords, as bit sets (a
// length of 64 or more, or a letter c as the bit c % 64): a headword whose
// length or first letter none of them has is none of them.
struct Headword_Shapes {
    uint64_t lengths = 0;
    uint64_t first_letters = 0;
    bool May_Be(TextView word) const {
        if (word.size() >= 64 || !((lengths >> word.size()) & 1)) return false;
        return word.empty() || ((first_letters >> (word[0] % 64)) & 1);
    }
};
constexpr Headword_Shapes kVerbHeadwordShapes = [] {
    Headword_Shapes shapes;
    for (const Verb_By_Context& verb : kVerbsByContext) {
        if (verb.headword.size() >= 64) throw "a headword of 64 letters or more";
        shapes.lengths |= uint64_t{1} << verb.headword.size();
        if (!verb.headword.empty()) shapes.first_letters |= uint64_t{1} << (verb.headword[0] % 64);
    }
    return shapes;
}();

bool May_Be_Verb_By_Context(TextView word) {
    if (kVerbHeadwordShapes.May_Be(Headword))
        for (const Verb_By_Context& verb : kVerbsByContext)
            if (Headword == verb.headword) return true;
    static const Verb_Form_Beginnings forms;
    return forms.May_Begin(word);
}

}  // namespace

namespace {

// The sense of a word that may be one of the verbs. Kept out of line, so
// that the test for the many words that are none of them makes no room for
// the texts this part builds.
[[gnu::noinline]] void Choose_Verb_Sense() {
    const Text lower = LCase(SourceWord);
    const FormReading* reading = Find_Form_Reading(lower);
    for (const Verb_By_Context& verb : kVerbsByContext) {
        const bool of_verb =
            Headword == verb.headword || (reading != nullptr && reading->verb_base == verb.headword);
        if (!of_verb) continue;
        if (verb.keeps_plain()) {
            // The modal's subject, waiting from its person ending, goes
            // into its slot, as "voin" gives "I can": "Osaan uida" I can
            // swim.
            if (WordClass == 3 && verb.plain_s.empty() && (T(0) == verb.plain || T(0) == verb.plain_past) &&
                InList(PendingWord, U" i you he she we they ")) {
                T(0) = (PendingWord == U"i"sv ? Text(U"I") : PendingWord) + U" " + T(0);
                PendingWord.clear();
                WordClass = 9;
            }
            continue;
        }
        // A slot that holds its subject as well ("I hurt") is a finished
        // form: its tense is the source form's.
        const bool past = reading != nullptr && (reading->verb_form & kVerbFormPast) != 0;
        Rewrite_Last_Word(T(0), verb, past && Has_Blank(T(0)));
        if (!DeferredVerb.empty()) Rewrite_Last_Word(DeferredVerb, verb, false);
        if (!PendingPhrase.empty()) Rewrite_Last_Word(PendingPhrase, verb, false);
        return;
    }
}

}  // namespace

bool Verb_Sense_By_Context() {
    if (SourceWord.empty()) return false;
    // Its own first test, asked here: most words end otherwise.
    if (TargetIndex >= 3 && S(0).size() >= 5 && S(0).back() == U'n') Simple_Present_Before_Infinitive();
    if (May_Be_Verb_By_Context(SourceWord)) Choose_Verb_Sense();
    return false;
}

}  // namespace quorva
