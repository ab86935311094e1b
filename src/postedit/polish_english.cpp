// Post-editing of every English sentence that a Finnish-to-English run
// produces: a head of clean-up steps (blanks, commas, dangling words, quotes,
// the first capital and a few conditional corrections), the ordered
// replacement table, the final phrase fixes and the translate-verb fix.
#include <algorithm>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "lexicon/proper_adjectives.h"
#include "postedit/post_editing.h"
#include "postedit/sentence_words.h"
#include "preparation/prepare_sentence.h"
#include "runtime/fast_find.h"
#include "runtime/rule_list.h"
#include "runtime/yield.h"
#include "sentence/sentence_state.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// Every occurrence, left to right, without rescanning the replacement; a
// sentence that does not hold the text is left untouched, and one that does
// is rewritten in place unless the replacement is longer.
void Replace_All(Text& s, TextArg find, TextArg with) {
    Replace_In_Place(s, find, with);
}

void Drop_Last(Text& s, size_t n) {
    s.resize(s.size() >= n ? s.size() - n : 0);
}

// The marks that the clean-up steps look for, as a sentence holds them. No
// step before the table puts a comma, caret, "Fsb"/"fsb", line break or
// double quote into the sentence, so a step that needs a mark the sentence
// did not hold at the start can be passed over: it would find nothing. A
// double blank can also come from a mark turned into a blank or removed; a
// double quote after the table also from a row that writes one. Of the
// pairs with a comma: ",," only the sentence itself holds, ",." it holds or
// the first pair ",," leaves (",,." or a final ",," whose last comma became
// the full stop), and " ," it holds or a mark turned into a blank or removed
// between a blank and a comma makes.
struct Marks {
    bool Double_Blank = false;
    bool Comma_Comma = false;
    bool Comma_Full_Stop = false;
    bool Blank_Comma = false;
    bool Caret = false;
    bool Fsb = false;
    bool Carriage_Return = false;
    bool Line_Feed = false;
    bool Quote = false;
};

// The marks that start at `i`, each told by the character where it ends
// or stands alone: a pair is noted at its second character, a double blank
// at its first.
void Note_Marks_At(TextView s, size_t i, Marks& m) {
    switch (s[i]) {
        case U' ':
            m.Double_Blank |= i + 1 < s.size() && s[i + 1] == U' ';
            break;
        case U',':
            m.Comma_Comma |= i + 1 < s.size() && s[i + 1] == U',';
            m.Comma_Full_Stop |= i + 1 < s.size() && s[i + 1] == U'.';
            m.Blank_Comma |= i > 0 && s[i - 1] == U' ';
            break;
        case U'^':
            m.Caret = true;
            break;
        case U'b':
            m.Fsb |= i > 1 && s[i - 1] == U's' && (s[i - 2] == U'F' || s[i - 2] == U'f');
            break;
        case U'\r':
            m.Carriage_Return = true;
            break;
        case U'\n':
            m.Line_Feed = true;
            break;
        case U'"':
            m.Quote = true;
            break;
        default:
            break;
    }
}

Marks Marks_Of(TextView s) {
    Marks m;
    const size_t n = s.size();
    size_t i = 0;
#ifdef __SSE2__
    // Four characters a step: a step that holds none of the characters that
    // Note_Marks_At tells a mark by (a blank counts only before another one)
    // has no mark, and nearly every step is such.
    const Char* data = s.data();
    const __m128i blank = _mm_set1_epi32(static_cast<int>(U' '));
    auto is = [](__m128i chars, Char c) {
        return _mm_cmpeq_epi32(chars, _mm_set1_epi32(static_cast<int>(c)));
    };
    for (; i + 5 <= n; i += 4) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + 1));
        const __m128i pairs = _mm_and_si128(_mm_cmpeq_epi32(chars, blank), _mm_cmpeq_epi32(next, blank));
        const __m128i marks =
            _mm_or_si128(_mm_or_si128(_mm_or_si128(is(chars, U','), is(chars, U'^')), is(chars, U'b')),
                         _mm_or_si128(_mm_or_si128(is(chars, U'\r'), is(chars, U'\n')), is(chars, U'"')));
        if (_mm_movemask_epi8(_mm_or_si128(pairs, marks)) == 0) continue;
        for (size_t j = i; j < i + 4; ++j)
            Note_Marks_At(s, j, m);
    }
