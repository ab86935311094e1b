// The choice of a frequent Finnish form's reading for the look-up: the base
// that the form's clause and the weights of its readings give, and the hits
// that the look-up therefore takes as misses.
#include "dictionary/finnish_form_readings.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "dictionary/form_row_index.h"
#include "dictionary/headword_index.h"
#include "dictionary/lookup.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

bool FormReadingsOff = false;
bool VerbReadingsOnly = false;

const FormReading* Find_Form_Reading(TextView form) {
    return Find_Form_Row(FinnishFormRowIndex, form);
}

bool Plural_Person_Form_Reading(TextView form, FormReading& reading) {
    const bool first = form.ends_with(U"mme"sv);
    if (form.size() < 6 || !(first || form.ends_with(U"tte"sv))) return false;
    thread_local Text singular;
    singular.assign(form.substr(0, form.size() - 3));
    singular += U'n';
    const FormReading* row = Find_Form_Reading(singular);
    if (!row || row->verb_base.empty() || !(row->flags & kFormReadingVerb)) return false;
    if ((row->verb_form & kVerbFormPerson) != 1 || (row->verb_form & kVerbFormPlural)) return false;
    if (first && ((row->flags & kFormReadingVerbOnlyCounts) ||
                  ((row->flags & kFormReadingOther) && !(row->flags & kFormReadingVerbLikelier))))
        return false;
    const uint8_t person = first ? 1 : 2;
    reading = {form,
               row->verb_base,
               {},
               static_cast<uint8_t>(kFormReadingVerb | kFormReadingVerbLikelier),
               static_cast<uint8_t>((row->verb_form & ~kVerbFormPerson) | person | kVerbFormPlural)};
    return true;
}

bool Second_Person_Form_Reading(TextView form, FormReading& reading) {
    if (form.size() < 5 || form.back() != U't') return false;
    thread_local Text first;
    first.assign(form.substr(0, form.size() - 1));
    first += U'n';
    const FormReading* row = Find_Form_Reading(first);
    if (!row || row->verb_base.empty() || !(row->flags & kFormReadingVerb)) return false;
    if (row->flags & (kFormReadingOther | kFormReadingVerbOnlyCounts)) return false;
    if ((row->verb_form & kVerbFormPerson) != 1 || (row->verb_form & kVerbFormPlural)) return false;
    reading = {form,
               row->verb_base,
               {},
               static_cast<uint8_t>(kFormReadingVerb | kFormReadingVerbLikelier),
               static_cast<uint8_t>((row->verb_form & ~kVerbFormPerson) | 2)};
    return true;
}

bool Person_Form_Reading(TextView form, FormReading& reading) {
    return Plural_Person_Form_Reading(form, reading) || Second_Person_Form_Reading(form, reading);
}

bool Reads_Only_As_Plural_Of(TextView form, TextView base) {
    const FormReading* row = Find_Form_Reading(form);
    return row && (row->flags & kFormReadingOtherPlural) && row->other_base == base;
}

bool Reads_As_Finite_Verb(TextView word) {
    const FormReading* row = Find_Form_Reading(word);
    // A question or focus clitic (onko, olihan, eikö) leaves the verb as it
    // is.
    static constexpr TextView kClitics[] = {U"kaan"sv, U"kään"sv, U"han"sv, U"hän"sv, U"kin"sv,
                                            U"ko"sv,   U"kö"sv,   U"pa"sv,  U"pä"sv};
    for (size_t i = 0; !row && i < std::size(kClitics); ++i)
        if (word.size() > kClitics[i].size() + 1 && word.ends_with(kClitics[i]))
            row = Find_Form_Reading(word.substr(0, word.size() - kClitics[i].size()));
    FormReading plural_person;
    if (!row && Person_Form_Reading(word, plural_person)) row = &plural_person;
    return row && (row->flags & kFormReadingVerb) &&
           (!(row->flags & kFormReadingOther) || (row->flags & kFormReadingVerbLikelier));
}

