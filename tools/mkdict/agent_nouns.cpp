// Agent nouns of both languages for the lines the generator derives: the
// English bases that an agent noun in -er may come from (drinker: drink,
// mugger: mug, user: use, carrier: carry), and the Finnish agent noun in
// -ja/-jä that a Finnish verb forms (juoda: juoja, kirjoittaa: kirjoittaja,
// lukea: lukija, tulla: tulija, ansaita: ansaitsija, pelata: pelaaja).
// Also the British spellings of words in -ize.
#include "mkdict/mkdict_lib.h"

namespace quorva::mkdict {

std::vector<Text> English_Agent_Noun_Bases(const Text& noun) {
    std::vector<Text> bases;
    if (noun.size() < 5 || !noun.ends_with(U"er")) return bases;
    const Text stem = noun.substr(0, noun.size() - 2);
    const size_t n = stem.size();
    // A stem ending in one vowel and one consonant would have doubled it
    // (hopper: hop), so "hoper" and "diner" come from "hope" and "dine".
    const bool short_end = !Is_Vowel(stem[n - 1]) && Is_Vowel(stem[n - 2]) && !Is_Vowel(stem[n - 3]);
    if (short_end) bases.push_back(stem + U"e");
    bases.push_back(stem);  // drinker: drink
    if (!short_end) bases.push_back(stem + U"e");
    // mugger: mug, runner: run
    if (n >= 3 && stem[n - 1] == stem[n - 2] && !Is_Vowel(stem[n - 1]))
        bases.push_back(stem.substr(0, n - 1));
    // carrier: carry
    if (n >= 3 && stem[n - 1] == U'i') bases.push_back(stem.substr(0, n - 1) + U"y");
    return bases;
}

std::vector<Text> Finnish_Agent_Nouns(TextView infinitive) {
    std::vector<Text> out;
    const Text verb(infinitive);
    const size_t n = verb.size();
    if (n < 4 || verb.find_first_of(U" -") != Text::npos) return out;
    const Char last = verb[n - 1];
    if (last != U'a' && last != U'ä') return out;
    const Text ja = last == U'a' ? U"ja" : U"jä";
    const Char before = verb[n - 2];
    const Text stem = verb.substr(0, n - 2);
    if (Is_Vowel(before)) {
        // kirjoittaa: kirjoittaja; lukea, lähteä: lukija, lähtijä (an "e"
        // after a consonant becomes "i"; viedä, with "ie", is no such verb).
        Text base = verb.substr(0, n - 1);
        if (before == U'e' && !Is_Vowel(verb[n - 3])) base.back() = U'i';
        out.push_back(base + ja);
    } else if (before == U'd') {
        out.push_back(stem + ja);  // juoda: juoja, kampanjoida: kampanjoija
    } else if ((before == U'l' || before == U'n' || before == U'r') && verb[n - 3] == before) {
        out.push_back(verb.substr(0, n - 3) + before + U"i" + ja);  // tulla: tulija
    } else if (before == U't' && verb[n - 3] == U's') {
        out.push_back(stem + U"i" + ja);  // pestä: pesijä
    } else if (before == U't' && Is_Vowel(verb[n - 3])) {
        const Char vowel = verb[n - 3];
        // ansaita, tarvita: ansaitsija, tarvitsija; pelata, haluta: pelaaja,
        // haluaja (the strong grade of the stem is not restored: the
        // spell-checker turns away the forms that need it).
        if (vowel == U'i')
            out.push_back(verb.substr(0, n - 1) + U"si" + ja);
        else
            out.push_back(stem + Text(1, last) + ja);
    }
    return out;
}

Text British_Spelling(const Text& word) {
    for (const TextView ending : {TextView(U"iz"), TextView(U"yz")}) {
        const size_t at = word.rfind(ending);
        if (at == Text::npos || at < 4 || word.find_first_of(U" #-") != Text::npos) continue;
        const Text rest = word.substr(at + 2);
        // Nouns only: a verb line of the British base would stand in front
        // of the forms that the look-up derives from the verb ("organised").
        for (const TextView tail : {TextView(U"er"), TextView(U"ation")})
            if (rest == tail) {
                Text british = word;
                british[at + 1] = U's';
                return british;
            }
    }
    return Text();
}

}  // namespace quorva::mkdict
