// A title before a name in an English sentence: the Finnish source writes the
// title ("tri", "hra") before the name and the case ending on the name
// ("tri Virtaselle"), so the English of the ending stands between the two
// ("Dr to Virtanen") and an article may stand before the title.
#include "postedit/post_editing.h"
#include "postedit/sentence_words.h"
#include "runtime/fast_find.h"

namespace quorva {

namespace {

constexpr TextView kTitles[] = {U"Dr", U"Mr", U"Mrs", U"Ms", U"Prof"};
constexpr TextView kPrepositions[] = {U"to", U"with", U"from", U"in",   U"of",    U"for",    U"at",
                                      U"by", U"on",   U"into", U"onto", U"about", U"without"};
constexpr TextView kArticles[] = {U"the", U"a", U"The", U"A"};

// The first "D", "M" or "P" of `s` at or after `from` (the titles' first
// letters), npos when there is none; four characters a round.
size_t Next_Title_Letter(TextView s, size_t from) {
    const size_t n = s.size();
    size_t i = from;
#ifdef __SSE2__
    const Char* data = s.data();
    const __m128i d = _mm_set1_epi32(static_cast<int>(U'D'));
    const __m128i m = _mm_set1_epi32(static_cast<int>(U'M'));
    const __m128i p = _mm_set1_epi32(static_cast<int>(U'P'));
    for (; i + 4 <= n; i += 4) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        const __m128i any = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi32(chars, d), _mm_cmpeq_epi32(chars, m)),
                                         _mm_cmpeq_epi32(chars, p));
        const int hits = _mm_movemask_ps(_mm_castsi128_ps(any));
        if (hits != 0) return i + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(hits)));
    }
#endif
    for (; i < n; ++i)
        if (s[i] == U'D' || s[i] == U'M' || s[i] == U'P') return i;
    return TextView::npos;
}

template <size_t N>
bool One_Of(TextView word, const TextView (&list)[N]) {
    for (TextView entry : list)
        if (word == entry) return true;
    return false;
}

}  // namespace

void Titles_Before_Names(Text& s) {
    // Every change needs a title that starts a word and ends where its
    // letters do: a run of letters of its own, which the sentence's word
    // filter knows. A sentence that may hold none is not read.
    if (!Words_Of_Sentence(s).May_Hold_Any({U"dr", U"mr", U"mrs", U"ms", U"prof"})) return;
    // Most sentences hold no title: each begins with a capital "D", "M" or
    // "P", and only those letters at the start of a word are read.
    for (size_t at = Next_Title_Letter(s, 0); at != Text::npos; at = Next_Title_Letter(s, at + 1)) {
        if (at > 0 && s[at - 1] != U' ') continue;
        const TextView title = Word_At(s, at);
        if (!One_Of(title, kTitles)) continue;
        const size_t after = at + title.size() + 1;
        if (after >= s.size()) continue;
        // "Dr to Virtanen": the preposition goes before the title.
        const TextView preposition = Word_At(s, after);
        const size_t name = after + preposition.size() + 1;
        if (One_Of(preposition, kPrepositions) && name < s.size() && Is_Upper(s[name])) {
            const Text moved = Text(preposition) + U" " + Text(title);
            s.replace(at, moved.size(), moved);
        } else if (!Is_Upper(s[after])) {
            continue;
        }
        // No article before the title.
        if (at < 2) continue;
        const size_t article_end = at - 1;
        size_t article_start = article_end;
        while (article_start > 0 && s[article_start - 1] != U' ')
            --article_start;
        if (One_Of(TextView(s).substr(article_start, article_end - article_start), kArticles)) {
            const bool first = article_start == 0;
            s.erase(article_start, at - article_start);
            if (first && !s.empty()) s[0] = UCase_Char(s[0]);
            at = article_start;
        }
    }
}

}  // namespace quorva
