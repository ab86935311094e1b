// Stage 8, names: Finnish place names and street names recognised by their
// last letters (a village in -kylä, a lake in -järvi, a river in -joki, a
// street in -katu or -tie) and written in English without a dictionary
// entry, as names of class 2 with the preposition of their case; proper
// names after a capitalised word; inhabitants of a place ("man", "woman").
#include "fianalyser/case_rules/case_ending_rules.h"
#include "fianalyser/stage8/stage8_rules.h"
#include "lexicon/word_lists.h"
#include "runtime/yield.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// The local-case endings of a place name and their prepositions, in
// aligned columns.
constexpr RuleList kPlaceCaseEndings = U" ssa ssä lla llä lle sta  stä  lta  ltä  ";
constexpr RuleList kPlacePrepositions = U" in  in  on  on  to  from from from from ";

// A row of the place-name tables: the word ends in `ending`; the English or
// Finnish text that replaces its last `length` letters; the preposition
// that waits before the name; whether the name is a genitive.
struct PlaceRow {
    TextView ending;
    TextView place;
    long length;
    TextView pending;
    bool genitive;
};

// The heads of a place name once its case ending is cut.
constexpr PlaceRow kPlaceHeads[] = {
    {U"kylä", U" village", 7, U"", false}, {U"järve", U" lake", 8, U"", false},
    {U"lahde", U" lahti", 8, U"", false},  {U"tie", U" street", 6, U"", false},
    {U"mäe", U" hill", 6, U"", false},     {U"kadu", U" road", 7, U"", false},
    {U"seudu", U" region", 8, U"", false},
};

// Inflected place names joined to their head (kalajoen gives kalajoki).
constexpr PlaceRow kJoinedPlaces[] = {
    {U"joen", U"joki", 4, U"", true},
    {U"joessa", U"joki", 6, U"in", false},
    {U"hdessa", U"hti", 6, U"in", false},
    {U"salmessa", U"salmi", 8, U"in", false},
    {U"mäessä", U"mäki", 6, U"in", false},
    {U"mäen", U"mäki", 4, U"", false},
    {U"sillan", U" silta", 6, U"", true},
    {U"saaren", U" saari", 6, U"", true},
    {U"järven", U" järvi", 6, U"", true},
    {U"joelta", U" river", 6, U"from", false},
    {U"järvelle", U" järvi", 8, U"to", false},
    {U"järvellä", U" järvi", 8, U"in", false},
    {U"järvestä", U" järvi", 8, U"from", false},
    {U"järveen", U" järvi", 7, U"to", false},
    {U"lahden", U"lahti", 6, U"", true},
    {U"niemen", U"i", 2, U"", true},
    {U"mäkeen", U"mäki", 6, U"to", false},
    {U"saareen", U"saari", 7, U"to", false},
};

// Streets, lanes and rivers written apart from their head. The rows
// "koskella" and "tien" are rules of their own.
constexpr PlaceRow kSeparatePlaces[] = {
    {U"tie", U"street", 3, U"", false},        {U"tietä", U"street", 5, U"", false},
    {U"tieltä", U"street", 6, U"from", false}, {U"kylän", U"kylä", 5, U"", true},
    {U"lahti", U"lahti", 5, U"", false},       {U"kadua", U" road", 5, U"", false},
    {U"kadun", U" road", 5, U"", true},        {U"kujan", U" lane", 5, U"", true},
    {U"kadulla", U" road", 7, U"on", false},   {U"joella", U"joki", 6, U"in", false},
    {U"joessa", U"joki", 6, U"in", false},     {U"joesta", U"joki", 6, U"from", false},
    {U"kadulta", U" road", 7, U"from", false},
};

// The first row whose ending the word has.
template <size_t N>
const PlaceRow* Find_Row(TextView w, const PlaceRow (&rows)[N]) {
    for (const PlaceRow& row : rows)
        if (Ends_With(w, row.ending)) return &row;
    return nullptr;
}

// The same, for a name whose head stays in the word: letters must stand
// before the part that the place text replaces, since the ending alone
// ("tie", "joessa") is a common word and no name.
template <size_t N>
const PlaceRow* Find_Name_Row(TextView w, const PlaceRow (&rows)[N]) {
    const PlaceRow* row = Find_Row(w, rows);
    return row != nullptr && Len(w) > row->length ? row : nullptr;
}

// InStr(list, " " & word & " "): the position of the word framed by blanks
// in the list, 0 when it has none; found in place, without making the
// framed text.
long Framed_Column(TextView list, TextView word) {
    for (size_t at = list.find(word, 1); at != TextView::npos; at = list.find(word, at + 1))
        if (list[at - 1] == U' ' && at + word.size() < list.size() && list[at + word.size()] == U' ')
            return static_cast<long>(at);
    return 0;
}