namespace {

// A separator that ends a clause: a comma, a colon, a dash, a bracket, the
// end of a sentence.
bool Ends_Clause(TextView separator) {
    return separator.find_first_of(U",;:()\u2013\u2014!?.\"") != TextView::npos;
}

// Words that open a clause of their own: conjunctions and the relative
// pronoun, whose clause has a verb of its own.
bool Opens_Clause(TextView word) {
    static constexpr TextView kWords[] = {
        U"ja"sv,    U"sekä"sv,   U"tai"sv,   U"eli"sv,    U"mutta"sv,  U"vaan"sv,   U"että"sv,  U"kun"sv,
        U"koska"sv, U"jos"sv,    U"jotta"sv, U"vaikka"sv, U"kunnes"sv, U"kuin"sv,   U"joka"sv,  U"jotka"sv,
        U"jonka"sv, U"joiden"sv, U"jota"sv,  U"joita"sv,  U"jossa"sv,  U"joissa"sv, U"josta"sv, U"joista"sv,
        U"johon"sv, U"joihin"sv, U"jolla"sv, U"joilla"sv, U"jolle"sv,  U"joille"sv, U"mikä"sv,  U"mitkä"sv,
        U"minkä"sv, U"missä"sv,  U"mistä"sv, U"mihin"sv,  U"miten"sv,  U"miksi"sv};
    return std::find(std::begin(kWords), std::end(kWords), word) != std::end(kWords);
}

}  // namespace

// A word that the table does not hold but that ends as a finite verb does:
// the third person plural (pyrkivät, pyrkisivät) and the passive (katetaan,
// sanottiin). (Other endings of finite verbs are as often a noun's: the
// illative kotiin.)
bool Ends_As_Finite_Verb(TextView word) {
    static constexpr TextView kEndings[] = {U"vat"sv, U"vät"sv, U"ttiin"sv, U"taan"sv, U"tään"sv};
    if (word.size() < 6 || Find_Form_Reading(word)) return false;
    // A partitive with a possessive (rakkauttaan, kättään) is no passive.
    if (word.ends_with(U"ttaan"sv) || word.ends_with(U"ttään"sv)) return false;
    for (TextView ending : kEndings)
        if (word.ends_with(ending)) return true;
    return false;
}

bool Finite_Verb_Elsewhere_In_Clause(long slot, bool across_conjunctions) {
    for (int step : {-2, 2}) {
        for (long at = slot + step; at >= 1 && at <= SourceCount; at += step) {
            // The separator between this word and the one before it on the
            // way out from the slot.
            if (Ends_Clause(SourceWords[step < 0 ? at + 1 : at - 1])) break;
            // A token may hold words that the preparation joined (ei ole).
            const Text token = LCase(SourceWords[at]);
            if (!across_conjunctions && Opens_Clause(token)) break;
            for (size_t start = 0; start < token.size();) {
                const size_t end = std::min(token.find(U' ', start), token.size());
                const TextView word = TextView(token).substr(start, end - start);
                if (Reads_As_Finite_Verb(word) || Ends_As_Finite_Verb(word)) return true;
                start = end + 1;
            }
        }
    }
    return false;
}

bool Negated_Past_Participle(TextView word) {
    static constexpr TextView kEndings[] = {U"nut"sv, U"nyt"sv, U"neet"sv, U"lut"sv, U"lyt"sv, U"leet"sv,
                                            U"rut"sv, U"ryt"sv, U"reet"sv, U"sut"sv, U"syt"sv, U"seet"sv};
    // Every ending ends in "t": a word that does not is no participle.
    if (word.empty() || word.back() != U't') return false;
    bool participle = false;
    for (TextView ending : kEndings)
        if (word.size() > ending.size() + 2 && word.ends_with(ending)) participle = true;
    if (!participle || CompoundMode || TranslationRunning == 0 || SourceIndex < 3) return false;
    if (Char_At(Direction, 8) != U'S' || Char_At(Direction, 9) != U'E') return false;
    if (SourceWords[SourceIndex - 1] != U" "sv || LCase(SourceWords[SourceIndex]) != word) return false;
    // The preparation may have put the subject in front of the negation
    // verb in one token (minä en): its last word counts.
    const Text before = LCase(SourceWords[SourceIndex - 2]);
    const size_t blank = before.rfind(U' ');
    TextView negation = TextView(before).substr(blank == Text::npos ? 0 : blank + 1);
    for (TextView clitic : {U"kä"sv, U"kö"sv})
        if (negation.size() > 3 && negation.ends_with(clitic)) negation.remove_suffix(clitic.size());
    static constexpr TextView kNegation[] = {U"en"sv, U"et"sv, U"ei"sv, U"emme"sv, U"ette"sv, U"eivät"sv};
    return std::find(std::begin(kNegation), std::end(kNegation), negation) != std::end(kNegation);
}