#endif
    for (; i < n; ++i)
        Note_Marks_At(s, i, m);
    return m;
}

// A word written twice in a row: two pieces of a Finnish word or phrase whose
// English both say it ("Nobel Prize" + "prize" from "Nobelpalkinto", "Akaa" +
// "Akaa-Volley", "prize's" + "prize"). The first is dropped where the second
// is the same word, its possessive, or a hyphenated word it opens;
// a possessive followed by its own base word keeps the base word. Digits are
// left alone, and so are the few words English itself says twice ("had had",
// "that that").
bool Is_Plain_Word(TextView w) {
    if (w.empty()) return false;
    for (Char c : w)
        if (!Is_Letter(c) && c != U'\'' && c != U'-') return false;
    return Is_Letter(w.front());
}

bool Same_Word(TextView a, TextView b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LCase_Char(a[i]) != LCase_Char(b[i])) return false;
    return true;
}

// `longer` is `base` with a possessive ending, or a hyphenated word that
// `base` opens. A plain plural is not taken: "the cook cooks" is a noun and
// its verb.
bool Inflects(TextView base, TextView longer) {
    if (longer.size() <= base.size() || !Same_Word(base, longer.substr(0, base.size()))) return false;
    const TextView rest = longer.substr(base.size());
    return rest == U"'s"sv || rest == U"s'"sv || rest == U"es'"sv || (rest.size() > 1 && rest[0] == U'-');
}

// The text of a word without the marks that may close it.
TextView Word_Core(TextView w) {
    while (!w.empty() && (w.back() == U'.' || w.back() == U',' || w.back() == U'?' || w.back() == U'!' ||
                          w.back() == U';' || w.back() == U':'))
        w.remove_suffix(1);
    return w;
}

// A doubled n that ends a word before a blank is shortened where the word is
// written in lower case: a name keeps it (Stockmann, Hoffmann, Glenn, Finn),
// and so does a word in -inn (inn, finn).
void Shorten_Final_Double_N(Text& s) {
    for (size_t at = Find_Text(s, U"nn "); at != Text::npos; at = Find_Text(s, U"nn ", at + 2)) {
        size_t start = at;
        while (start > 0 && Is_Letter(s[start - 1]))
            --start;
        if (start < at && s[start] == LCase_Char(s[start]) && s[at - 1] != U'i') s.erase(at, 1);
    }
}

// Whether two blank-separated neighbours of `s` open alike, in any letter
// case, as far as the shorter of the first and the second without its
// closing marks goes. Each case of Drop_Doubled_Words needs that (the same
// word, or one that the other opens), so a sentence without such a pair,
// nearly every one, is passed over after one look at each blank. The blanks
// are found four characters at a time.
bool May_Hold_A_Doubled_Word(const Text& s) {
    const size_t size = s.size();
    size_t start = 0;  // where the word before the blank starts
    // Two ASCII characters that differ open alike only where they differ by
    // the bit of letter case: most neighbours are told apart by that alone.
    auto may_open_alike = [](Char a, Char b) { return a == b || (a | b) >= 0x80 || (a ^ b) == 0x20; };
    // The words on either side of the blank at `i`.
    auto alike_at = [&](size_t i) {
        if (i > start && i + 1 < size && s[i + 1] != U' ' && may_open_alike(s[start], s[i + 1]) &&
            LCase_Char(s[start]) == LCase_Char(s[i + 1])) {
            const TextView first = TextView(s).substr(start, i - start);
            const size_t next = Find_Char(s, U' ', i + 1);
            const TextView second =
                Word_Core(TextView(s).substr(i + 1, next == Text::npos ? Text::npos : next - i - 1));
            const size_t n = std::min(first.size(), second.size());
            if (n > 0 && Same_Word(first.substr(0, n), second.substr(0, n))) return true;
        }
        start = i + 1;
        return false;
    };
    size_t i = 0;
#ifdef __SSE2__
    const __m128i blank = _mm_set1_epi32(static_cast<int>(U' '));
    for (; i + 4 <= size; i += 4) {
        unsigned hits = static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(
            _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + i)), blank))));
        for (; hits != 0; hits &= hits - 1)
            if (alike_at(i + static_cast<size_t>(__builtin_ctz(hits)))) return true;
    }
