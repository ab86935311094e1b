// Post-editing of every Finnish sentence that an English-to-Finnish run
// produces: the sentence is trimmed, its first letter put in upper case, and
// one ordered table of fixed replacements mends what the rules leave behind:
// English words left in the sentence (pronouns, possessives, forms of be and
// have, prepositions), misformed Finnish words (consonant gradation, doubled
// or tripled letters, wrong case and verb forms, doubled words), acronyms that
// need capitals or a colon before their case ending, and the marks that the
// English-to-Finnish rules write.
#include <vector>

#include "postedit/post_editing.h"
#include "postedit/replacement_table.h"
#include "sentence/private_marks.h"
#include "sentence/sentence_state.h"
#include "sentence/untranslated_words.h"

namespace quorva {

namespace {

// The rows run in this order, each once; rows that stand twice catch the occurrences that
// the first one passed over.
// clang-format off
constexpr Replacement_Row Finnish_Rows[] = {
    {U"  ", U" "},
    {U"  ", U" "},
    {U" I ", U" minä "},
    {U"You ", U"Sinä "},
    {U"We ", U"Me "},
    {U"vähennämään", U"vähentämään"},
    {U"noitoja ", U"noita "},
    {U" in ", U"in "},
    {U" Is ", U" on "},
    {U" are.", U"."},
    {U"Have.", U"On "},
    {U" have.", U" on "},
    {U"Has.", U"On "},
    {U" has.", U" on "},
    {U"For ", U"."},
    {U"pre-", U"esi"},
    {U"-heldin", U"-pidätyn"},
    {U"jäsenen", U"jäsen"},
    {U" teemään", U" tekemään"},
    {U"stimiä ", U"sti "},
    {U"kauteksi", U"kaudeksi"},
    {U" teee ", U" joka tekee "},
    {U" olee ", U" ole "},
    {U"From ", U" "},
    {U"vuosi:ksi", U"vuodeksi"},
    {U" by ", U" "},
    {U" vuotti", U" vuotei"},
    {U"-long", U"-pitkä"},
    {U"-longin", U"-pitkän"},
    {U" Meidät", U" US"},
    {U"aidat ", U"aita "},
    {U"doon ", U"toon "},
    {U"My ", U"Minun "},
    {U"Your ", U"Sinun "},
    {U"Our ", U"Meidän "},
    {U"Their ", U"Heidän "},
    {U"His ", U"Hänen "},
    {U"Her ", U"Hänen "},
    {U" By ", U" "},
    {U" lisään ", U" lisää "},
    {U" lisäänin ", U" lisää "},
    {U" Minut ", U" minut "},
    {U"kuunin ", U"kuun "},
    {U" tuhansioita ", U" tuhansia "},
    {U"Kxn ", U"Kun "},
    {U"\uE00B ", U"kun "},  // the mark of "as" before a name
    {U" eun ", U" eu:n "},
    {U" of ", U"  "},
    {U" näkin ", U" näin "},
    {U"-year-old", U"-vuotias"},
    {U"year-old", U"vuotta vanha"},
    {U" ienin ", U" ien "},
    {U" Meistä", U" US:sta"},
    {U"Eun ", U"EU:n "},
    {U" tain ", U" tai "},
    {U" kaksilla ", U" kahdella "},
    {U" kerroo ", U" kertoo "},
    {U"damaan ", U"tamaan "},
    {U"duvat", U"tuvat"},
    {U" numeroii", U" luvut "},
    {U" rakennemaan ", U" rakentaa "},
    {U" Hänen ", U" hänen "},
    {U"Was ", U"Oli "},
    {U" kaksien ", U" kahden "},
    {U"Were ", U"Oli "},
    {U":oja ", U" "},
    {U" luoo ", U" luo "},
    {U":i", U":"},
    {U"Nadossa", U"Natossa "},
    {U"davat ", U"tavat "},
    {U"dävät ", U"tävät "},
    {U" jan ", U" ja "},
    {U" jan ", U" ja "},
    {U":nin ", U":n "},
    {U" pak.", U" pakeni."},
    {U" pak ", U" pakeni "},
    {U" muuta ", U" muita "},
    {U" ei olla ", U" ei ole "},
    {U"aineniksi ", U"aisiksi "},
    {U"äineniksi ", U"äisiksi "},
    {U"ainenista ", U"aisista "},
    {U"äinenistä ", U"äisistä "},
    {U"ainenille ", U"aisille "},
    {U"äinenille ", U"äisille "},
    {U" luee ", U" lue "},
    {U"llinen ja ", U"llisen ja "},
    {U"inenin ", U"isen "},
    {U" Olen ", U" olen "},  // mid-sentence only: "Olen" opening a sentence is right as it stands
    {U" joka joka ", U" "},
    {U"nnamaan ", U"ntamaan "},
    {U"nnämään ", U"ntämään "},
    {U"dee ", U"tee "},
    // Not after a dot: "bbc.co.uk:lla" is an address.
    {U" uk:", U" UK:"},
    {U"Uk:", U"UK:"},
    {U" is ", U" on "},
    {U" naisian", U" naisten"},
    {U" nyttä ", U" nyt "},
    {U"tuiksi", U"duiksi"},
    {U" Kun ", U" "},
    {U"\uE00A ", U"kun "},  // the mark of "as" with an essive
    {U"divat ", U"tivat "},
    {U"divät ", U"tivät "},
    {U" is:n ", U" on "},
    {U" By ", U""},
    {U" 'was ", U" 'oli "},
    {U" 'was ", U" 'oli "},
    {U" aikoissa", U" ajoissa"},
    {U" maidassa", U"maissa"},
    {U":ien ", U" "},
    {U"ssassa ", U"ssa "},
    {U"ssässä ", U"ssä "},
    {U"luopunut", U"luovunut"},
    {U"Uk ", U"UK "},
    {U"giksi ", U"keihin "},
    {U"They ", U"He "},
    {U"She ", U"Hän "},
    {U"It ", U"Se "},
    {U"tuilla ", U"duilla "},
    {U"-juoksu ", U"-hoidettu "},
    {U" olisi on ", U" olisi "},
    {U"elsingiin", U"elsinkiin"},
    {U"yhdessän", U"yhdessä"},
    {U"daa ", U"taa "},
    {U"teksi ", U"deksi "},
    {U"oii ", U"oi "},
    {U" että oli ", U" joka oli "},
    {U" tojuu ", U" torjuu "},
    {U" kuita ", U" kuuta "},
    {U"olleelle ", U" "},
    {U"dumaan ", U"tumaan "},
    {U"muu maita", U"muiden maiden"},
    {U" :ssa", U" "},
    {U"lln ", U"lla "},
    {U"Had ", U"Oli "},
    {U" sotteesta", U" sotesta"},
    {U" uus ", U" uuta "},
    {U" yys ", U" yytä"},
    {U"senen ", U"sen "},
    {U"ymmärrämään", U"ymmärtämään"},
    {U"kuulle", U"kuun"},
    {U" be ", U" olla "},
    {U" että ovat ", U" jotka ovat "},
    {U" että are ", U" jotka ovat "},
    {U"vassoja ", U"vissa "},
    {U"vässöjä ", U"vissä "},
    {U" with ", U" "},
    {U" Hamaan ", U" Hamasin "},
    {U"û", U"-"},
    {U" its ", U" sen "},
    {U" having ", U" kun "},
    {U" laptta", U" lasta "},
    {U"uroova", U"uroopa"},
    {U" uudenejä ", U" uusia "},
    {U" her ", U" hänen "},
    {U" his ", U" hänen "},
    {U" vähänin ", U" vähän "},
    {U" lisäitä ", U" lisää "},
    {U" lisiä ", U" lisää "},
    {U"Lisäitä ", U"Lisää "},
    {U" ei ei ", U" ei "},
    {U"Beiruen ", U"Beirutin "},
    {U" not ", U" "},
    {U"Our ", U"meidän "},
    {U" our ", U" meidän "},
    {U"Your ", U"Sinun "},
    {U" your ", U" sinun "},
    {U" To-", U" "},
    {U"Hän ovat", U"He ovat"},
    {U"Hamaan", U"Hamasin"},
    {U"hamaan", U"Hamasin"},
    {U"hän ovat", U"he ovat"},
    {U"My ", U"Minun "},
    {U" my ", U" minun "},
    {U"Their ", U" Heidän "},
    {U" their ", U" heidän "},
    {U"His ", U"Hänen "},
    {U" his ", U" hänen "},
    {U"It ", U"Se "},
    {U" upon ", U" kun "},
    {U" it.", U" sitä."},
    {U" it ", U" se "},
    {U"mmen ", U"mman "},
    {U"mmenia ", U"mmin "},
    {U" Ei ", U" Numero "},
    {U" they ", U" he "},
    {U" kerrot ", U" kertoo "},
    {U"työlle", U"työhön"},
    {U" aioo ", U" aikoo "},
    {U"teemässä", U"tekemässä"},
    {U"haksessa", U"on"},
    {U"hinlle", U"hin"},
    {U" vaimen ", U" ainoa "},
    {U"been", U"ollut"},
    {U" usa:", U" USA:"},
    {U"Sdp", U"SDP"},
    {U"afp", U"AFP"},
    {U" i ", U" minä "},
    {U" I ", U" minä "},
    {U" you ", U" sinä "},
    {U" we ", U" me "},
    {U" she ", U" hän "},
    {U"Bbc", U"BBC"},
    {U" Usa ", U" USA "},
    {U" has ", U" on "},
    {U" have ", U" on "},
    {U" had ", U" oli "},
    {U" for", U" "},
    {U" from", U" "},
    {U" on:n ", U" on "},
    {U"hinlle", U"lle "},
    {U" lähtien aloitti ", U" lähtien "},
    {U" a by ", U" by "},
    {U"suomessa", U"Suomessa"},
    {U" tei ", U" teki "},
    {U"miehesta", U"miehelta"},
    {U"euroov", U"euroop"},
    {U" usan ", U" USA:n "},
    {U" ei ole ole ", U" ei "},
    {U" penin ", U" PPE:n "},
    {U" on ei ", U" ei ole "},
    {U" ei on ", U" ei ole "},
    {U" se s ", U" sen "},
    {U"myytään", U"myydään"},
    {U"äää", U"ää"},
    {U"aaa", U"aa"},
    {U" has ", U" on "},
    {U" have ", U" on "},
    {U"ksiaa ", U"ksia "},
    {U" are ", U" ovat "},
    {U" does ", U" onko "},
    {U"jasta ", U"jalta "},
    {U"jasta.", U"jalta."},
    {U"jästä ", U"jältä "},
    {U"jästä.", U"jältä."},
    {U" been.", U" ollut."},
    {U"Omena", U"Apple"},
    {U"tettaan", U"tetaan"},
    {U"tettään", U"tetään"},
    {U"tattaan", U"tataan"},
    {U"tättään", U"tätään"},
    {U"ttaan", U"taan"},
    {U"ttään", U"tään"},
    {U"varastoitaan", U"varastoidaan"},
    {U"ihmisiää", U"ihmisiä"},
    {U" to home", U" at home"},
    {U"Yleen", U"Ylen"},
    {U"pidävät", U"pitävät"},
    {U"ptta ", U"sta "},
    {U"nnn", U"n"},
    {U" as ", U" "},
    {U" I ", U" minä "},
    {U" Iii ", U" III "},
    {U"damaan", U"tamaan"},
    {U"sestin ", U"sesti "},
    {U"eee ", U"ee "},  // a tripled e only: "ee " ends correct verbs (tulee, menee, tekee)
    {U" elee ", U" ele "},
    {U" te ", U" tekee "},
    {U" pyytti", U" pyysi "},
    {kPronounTakenMark, U""},
    {U" Oli ", U" oli "},
};
// clang-format on

}  // namespace

namespace {

// The words that went through untranslated, where the sentence holds them
// at the start of a word (a case ending may follow), each stands as one
// private character while the table runs, so that no row changes a letter
// of a name or of a word that nothing knows ("Brannn", "Weeee"). `hidden`
// learns what each character stands for.
constexpr Char kFirstHiddenWord = U'\uF000';
constexpr size_t kMostHiddenWords = 0x800;

void Hide_Untranslated_Words(Text& s, std::vector<Text>& hidden) {
    for (const Text& word : UntranslatedWords) {
        for (size_t at = 0; at + word.size() <= s.size() && hidden.size() < kMostHiddenWords;) {
            const size_t found = s.find(TextView(word).substr(1), at + 1);
            if (found == Text::npos) break;
            const size_t start = found - 1;
            const bool word_start = start == 0 || s[start - 1] == U' ';
            if (!word_start || LCase_Char(s[start]) != LCase_Char(word[0])) {
                at = found;
                continue;
            }
            hidden.push_back(s.substr(start, word.size()));
            s.replace(start, word.size(), 1, static_cast<Char>(kFirstHiddenWord + hidden.size() - 1));
            at = start + 1;
        }
    }
}

void Show_Hidden_Words(Text& s, const std::vector<Text>& hidden) {
    for (size_t at = s.size(); at-- > 0;) {
        const Char c = s[at];
        if (c >= kFirstHiddenWord && c < kFirstHiddenWord + hidden.size())
            s.replace(at, 1, hidden[static_cast<size_t>(c - kFirstHiddenWord)]);
    }
}

}  // namespace

void Polish_Finnish() {
    OutputSentence = Trim(OutputSentence);
    Untranslated_Words_Without_Endings(OutputSentence);
    Acronym_Case_Endings(OutputSentence);
    if (!OutputSentence.empty()) OutputSentence[0] = UCase_Char(OutputSentence[0]);
    static const Replacement_Table table = Prepare_Replacement_Table(Finnish_Rows);
    static thread_local std::vector<Text> hidden;
    hidden.clear();
    if (!UntranslatedWords.empty()) Hide_Untranslated_Words(OutputSentence, hidden);
    Apply_Replacement_Table(OutputSentence, table);
    if (!hidden.empty()) Show_Hidden_Words(OutputSentence, hidden);
    // A mark that opened the sentence was not there to take the capital.
    if (Starts_With(OutputSentence, U"kun ")) OutputSentence[0] = U'K';
}

}  // namespace quorva