namespace {

// The answer kept for the current word: the token and slot it was worked
// out for and, where the clause decided it, the sentence.
struct KeptChoice {
    Text token;
    Text lower;
    long slot = -1;
    bool by_clause = false;
    Text sentence;
    long sentence_index = -2;
    TextView base;
    const FormReading* row = nullptr;
    // The entry positions of the base's own line, read when first asked for.
    bool positions_read = false;
    std::vector<TextView> positions;
    Text base_line;
    // The row made for a person form that the table lacks.
    FormReading plural_person;
};
KeptChoice Kept;

bool Kept_Holds() {
    if (Kept.slot != SourceIndex || !Same_Text(Kept.token, SourceWords[SourceIndex])) return false;
    if (!Kept.by_clause) return true;
    return Kept.sentence_index == SentenceIndex && Same_Text(Kept.sentence, SourceSentences[SentenceIndex]);
}

}  // namespace

namespace {

// The verb reading of a form left to the rules, and not the likelier one,
// is the one at source slot `slot` where a personal pronoun in the
// nominative stands right before it ("Hän osaa laulaa": he can sing, "Hän
// lisää": he adds), or where a first infinitive in -da, -dä, -nna, -nnä,
// -rra or -rrä follows it ("Osaan uida": I can swim) that the table does not
// read as another form. Other endings of the infinitive are those of
// partitives too ("Tässä kohtaa uutisraporttia": at this point of the news
// report).
bool Verb_By_Neighbours(long slot) {
    if (slot < 1 || slot > SourceCount) return false;
    thread_local Text lower;
    if (slot > 2 && SourceWords[slot - 1] == U" "sv) {
        Lower_Into(lower, SourceWords[slot - 2]);
        static constexpr TextView kPronouns[] = {U"minä"sv, U"sinä"sv, U"hän"sv, U"me"sv, U"te"sv, U"he"sv};
        if (std::find(std::begin(kPronouns), std::end(kPronouns), TextView(lower)) != std::end(kPronouns))
            return true;
    }
    if (slot + 2 > SourceCount || SourceWords[slot + 1] != U" "sv) return false;
    const TextView next = SourceWords[slot + 2];
    if (next.size() < 4 || (next.back() != U'a' && next.back() != U'\u00e4')) return false;
    Lower_Into(lower, next);
    if (Find_Form_Reading(lower) != nullptr) return false;
    const Char before = lower[lower.size() - 2];
    return before == U'd' || ((before == U'n' || before == U'r') && lower[lower.size() - 3] == before);
}

}  // namespace

bool Third_Person_Subject_Before(long slot) {
    if (slot < 3 || Ends_Clause(SourceWords[slot - 1])) return false;
    const Text& before = SourceWords[slot - 2];
    if (Lower_Is(before, U"hän") || Lower_Is(before, U"se")) return true;
    // A name (or a capitalised subject opening the sentence); a genitive
    // (Sinun kirjasi: your book) owns the word instead.
    return before.size() > 1 && Is_Capitalised(before) && !Is_In_Capitals(before) && before.back() != U'n' &&
           before.find(U' ') == Text::npos;
}