// W ends in the last letter of a place case ending (a, ä or e).
bool Ends_In_Place_Case_Letter() {
    if (LookupWord.empty()) return false;
    const Char last = LookupWord.back();
    return last == U'a' || last == U'ä' || last == U'e';
}

// `text` less its last n characters; false when nothing of it would be left.
bool Less_Last(TextView text, long n, Text& out) {
    if (Len(text) <= n) return false;
    out = Left(text, Len(text) - n);
    return true;
}

// A place name in a local case: Kirkkokylässä is "in" Kirkko village. A
// -kin clitic adds "also" before the preposition.
bool Place_In_Local_Case(const Stage8Word& word) {
    // Every ending of the list ends in a, ä or e, and the clitic -kin in n: a
    // word with another last letter is none of these, and the tests before
    // the cut only read.
    if (!Ends_In_Place_Case_Letter() && !W_Ends(U"kin")) return false;
    if (Source_Letter() != U'S' || TargetIndex <= 1 || Contains(LookupWord, U"-") ||
        Numeric_Value(LookupWord) != 0)
        return false;
    Text clitic;
    if (Tail(3) == U"kin"sv) {
        clitic = U"also ";
        Cut_Word(3);
    }
    if (!Ends_In_Place_Case_Letter()) return false;
    const long column = Framed_Column(kPlaceCaseEndings, Tail(3));
    if (column == 0) return false;
    Cut_Word(3);
    const PlaceRow* head = Find_Row(LookupWord, kPlaceHeads);
    if (head == nullptr) return false;
    // The name is cut from the word as written, which still holds the
    // clitic: its three letters go too. A word as written that is shorter
    // than the cut is no such name.
    Text name;
    if (!Less_Last(Name_Source(word), head->length + (clitic.empty() ? 0 : 3), name)) return false;
    const long blank = InStr(column + 1, kPlacePrepositions, U" ");
    PendingWord = clitic + Trim(Mid(kPlacePrepositions, column, blank - column));
    // Written with a capital, a lake, a bay or a hill is one place's own
    // name, kept whole in its base form (Pääjärvellä: at Pääjärvi, not "on
    // Pää Lake"); its adessive is "at" a lake and "in" a place by a bay or on
    // a hill.
    static constexpr std::pair<TextView, TextView> kWholeNames[] = {
        {U"järve", U"järvi"}, {U"lahde", U"lahti"}, {U"mäe", U"mäki"}};
    if (Is_Capitalised(S(0)))
        for (const auto& [stem, base] : kWholeNames) {
            if (head->ending != stem) continue;
            if (Ends_With(PendingWord, U"on")) PendingWord = clitic + (base == U"järvi"sv ? U"at" : U"in");
            return Write_Name_Slot(name + Text(base));
        }
    return Write_Name_Slot(name + Text(head->place));
}

// A capitalised word after a capitalised word: a -mäki name as written, a
// -nen name in lower case.
bool Name_After_Capital(const Stage8Word& word) {
    if (TargetIndex <= 2 || !Capital_Proof(S(-2)) || Numeric_Value(T(-1)) != 0) return false;
    if (Tail(4) == U"mäki"sv) return Write_Name_Slot(Name_Source(word));
    if (Tail(3) == U"nen"sv) return Write_Name_Slot(LookupWord);
    return false;
}

// A case ending after -kse- (rakennuksessa is "in" rakennus).
bool Case_After_Kse() {
    if (Letters_From_End(LookupWord, 6, 3) != U"kse"sv) return false;
    const long column = Framed_Column(CaseEndings, Tail(3));
    if (column == 0 || !Probe(6, U"s")) return false;
    return Pending_Hit(Case_Preposition_At(column));
}

// A capitalised word after a name that stands in the target as in the
// source: one name of several words.
bool Name_After_Name() {
    if (TargetIndex <= 2 || !Capital_Proof(S(0)) || !Capital_Proof(S(-2)) || Numeric_Value(T(-1)) != 0)
        return false;
    const bool repeat = S(-2) == T(-1) || (Contains(T(-1), U" ") && Ends_With(T(-1), U" " + S(-2)));
    return repeat && Write_Name_Slot(LookupWord);
}

// A capitalised street name in -katu, -polku or -entie, as a genitive name.
bool Street_Name(const Stage8Word& word) {
    if (!Capital_Proof(S(0))) return false;
    const Text source = Name_Source(word);
    Text head;
    Text place;
    if (Ends_With(LookupWord, U"katua") && Less_Last(source, 5, head))
        place = U" Street";
    else if (Ends_With(LookupWord, U"katu") && Less_Last(source, 4, head))
        place = U" Street";
    else if (Ends_With(LookupWord, U"polku") && Less_Last(source, 5, head))
        place = U" path";
    else if (Ends_With(LookupWord, U"entie") && Less_Last(source, 5, head)) {
        // A street named after a word in -i whose genitive ends in -en. When
        // the head itself is a word, its slot becomes the name.
        if (Probe(5)) {
            T(0) = head + U" Street";
            WordClass = 2;
            return Genitive_Hit();
        }
        place = U"i Street";
    } else
        return false;
    Write_Name_Slot(head + place);
    return Genitive_Hit();
}

