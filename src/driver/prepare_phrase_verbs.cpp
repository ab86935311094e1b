// The verb-and-particle table of sentence preparation. Many Finnish verbs
// take a particle or a fixed complement that completes their meaning ("ottaa"
// with "vastaan", "saada" with "aikaan"), often with other words between
// them; the dictionary knows the pair as one phrase. The first word of a
// clause that the table knows as a verb is remembered, and a later particle
// that the table pairs with it joins it or moves next to it.
#include <string_view>
#include <unordered_set>

#include "driver/prepare_sentence.h"
#include "driver/sentence_state.h"

namespace quorva::preparation {

namespace {

// Three shared sets, built once from a fixed list of word pairs, answer whether a word can open a
// phrase, whether it can complete one, and whether two words belong together. Remember_Phrase_Verb
// stores the slot of an opening word in PhraseVerbPos. Join_Phrase_Particle and
// Move_Phrase_Particle then test the current token against the word in that slot. Whichever of the
// two fires first sets PhraseVerbPos back to 0, so one remembered verb takes at most one particle
// and the next verb can be remembered.
struct PhrasePair {
    TextView verb;
    TextView particle;  // empty: the verb pairs with nothing
};

// The verbs in lower case; the particles as they are written in the text.
constexpr PhrasePair kPhrasePairs[] = {
    {U"kiivetä", U"yli"},
    {U"eivät", U"enää"},
    {U"eivät", U"olleet"},
    {U"eivät", U"saa"},
    {U"eivät", U"olisi"},
    {U"eivät", U"ole"},
    {U"eivät", U"osaa"},
    {U"eivät", U"tunne"},
    {U"eivät", U"toimi"},
    {U"ei", U"enää"},
    {U"ei", U"ikinä"},
    {U"ei", U"voida"},
    {U"ei", U"pysty"},
    {U"ei", U"olekaan"},
    {U"ei", U"olisi"},
    {U"ei", U"voisi"},
    {U"ei", U"lähde"},
    {U"ei", U"ole"},
    {U"ei", U"voi"},
    {U"ei", U"ollut"},
    {U"ei", U"osaa"},
    {U"ei", U"saa"},
    {U"ei", U"kuulu"},
    {U"ei", U"pitäisi"},
    {U"ei", U"kerrota"},
    {U"ei", U"usko"},
    {U"ei", U"aleta"},
    {U"saada", U"aikaan"},
    {U"saada", U"hallintaan"},
    {U"saada", U"kiinni"},
    {U"emme", U"voi"},
    {U"emme", U"ole"},
    {U"emme", U"olisi"},
    {U"piti", U"kiinni"},
    {U"antamaan", U"anteeksi"},
    {U"lähteä", U"käyntiin"},
    {U"lähteä", U"mukaan"},
    {U"lähteä", U"pois"},
    {U"hyökkäsi", U"kimppuun"},
    {U"poistuu", U"käytöstä"},
    {U"sytyttää", U"palamaan"},
    {U"ottaa", U"vastaan"},
    {U"ottaa", U"käyttöön"},
    {U"ottaa", U"haltuunsa"},
    {U"ottaa", U"kiinni"},
    {U"ottaa", U"kantaa"},
    {U"ottaa", U"mukaan"},
    {U"ottaa", U"huomioon"},
    {U"tulisi", U"toimeen"},
    {U"sulkemaan", U"pois"},
    {U"ottamaan", U"vastaan"},
    {U"ottamaan", U"mukaan"},
    {U"päästä", U"eroon"},
    {U"päästä", U"mukaan"},
    {U"en", U"voi"},
    {U"en", U"olisi"},
    {U"en", U"enää"},
    {U"mikä", U"tahansa"},
    {U"kertoa", U"lisää"},
    {U"tuli", U"voimaan"},
    {U"tuli", U"ilmi"},
    {U"otti", U"haltuun"},
    {U"otti", U"haltuunsa"},
    {U"otti", U"käyttöön"},
    {U"otti", U"kantaa"},
    {U"otti", U"kiinni"},
    {U"otti", U"vastaan"},
    {U"sai", U"kiinni"},
    {U"sai", U"haltuunsa"},
    {U"olisi", U"ollut"},
    {U"eikä", U"ole"},
    {U"eikä", U"enää"},
    {U"eikä", U"näy"},
    {U"heitellä", U"kivillä"},
    {U"ovat", U"olleet"},
    {U"olen", U"ollut"},
    {U"olet", U"ollut"},
    {U"vuoden", U"alusta"},
    {U"vuoden", U"lopussa"},
    {U"sytytti", U"palamaan"},
    {U"sytytti", U"tuleen"},
    {U"koko", U"ajan"},
    {U"käydään", U"kimppuun"},
    {U"käydään", U"läpi"},
    {U"käydä", U"kimppuun"},
    {U"käydä", U"läpi"},
    {U"käyneen", U"kimppuun"},
    {U"kävi", U"kimppuun"},
    {U"käy", U"kimppuun"},
    {U"meni", U"mönkään"},
    {U"meni", U"pieleen"},
    {U"meni", U"naimisiin"},
    {U"pukea", U"päälleen"},
    {U"oliko", U"ollut"},
    {U"kytkeä", U"irti"},
    {U"jollei", U"oli"},
    {U"ajoi", U"päälle"},
    {U"ajoi", U"takaa"},
    {U"pitää", U"paikka"},
    {U"pitää", U"paikkansa"},
    {U"pitää", U"käytössä"},
    {U"pitää", U"kiinni"},
    {U"pitää", U"yllä"},
    {U"pitää", U"huolta"},
    {U"pitää", U"hengissä"},
    {U"käyttänyt", U"hyväkseen"},
    {U"käyttänyt", U"hyväksi"},
    {U"käyttää", U"hyväkseen"},
    {U"ettei", U"edes"},
    {U"ettei", U"ole"},
    {U"ettei", U"lähde"},
    {U"otetaan", U"vastaan"},
    {U"osaatko", U"ulkoa"},
    {U"jättää", U"kesken"},
    {U"jättää", U"väliin"},
    {U"kävisi", U"kimppuun"},
    {U"asettua", U"ehdolle"},
    {U"sekä", U"että"},
    {U"asettui", U"ehdolle"},
    {U"lähtenyt", U"käyntiin"},
    {U"saa", U"turpaan"},
    {U"saa", U"kenkää"},
    {U"saa", U"aikaan"},
    {U"tulee", U"vastaan"},
    {U"tulee", U"voimaan"},
    {U"saattaa", U"olla"},
    {U"voi", U"olla"},
    {U"saatu", U"enää"},
    {U"eipä", U"näy"},
    {U"pois", U"käyntiin"},
    {U"lähtee", U"mukaan"},
    {U"on", U""},
    {U"mennä", U"yhdexxä"},
    {U"mennä", U"pieleen"},
    {U"teen", U"itse"},
    {U"teet", U"itse"},
    {U"teemme", U"itse"},
    {U"kantaa", U"vastuuta"},
    {U"olemme", U"ollut"},
    {U"pyytää", U"anteeksi"},
    {U"ajoivat", U"takaa"},
    {U"tekeekö", U"mieli"},
    {U"pyysi", U"anteeksi"},
    {U"ottavat", U"yhteen"},
    {U"ottavat", U"vastaan"},
    {U"jäi", U"kiinni"},
    {U"ajaa", U"päälle"},
    {U"muita", U"parempia"},
    {U"muita", U"huonempia"},
    {U"nouse", U"esiin"},
    {U"lensi", U"yli"},
    {U"käymme", U"läpi"},
    {U"käymme", U"käsiksi"},
    {U"pitävät", U"huolta"},
    {U"maksamaan", U"takaisin"},
    {U"lähteneet", U"mukaan"},
    {U"löivät", U"ällikällä"},
    {U"sulkeneet", U"pois"},
    {U"käymään", U"kimppuun"},
    {U"miten", U"käy"},
    {U"käytti", U"hyväksi"},
    {U"käytti", U"hyväkseen"},
    {U"jätti", U"väliin"},
    {U"jätti", U"pois"},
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
    {U"eihän", U"ole"},
    {U"eihän", U"anneta"},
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

// The blank keeps the two halves apart: "ottaa" and "vastaan" give "ottaa vastaan". No table entry
// holds a blank itself, so a stored key has exactly one, and a slot that already holds two words
// cannot match a pair. The table and the lookup must both build their keys here.
Text Pair_Key(TextView verb, TextView particle) {
    Text key(verb);
    key += U' ';
    key += particle;
    return key;
}

// PhraseVerbs and PhraseParticles are first filters on a single word; only Pairs decides. "ottaa"
// is a known verb and "aikaan" a known particle, yet the two are no pair, since "aikaan" is listed
// with "saada" and "saa".
struct PhraseTable {
    std::unordered_set<Text> PhraseVerbs;
    std::unordered_set<Text> PhraseParticles;
    std::unordered_set<Text> Pairs;

    PhraseTable() {
        for (const PhrasePair& pair : kPhrasePairs) {
            PhraseVerbs.emplace(pair.verb);
            // A verb without a particle, such as "on", still enters PhraseVerbs. It is therefore
            // remembered like the others and holds PhraseVerbPos, so a later verb is not taken
            // while it stands there.
            if (pair.particle.empty()) continue;
            PhraseParticles.emplace(pair.particle);
            Pairs.insert(Pair_Key(pair.verb, pair.particle));
        }
    }
};

// The sets are filled on the first call and only read afterwards; later calls return the same
// object.
const PhraseTable& Table() {
    static const PhraseTable table;
    return table;
}

}  // namespace

// The caller must pass the word in lower case: "Ottaa" is not found, "ottaa" is. An empty word is
// never a verb.
bool Is_Phrase_Verb(TextView lower_word) {
    return !lower_word.empty() && Table().PhraseVerbs.contains(Text(lower_word));
}

// The particle is compared as written, without lower-casing, so "Vastaan" does not match
// "vastaan".
bool Is_Phrase_Particle(TextView word) {
    return !word.empty() && Table().PhraseParticles.contains(Text(word));
}

bool Is_Phrase_Pair(TextView lower_verb, TextView particle) {
    if (lower_verb.empty() || particle.empty()) return false;
    return Table().Pairs.contains(Pair_Key(lower_verb, particle));
}

// The particle is appended to the verb's slot, however many words stand between: with "ottaa"
// remembered and "vastaan" as the token, the slot becomes "ottaa vastaan". The verb is lower-cased
// for the lookup only, and its slot keeps the letter case of the text.
void Join_Phrase_Particle() {
    if (PhraseVerbPos <= 0 || Is(U"vuoden") || !Is_Phrase_Particle(Token())) return;
    if (!Is_Phrase_Pair(LCase(Slot(PhraseVerbPos)), Token())) return;
    Slot(PhraseVerbPos) += U" " + Token();
    // EiPos is cleared for every joined pair, not only for those that begin with "ei";
    // Move_Phrase_Particle leaves it alone.
    EiPos = 0;
    PhraseVerbPos = 0;
    // The token is dropped last, because its text must first have been added to the verb's slot.
    Drop_Token();
}

// The first verb wins: a position already set is not replaced until it is back at 0. A negative
// position also blocks remembering, and the join and the move ignore it too.
void Remember_Phrase_Verb() {
    if (PhraseVerbPos == 0 && Is_Phrase_Verb(LCase(Token()))) PhraseVerbPos = SourceCount;
}

// Unlike the join, this keeps the particle as a word of its own, so the number of tokens stays the
// same.
void Move_Phrase_Particle() {
    if (PhraseVerbPos <= 0 || !Is_Phrase_Particle(Token())) return;
    if (!Is_Phrase_Pair(LCase(Slot(PhraseVerbPos)), Token())) return;
    // The particle goes right after the verb; every word between moves one
    // word to the right. The separators stay where they are.
    Text particle = Token();
    // Words stand two slots apart, with a separator between. The loop runs from the end down so
    // that each word is read before it is overwritten. With the verb in slot 3 and the particle in
    // slot 9, slot 7 goes to 9, 5 to 7 and 3 to 5. The particle was copied beforehand because the
    // first step overwrites its slot.
    for (long i = SourceCount; i >= PhraseVerbPos + 2; i -= 2)
        Slot(i) = Slot(i - 2);
    // This replaces the copy of the verb that the last step of the loop left here. When the
    // particle already follows the verb directly, it lands in its old slot and the order does not
    // change.
    Slot(PhraseVerbPos + 2) = particle;
    if (Slot(PhraseVerbPos) == U"ei ole") EiOlePos = PhraseVerbPos;
    PhraseVerbPos = 0;
}

}  // namespace quorva::preparation