bool Past_After_Subject(const FormReading& row, long slot) {
    const bool past_third_singular =
        (row.verb_form & (kVerbFormPerson | kVerbFormPlural | kVerbFormPast)) == (3 | kVerbFormPast);
    return past_third_singular && !row.verb_base.empty() && row.form.ends_with(U"si"sv) &&
           Third_Person_Subject_Before(slot);
}

TextView Base_For_Clause(const FormReading& row, long slot) {
    // A verb that is not clearly the likelier reading, or a present third
    // person beside a noun (jää, lupaa), is left to the rules, unless its
    // neighbours take only the verb.
    if (row.flags & kFormReadingVerbOnlyCounts)
        return !(row.flags & kFormReadingVerbLikelier) && Verb_By_Neighbours(slot) ? row.verb_base
                                                                                   : TextView{};
    const bool verb = (row.flags & kFormReadingVerb) != 0;
    const bool other = (row.flags & kFormReadingOther) != 0;
    // An uninflected word of the verb's letters (näin: so) is the word
    // unless nothing up to a punctuation mark is a verb: a conjunction does
    // not end its phrase ("syy näin valtavan levy- ja singlemäärän
    // hankkimiseen on").
    const bool uninflected = row.other_base == row.form;
    if (verb && other && Past_After_Subject(row, slot)) return row.verb_base;
    if (verb && other)
        return Finite_Verb_Elsewhere_In_Clause(slot, uninflected) ? row.other_base : row.verb_base;
    return verb ? row.verb_base : row.other_base;
}

TextView Wanted_Base_Of_Current_Word() {
    if (FormReadingsOff || CompoundMode || LookupMode > 0 || TranslationRunning == 0) return {};
    if (Char_At(Direction, 8) != U'S' || Char_At(Direction, 9) != U'E') return {};
    if (!Kept_Holds()) {
        Kept.token = SourceWords[SourceIndex];
        Lower_Into(Kept.lower, Kept.token);
        Kept.slot = SourceIndex;
        Kept.base = {};
        Kept.by_clause = false;
        Kept.positions_read = false;
        Kept.positions.clear();
        Kept.row = Find_Form_Reading(Kept.lower);
        if (!Kept.row && Person_Form_Reading(Kept.lower, Kept.plural_person)) Kept.row = &Kept.plural_person;
        if (const FormReading* row = Kept.row) {
            Kept.by_clause = (row->flags & kFormReadingVerb) && (row->flags & kFormReadingOther);
            if (Kept.by_clause) {
                Kept.sentence_index = SentenceIndex;
                Kept.sentence = SourceSentences[SentenceIndex];
            }
            Kept.base = Base_For_Clause(*row, SourceIndex);
        }
    }
    // Only a look-up of the current word itself, or of a stem that the
    // analysis made of it (palaa- of palaamassa, toti of totesi): a word of
    // the same first three letters. A phrase of several words is no reading
    // of the word.
    if (Kept.base.empty() || LookupWord.size() < 3 || Kept.lower.compare(0, 3, LookupWord, 0, 3) != 0 ||
        LookupWord.find(U' ') != Text::npos)
        return {};
    return Kept.base;
}

const FormReading* Current_Word_Reading() {
    return Wanted_Base_Of_Current_Word().empty() ? nullptr : Kept.row;
}

namespace {

// The entry positions of the groups of an index line's class groups
// ("1A2B,3C4D:13E5F:3" gives 1A2B, 3C4D, 3E5F).
std::vector<TextView> Entry_Positions(TextView groups) {
    std::vector<TextView> positions;
    size_t start = 0;
    for (size_t i = 0; i <= groups.size(); ++i) {
        const bool end = i == groups.size();
        if (!end && groups[i] != U',' && groups[i] != U':') continue;
        if (i > start) positions.push_back(groups.substr(start, i - start));
        // A ":" is followed by the group's class digit.
        start = !end && groups[i] == U':' ? i + 2 : i + 1;
        if (!end && groups[i] == U':') i += 1;
    }
    return positions;
}

}  // namespace