#endif
    for (; i < size; ++i)
        if (s[i] == U' ' && alike_at(i)) return true;
    return false;
}

void Drop_Doubled_Words(Text& s) {
    if (!May_Hold_A_Doubled_Word(s)) return;
    static constexpr TextView said_twice[] = {U"had", U"that", U"is", U"do",   U"very", U"so",
                                              U"no",  U"bye",  U"ha", U"well", U"now",  U"blah"};
    // The blank-separated pieces, as views of the sentence, which stays as it
    // is until the result is written; an empty piece keeps a double blank as
    // it was. The lists are kept from sentence to sentence, so a sentence
    // makes nothing on the heap.
    static thread_local std::vector<TextView> words;
    words.clear();
    for (size_t a = 0;;) {
        const size_t e = Find_Char(s, U' ', a);
        words.push_back(TextView(s).substr(a, e == Text::npos ? Text::npos : e - a));
        if (e == Text::npos) break;
        a = e + 1;
    }
    // A kept word is `head` followed by `tail`, its first letter raised to a
    // capital where `capital` says so.
    struct Kept {
        TextView head;
        TextView tail;
        bool capital = false;
    };
    static thread_local std::vector<Kept> kept;
    kept.clear();
    bool changed = false;
    for (size_t i = 0; i < words.size(); ++i) {
        const TextView first = words[i];
        // Every case below needs the two words to open with the same letter:
        // most neighbours do not, and are kept without a closer look.
        if (i + 1 >= words.size() || first.empty() || words[i + 1].empty() ||
            LCase_Char(first[0]) != LCase_Char(words[i + 1][0]) || !Is_Plain_Word(first)) {
            kept.push_back({words[i], {}});
            continue;
        }
        const TextView second = Word_Core(words[i + 1]);
        if (!Is_Plain_Word(second)) {
            kept.push_back({words[i], {}});
            continue;
        }
        if (Same_Word(first, second)) {
            // A run of three or more is what the text says; a word English
            // itself doubles stays.
            const bool run = (i > 0 && Same_Word(Word_Core(words[i - 1]), first)) ||
                             (i + 2 < words.size() && Same_Word(Word_Core(words[i + 2]), first));
            const bool listed = std::any_of(std::begin(said_twice), std::end(said_twice),
                                            [&](TextView w) { return Same_Word(w, first); });
            if (!run && !listed) {
                // The first keeps its capital, the second its closing marks.
                kept.push_back({first, words[i + 1].substr(second.size())});
                ++i;
                changed = true;
                continue;
            }
        } else if (first.size() > 2 && Inflects(first, second)) {
            kept.push_back({words[i + 1], {}, first.front() != LCase_Char(first.front())});
            ++i;
            changed = true;
            continue;
        } else if (second.size() > 2 && Inflects(second, first) && first[second.size()] == U'\'') {
            // "prize's prize": the base word stays, in the first's case.
            kept.push_back({first.substr(0, second.size()), words[i + 1].substr(second.size())});
            ++i;
            changed = true;
            continue;
        }
        kept.push_back({words[i], {}});
    }
    if (!changed) return;
    Text out;
    out.reserve(s.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        if (i > 0) out += U' ';
        const size_t at = out.size();
        out += kept[i].head;
        out += kept[i].tail;
        if (kept[i].capital && out.size() > at) out[at] = UCase_Char(out[at]);
    }
    s = std::move(out);
}

// A subject pronoun other than "he", "she" or "it" with a verb in the third
// person singular, which the rules write where they read the person from a
// singular flag ("I does not eat", "We has not eaten"). At the head of the
// sentence the pronoun is surely the subject; inside it only "I" and "we",
// which are never objects, are mended ("you" may be the object of a clause
// before the verb).
void Agree_Pronoun_Subjects(Text& s) {
    static constexpr TextView kHead[][2] = {
        {U"I does ", U"I do "},      {U"I has ", U"I have "},     {U"I is ", U"I am "},
        {U"You does ", U"You do "},  {U"You has ", U"You have "}, {U"You is ", U"You are "},
        {U"You was ", U"You were "}, {U"We does ", U"We do "},    {U"We has ", U"We have "},
        {U"We is ", U"We are "},     {U"We was ", U"We were "},
    };
    for (const auto& row : kHead)
        if (Starts_With(s, row[0])) {
            s = Text(row[1]) + s.substr(row[0].size());
            break;
        }
    static constexpr TextView kInside[][2] = {
        {U" I does ", U" I do "},
        {U" I is ", U" I am "},
        {U" we does ", U" we do "},
        {U" we has ", U" we have "},
    };
    if (!Words_Of_Sentence(s).May_Hold_Any({U"i", U"we"})) return;
    for (const auto& row : kInside)
        Replace_All(s, row[0], row[1]);
}

