// The verb-and-particle table of sentence preparation. Many Finnish verbs
// take a particle or a fixed complement that completes their meaning ("ottaa"
// with "vastaan", "saada" with "aikaan"), often with other words between
// them; the dictionary knows the pair as one phrase. The first word of a
// clause that the table knows as a verb is remembered, and a later particle
// that the table pairs with it joins it or moves next to it.
#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "preparation/prepare_sentence.h"
#include "sentence/sentence_state.h"

namespace quorva::preparation {

namespace {

// A verb and the particles that complete it, blank-separated ("on" is a verb
// of the table that pairs with nothing: it still holds the verb position).
// The verbs in lower case; the particles as they are written in the text.
struct PhraseVerb {
    TextView verb;
    TextView particles;
};

constexpr PhraseVerb kPhraseVerbs[] = {
    {U"kiivetä", U"yli"},
    {U"eivät", U"enää olleet saa olisi ole osaa tunne toimi"},
    {U"ei",
     U"enää ikinä voida pysty olekaan olisi voisi lähde ole voi ollut osaa saa kuulu pitäisi kerrota usko "
     U"aleta"},
    {U"saada", U"aikaan hallintaan kiinni"},
    {U"emme", U"voi ole olisi"},
    {U"piti", U"kiinni"},
    {U"antamaan", U"anteeksi"},
    {U"lähteä", U"käyntiin mukaan pois"},
    {U"hyökkäsi", U"kimppuun"},
    {U"poistuu", U"käytöstä"},
    {U"sytyttää", U"palamaan"},
    {U"ottaa", U"vastaan käyttöön haltuunsa kiinni kantaa mukaan huomioon"},
    {U"tulisi", U"toimeen"},
    {U"sulkemaan", U"pois"},
    {U"ottamaan", U"vastaan mukaan"},
    {U"päästä", U"eroon mukaan"},
    {U"en", U"voi olisi enää"},
    {U"mikä", U"tahansa"},
    {U"kertoa", U"lisää"},
    {U"tuli", U"voimaan ilmi"},
    {U"otti", U"haltuun haltuunsa käyttöön kantaa kiinni vastaan"},
    {U"sai", U"kiinni haltuunsa"},
    {U"olisi", U"ollut"},
    {U"eikä", U"ole enää näy"},
    {U"heitellä", U"kivillä"},
    {U"ovat", U"olleet"},
    {U"olen", U"ollut"},
    {U"olet", U"ollut"},
    {U"vuoden", U"alusta lopussa"},
    {U"sytytti", U"palamaan tuleen"},
    {U"koko", U"ajan"},
    {U"käydään", U"kimppuun läpi"},
    {U"käydä", U"kimppuun läpi"},
    {U"käyneen", U"kimppuun"},
    {U"kävi", U"kimppuun"},
    {U"käy", U"kimppuun"},
    {U"meni", U"mönkään pieleen naimisiin"},
    {U"pukea", U"päälleen"},
    {U"oliko", U"ollut"},
    {U"kytkeä", U"irti"},
    {U"jollei", U"oli"},
    {U"ajoi", U"päälle takaa"},
    {U"pitää", U"paikka paikkansa käytössä kiinni yllä huolta hengissä"},
    {U"käyttänyt", U"hyväkseen hyväksi"},
    {U"käyttää", U"hyväkseen"},
    {U"ettei", U"edes ole lähde"},
    {U"otetaan", U"vastaan"},
    {U"osaatko", U"ulkoa"},
    {U"jättää", U"kesken väliin"},
    {U"kävisi", U"kimppuun"},
    {U"asettua", U"ehdolle"},
    {U"sekä", U"että"},
    {U"asettui", U"ehdolle"},
    {U"lähtenyt", U"käyntiin"},
    {U"saa", U"turpaan kenkää aikaan"},
    {U"tulee", U"vastaan voimaan"},
    {U"saattaa", U"olla"},
    {U"voi", U"olla"},
    {U"saatu", U"enää"},
    {U"eipä", U"näy"},
    {U"pois", U"käyntiin"},
    {U"lähtee", U"mukaan"},
    {U"on", U""},
    {U"mennä", U"yhdexxä pieleen"},
    {U"teen", U"itse"},
    {U"teet", U"itse"},
    {U"teemme", U"itse"},
    {U"kantaa", U"vastuuta"},
    {U"olemme", U"ollut"},
    {U"pyytää", U"anteeksi"},
    {U"ajoivat", U"takaa"},
    {U"tekeekö", U"mieli"},
    {U"pyysi", U"anteeksi"},
    {U"ottavat", U"yhteen vastaan"},
    {U"jäi", U"kiinni"},
    {U"ajaa", U"päälle"},
    {U"muita", U"parempia huonempia"},
    {U"nouse", U"esiin"},
    {U"lensi", U"yli"},
    {U"käymme", U"läpi käsiksi"},
    {U"pitävät", U"huolta"},
    {U"maksamaan", U"takaisin"},
    {U"lähteneet", U"mukaan"},
    {U"löivät", U"ällikällä"},
    {U"sulkeneet", U"pois"},
    {U"käymään", U"kimppuun"},
    {U"miten", U"käy"},
    {U"käytti", U"hyväksi hyväkseen"},
    {U"jätti", U"väliin pois"},
    {U"pyytänyt", U"anteeksi"},
    {U"sataa", U"lunta"},
    {U"kysyy", U"neuvoa"},
    {U"ollaan", U"oltu"},
    {U"marssi", U"ulos"},
    {U"päästää", U"vapaaksi"},
    {U"nostin", U"ylös"},
    {U"pidä", U"päiväkirjaa"},
    {U"tulla", U"toimeen"},
    {U"istua", U"linnassa"},
    {U"voidaan", U"ottaa"},
    {U"ottaneet", U"vastaan"},
    {U"pitämään", U"kiinni"},
    {U"puukotti", U"hengiltä"},
    {U"eihän", U"ole anneta"},
    {U"et", U"olisi"},
    {U"täxllä", U"on"},
    {U"taistella", U"vastaan"},
    {U"anna", U"anteeksi"},
    {U"pitivät", U"enemmän"},
    {U"puhua", U"ääneen"},
    {U"jäädä", U"kiinni"},
    {U"pian", U"jälkeen"},
    {U"ajamaan", U"takaa"},
    {U"tullut", U"ilmi"},
    {U"eivätkä", U"voi"},
    {U"emmekä", U"voi"},
    {U"osoittivat", U"mieltään"},
    {U"pyytellä", U"anteeksi"},
    {U"menivät", U"naimisiin"},
    {U"käyvät", U"sotaa"},
    {U"päästiin", U"sopuun"},
    {U"aina", U"asti"},
    {U"pitänyt", U"kiinni"},
    {U"todistaa", U"vastaan"},
    {U"juoksi", U"karkuun"},
    {U"sytyttivät", U"palamaan"},
    {U"sulkea", U"pois"},
    {U"mennyt", U"pieleen"},
    {U"ampua", U"alas"},
    {U"ampui", U"alas"},
};

// The table's verbs as a gate: a token that can be none of them is not
// lower-cased and looked up.
constexpr Word_Gate kPhraseVerbWords = [] {
    Word_Gate gate;
    for (const PhraseVerb& entry : kPhraseVerbs)
        gate.Add(entry.verb);
    return gate;
}();

// The table's particles as a gate too: most tokens after a remembered verb
// are no particle, and are turned away before they are hashed.
constexpr Word_Gate kPhraseParticleWords = [] {
    Word_Gate gate;
    for (const PhraseVerb& entry : kPhraseVerbs) {
        for (size_t start = 0; start < entry.particles.size();) {
            size_t end = entry.particles.find(U' ', start);
            if (end == TextView::npos) end = entry.particles.size();
            gate.Add(entry.particles.substr(start, end - start));
            start = end + 1;
        }
    }
    return gate;
}();

void Make_Pair_Key(Text& key, TextView verb, TextView particle) {
    key.assign(verb);
    key += U' ';
    key += particle;
}

// The table's words as sets of views, so that a look-up of a token copies
// nothing; the verbs and particles are views of the literals above, the
// pairs views of the keys that the table keeps.
struct PhraseTable {
    std::vector<Text> PairKeys;
    std::unordered_set<TextView> PhraseVerbs;
    std::unordered_set<TextView> PhraseParticles;
    std::unordered_set<TextView> Pairs;
    size_t LongestVerb = 0;