bool Line_Shares_Chosen_Base_Entry(TextView line, const Text& restore) {
    if (Kept.base.empty()) return false;
    // A verb made of the whole base and -ta/-tä (kirjata: to book, from
    // kirja) is a word of its own, no stem of the base, whatever entries the
    // two share.
    const TextView stem = restore;
    if (stem.size() == Kept.base.size() + 2 && stem.starts_with(Kept.base) &&
        (stem.ends_with(U"ta"sv) || stem.ends_with(U"tä"sv)))
        return false;
    if (!Kept.positions_read) {
        Kept.positions_read = true;
        Load_Index_Block(Kept.base);
        const long at = Find_Headword_Line(IndexBlock[1], Kept.base);
        if (at > 0) {
            const TextView block = IndexBlock[1];
            const size_t from = static_cast<size_t>(at) + Kept.base.size() + 1;
            const size_t cr = block.find(U'\r', from);
            Kept.base_line.assign(block.substr(from, cr == TextView::npos ? TextView::npos : cr - from));
            Kept.positions = Entry_Positions(Kept.base_line);
        }
        Load_Index_Block(TextView(restore));
    }
    for (TextView position : Entry_Positions(line))
        if (std::find(Kept.positions.begin(), Kept.positions.end(), position) != Kept.positions.end())
            return true;
    return false;
}

void Mark_Chosen_Verb_Form() {
    const TextView base = Wanted_Base_Of_Current_Word();
    if (base.empty() || WordClass != 3 || LookupWord != Kept.lower || Headword != base) return;
    const FormReading* row = Kept.row;
    if (base != row->verb_base) return;
    if ((row->verb_form & kVerbFormPast) && Tense == 0) Tense = 1;
}

// The stem is another form of the chosen base that reads as it: of a verb,
// a form of the same person, tense and mood whose own line reads as the
// verb (lähti for lähtivät: the past line of lähteä), not a verb of its own
// (palaa: burns, for palaamassa of palata) nor a form that loses the person
// or the mood (lähti for lähdin, sai for saisi) or, of the first and second
// person, whose lines say the person, the number (luin, "I read", for
// luimme); of a noun, a form of it of the same number (mielestä for
// mielestään, not ihmistä for ihmisistä).
bool Form_Of_The_Chosen_Base(TextView stem, TextView base, const FormReading& word) {
    const FormReading* row = Find_Form_Reading(stem);
    if (!row) return false;
    if (base == word.verb_base) {
        const uint8_t number = (word.verb_form & kVerbFormPerson) == 3 ? kVerbFormPlural : 0;
        return row->verb_base == base && (row->flags & kFormReadingOwnLineKept) &&
               (row->verb_form | number) == (word.verb_form | number);
    }
    return row->other_base == base &&
           (row->flags & kFormReadingOtherPlural) == (word.flags & kFormReadingOtherPlural);
}

FormReadingVerdict Form_Reading_Verdict(TextView stem, bool whole) {
    const TextView base = Wanted_Base_Of_Current_Word();
    const FormReading* row = Kept.row;
    // The negation verb is its own reading.
    if (base.empty() || base == row->form) return FormReadingVerdict::Take;
    // The chosen verb is read through its verb group (tuhota: destroy, not
    // the noun group its line begins with).
    if (stem == base)
        return base == row->verb_base ? FormReadingVerdict::VerbGroup : FormReadingVerdict::Take;
    if (!(whole && stem == Kept.lower))
        return Form_Of_The_Chosen_Base(stem, base, *row) ? FormReadingVerdict::Take
                                                         : FormReadingVerdict::Miss;
    // A form left to the rules whose verb an infinitive chose has its own
    // line of the other word (osaa: part of): the verb comes from its group.
    if (base == row->verb_base && (row->flags & kFormReadingVerbOnlyCounts)) return FormReadingVerdict::Miss;
    if (base == row->form || (row->flags & kFormReadingOwnLineKept)) return FormReadingVerdict::Take;
    if (base == row->verb_base && row->other_base == row->form) return FormReadingVerdict::VerbGroupOrMiss;
    return (row->flags & kFormReadingForeignLine) ? FormReadingVerdict::Miss : FormReadingVerdict::Take;
}

}  // namespace quorva
