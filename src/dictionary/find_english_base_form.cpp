// An inflected English word found through its base form: an -ing form, a
// plural, or a past form. The base is searched in the index block directly,
// and the group of the class the caller wants is read.
#include "dictionary/entry_file.h"
#include "dictionary/headword_index.h"
#include "dictionary/index_line.h"
#include "dictionary/lookup.h"
#include "runtime/yield.h"
#include "sentence/rule_helpers.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// w without its last n characters (Left(w, Len(w) - n)), as a view.
TextView Less(const Text& w, long n) {
    if (n <= 0) return w;
    if (static_cast<size_t>(n) >= w.size()) return TextView();
    return TextView(w).substr(0, w.size() - static_cast<size_t>(n));
}

// A block search: the line of `headword` in IndexBlock(1); appends nothing.
void Search_Block(TextView headword) {
    LookupFound = Find_Headword_Line(IndexBlock[1], headword);
}

// The same for w without its last n characters and then `tail`, joined in a
// buffer kept from call to call.
void Search_Block(const Text& w, long n, TextView tail) {
    static Text probe;
    probe.assign(Less(w, n));
    probe += tail;
    Search_Block(probe);
}

}  // namespace

void Find_English_Base_Form(Text& wanted, long cut, TextView ending) {
    Yield_To_Window();
    // The word as it came (LookupWord becomes the base form's headword), in a
    // buffer kept from call to call.
    thread_local Text word;
    word.assign(LookupWord);
    const Text& w = word;
    // The callers' endings are literals and texts of their own, never LookupStem.
    LookupStem.assign(Less(w, cut));
    LookupStem += ending;
    Load_Index_Block(LookupStem);

    // -ing forms: the verb itself, then its base with a dropped "e", a "y"
    // or a doubled consonant. A stem that ends in a doubled consonant and is
    // no word itself (runn-, stopp-) is the verb of the single one before
    // any word in "-e" or "-y" of its letters (running: run, not runny).
    if (wanted == U":3"sv && Ends_With(w, U"ing") && LookupFound == 0) {
        Look_Up_Word(0, U"");
        if (LookupFound > 0) {
            if (WordClass == 3) return;
            Take_Back_Hit();
        }
        if (LookupFound == 0) Search_Block(Less(w, 3));
        const TextView stem = Less(w, 3);
        const size_t n = stem.size();
        if (LookupFound == 0 && n > 2 && stem[n - 1] == stem[n - 2] &&
            TextView(U"aeiouy").find(stem[n - 1]) == TextView::npos)
            Search_Block(Less(w, 4));
        if (LookupFound == 0) Search_Block(w, 3, U"e");
        if (LookupFound == 0) Search_Block(w, 3, U"y");
        if (LookupFound == 0) Search_Block(Less(w, 4));
        if (LookupFound > 0) IngForm = 1;
    }

    // Plurals in -s, -es, -ies and -ves.
    if (Ends_With(w, U"s") && LookupFound == 0) {
        Look_Up_Word(0, U"");
        if (LookupFound > 0) return;
        Search_Block(Less(w, 1));
        if (LookupFound == 0) Search_Block(Less(w, 2));
        if (LookupFound == 0) Search_Block(w, 3, U"y");
        if (LookupFound == 0) Search_Block(w, 3, U"fe");
        if (LookupFound > 0) {
            Plural = 1;
            PluralFormFound = 1;
            // After a verb, or a past form, the plural is read as a noun.
            if (CodesEnd(U"03")) wanted = U":1";
            if (PrevTense > 0) wanted = U":1";
        }
    }

    // Past forms in -d, -ed and -ied.
    if (wanted == U":3"sv && Ends_With(w, U"d") && LookupFound == 0) {
        Search_Block(w);
        if (LookupFound > 0) {
            Tense = 0;
        } else {
            Search_Block(Less(w, 1));
            if (LookupFound == 0) Search_Block(Less(w, 2));
            if (LookupFound == 0) Search_Block(Less(w, 3));
            if (LookupFound == 0) Search_Block(w, 3, U"y");
            if (LookupFound > 0) Tense = 1;
        }
    }

    if (LookupFound == 0) Search_Block(w);
    if (LookupFound == 0) return;

    // The index line runs from after the line feed to before the next CR.
    // LookupFound may still be a hit of the caller's (no search above was
    // made): a position past the block has no line.
    const Text& block = IndexBlock[1];
    if (LookupFound < 0 || static_cast<size_t>(LookupFound) >= block.size()) {
        LookupFound = 0;
        return;
    }
    const LineMarks marks = Scan_Index_Line(TextView(block).substr(static_cast<size_t>(LookupFound)));
    if (!marks.ends) {
        LookupFound = 0;
        return;
    }
    const TextView line = TextView(block).substr(static_cast<size_t>(LookupFound), marks.length);
    RawEntryList.assign(line);
    // The headword before the first ";" (none without a ";": the whole line
    // is the list).
    const size_t semicolon = marks.semicolon;
    BaseFormHeadword.assign(semicolon == TextView::npos ? TextView() : line.substr(0, semicolon));
    Headword = BaseFormHeadword;
    BaseFormEntryList.assign(semicolon == TextView::npos ? line : line.substr(semicolon + 1));

    // A line without a name group's marker has none to order.
    if (marks.markers & (1u << 2)) Order_English_Name_Groups(BaseFormEntryList);
    // A proper name reads as a noun; the inflected verb forms of the index
    // read as verbs: 6 a past participle, 7 a simple past. Only the markers
    // that the line holds are looked for in the list.
    if (marks.markers & (1u << 2)) Replace_Class_Marker(BaseFormEntryList, U'2', U'1');
    if ((marks.markers & (1u << 6)) && Replace_Class_Marker(BaseFormEntryList, U'6', U'3')) Tense = 2;
    if ((marks.markers & (1u << 7)) && Replace_Class_Marker(BaseFormEntryList, U'7', U'3')) Tense = 1;

    // The first group of the wanted class, or of a class above 5. The class
    // is the marker's digit (Val of the character after the ":"); the
    // groups before it are dropped from the list in place.
    long word_class = 0;
    for (;;) {
        Yield_To_Window();
        const size_t colon = BaseFormEntryList.find(U':');
        if (colon == Text::npos) {
            LookupFound = 0;
            return;
        }
        const TextView marker = TextView(BaseFormEntryList).substr(colon, 2);
        word_class = Class_Digit_Value(marker);
        if (marker == wanted || word_class > 5) break;
        BaseFormEntryList.erase(0, colon + 2);
    }

    // A failed read (entry file not open, position not hexadecimal or past
    // the end) is a miss: nothing is appended and the word stays as it was.
    thread_local Text entry;
    if (!Read_Entry_Line(BaseFormEntryList, entry)) {
        LookupFound = 0;
        return;
    }
    WordClass = word_class;
    LookupWord = Headword;
    TargetIndex += 1;
    TargetWords[TargetIndex].assign(entry);
}

void Find_English_Base_Form(TextView wanted, long cut, TextView ending) {
    Text copy(wanted);
    Find_English_Base_Form(copy, cut, ending);
}

}  // namespace quorva
