// English words of nations, peoples, places and languages (French,
// American, Finnish, Swahili): English writes them with a capital wherever
// they stand. Taken from WordNet: the adjectives that it writes with a
// capital and that pertain to a place, a people or a language, less those
// that are also common words in lower case (polish, mosaic) or that a Finnish
// word left untranslated could look like (tai). A word of a people stands
// for its plural too (Finns, Americans, Frenchmen).
#include "lexicon/proper_adjectives.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "runtime/fast_find.h"

namespace quorva {

Text Proper_Adjectives() {
    return U" African Arab Asian Catholic Christian European Hindi Islamic Muslim "
    U"Aberdonian Abkhaz Abkhazian Abnaki Achaean Aegean Aeolian Aeschylean Afghan Afghani Afghanistani "
    U"Afrikaans Afrikaner Alaskan Albanian Albigensian Aleutian Alexandrian Algerian Algonkian "
    U"Algonquian Algonquin Altaic Ambrosian American Amerind Amerindic Amharic Andalusian Andorran "
    U"Anglican Angolan Anguillan Antiguan Appalachian Arabian Arabic Aramaean Aramaic Aramean Arawakan "
    U"Argentine Argentinian Argive Aristotelean Aristotelian Aristotelic Armenian Arthurian Aryan "
    U"Assamese Athenian Audenesque Augustan Australasian Austrian Austronesian Avestan Azerbaijani "
    U"Babylonian Bahamian Bahraini Baltic Balzacian Bangladeshi Bantoid Bantu Baptistic Barbadian "
    U"Bavarian Beethovenian Belarusian Belgian Bengali Beninese Bermudan Bhutanese Bismarckian "
    U"Boeotian Bogartian Bolivian Bolshevik Bolshevist Bolshevistic Bosnian Botswanan Brazilian "
    U"Britannic British Briton Bruneian Bulgarian Burmese Burundi Burundian Byzantine Calcuttan "
    U"Californian Cambodian Cambrian Cameroonian Canadian Capetian Cappadocian Carmelite Carolean "
    U"Carolingian Carthaginian Carthusian Catalan Caucasian Caucasic Celtic Ceylonese Chadian "
    U"Chaldaean Chaldean Chaldee Chasidic Chassidic Chechen Chilean Chinese Churchillian Coleridgean "
    U"Coleridgian Colombian Columbian Congolese Congregationalist Coptic Cornish Corsican Croatian "
    U"Cromwellian Cuban Cypriot Cypriote Cyrillic Czech Czechoslovakian Danish Dantean Dantesque "
    U"Delphian Delphic Demosthenic Deweyan Dickensian Dionysian Djiboutian Dominican Donnean Donnian "
    U"Dorian Dostoevskian Dostoyevskian Draconian Dutch Ebionite Ecuadorian Edwardian Egyptian "
    U"Einsteinian Elizabethan English Ephesian Episcopalian Erasmian Eritrean Essene Estonian "
    U"Ethiopian Falstaffian Faustian Fijian Filipino Finnish Flemish Florentine Formosan Franciscan "
    U"Frankish French Freudian Frisian Frostian Gabonese Gaelic Galilaean Galilean Gallic Gallican "
    U"Galwegian Gambian Gandhian Gauguinesque Genoese Genovese Georgian German Germanic Ghanaian "
    U"Ghanese Ghanian Gibraltarian Gilbertian Glaswegian Goethean Goethian Graecophile Graecophilic "
    U"Grecian Greek Gregorian Grenadian Guatemalan Guinean Guyanese Haitian Handelian Hanoverian "
    U"Hasidic Hassidic Hawaiian Hebraic Hebraical Hebrew Hebridean Hegelian Hellenic Hemingwayesque "
    U"Hertzian Hindustani Hippocratic Hispanic Hispaniolan Hitlerian Hittite Hmong Homeric Honduran "
    U"Hugoesque Hungarian Huxleian Huxleyan Iberian Ibsenian Icelandic Incan Indian Indonesian Ionian "
    U"Iraki Iranian Iraqi Irish Israeli Italian Jacksonian Jacobean Jacobinic Jacobinical Jamaican "
    U"Jamesian Japanese Javan Javanese Jeffersonian Jesuitic Jesuitical Jewish Jordanian Jovian Judaic "
    U"Jungian Kafkaesque Kampuchean Kantian Kashmiri Katari Kazakhstani Kechuan Kenyan Keynesian "
    U"Kiplingesque Koranic Korean Kurdish Kuwaiti Kyrgyzstani Lancastrian Laotian Latin Latino Latvian "
    U"Lebanese Leibnitzian Leibnizian Leonardesque Levantine Levitical Liberian Libyan Liechtensteiner "
    U"Lincolnesque Lincolnian Linnaean Linnean Lithuanian Liverpudlian Lusitanian Luxembourgian "
    U"Luxemburger Macedonian Machiavellian Madagascan Magyar Malawian Malay Malayan Malaysian Malian "
    U"Maltese Malthusian Manchurian Mancunian Mandaean Mandean Manx Masonic Masoretic Mauritanian "
    U"Mauritian Melanesian Mendelian Merovingian Mesoamerican Mexican Michelangelesque Milanese Minoan "
    U"Mishnaic Mohammedan Moldovan Monacan Monegasque Mongol Mongolian Montserratian Moorish Moravian "
    U"Moresque Moroccan Mozambican Mozartean Mozartian Muhammadan Mycenaean Namibian Napoleonic "
    U"Nauruan Nazarene Nazi Neapolitan Nepalese Nepali Nestorian Newtonian Nicaean Nicaraguan Nicene "
    U"Nigerian Nigerien Nilotic Nipponese Noachian Nordic Norman Norse Norwegian Numidian Olympic "
    U"Omani Orwellian Ottoman Oxonian Pakistani Palestinian Palladian Panamanian Papuan Paraguayan "
    U"Parisian Parthian Pasteurian Pavlovian Peloponnesian Persian Peruvian Pharaonic Philippine "
    U"Phoenician Piagetian Polynesian Portuguese Prakritic Procrustean Proustian Prussian Ptolemaic "
    U"Punic Puranic Pythagorean Qatari Quebecois Quechuan Rabelaisian Rembrandtesque Rhodesian "
    U"Riemannian Roman Romani Romanian Romanic Romansh Romany Rooseveltian Rosicrucian Roumanian "
    U"Rousseauan Ruandan Rumanian Rumansh Russian Rwandan Sabahan Sadducean Saharan Salvadoran "
    U"Salvadorean Samoan Sarawakian Sardinian Saudi Saxon Scandinavian Scots Scottish Scythian Seljuk "
    U"Semite Semitic Senecan Senegalese Serbian Seychellois Shakespearean Shakespearian Shavian Shona "
    U"Siberian Sicilian Singaporean Singhalese Sinhala Sinhalese Sinitic Siouan Sisyphean Skinnerian "
    U"Slav Slavic Slavonic Slovakian Slovenian Socratic Solomonic Somali Somalian Sotho Soviet Spanish "
    U"Stalinist Stravinskian Stravinskyan Sudanese Sufi Sumatran Sumerian Swazi Swedish Swiss Syrian "
    U"Tahitian Taiwanese Tajikistani Tamil Tanzanian Tasmanian Teutonic Texan Thai Theban Thoreauvian "
    U"Thracian Tibetan Timorese Tobagonian Togolese Tongan Trinidadian Tunisian Turkic Turkish Turkmen "
    U"Tuscan Tyrolese Ugandan Ukrainian Uniate Uruguayan Uzbekistani Vedic Venetian Venezuelan "
    U"Victorian Viennese Vietnamese Voltarean Voltarian Wagnerian Washingtonian Welsh Wesleyan "
    U"Wilsonian Wittgensteinian Wordsworthian Yeatsian Yemeni Yugoslav Yugoslavian Yuman Zairean "
    U"Zairese Zambian Zapotec Zimbabwean Zionist Zolaesque Zoroastrian "
    // The nouns of peoples that are no adjectives as well, which WordNet
    // writes only with a capital (Finn, Dane, Frenchman).
    U"Croat Dane Dutchman Dutchwoman Englishman Englishwoman Finn Frenchman Frenchwoman Icelander "
    U"Irishman Irishwoman Kurd Lapp Norseman Scotsman Scotswoman Serb Spaniard Swede Turk Welshman "
    U"Welshwoman ";
}

bool Is_Language_Partitive(const Text& word) {
    static constexpr TextView kLanguagePartitives =
        U" suomea englantia ruotsia saksaa ranskaa espanjaa venäjää italiaa kiinaa japania viroa norjaa"
        U" tanskaa hollantia portugalia arabiaa kreikkaa latinaa puolaa unkaria turkkia koreaa islantia"
        U" hepreaa hindiä ukrainaa tšekkiä saamea ";
    if (word.empty()) return false;
    // Asked of every word of every sentence: a word of one piece is lowered
    // on the stack and looked up in a set of the entries, without a copy on
    // the heap and a search through the whole list. A text with blanks in it is searched for as it stands,
    // so that it may span entries as the list is written; the blank slots
    // between a sentence's words (a blank at either end) would put two
    // blanks together, which the list never has.
    if (word.front() == U' ' || word.back() == U' ') return false;
    if (Holds_Char(word, U' ')) return kLanguagePartitives.find(U" " + LCase(word) + U" ") != TextView::npos;
    struct Entries {
        std::unordered_set<TextView> entry;
        Text last_letters;  // each entry's last letter, once
        size_t shortest = ~size_t{0};
        size_t longest = 0;
    };
    static const Entries entries = [] {
        Entries e;
        size_t at = 1;
        for (size_t blank = Find_Char(kLanguagePartitives, U' ', at); blank != TextView::npos;
             at = blank + 1, blank = Find_Char(kLanguagePartitives, U' ', at)) {
            if (blank == at) continue;
            const TextView entry = kLanguagePartitives.substr(at, blank - at);
            e.entry.insert(entry);
            if (e.last_letters.find(entry.back()) == Text::npos) e.last_letters += entry.back();
            e.shortest = std::min(e.shortest, entry.size());
            e.longest = std::max(e.longest, entry.size());
        }
        return e;
    }();
    if (word.size() < entries.shortest || word.size() > entries.longest) return false;
    if (entries.last_letters.find(LCase_Char(word.back())) == Text::npos) return false;
    // A word longer than the buffer is longer than any entry too.
    Char lowered[32];
    if (word.size() > std::size(lowered)) return false;
    for (size_t i = 0; i < word.size(); ++i)
        lowered[i] = LCase_Char(word[i]);
    return entries.entry.count(TextView(lowered, word.size())) > 0;
}

}  // namespace quorva