// "muutama" is "a few" (some), where the dictionary's "few" says "not
// many": a sentence whose source holds a form of it says "a few".
void A_Few_For_Muutama(Text& s) {
    bool muutama = false;
    for (long k = 1; k <= SourceCount && !muutama; ++k)
        muutama = SourceWords[k].size() >= 6 && Lower_Is(TextView(SourceWords[k]).substr(0, 6), U"muutam");
    if (!muutama) return;
    if (Starts_With(s, U"Few ")) s.replace(0, 4, U"A few ");
    if (Starts_With(s, U"The few ")) s.replace(0, 8, U"A few ");
    Replace_All(s, U" the few ", U" a few ");
    for (size_t at = Find_Text(s, U" few "); at != Text::npos; at = Find_Text(s, U" few ", at + 5)) {
        const bool after_a = at >= 1 && LCase_Char(s[at - 1]) == U'a' && (at == 1 || s[at - 2] == U' ');
        if (!after_a) s.insert(at + 1, U"a ");
    }
}

// English verbs of state, which do not take the progressive: the Finnish
// present gives "is belonging" where English says "belongs". Each row: the
// -ing form, the third-person singular, the base form.
struct Stative_Verb {
    TextView ing;
    TextView third;
    TextView base;
};
constexpr Stative_Verb kStativeVerbs[] = {
    {U"belonging", U"belongs", U"belong"},
    {U"owning", U"owns", U"own"},
    {U"containing", U"contains", U"contain"},
    {U"consisting", U"consists", U"consist"},
    {U"depending", U"depends", U"depend"},
    {U"including", U"includes", U"include"},
    {U"knowing", U"knows", U"know"},
    {U"meaning", U"means", U"mean"},
    {U"needing", U"needs", U"need"},
    {U"seeming", U"seems", U"seem"},
    {U"costing", U"costs", U"cost"},
    {U"mattering", U"matters", U"matter"},
    {U"resembling", U"resembles", U"resemble"},
    {U"deserving", U"deserves", U"deserve"},
    {U"possessing", U"possesses", U"possess"},
    {U"preferring", U"prefers", U"prefer"},
    {U"lacking", U"lacks", U"lack"},
    {U"living", U"lives", U"live"},
    {U"liking", U"likes", U"like"},
    {U"loving", U"loves", U"love"},
    {U"hating", U"hates", U"hate"},
    {U"wanting", U"wants", U"want"},
    {U"believing", U"believes", U"believe"},
    {U"understanding", U"understands", U"understand"},
    {U"remembering", U"remembers", U"remember"},
};

// "is belonging" becomes "belongs", "are needing" "need", "am knowing"
// "know"; a negated or questioned form ("is not belonging", "is it") has
// another word between and stays.
//
// One pass over the blanks: a replacement makes no new match (what it writes
// is a single verb) and matches never overlap, so every match is replaced
// where it stands, as a search for each row in turn would replace it.
void Simple_Present_Of_Stative_Verbs(Text& s) {
    // The form of "be" and the -ing form are words of their own.
    static const Word_Set ing_forms = [] {
        std::vector<TextView> forms;
        for (const auto& verb : kStativeVerbs)
            forms.push_back(verb.ing);
        return Word_Set(forms);
    }();
    const Word_Filter& held = Words_Of_Sentence(s);
    if (!held.May_Hold_Any({U"is", U"are", U"am"}) || !held.May_Hold_Any_Of(ing_forms)) return;
    for (size_t at = Find_Char(s, U' '); at != Text::npos; at = Find_Char(s, U' ', at + 1)) {
        const TextView rest = TextView(s).substr(at);
        for (TextView be : {U" is "sv, U" are "sv, U" am "sv}) {
            if (!Starts_With(rest, be)) continue;
            size_t end = at + be.size();
            while (end < s.size() && Is_Letter(s[end]))
                ++end;
            const TextView word = TextView(s).substr(at + be.size(), end - at - be.size());
            if (!Ends_With(word, U"ing"sv)) break;
            for (const auto& verb : kStativeVerbs) {
                if (word != verb.ing) continue;
                s.replace(at + 1, end - at - 1, be == U" is "sv ? verb.third : verb.base);
                break;
            }
            break;
        }
    }
}

