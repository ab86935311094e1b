// Adessive possession: the owner in "-lla"/"-llä" and the Finnish verb after
// it ("on", "ei ole", ...) become the English owner with "has", "does not
// have", "did not have" or "do not have".
#include "dictionary/lookup.h"
#include "fien/stage01/phrase_rules.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

struct Have_Verb {
    TextView finnish;
    TextView english;
    TextView english_plural;  // after I, you, we, they
    // The same tense of "be" for the state idioms below: after a singular
    // owner, after a plural one, after "I".
    TextView be;
    TextView be_plural;
    TextView be_first;
};

// Tried in this order, each on the token after the one the previous step
// may have taken. The past "oli" ends the phrase as "on" does: the token
// joining puts either right after an adessive pronoun. The negated past and
// perfect come as one token from the joining of "ei" with "ollut" and "ole
// ollut" ("Minulla ei ollut aikaa": I did not have time), as the perfect and
// the pluperfect do ("on ollut", "oli ollut").
constexpr Have_Verb kHaveVerbs[] = {
    {U"on", U" has", U" have", U" is", U" are", U" am"},
    {U"oli", U" had", U" had", U" was", U" were", U" was"},
    {U"ei ole", U" does not have", U" do not have", U" is not", U" are not", U" am not"},
    {U"ei oli", U" did not have", U" did not have", U" was not", U" were not", U" was not"},
    {U"ei ollut", U" did not have", U" did not have", U" was not", U" were not", U" was not"},
    {U"ei ole ollut", U" has not had", U" have not had", U" has not been", U" have not been", U" have not been"},
    {U"on ollut", U" has had", U" have had", U" has been", U" have been", U" have been"},
    {U"oli ollut", U" had had", U" had had", U" had been", U" had been", U" had been"},
    {U"eivät ole", U" do not have", U" do not have", U" are not", U" are not", U" are not"},
};

// Bodily and mental states that Finnish gives the owner ("minulla on jano":
// with me is thirst) and English says of the person with "be" and an
// adjective ("I am thirsty"), or, for "hauskaa", with "have fun". An
// adjective among them counts only where the clause ends after it: "minulla
// on kylmä juoma" is a cold drink that I have.
struct State_Idiom {
    TextView finnish;
    TextView finnish_second;  // the second word of a two-word state, or empty
    TextView english;
    bool with_have;  // "have fun", not "be fun"
    bool adjective;
};
constexpr State_Idiom kStateIdioms[] = {
    {U"nälkä", U"", U"hungry", false, false},        {U"jano", U"", U"thirsty", false, false},
    {U"kiire", U"", U"in a hurry", false, false},    {U"vilu", U"", U"cold", false, false},
    {U"kylmä", U"", U"cold", false, true},           {U"kuuma", U"", U"hot", false, true},
    {U"lämmin", U"", U"warm", false, true},          {U"tylsää", U"", U"bored", false, true},
    {U"tylsä", U"", U"bored", false, true},          {U"hauskaa", U"", U"fun", true, true},
    {U"kivaa", U"", U"fun", true, true},             {U"paha", U"olo", U"unwell", false, false},
    {U"huono", U"olo", U"unwell", false, false},     {U"hyvä", U"olo", U"well", false, false},
    {U"paha", U"mieli", U"sad", false, false},       {U"hyvä", U"mieli", U"happy", false, false},
};

// The source slot after the last word of a state idiom ends the clause:
// nothing, a mark of punctuation or a word that starts a new clause.
bool Clause_Ends_At(long k) {
    const Text& next = S(k);
    if (next.empty() || next == U" "sv) return true;
    if (InStr(U".,;:!?)", Left(next, 1)) > 0) return true;
    return In_List_Lower(next, U" ja mutta koska kun että eikä tai nyt tänään eilen taas ");
}

// The state idiom that starts at source slot k, or none.
const State_Idiom* State_Idiom_At(long k) {
    const Text word = LCase(S(k));
    for (const auto& row : kStateIdioms) {
        if (word != row.finnish) continue;
        long after = k + 2;
        if (!row.finnish_second.empty()) {
            if (LCase(S(k + 2)) != row.finnish_second) continue;
            after = k + 4;
        }
        if (row.adjective && !Clause_Ends_At(after)) continue;
        return &row;
    }
    return nullptr;
}

// An adessive pronoun reads "with" and the object pronoun ("minulla": with
// me); as the owner it is the subject ("I have").
struct Owner_Pronoun {
    TextView object;
    TextView subject;
    bool plural_verb;
};
constexpr Owner_Pronoun kOwnerPronouns[] = {
    {U"me", U"i", true},      {U"you", U"you", true},     {U"him", U"he", false},
    {U"her", U"she", false},  {U"us", U"we", true},       {U"them", U"they", true},
    {U"whom", U"who", false}, {U"these", U"these", true}, {U"those", U"those", true},
};