    PhraseTable() {
        // Room for every word at once: the sets are not grown step by step.
        size_t pairs = 0;
        for (const PhraseVerb& entry : kPhraseVerbs)
            pairs += entry.particles.empty() ? 0
                                             : 1 + static_cast<size_t>(std::count(
                                                       entry.particles.begin(), entry.particles.end(), U' '));
        PairKeys.reserve(pairs);
        Pairs.reserve(pairs);
        PhraseParticles.reserve(pairs);
        PhraseVerbs.reserve(std::size(kPhraseVerbs));
        for (const PhraseVerb& entry : kPhraseVerbs) {
            for (size_t start = 0; start < entry.particles.size();) {
                size_t end = std::min(Find_Char(entry.particles, U' ', start), entry.particles.size());
                Text key;
                Make_Pair_Key(key, entry.verb, entry.particles.substr(start, end - start));
                PairKeys.push_back(std::move(key));
                start = end + 1;
            }
        }
        for (const PhraseVerb& entry : kPhraseVerbs) {
            PhraseVerbs.emplace(entry.verb);
            LongestVerb = std::max(LongestVerb, entry.verb.size());
            for (size_t start = 0; start < entry.particles.size();) {
                size_t end = std::min(Find_Char(entry.particles, U' ', start), entry.particles.size());
                PhraseParticles.emplace(entry.particles.substr(start, end - start));
                start = end + 1;
            }
        }
        for (const Text& key : PairKeys)
            Pairs.emplace(key);
    }
};

const PhraseTable& Table() {
    static const PhraseTable table;
    return table;
}

// The lower-case form of a word in a buffer kept between calls.
TextView Lower_In_Buffer(TextView word) {
    static Text buffer;
    buffer.assign(word);
    for (Char& c : buffer)
        c = LCase_Char(c);
    return buffer;
}

}  // namespace

bool Is_Phrase_Verb(TextView lower_word) {
    return !lower_word.empty() && Table().PhraseVerbs.contains(lower_word);
}

bool Is_Phrase_Particle(TextView word) {
    return kPhraseParticleWords.May_Be(word) && Table().PhraseParticles.contains(word);
}

bool Is_Phrase_Pair(TextView lower_verb, TextView particle) {
    if (lower_verb.empty() || particle.empty()) return false;
    static Text key;
    Make_Pair_Key(key, lower_verb, particle);
    return Table().Pairs.contains(TextView(key));
}

bool Join_Phrase_Particle() {
    if (PhraseVerbPos <= 0 || Is(U"vuoden") || !Is_Phrase_Particle(Token())) return false;
    if (!Is_Phrase_Pair(LCase(Slot(PhraseVerbPos)), Token())) return false;
    Slot(PhraseVerbPos) += U" " + Token();
    EiPos = 0;
    PhraseVerbPos = 0;
    Drop_Token();
    return true;
}

void Remember_Phrase_Verb() {
    if (PhraseVerbPos != 0) return;
    const Text& token = Token();
    // No verb of the table is longer: the token is not lower-cased for nothing.
    if (token.size() > Table().LongestVerb || !kPhraseVerbWords.May_Be(token)) return;
    if (Is_Phrase_Verb(Lower_In_Buffer(token))) PhraseVerbPos = SourceCount;
}

bool Move_Phrase_Particle() {
    if (PhraseVerbPos <= 0 || !Is_Phrase_Particle(Token())) return false;
    if (!Is_Phrase_Pair(LCase(Slot(PhraseVerbPos)), Token())) return false;
    // The particle goes right after the verb; every word between moves one
    // word to the right. The separators stay where they are.
    Text particle = Token();
    for (long i = SourceCount; i >= PhraseVerbPos + 2; i -= 2)
        Slot(i) = Slot(i - 2);
    Slot(PhraseVerbPos + 2) = particle;
    if (Slot(PhraseVerbPos) == U"ei ole") EiOlePos = PhraseVerbPos;
    PhraseVerbPos = 0;
    return true;
}

}  // namespace quorva::preparation