// Language names, lower case: as the object of a verb of using a language
// ("speak French", "learns Finnish") English writes them bare.
constexpr RuleList kLanguageNames =
    U" finnish english swedish german french spanish russian italian chinese japanese estonian norwegian"
    U" danish dutch portuguese arabic greek latin polish hungarian turkish korean icelandic hebrew hindi"
    U" ukrainian czech sami ";
// The verbs that take a language as their object.
constexpr RuleList kLanguageVerbs =
    U" speak speaks spoke spoken speaking learn learns learned learnt learning study studies studied"
    U" studying understand understands understood understanding know knows knew known knowing teach"
    U" teaches taught teaching ";
// The words that may follow a bare language name where no noun does: with
// one of these (or a mark, or the end) the name is the language itself, and
// "the French government" keeps its article.
constexpr RuleList kAfterLanguage =
    U" and or but too well fluently very quite also at in with as now already any anymore either"
    U" little badly perfectly ";

// `word` is one of the blank-framed `list`.
bool Listed(TextView list, const Text& word) {
    return !word.empty() && Find_Framed(list, word, U' ');
}

// "speak a French", "is speaking the French." become "speak French", "speaks
// French.": a language name as the object of a verb takes no article, and a
// present progressive of speaking or knowing a language is the simple present.
void Bare_Language_Objects(Text& s) {
    // Every change needs a language name as a word of its own: the source is
    // read only for a sentence that may hold one.
    static const Word_Set names{kLanguageNames.view};
    if (!Words_Of_Sentence(s).May_Hold_Any_Of(names)) return;
    // The partitive of every language name ends in "a" or "ä": a source
    // word that ends otherwise, most of them, is not asked about.
    bool language_object = false;
    for (long k = 1; k <= SourceCount && !language_object; ++k) {
        const Text& word = SourceWords[k];
        const Char last = word.empty() ? U'\0' : LCase_Char(word.back());
        language_object = (last == U'a' || last == U'ä') && Is_Language_Partitive(word);
    }
    if (!language_object) return;
    for (size_t at = Find_Char(s, U' '); at != Text::npos; at = Find_Char(s, U' ', at + 1)) {
        if (at == 0) continue;
        const size_t blank_before = s.rfind(U' ', at - 1);
        const size_t verb_start = blank_before == Text::npos ? 0 : blank_before + 1;
        if (!Listed(kLanguageVerbs, LCase(TextView(s).substr(verb_start, at - verb_start)))) continue;
        const TextView article = Word_At(s, at + 1);
        if (article != U"a"sv && article != U"an"sv && article != U"the"sv) continue;
        const size_t name_at = at + 2 + article.size();
        if (name_at >= s.size() || s[name_at - 1] != U' ') continue;
        const TextView name = Word_At(s, name_at);
        if (name.empty() || !Listed(kLanguageNames, LCase(name))) continue;
        const size_t after = name_at + name.size();
        if (after < s.size() && s[after] == U' ' && after + 1 < s.size() && Is_Letter(s[after + 1]) &&
            !Listed(kAfterLanguage, LCase(Word_At(s, after + 1))))
            continue;
        if (after < s.size() && s[after] != U' ' && !Listed(U" . , ; : ! ? "sv, Text(1, s[after]))) continue;
        s.erase(at + 1, article.size() + 1);
    }
    static constexpr TextView kProgressive[][2] = {
        {U" is speaking ", U" speaks "},
        {U" are speaking ", U" speak "},
        {U" am speaking ", U" speak "},
    };
    for (const auto& row : kProgressive)
        for (size_t at = Find_Text(s, row[0]); at != Text::npos; at = Find_Text(s, row[0], at + 1)) {
            const TextView name = Word_At(s, at + row[0].size());
            if (!name.empty() && Listed(kLanguageNames, LCase(name))) s.replace(at, row[0].size(), row[1]);
        }
}