// The owner as a subject, with its first letter as the owner had it; true
// when the verb after it takes the plural form.
bool Owner_As_Subject(Text& owner) {
    const Text lower = LCase(owner);
    for (const auto& row : kOwnerPronouns) {
        if (lower != row.object) continue;
        Text subject(row.subject);
        if (subject == U"i"sv || Is_Capitalised(owner)) subject = UCase(Left(subject, 1)) + Mid(subject, 2);
        owner = subject;
        return row.plural_verb;
    }
    return false;
}

// Owners that are pronouns or quantifiers, never a noun to take "the".
constexpr Short_List kNotNounOwners =
    U" which who whom that this these those all everyone everybody someone somebody anyone anybody "
    U"nobody each every many some one none both few most it you ";

}  // namespace

bool Adessive_Owner_Before_Have() {
    if (!Ending_In(SourceWord, 3, U" lla llä ") || !InList(PendingWord, U" on at with ")) return false;
    for (const auto& verb : kHaveVerbs)
        if (S(2) == verb.finnish) return true;
    return false;
}

void Translate_Adessive_Have(long& handled) {
    handled = 0;
    // The owner as the verb steps write it: without the leading preposition
    // when that preposition is part of the slot, the whole slot otherwise.
    const long blank = First_Blank(T(0));
    Text owner = PendingWord.empty() ? Right(T(0), Len(T(0)) - blank) : T(0);
    const Text owner_as_read = owner;
    const bool plural_verb = Owner_As_Subject(owner);
    const bool pronoun_owner = owner != owner_as_read;

    if (WordClass == 9) {
        if (PendingWord.empty() && blank > 0) PendingWord = Left(T(0), blank - 1);
        Replace_In_Place(T(0), U" a ", U" ");
        Replace_In_Place(T(0), U" an ", U" ");
        Replace_In_Place(T(0), U" the ", U" ");
        // The preposition goes as a word: "on common ground" must not lose
        // the "on " inside "common".
        if (!PendingWord.empty()) T(0) = Replace_Word(T(0), PendingWord + U" ", U"");
    }

    // A common noun as the owner is a known one: "the mother has" ("Äidillä
    // on auto"). A name ("Pekka"), a pronoun, an owner with its own article
    // or determiner, and a noun after a word that modifies it ("Suomen
    // hallituksella") keep their words. The first word of a sentence has its
    // capital from the sentence start only.
    bool common_noun = WordClass == 1 && !pronoun_owner && !owner.empty() && !Has_Blank(owner) &&
                       !In_Short_List_Lower(owner, kNotNounOwners) &&
                       !(TargetIndex > 1 && (Last_Code_Is(U"01") || Last_Code_Is(U"05"))) &&
                       (Lower_Proof(owner) || (TargetIndex == 1 && Lower_Proof(Mid(SourceWord, 2))));
    if (common_noun) owner = LCase(Left(owner, 1)) + Mid(owner, 2);
    // A plural noun owner ("briteillä": the Britons have). The analysis reads
    // the "i" before the ending as the plural mark; in a noun whose stem
    // ends in "i" ("äidillä", "tunnilla") it is the stem's own, unless the
    // singular stem ends in "e" as in the words in "-si" ("lapsilla").
    const Text stem = LCase(Left(SourceWord, Len(SourceWord) - 3));
    const bool stem_i = Ends_With(Headword, U"i") && !Ends_With(Headword, U"si") && Ends_With(stem, U"i") &&
                        InStr(U"aeiouyäö", Mid(stem, Len(stem) - 1, 1)) == 0;
    bool plural_noun = WordClass == 1 && !pronoun_owner && Plural > 0 && !stem_i && !owner.empty() &&
                       !Has_Blank(owner) && Ending_In(SourceWord, 3, U" lla llä ");

    for (const auto& verb : kHaveVerbs) {
        if (S(2) != verb.finnish) continue;
        if (plural_noun) {
            const Text slot = T(0);
            T(0) = owner;
            Make_Plural_Form();
            owner = T(0);
            T(0) = slot;
            Plural = 0;
        }
        if (common_noun) owner = U"the " + owner;
        common_noun = false;
        const bool plural_owner = plural_verb || plural_noun;
        if (const State_Idiom* state = State_Idiom_At(4)) {
            TextView be = plural_owner ? verb.be_plural : verb.be;
            if (owner == U"I"sv) be = verb.be_first;
            const TextView have = plural_owner ? verb.english_plural : verb.english;
            T(0) = owner + Text(state->with_have ? have : be) + U" " + Text(state->english);
            Consume(state->finnish_second.empty() ? 4 : 6);
        } else {
            T(0) = owner + Text(plural_owner ? verb.english_plural : verb.english);
            Consume(2);
        }
        plural_noun = false;
        PendingWord.clear();
    }

    if (PendingWord.empty()) {
        Append_Code(U"88");
        handled = 1;
    }
}

}  // namespace quorva