// An inhabitant of a place: kuopiolaismies is a "kuopiolainen man".
bool Man_Or_Woman_From_Place() {
    Text person;
    long length = 0;
    if (Tail(8) == U"laismies"sv) {
        person = U"man";
        length = 5;
    } else if (Tail(10) == U"laisnainen"sv) {
        person = U"woman";
        length = 7;
    }
    if (length == 0 || !Probe(length, U"nen")) return false;
    Suffix_T(U" " + person);
    return true;
}

// Inflected place names joined to their head.
bool Joined_Place_Name() {
    const PlaceRow* row = Find_Name_Row(LookupWord, kJoinedPlaces);
    if (row != nullptr) {
        if (!row->pending.empty()) PendingWord = Text(row->pending);
        if (row->genitive) Gen(1) = 1;
    }
    Yield_To_Window();
    if (row == nullptr) return false;
    Text place(row->place);
    // Written with a capital, a lake or an island is one place's own name,
    // kept whole (Pääjärven: Pääjärvi's, not "Pää järvi's").
    if (Is_Capitalised(S(0)) && (place == U" järvi"sv || place == U" saari"sv)) {
        place.erase(0, 1);
        if (PendingWord == U"in"sv && place == U"järvi"sv && Ends_With(LookupWord, U"llä"))
            PendingWord = U"at";
    }
    return Write_Name_Slot(Left(LookupWord, Len(LookupWord) - row->length) + place);
}

// Streets, lanes and rivers written apart from their head; "liikenteen"
// and "varsilta" after them join the name.
bool Separate_Place_Name() {
    if (Ends_With(LookupWord, U"koskella") && Len(LookupWord) > 8) {
        Replace_All(LookupWord, U"koskella", U"koski");
        PendingWord = U"in";
        return Write_Name_Slot(LookupWord);
    }
    static const PlaceRow kStreetGenitive{U"tien", U" street", 4, U"", true};
    const PlaceRow* row = nullptr;
    if (Ends_With(LookupWord, U"tien")) {
        // A plural genitive such as kotien is a word of its own.
        if (Probe(2)) return Genitive_Hit();
        if (!Tail_In(8, U" laistien läistien ") && !Tail_In(7, U" lehtien tähtien ") && Len(LookupWord) > 4)
            row = &kStreetGenitive;
    } else {
        row = Find_Name_Row(LookupWord, kSeparatePlaces);
    }
    if (row == nullptr) return false;
    if (!row->pending.empty()) PendingWord = Text(row->pending);
    if (row->genitive) Gen(1) = 1;
    Write_Name_Slot(Left(LookupWord, Len(LookupWord) - row->length) + U" " + Text(row->place));
    // The next words join the name only when they are the sentence's own:
    // while a compound is split, the word at hand is a part of one token.
    if (!CompoundMode && S(2) == U"liikenteen"sv) {
        Suffix_T(U" traffic");
        SourceIndex += 2;
        WordClass = 9;
    }
    if (!CompoundMode && S(2) == U"varsilta"sv) {
        Prefix_T(U"from alongside ");
        SourceIndex += 2;
        WordClass = 9;
    }
    LookupFound = 1;
    return true;
}

}  // namespace

Text Name_Source(const Stage8Word& word) {
    return CompoundMode ? word.EntryCopy : S(0);
}

bool Stage8_Place_And_Name_Rules(Stage8Word& word) {
    if (Place_In_Local_Case(word)) return true;

    Put_Back(word);
    if (Tail(3) == U"lan"sv && Probe(3)) {
        T(0) = Left(LookupWord, Len(LookupWord) - 1);
        return Genitive_Hit();
    }
    if (Name_After_Capital(word)) return true;

    Put_Back(word);
    if (Case_After_Kse()) return true;
    if (Name_After_Name()) return true;
    if (Street_Name(word)) return true;

    Put_Back(word);
    if (Man_Or_Woman_From_Place()) return true;
    // A word with a hyphen is no place name of these forms ("4-tien" would
    // become "4-  street"): like the local-case place names and the name
    // kept at the end, it is left to the hyphenated-word routine.
    if (Contains(LookupWord, U"-")) {
        Yield_To_Window();
        return false;
    }
    if (Joined_Place_Name()) return true;
    return Separate_Place_Name();
}

}  // namespace quorva