// "Missä koira on?" reaches the rules as "Missä on koira?", whose noun
// reads as a new thing ("Where is a dog?"); it is the known subject: "Where
// is the dog?", in lower case where its source word is.
void The_Subject_Of_A_Moved_Verb(Text& s) {
    for (TextView verb : {U" is "sv, U" was "sv}) {
        const size_t at = Find_Text(s, verb);
        if (at == Text::npos || Find_Char(s, U' ') != at) continue;
        const size_t article = at + verb.size();
        size_t noun = Text::npos;
        if (Starts_With(TextView(s).substr(article), U"a ")) noun = article + 2;
        if (Starts_With(TextView(s).substr(article), U"an ")) noun = article + 3;
        if (noun == Text::npos || noun >= s.size()) return;
        if (SourceCount >= 5 && !SourceWords[5].empty() && SourceWords[5][0] == LCase_Char(SourceWords[5][0]))
            s[noun] = LCase_Char(s[noun]);
        s.replace(article, noun - article, U"the ");
        return;
    }
}

// "Lapset ovat syöneet.": a plural noun at the head of a sentence in the
// perfect or the pluperfect ("ovat" or "olivat" and a participle) tells of
// known ones: "The children have eaten." A present of what is always so
// ("Koirat haukkuvat") stays general.
void The_Before_A_Known_Plural_Subject(Text& s) {
    if (SourceCount < 5 || SourceWords[2] != U" "sv) return;
    const TextView subject = SourceWords[1];
    const TextView verb = SourceWords[3];
    if (subject.size() < 4 || LCase_Char(subject.back()) != U't' ||
        (!Lower_Is(verb, U"ovat") && !Lower_Is(verb, U"olivat")))
        return;
    const size_t blank = Find_Char(s, U' ');
    if (blank == Text::npos || s.empty() || s[0] == LCase_Char(s[0])) return;
    const TextView second = TextView(s).substr(blank + 1, Find_Char(s, U' ', blank + 1) - blank - 1);
    if (second != U"have"sv && second != U"had"sv) return;
    static constexpr RuleList kNotNouns =
        U" the they these those we you some many all both most few several others people ";
    if (Find_Framed(kNotNouns, LowerCaseWord(TextView(s).substr(0, blank)), U' ')) return;
    s[0] = LCase_Char(s[0]);
    s.insert(0, U"The ");
}

}  // namespace

