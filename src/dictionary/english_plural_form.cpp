// The s-form of the last English target word W: the plural of a noun, or the
// form of a verb that agrees with its subject, or the decision that W stays
// as it is.
//
// The entry steps decide from the Finnish word whether a plural is wanted at
// all; words without "-" then pass their own list of rules; the word rules
// here write irregular plurals and fixed forms and leave plural, uncountable,
// numeric and fixed words alone; the closing rules and the general endings
// follow.
#include <cstdint>
#include <iterator>

#include "dictionary/english_forms.h"
#include "dictionary/finnish_form_readings.h"
#include "dictionary/listed_past.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "runtime/yield.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

long QuantifierBefore = 0;
long NumberBefore = 0;

namespace {

bool Is_Positive_Number(TextView s) {
    return Val(s) > 0;
}

// Appends CStr(n), the decimal digits of n with "-" before a negative one.
void Append_Decimal(Text& text, long n) {
    Char digits[24];
    size_t at = std::size(digits);
    unsigned long rest = n < 0 ? 0ul - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    do {
        digits[--at] = static_cast<Char>(U'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (n < 0) digits[--at] = U'-';
    text.append(digits + at, std::size(digits) - at);
}

}  // namespace

Text Replace_Word_Ending(TextView text, TextView ending, TextView with) {
    Text out;
    size_t from = 0;
    size_t p = ending.empty() ? TextView::npos : text.find(ending);
    while (p != TextView::npos) {
        size_t end = p + ending.size();
        if (end >= text.size() || !(Is_Letter(text[end]) || Is_Digit(text[end]))) {
            out.append(text.substr(from, p - from));
            out.append(with);
            from = end;
            p = text.find(ending, end);
        } else {
            p = text.find(ending, p + 1);
        }
    }
    out.append(text.substr(from));
    return out;
}

// A Finnish third-person past, singular (ending in a single "i" after a
// consonant or another vowel: kuoli, saapui) or plural (in "-ivat" or
// "-ivät": kuolivat, lähtivät), translated by an English simple past: an
// irregular past that is not also a base form (came, not put), or a regular
// one in "-ed" (died, not need). A present plural of a verb in "-ida"
// (voivat: can) is told by its English.
bool Is_Listed_Past(TextView finnish, TextView english) {
    const bool singular = Ends_With_Lower(finnish, U"i") && !Ends_With_Lower(finnish, U"ii");
    const bool plural =
        finnish.size() > 4 && (Ends_With_Lower(finnish, U"ivat") || Ends_With_Lower(finnish, U"iv\u00e4t"));
    if (!singular && !plural) return false;
    // The first word of the English, lowered in a buffer kept from call to call.
    thread_local Text first;
    first.assign(english.substr(0, english.find(U' ')));
    Lower_Chars(first.data(), first.data(), first.size());
    if (first == U"was"sv || first == U"were"sv) return false;
    if (Irregular_Past_At(first) > 0) return Irregular_Base_At(first) == 0;
    return Ends_With(first, U"ed") && !Ends_With(first, U"eed");
}

bool Is_Bare_Stem_Present(TextView source, TextView headword) {
    if (source.size() < 2 || headword.size() != source.size() + 2) return false;
    // A stem in "i" ("arvioi", "ui") is the simple past as well, which the
    // rules read it as.
    if (LCase_Char(source.back()) == U'i') return false;
    const Text tail = LCase(Right(headword, 2));
    return (tail == U"da"sv || tail == U"d\u00e4"sv) && LCase(source) == LCase(Left(headword, Len(source)));
}

namespace {

// False only when the lowered date words cannot hold `word` followed by a
// blank: no letter pair (or single letter, for a word of one) of the list
// before a blank is the word's last. The pairs are gathered again whenever
// the list changes.
bool Date_Words_May_Hold_Before_Blank(TextView word) {
    if (word.empty()) return true;
    const ListText& list = Lower_Date_Words();
    thread_local uint64_t stamp = 0;
    thread_local size_t length = 0;
    thread_local uint64_t last_letters = 0;
    thread_local uint64_t last_pairs = 0;
    if (list.Stamp() != stamp || list.size() != length) {
        last_letters = 0;
        last_pairs = 0;
        for (size_t i = 1; i < list.size(); ++i) {
            if (list[i] != U' ') continue;
            last_letters |= RuleList::Letter_Bit(list[i - 1]);
            if (i >= 2) last_pairs |= RuleList::Pair_Bit(list[i - 2], list[i - 1]);
        }
        stamp = list.Stamp();
        length = list.size();
    }
    const size_t n = word.size();
    if ((last_letters & RuleList::Letter_Bit(word[n - 1])) == 0) return false;
    return n < 2 || (last_pairs & RuleList::Pair_Bit(word[n - 2], word[n - 1])) != 0;
}

// The last two letters of `word` are one of the `vowels` doubled (the
// blank-framed list " aa ee ... " of those pairs holds exactly them).
bool Ends_In_Doubled_Vowel(TextView word, TextView vowels) {
    const size_t n = word.size();
    return n >= 2 && word[n - 1] == word[n - 2] && vowels.find(word[n - 1]) != TextView::npos;
}

// The verb after a noun becomes a present progressive: "is" or "are" and the
// -ing form, with "not" taken over from an earlier negation word.
void Make_Present_Progressive() {
    IngForm = 1;
    Make_Ing_Form();
    Text prefix = U"is ";
    if (PrevPlural > 0 || PossessivePronoun == U"their"sv) prefix = U"are ";
    long p = Find_Code(U"78");
    if (p > 0) {
        prefix += U"not ";
        TargetWords[p].clear();
    }
    T(0) = prefix + T(0);
}

// The entry steps: words kept singular, base forms of the Finnish word and
// the quantifier before the word. Returns true when W stays as it is.
bool Plural_Entry_Steps() {
    if (KeepSingular > 0) {
        KeptSingularWord = T(0);
        return true;
    }
    if (T(0) == KeptSingularWord) return true;
    Text& W = T(0);
    // Lowered and trimmed in place.
    if (WordClass == 3)
        for (Char& c : W)
            c = LCase_Char(c);
    Trim_In_Place(W);
    if (W == U"and"sv) return true;
    if (WordClass < 3) PluralNounPos = TargetIndex;
    if (Is_Joined(SourceWord, Headword, U"maata")) return true;
    // A partitive singular that the dictionary lists whole (lasta, vuotta)
    // stays singular, as one found through its base does, except after a
    // number or an adjective.
    if (WordClass < 3 && !Headword.empty() && Headword == PartitiveHeadword) {
        if (Last_Code_Of_Trail() != U"05"sv) return true;
    } else if (WordClass < 3 && SourceWord == Headword && !Is_Genitive_Plural_Line()) {
        // The Finnish word stood in its base form, unless it is a genitive
        // that the dictionary lists whole (lapsen) or a noun after "muutama",
        // and a count before it makes it plural (kahden lapsen: two children,
        // muutama mies: a few men). A genitive plural listed whole (lasten,
        // talojen) is plural by itself.
        // The count may open the sentence with a capital ("Kahden lapsen").
        const Text count = LCase(T(-2));
        const bool small_count =
            (InList(count, NumberWords) && !InList(count, U" hundred thousand million billion ")) ||
            (Val(T(-2)) > 1 && Val(T(-2)) < 1000) || Lower_Is(S(-2), U"muutaman"sv);
        const bool counted =
            Last_Code_Of_Trail() == U"05"sv &&
            ((GenitiveFlags[TargetIndex] > 0 && small_count) || Lower_Is(S(-2), U"muutama"sv));
        if (!counted) return true;
    }
    if (OriginalWordClass == 2) return true;
    if (Last_Code_Of_Trail() != U"05"sv) {
        for (TextView ending : {U"ta"sv, U"tä"sv, U"tta"sv, U"ttä"sv})
            if (Is_Joined(SourceWord, Headword, ending)) return true;
    }
    if (Ends_With(W, U"person")) {
        W = Replace_Word_Ending(W, U"person", U"persons");
        return true;
    }
    if (Ends_With(S(0), U"miset")) {
        W += U"s";
        return true;
    }
    QuantifierBefore = 0;
    if (TargetIndex > 2) QuantifierBefore = In_List_Lower(T(-2), U" both many few several ") ? 1 : 0;
    if (WordClass != 3 && Last_Code_Of_Trail() != U"05"sv && !Begins_With_Digit(W) &&
        !InList(Right(SourceWord, 3), U" via viä ")) {
        // The base and "a" is a singular partitive, unless the form is a
        // plural one of that base in every reading (kieliä: languages).
        for (TextView ending : {U"a"sv, U"ä"sv, U"ta"sv, U"tä"sv})
            if (Same_Lower_Joined(SourceWord, Headword, ending) &&
                !Reads_Only_As_Plural_Of(LCase(SourceWord), Headword))
                return true;
    }
    return false;
}

// Set when the first half found W, as it stands, no number word, so that the
// second half need not search the list again for the same W; cleared where W
// changes between the two tests.
bool WordIsNoNumberWord = false;

// Modals, verbs that keep their form in context, irregular plurals and words
// that are plural or uncountable already.
bool Plural_Word_Rules_First_Half() {
    Text& W = T(0);
    if (InList(W, U" can will must could would should might ")) return true;
    if (Last_Code_Of_Trail() == U"05"sv && TagAt(TargetIndex - 2) == U"  "sv && InList(T(-2), NumberWords))
        Set_Tag_At(TargetIndex - 2, U"Nu");
    if (TargetIndex > 2 && WordClass == 3 && Lower_Is(T(-2), U"children")) return true;
    if (WordClass == 3 && PendingWord == U"would"sv) return true;
    if (WordClass == 3 && TargetIndex == 1 && !Ends_In_Doubled_Vowel(SourceToken, U"aeiouä")) return true;
    if (TargetIndex > 2 && !Ends_In_Doubled_Vowel(S(0), U"aeiouä") && WordClass == 3 && Tense == 0 &&
        T(-1) == U" "sv && PendingWord.empty() && PrevWordClass < 3 && !PrevPendingWord.empty() &&
        InList(PrevPendingWord, U" my your our their his her its "))
        return true;
    if (W == U"child"sv) {
        W = U"children";
        return true;
    }
    if (W == U"nato country"sv) {
        W = U"nato countries";
        return true;
    }
    if (W == U"belief"sv && S(0) == U"uskoo"sv) {
        W = U"believes";
        return true;
    }
    // A Finnish past form that the dictionary lists whole (kuoli: died) is
    // already past in English and agrees with a plural noun as it stands.
    if (WordClass == 3 && Last_Code_Of_Trail() == U"01"sv && Is_Listed_Past(S(0), W)) return true;
    if (WordClass == 3 && Last_Code_Of_Trail() == U"01"sv && !Ends_In_Doubled_Vowel(S(0), U"aeiouäö") &&
        T(-1) == U" "sv && GenitiveFlags[TargetIndex - 2] == 0) {
        Make_Present_Progressive();
        return true;
    }
    if (InList(W, U" devices black white red blue grey yellow brown ")) return true;
    if (TargetIndex > 2 && !Holds_Char(W, U' ') && Not_Lower_Case(W)) {
        if (!Holds_Char(W, U'-')) return true;
    }
    if (WordClass == 3 && TargetIndex > 4 && InStr(U"eeiioouuyyaaää", Right(SourceToken, 2)) == 0 &&
        Contains(T(-4), U" year") && Is_Positive_Number(S(-2)))
        return true;
    if (TargetIndex > 2 && Ends_With(T(-2), U"don't")) return true;
    if (WordClass == 3 && TargetIndex > 2 && Ends_With(T(-2), U" not")) return true;
    if (Ends_With(W, U"Child")) {
        W = Replace_Word(W, U"Child", U"children");
        return true;
    }
    for (TextView ending : {U" statistics"sv, U"months"sv, U" gifs"sv, U" men"sv, U" women"sv})
        if (Ends_With(W, ending)) return true;
    // A Finnish plural verb in -vat/-vät has its own agreement.
    if (!Ends_With(S(0), U"laivat") && !Lower_Is_Joined(S(0), Headword, U"t")) {
        if (Ends_With(S(0), U"vat")) return true;
        if (Ends_With(S(0), U"vät")) return true;
    }
    for (TextView ending : {U" extras"sv, U"women"sv, U"rights"sv, U"hours"sv})
        if (Ends_With(W, ending)) return true;
    if (W == U"snow"sv) return true;
    if (W == U"sound"sv && Left(S(0), 1) == U"ä"sv) {
        W = U"votes";
        return true;
    }
    if (Starts_With(W, U"the ")) W = Mid(W, 5);
    if (WordClass == 3 && TargetIndex > 2 && GenitiveFlags[TargetIndex] == 0 && PendingWord.empty() &&
        PrevWordClass < 3 && PrevPlural > 0 && InStr(U"aaääeeiioouuyy", Right(SourceToken, 2)) == 0)
        return true;
    if (PendingWord == U"to be"sv && !Ends_With(SourceToken, U"ksi")) return true;
    if (WordClass == 3 && Contains(W, U" and ")) return true;
    if (WordClass == 3 && Contains(W, U" or ")) return true;
    if (Lower_Is(W, U"majority")) return true;
    if (In_List_Lower(W, NumberWords)) return true;
    WordIsNoNumberWord = true;
    if (InList(W, U" rice some crisps norms dollars young glasses companies streets ")) return true;
    if (W == U"brief"sv) {
        W = U"briefs";
        return true;
    }
    if (Starts_With(W, U"a ")) {
        W = Mid(W, 3);
        WordIsNoNumberWord = false;
    }
    if (!Holds_Char(W, U' ') && Begins_With_Digit(W)) return true;
    if (W == U"small childrens"sv) {
        W = U"small children";
        return true;
    }
    if (InList(W,
               U" years sources laws trees brains degrees events statistics values series min ways women "
               U"questions dead children premises politics "))
        return true;
    if (Date_Words_May_Hold_Before_Blank(W)) {
        // The word and a blank, joined in a buffer kept from call to call.
        thread_local Text word_and_blank;
        word_and_blank.assign(W);
        word_and_blank += U' ';
        if (Contains(Lower_Date_Words(), word_and_blank) && !InList(W, U" day week month year ")) return true;
    }
    for (TextView ending : {U" streets"sv, U" places"sv, U"july"sv, U"equipment"sv, U"points"sv})
        if (Ends_With(W, ending)) return true;
    if (WordClass != 3 && Ends_With(W, U"parents")) return true;
    for (TextView ending :
         {U" prices"sv, U" series"sv, U" conditions"sv, U" years"sv, U" expenses"sv, U" one"sv, U"decades"sv,
          U" money"sv, U"countries"sv, U"incidents"sv, U"metres"sv, U"persons"sv, U"police"sv, U" fish"sv})
        if (Ends_With(W, ending)) return true;
    if (Ends_With(W, U" grandchild")) {
        W = Replace_Word(W, U"grandchild", U"grandchildren");
        return true;
    }
    if (WordClass < 3 && TargetIndex > 2 && Ends_With(T(-2), U" others"))
        T(-2) = Replace_Word(T(-2), U" others", U" other");
    return false;
}

// Numbers, quantities and fixed expressions; "much" becomes "many"; verbs
// after "do" and "don't"; the once-per-position test.
bool Plural_Word_Rules_Second_Half() {
    Text& W = T(0);
    if (WordClass == 3 && TargetIndex > 4) {
        if (Ends_With(T(-4), U" do")) return true;
        if (Ends_With(T(-4), U" does")) return true;
    }
    if (TargetIndex > 2 && T(-2) == U"much"sv) T(-2) = U"many";
    if (TargetIndex > 2 && PendingWord.empty()) {
        if (Ends_With(T(-2), U"per cent")) return true;
        if (Ends_With(W, U" olds")) return true;
    }
    if (Ends_With(W, U"olds") || Ends_With(W, U" years") || W == U"sheep"sv || W == U"years of age"sv ||
        W == U"fish"sv || W == U"one"sv || Ends_With(W, U"per cent") || Ends_With(W, U"percent"))
        return true;
    if (TargetIndex > 2 && Ends_With(T(-2), U"foreigners")) T(-2) = Replace(T(-2), U"foreigners", U"foreign");
    if (TargetIndex > 1 && !Holds_Char(W, U' ') && Not_Lower_Case(W) && S(2) == U"ja"sv) return true;
    // "1990s" is plural already.
    if (Ends_With(W, U"s")) {
        if (W == U"s"sv || Is_Digit(Char_At(W, Len(W) - 1))) return true;
    }
    if (TargetIndex > 2 && Ends_With(T(-2), U" olds")) T(-2) = Left(T(-2), Len(T(-2)) - 1);
    if (W == U"people"sv || W == U"police"sv) return true;
    for (TextView ending : {U"jobs"sv, U" people"sv, U" million"sv, U"'s"sv, U" hundred"sv})
        if (Ends_With(W, ending)) return true;
    if (Contains(W, U" ago ")) return true;
    if (!WordIsNoNumberWord && In_List_Lower(W, NumberWords)) return true;
    if (WordClass == 3 && Last_Code_Of_Trail() == U"09"sv && !CodesEnd(U"0109") &&
        !Ends_In_Doubled_Vowel(S(0), U"aeiouyä"))
        return true;
    if (WordClass == 3 && Starts_With(W, U"does ")) return true;
    if (W == U"statistics"sv) return true;
    if (Ends_With(W, U" saara") && S(0) == U"saaria"sv) W = Left(W, Len(W) - 5) + U"island";
    if (WordClass == 1 && Holds_Char(W, U' ') && OriginalWordClass == 3 && S(1) != U" "sv) WordClass = 3;
    if (TargetIndex > 2 && WordClass == 3 && Contains(T(-2), U" of ") && PrevPlural > 0 && S(0) == Headword) {
        W = U"to " + W;
        return true;
    }
    if (TargetIndex > 2 && WordClass == 3) {
        if (T(-2) == U"don't"sv) return true;
        if (T(-2) == U"do not"sv) return true;
    }
    // An adjective before a plural noun loses its singular article.
    if (Last_Code_Of_Trail() == U"05"sv) {
        if (Starts_With(T(-2), U"a ")) T(-2) = Mid(T(-2), 3);
        if (Starts_With(T(-2), U"an ")) T(-2) = Mid(T(-2), 4);
    }
    if (InList(W, U" has had have are is am was were not ")) return true;
    if (Ends_With(W, U" has")) return true;
    // Without a blank there is nothing to trim: the word is lowered in place.
    if (!Holds_Char(W, U' '))
        for (Char& c : W)
            c = LCase_Char(c);
    if (W == U"decade"sv) {
        W = U"decades";
        return true;
    }
    if (W == U"it firm"sv) {
        W = U"IT firms";
        return true;
    }
    if (W == U"votes"sv || W == U"sold"sv || W == U"year ago"sv || W == U"does"sv || W == U"next"sv ||
        Ends_With(W, U" next") || Ends_With(W, U" hours") || Lower_Is(W, U"one"))
        return true;
    if (Ends_With(W, U" mouse")) {
        W = Left(W, Len(W) - 5) + U"mice";
        return true;
    }
    if (W == U"woman"sv) {
        W = U"women";
        return true;
    }
    if (Ends_With(W, U" not")) return true;
    if (Ends_With(W, U" ice")) return true;
    if (Ends_With(S(0), U"varkaan")) GenitiveFlags[TargetIndex] = 1;
    if (TargetIndex > 2 && S(0) == Headword && TagAt(TargetIndex - 2) == U"Nu"sv && Ends_With(T(-2), U"-old"))
        return true;
    for (TextView start : {U"don't"sv, U"doesn't"sv, U"could "sv})
        if (Starts_With(W, start)) return true;
    if (Ends_With(W, U" euros") || Ends_With(W, U" times") || Starts_With(W, U"may ")) return true;
    if (W == U"other"sv || W == U"men"sv || W == U"women"sv || W == U"did"sv || W == U"goods"sv) return true;
    if (W == U"fish"sv && WordClass < 3) return true;
    if (W == U"children"sv || W == U"information"sv || Ends_With(W, U" information") || W == U"times"sv)
        return true;
    if (W == U"face"sv && WordClass != 3) return true;
    if (WordClass == 3 && S(0) == U"katso"sv) return true;
    if (WordClass < 3 && TargetIndex > 2 && Ends_With(S(-2), U"-vuotiasta")) return true;
    if (WordClass == 3 && Starts_With(W, U"be ")) {
        W = U"are" + Mid(W, 3);
        return true;
    }

    // A word already made plural at this source position keeps its "s".
    // The mark "*position*", made in a buffer kept from call to call; the
    // list keeps each position with the "*" after it.
    thread_local Text marked;
    marked.assign(U"*");
    Append_Decimal(marked, SourceIndex);
    marked += U'*';
    if (Ends_With(W, U"s") && Contains(PluralisedPositions, marked)) return true;
    PluralisedPositions.append(marked, 1);
    return false;
}

// Irregular plurals of compounds, numbers after a number, pronoun phrases and
// a few fixed words.
bool Plural_Word_Rules_Last() {
    Text& W = T(0);
    if (WordClass == 3 && PendingWord == U"would"sv) return true;
    if (Ends_With(W, U"lief")) {
        W += U"s";
        return true;
    }
    if (Ends_With(W, U" man")) {
        W = Left(W, Len(W) - 4) + U" men";
        return true;
    }
    if (Ends_With(W, U" woman")) {
        W = Left(W, Len(W) - 6) + U" women";
        return true;
    }
    if (Ends_With(W, U" tooth")) {
        Mid_Set(W, Len(W) - 3, 2, U"ee");
        return true;
    }
    if (W == U"tooth"sv) {
        W = U"teeth";
        return true;
    }
    if (W == U"being"sv || Ends_With(W, U" being")) return true;
    if (WordClass == 0 || WordClass > 3) return true;
    if (Ends_With(W, U"chief")) {
        W += U"s";
        return true;
    }
    if (SourceIndex > 2 && Is_Positive_Number(S(-2))) {
        for (TextView ending : {U"billion"sv, U"million"sv, U"thousand"sv, U"hundred"sv})
            if (Ends_With(W, ending)) return true;
    }
    if (Ends_With(W, U"woman")) {
        Mid_Set(W, Len(W) - 1, 1, U"e");
        return true;
    }
    if (WordClass == 3 && Tense > 0) {
        Plural = 0;
        return true;
    }
    if (TargetIndex > 2 && InList(W, U" hundred thousand million billion ") && Is_Positive_Number(T(-2)))
        return true;
    long blank = InStr(W, U" ");
    if (blank > 0 && InList(Left(W, blank - 1), U" I you we they he she it ")) return true;
    if (WordClass == 3 && Starts_With(ClassCodes, U"28")) return true;
    if (W == U"passer-by"sv) {
        W = U"passers-by";
        return true;
    }
    if (W == U"goose"sv) {
        W = U"geese";
        return true;
    }
    if (Ends_With(W, U" goose")) {
        W = Left(W, Len(W) - 5) + U"geese";
        return true;
    }
    if (Is_Positive_Number(W) && blank > 0 && InList(Mid(W, blank + 1), NumberWords)) return true;
    if (TargetIndex > 2 && WordClass == 3 && T(-2) == U"don't"sv) return true;
    return false;
}

}  // namespace

void Make_Plural_Form() {
    QuantifierBefore = 0;
    NumberBefore = 0;
    WordIsNoNumberWord = false;
    if (Plural_Entry_Steps()) return;
    if (!Holds_Char(SourceWord, U'-') && Plural_Hyphenless_Word_Rules()) return;
    if (Plural_Word_Rules_First_Half()) return;
    Yield_To_Window();
    if (Plural_Word_Rules_Second_Half()) return;
    if (Plural_Word_Rules_Last()) return;
    if (Plural_Closing_Rules()) return;
    Plural_Ending_Rules();
}

}  // namespace quorva
