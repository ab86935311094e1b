// The Finnish comparative and superlative come out as "more" or "most" before
// the adjective ("halvempia": more cheap, "likaisimmat": most dirty). English
// compares its short adjectives with endings, so "more cheap" becomes
// "cheaper" and "the most dirty" "the dirtiest". Only the adjectives of the
// list below change: they are the ones that English compares with endings,
// and none of them is a noun that "more" could count ("more time", "more
// water" stay). "good" and "bad" are left out: "more good news" counts the
// news.
#include "postedit/post_editing.h"
#include "postedit/sentence_words.h"
#include "runtime/fast_find.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// Adjectives compared with -er and -est: the common words of one syllable
// and those of two that end in -y, -ow, -le or -er.
constexpr RuleList kWithEndings =
    U" big small cheap dear hard soft high low long short tall old young new fast slow quick strong weak"
    U" rich poor deep wide broad thick thin dark light bright dull clean clear close cold cool warm hot"
    U" dry wet full great large late near nice safe sure tight loose wise fine fair firm flat fresh"
    U" grand harsh kind loud mild neat plain proud pure rare rough sad sharp sick smart smooth sweet"
    U" tough vast wild brave calm crude cute dense fierce grim keen lean mad mean odd pale ripe rude"
    U" stiff strict tame tense vague bold blunt brief crisp faint fat glad slim steep stern strange"
    U" swift black white green red brown grey gray deaf tiny easy happy busy dirty early heavy funny"
    U" lucky pretty angry noisy healthy wealthy ugly lazy crazy friendly lovely silly tidy hungry"
    U" sunny windy costly deadly risky tricky empty dusty guilty handy hasty juicy messy nasty sleepy"
    U" steady sticky worthy narrow shallow simple gentle humble noble subtle clever quiet ";

bool Is_Vowel(Char c) {
    return c == U'a' || c == U'e' || c == U'i' || c == U'o' || c == U'u';
}

// The adjective with -er (`superlative` false) or -est: a final -e takes
// only -r or -st (large: larger), a -y after a consonant becomes -i (dry:
// drier, happy: happiest), a single consonant after a single vowel of one
// syllable doubles (big: bigger, hot: hottest).
Text With_Ending(const Text& adjective, bool superlative) {
    const Text ending = superlative ? U"est" : U"er";
    const size_t n = adjective.size();
    const Char last = adjective[n - 1];
    if (last == U'e') return adjective + ending.substr(1);
    if (last == U'y' && n > 1 && !Is_Vowel(adjective[n - 2]))
        return adjective.substr(0, n - 1) + U"i" + ending;
    size_t vowel_groups = 0;
    for (size_t i = 0; i < n; ++i)
        if (Is_Vowel(adjective[i]) && (i == 0 || !Is_Vowel(adjective[i - 1]))) ++vowel_groups;
    if (vowel_groups == 1 && n >= 3 && !Is_Vowel(last) && Is_Vowel(adjective[n - 2]) &&
        !Is_Vowel(adjective[n - 3]) && last != U'w' && last != U'x' && last != U'y')
        return adjective + last + ending;
    return adjective + ending;
}

}  // namespace

void Comparison_Endings(Text& s) {
    // "more" and "most" are words of their own where anything changes.
    if (!Words_Of_Sentence(s).May_Hold_Any({U"more", U"most"})) return;
    for (const TextView degree :
         {TextView(U"more "), TextView(U"More "), TextView(U"most "), TextView(U"Most ")}) {
        const bool superlative = degree[2] == U's';
        for (size_t at = 0; (at = Find_Text(s, degree, at)) != Text::npos;) {
            // "more" as a word of its own, not the end of "evermore".
            const bool word_start = at == 0 || !Is_Letter(s[at - 1]);
            size_t end = at + degree.size();
            while (end < s.size() && Is_Letter(s[end]))
                ++end;
            const Text adjective = s.substr(at + degree.size(), end - at - degree.size());
            // A hyphen or an apostrophe after it makes another word (most long-lived).
            const bool whole = end == s.size() || (s[end] != U'-' && s[end] != U'\'');
            if (!word_start || !whole || adjective.empty() || !InList(adjective, kWithEndings)) {
                at = end;
                continue;
            }
            Text compared = With_Ending(adjective, superlative);
            // A capital of "More" at the head of the sentence goes to the new word.
            if (s[at] == U'M') compared[0] = UCase_Char(compared[0]);
            s.replace(at, end - at, compared);
            at += compared.size();
        }
    }
}

}  // namespace quorva