void Polish_English() {
    Text& s = OutputSentence;

    // Blanks, commas and stray marks.
    Trim_In_Place(s);
    const Marks marks = Marks_Of(s);
    if (marks.Double_Blank) Replace_All(s, U"  ", U" ");
    if (Ends_With(s, U",")) s.back() = U'.';
    if (marks.Double_Blank) Replace_All(s, U"  ", U" ");
    if (marks.Comma_Comma) Replace_All(s, U",,", U",");
    if (marks.Comma_Comma || marks.Comma_Full_Stop) Replace_All(s, U",.", U".");
    if (marks.Double_Blank) Replace_All(s, U"  ", U" ");
    if (marks.Caret) Replace_All(s, U"^", U" ");
    if (marks.Fsb) {
        Replace_All(s, U"Fsb", U"FSB");
        Replace_All(s, U"fsb", U"FSB");
    }
    if (s == U"."sv) s = U"-";

    // A dangling "and" at the end.
    if (Ends_With(s, U" and.")) Replace_All(s, U" and.", U".");
    if (Ends_With(s, U" and")) Drop_Last(s, 4);

    // The dash-between-digits mark; the table turns any further ones.
    if (size_t mark = Find_Char(s, U'Û'); mark != Text::npos) s[mark] = U'-';

    // The sentence ends as its source does.
    const Text& last_source = SourceWords[SourceCount];
    if (last_source == U"."sv && !Ends_With(s, U".")) s += U".";
    if (last_source == U":"sv && !Ends_With(s, U":")) s += U":";

    if (!s.empty()) {
        s[0] = UCase_Char(s[0]);
        if (marks.Quote) {
            // A first double quote followed by a blank stood alone: drop every
            // double quote of the sentence.
            const long first_quote = InStr(s, U"\"");
            const long quote_before_blank = InStr(s, U"\" ");
            if (quote_before_blank > 0 && quote_before_blank == first_quote) Replace_All(s, U"\"", U"");
        }
    }

    if (marks.Carriage_Return) Replace_All(s, U"\r", U"");
    if (marks.Line_Feed) Replace_All(s, U"\n", U"");
    if (marks.Double_Blank || marks.Caret || marks.Quote || marks.Carriage_Return || marks.Line_Feed)
        Replace_All(s, U"  ", U" ");
    if (marks.Blank_Comma || marks.Caret || marks.Quote || marks.Carriage_Return || marks.Line_Feed)
        Replace_All(s, U" ,", U",");
    // A subject pronoun that the verb's person ending said already leaves
    // its blank before the mark ("Söitkö sinä?": Did you eat?).
    if (Ends_With(s, U" ?")) s.erase(s.size() - 2, 1);

    // Word senses that only the rest of the sentence settles.
    if (Words_Of_Sentence(s).May_Hold(U"dropped") && Contains(s, U" dropped ") && Contains(s, U" income"))
        Replace_All(s, U" dropped ", U" calculated ");
    if (Contains(s, U"cut") && (Contains(s, U"doctor") || Contains(s, U"hospital")))
        Replace_All(s, U" cut", U" operation");

    // A dangling article at the end.
    if (Ends_With(s, U" the")) Drop_Last(s, 4);
    if (Ends_With(s, U" the.")) {
        Drop_Last(s, 5);
        s += U".";
    }

    // A double quote before "s" stood for an apostrophe.
    if (marks.Quote) Replace_All(s, U"\"s", U"'s");

    // The table and the final phrase fixes (Polish_English_Articles) run
    // one after the other, so one table of all their rows gives their result
    // in one pass over the sentence for each row that applies.
    static const Replacement_Table table = Prepare_Replacement_Table(
        {English_Table_First_Half_Rows(), English_Table_Second_Half_Rows(), Final_Phrase_Table_Rows()});
    // Whether a row of the table writes a double quote.
    static const bool table_writes_quotes = std::any_of(
        table.Rows.begin(), table.Rows.end(), [](const auto& row) { return Holds_Char(row.with, U'"'); });
    // Before the table: its rows write the thousands of "5.000" as "5,000".
    Decimal_Points(s);
    Tie_Object_Pronouns(s);
    Yield_To_Window();
    Apply_Replacement_Table(s, table);
    Object_Pronoun_After_A_Preposition(s);
    Shorten_Final_Double_N(s);
    Yield_To_Window();

    if (marks.Quote || table_writes_quotes) Replace_All(s, U"\"\"", U"\".");
    if (Ends_With(s, U"'s")) Drop_Last(s, 2);
    Drop_Doubled_Words(s);
    Agree_Pronoun_Subjects(s);
    A_Few_For_Muutama(s);
    Simple_Present_Of_Stative_Verbs(s);
    Bare_Language_Objects(s);
    Who_For_Persons(s);
    Commas_Before_That_Clauses(s);
    Restrictive_Relative_Clauses(s);
    In_A_Numbered_Year(s);
    Verb_Prepositions(s);
    Base_Form_After_Auxiliary(s);
    No_Preposition_Before_A_Subject(s);
    Demonstrative_Of_A_Genitive(s);
    Independent_Possessive_Predicate(s);
    Win_Or_Beat(s);
    Like_For_Pitaa(s);
    Article_For_A_Clause_Subject(s);
    There_Is_After_A_Place(s);
    Many_Of_A_Partitive_Plural(s);
    In_A_Time_Of_Day_Or_Year(s);
    Comparison_Endings(s);
    Titles_Before_Names(s);
    English_Abbreviation_Dots(s);
    if (preparation::QuestionVerbMoved) The_Subject_Of_A_Moved_Verb(s);
    The_Before_A_Known_Plural_Subject(s);
    // "too" or "either" of a clitic taken off a pronoun ends the sentence.
    if (!CliticAddition.empty() && !s.empty()) {
        size_t end = s.size();
        while (end > 0 && (s[end - 1] == U'.' || s[end - 1] == U'!' || s[end - 1] == U'?'))
            --end;
        s.insert(end, CliticAddition);
    }

    Yield_To_Window();
    Fix_Translate_Verb();
    Capitalise_Proper_Adjectives(OutputSentence);
}

}  // namespace quorva
