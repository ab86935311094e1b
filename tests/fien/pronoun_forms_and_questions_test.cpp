// Whole Finnish sentences through the headless main window with the built
// dictionary: the case forms of the pronouns, possession with an adessive
// pronoun, and yes/no questions with "olla" and the modal verbs.
#include <gtest/gtest.h>

#include <string>

#include "common/built_dictionary_test.h"
#include "shell/headless.h"

namespace quorva {
namespace {

class PronounAndQuestionTest : public testing_support::BuiltDictionaryTest {};

// The English in lower case, its punctuation made blanks, framed by blanks:
// a whole word or phrase of it is found as " word ".
std::string Words_Of(const Text& english) {
    std::string words = " ";
    for (char c : To_Utf8(LCase(english)))
        words += (c == '.' || c == '?' || c == ',' || c == '!') ? ' ' : c;
    return words + " ";
}

// Every case form of the personal, demonstrative, relative and interrogative
// pronouns, each as a sentence of its own: the English reading the rules
// build on, never a noun of like spelling ("tätä": louse, "jolla": dinghy)
// nor the form copied.
TEST_F(PronounAndQuestionTest, PronounParadigmReadsAsPronouns) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        const char* english;
    } cases[] = {
        {U"minä", "i"},
        {U"minun", "my"},
        {U"minut", "me"},
        {U"minua", "me"},
        {U"minussa", "in me"},
        {U"minusta", "about me"},
        {U"minuun", "in me"},
        {U"minulta", "from me"},
        {U"minulle", "to me"},
        {U"sinä", "you"},
        {U"sinun", "your"},
        {U"sinut", "you"},
        {U"sinua", "you"},
        {U"sinussa", "in you"},
        {U"sinulta", "from you"},
        {U"sinulle", "to you"},
        {U"hän", "he"},
        {U"hänen", "his"},
        {U"hänet", "him"},
        {U"häntä", "him"},
        {U"hänestä", "about him"},
        {U"hänelle", "to him"},
        {U"me", "we"},
        {U"meidän", "our"},
        {U"meidät", "us"},
        {U"meitä", "us"},
        {U"meistä", "of us"},
        {U"meille", "to us"},
        {U"te", "you"},
        {U"teidän", "your"},
        {U"teitä", "you"},
        {U"teille", "to you"},
        {U"he", "they"},
        {U"heidän", "their"},
        {U"heidät", "them"},
        {U"heitä", "them"},
        {U"heistä", "of them"},
        {U"heille", "to them"},
        {U"tämä", "this"},
        {U"tämän", "this"},
        {U"tätä", "this"},
        // Alone, with no noun after it, "tässä" is the place itself.
        {U"tässä", "here"},
        {U"tästä", "about this"},
        {U"tälle", "to this"},
        {U"tuo", "that"},
        {U"tuon", "that"},
        {U"tuota", "that"},
        {U"tuosta", "about that"},
        {U"se", "it"},
        {U"sen", "its"},
        {U"sitä", "it"},
        {U"siinä", "in it"},
        {U"siitä", "about it"},
        {U"siihen", "to it"},
        {U"sille", "to it"},
        {U"nämä", "these"},
        {U"näiden", "these"},
        {U"näitä", "these"},
        {U"näistä", "of these"},
        {U"nuo", "those"},
        {U"noita", "those"},
        {U"noista", "of those"},
        {U"ne", "they"},
        {U"niiden", "their"},
        {U"niitä", "them"},
        {U"niistä", "of them"},
        {U"niille", "to them"},
        {U"joka", "which"},
        {U"jonka", "which"},
        {U"jota", "which"},
        {U"jossa", "where"},
        {U"josta", "from which"},
        {U"jotka", "which"},
        {U"joiden", "whose"},
        {U"joita", "which"},
        {U"joista", "of which"},
        {U"mikä", "what"},
        {U"minkä", "which"},
        {U"mitä", "what"},
        {U"missä", "where"},
        {U"mihin", "where"},
        {U"kuka", "who"},
        {U"kenen", "whose"},
        {U"ketä", "whom"},
        {U"kenelle", "to whom"},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        EXPECT_NE(Words_Of(english).find(std::string(" ") + c.english + " "), std::string::npos)
            << To_Utf8(c.finnish) << " -> " << To_Utf8(english) << ", expected " << c.english;
    }
}

// A postposition with a possessive suffix is the English preposition with the
// object pronoun of the suffix's person; a genitive pronoun before it names
// the person and goes into the phrase ("Hänen mukaansa": according to him,
// never "his with"), and without one a third person is the subject's.
TEST_F(PronounAndQuestionTest, PostpositionWithSuffixTakesTheObjectPronoun) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        const char* english;
    } cases[] = {
        {U"Hänen mukaansa kaupunki on kaunis.", " according to him "},
        {U"Heidän mukaansa hinta nousee.", " according to them "},
        {U"Talot, jotka hänen mukaansa ovat vanhoja.", " which according to him "},
        {U"Hän tuli hänen kanssaan.", " came with him "},
        {U"Meidän kanssamme he lähtivät.", " with us "},
        {U"Tule kanssani!", " come with me "},
        {U"He ottivat lapset mukaansa.", " with them "},
        {U"Tuuli puhalsi sen pois heidän luotaan.", " from them "},
        {U"Ihmiset hänen ympärillään keräsivät valtaa.", " people around him "},
        {U"Hänen takiaan lähdimme.", " because of him "},
        {U"Vaino nimitettiin hänen tilalleen.", " in his place "},
        // The form at the head of the sentence, and the suffix in "-nsä".
        {U"Kanssamme he lähtivät.", " with us "},
        {U"Hän seisoi hänen edessänsä.", " in front of him "},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        const std::string words = Words_Of(english);
        EXPECT_NE(words.find(c.english), std::string::npos)
            << To_Utf8(c.finnish) << " -> " << To_Utf8(english) << ", expected" << c.english;
        EXPECT_EQ(words.find(" his with "), std::string::npos) << To_Utf8(english);
        EXPECT_EQ(words.find(" their with "), std::string::npos) << To_Utf8(english);
    }
}

// A pronoun after a preposition stays in the object form before a passive
// or an impersonal verb ("of them", not "of they"); after "to" it becomes the
// subject of the English passive.
TEST_F(PronounAndQuestionTest, PronounAfterAPrepositionKeepsTheObjectForm) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        const char* english;
        const char* never;
    } cases[] = {
        {U"Heistä ei tiedetä.", " of them ", " of they "},
        {U"Heiltä kysyttiin.", " from them ", " from they "},
        {U"Hänestä puhutaan.", " about him ", " about he "},
        {U"Heistä puhuttiin paljon.", " of them ", " of they "},
        {U"Heille kerrottiin asiasta.", " they were told ", " to they "},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        const std::string words = Words_Of(english);
        EXPECT_NE(words.find(c.english), std::string::npos)
            << To_Utf8(c.finnish) << " -> " << To_Utf8(english) << ", expected" << c.english;
        EXPECT_EQ(words.find(c.never), std::string::npos) << To_Utf8(english);
    }
}

// An adessive pronoun before a form of "olla" is the owner: the subject of
// "have" or "has", whatever the tense or the negation.
TEST_F(PronounAndQuestionTest, AdessivePronounOwnsWhatFollows) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        const char* english;
    } cases[] = {
        {U"Minulla on koira.", " i have "},
        {U"Sinulla on kaksi veljeä.", " you have two brothers "},
        {U"Hänellä on auto.", " he has "},
        {U"Meillä on talo.", " we have "},
        {U"Heillä on lapsia.", " they have children "},
        {U"Minulla ei ole koiraa.", " i do not have "},
        {U"Minulla oli koira.", " i had "},
        {U"Minulla on nyt koira.", " i have now "},
        {U"Kenellä on avain?", " who has "},
        {U"Onko sinulla koira?", " do you have "},
        // A noun owner is as before.
        {U"Pekalla on auto.", " pekka has "},
        // "teillä" is the owner before "on", "oli" and the negation, the
        // roads elsewhere.
        {U"Teillä on kaunis talo.", " you have "},
        {U"Teillä oli koira.", " you had "},
        {U"Teillä ei ole autoa.", " you do not have "},
        {U"Autot ajavat teillä.", " on the roads "},
        // The negated past and perfect, every person.
        {U"Minulla ei ollut aikaa.", " i did not have time "},
        {U"Sinulla ei ollut autoa.", " you did not have "},
        {U"Hänellä ei ollut aikaa.", " he did not have time "},
        {U"Meillä ei ollut rahaa.", " we did not have "},
        {U"Heillä ei ollut lapsia.", " they did not have children "},
        {U"Minulla ei ole ollut aikaa.", " i have not had time "},
        // The singular thing owned takes its article; a partitive does not.
        {U"Minulla oli koira.", " i had a dog "},
        {U"Meillä on omena.", " we have an apple "},
        {U"Minulla on aikaa.", " i have time "},
        {U"Hänellä on sininen auto.", " he has a blue car "},
        {U"Heillä on vanhoja kirjoja.", " they have old books "},
        {U"Naapurilla on iso puutarha.", " the neighbour has a big garden "},
        // A noun owner is a known one.
        {U"Opettajalla oli kirja.", " the teacher had a book "},
        {U"Huomenna äidillä on auto.", " the mother has a car "},
        {U"Naisilla on auto.", " the women have a car "},
        {U"Lapsilla oli koira.", " the children had a dog "},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        EXPECT_NE(Words_Of(english).find(c.english), std::string::npos)
            << To_Utf8(c.finnish) << " -> " << To_Utf8(english) << ", expected" << c.english;
    }
}

// A genitive before a verb of necessity is its subject: the pronoun's
// subject form, or the noun with "the", and the English modal of the tense.
TEST_F(PronounAndQuestionTest, GenitiveSubjectOfNecessity) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        const char* english;
    } cases[] = {
        {U"Minun täytyy lähteä kotiin.", " i must leave home "},
        {U"Sinun täytyy syödä.", " you must eat "},
        {U"Hänen täytyy odottaa.", " he must wait "},
        {U"Meidän täytyy puhua.", " we must speak "},
        {U"Teidän täytyy tulla.", " you must come "},
        {U"Heidän täytyy odottaa.", " they must wait "},
        {U"Minun pitää lähteä.", " i must leave "},
        {U"Sinun on pakko syödä.", " you must eat "},
        {U"Minun täytyi lähteä.", " i had to leave "},
        {U"Sinun pitäisi nukkua.", " you should sleep "},
        {U"Minun tarvitsee mennä.", " i need to go "},
        {U"Sinun ei tarvitse tulla.", " you do not need to come "},
        {U"Pojan täytyy mennä kouluun.", " the boy must go "},
        {U"Sitten tytön täytyi odottaa.", " then the girl had to wait "},
        {U"Lasten tarvitsee nukkua.", " the children need to sleep "},
        {U"Kenen täytyy lähteä?", " who must leave "},
        // The negative verb between the genitive and the verb.
        {U"Meidän ei tarvinnut odottaa.", " we did not need to wait "},
        {U"Sinun ei pitäisi valehdella.", " you should not lie "},
        {U"Hänen ei täydy tulla.", " he does not have to come "},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        EXPECT_NE(Words_Of(english).find(c.english), std::string::npos)
            << To_Utf8(c.finnish) << " -> " << To_Utf8(english) << ", expected" << c.english;
    }
}

// A modal after the negative verb: the past participle is the English past
// ("could not", "did not want"), and a negative verb that heads its clause
// gives the subject its person.
TEST_F(PronounAndQuestionTest, NegatedModalsKeepTenseAndPerson) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        const char* english;
    } cases[] = {
        {U"Hän ei voinut tulla.", " he could not come "},
        {U"En voinut tulla.", " i could not come "},
        {U"Emme voineet nukkua.", " we could not sleep "},
        {U"He eivät voineet tulla.", " they could not come "},
        {U"Poika ei osannut uida.", " the boy could not swim "},
        {U"Hän ei halunnut syödä.", " he did not want to eat "},
        {U"En halunnut lähteä.", " i did not want to leave "},
        {U"Hän ei saanut tulla.", " he was not allowed to come "},
        {U"En voi tulla.", " i cannot come "},
        {U"Ette voi tulla.", " you cannot come "},
        {U"Hän ei osaa uida.", " he cannot swim "},
        {U"Emme halua lähteä.", " we do not want to leave "},
        // A verb phrase that the dictionary reads whole takes "to" as the
        // infinitive alone does; a third person before it keeps its form.
        {U"Haluan mennä kotiin.", " i want to go home "},
        {U"Hän haluaa mennä kotiin.", " he wants to go home "},
        {U"Hän yrittää mennä kotiin.", " he tries to go home "},
        {U"Hän haluaa lukea kirjan.", " he wants to read "},
        // The first and second persons carry their subject after an adverb
        // too; a pronoun of their own before them stands alone.
        {U"Toisaalta emme halua kasvaa.", " on the other hand we do not want "},
        {U"Minä en voinut tulla.", " i could not come "},
        {U"Hän sanoi, että en voi tulla.", " that i cannot come "},
        // "saanut" with an object is "get", never "allowed".
        {U"Hän ei saanut kirjettä.", " letter "},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        const std::string words = Words_Of(english);
        EXPECT_NE(words.find(c.english), std::string::npos)
            << To_Utf8(c.finnish) << " -> " << To_Utf8(english) << ", expected" << c.english;
        EXPECT_EQ(words.find(" allowed letter "), std::string::npos) << To_Utf8(english);
        EXPECT_EQ(words.find(" i i "), std::string::npos) << To_Utf8(english);
    }
}

// The possessive suffix of a reported past ("pesseensä") takes the person of
// the sentence's subject pronoun, capitalised at the sentence start or not.
TEST_F(PronounAndQuestionTest, ReportedPastTakesTheSubjectsPerson) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        const char* english;
    } cases[] = {
        {U"Hän sanoi pesseensä auton.", " he had washed "},
        {U"Sitten hän sanoi pesseensä auton.", " he had washed "},
        {U"He sanoivat pesseensä auton.", " they had washed "},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        EXPECT_NE(Words_Of(english).find(c.english), std::string::npos)
            << To_Utf8(c.finnish) << " -> " << To_Utf8(english) << ", expected" << c.english;
    }
}

// A question with a form of "olla" or a modal asks with the verb itself;
// other verbs ask with "do", "does" or "did" and their base form.
TEST_F(PronounAndQuestionTest, QuestionsAskWithTheirOwnAuxiliary) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        const char* english;  // the whole sentence, or its start
    } cases[] = {
        {U"Onko Tatoeba hyvä?", " is tatoeba good "},
        {U"Onko hän kotona?", " is he home "},
        {U"Ovatko he kotona?", " are they home "},
        {U"Olivatko he kotona?", " were they home "},
        {U"Olitko kotona?", " were you home "},
        {U"Olenko minä myöhässä?", " am i late "},
        {U"Olemmeko valmiita?", " are we ready "},
        {U"Oletko tulossa?", " are you "},
        {U"Olisiko se mahdollista?", " would it be possible "},
        {U"Voinko auttaa?", " can i help "},
        {U"Voitko auttaa minua?", " can you help me "},
        {U"Voimmeko me puhua ranskaa?", " can we speak "},
        {U"Voiko hän tulla?", " can he come "},
        {U"Voisitko auttaa minua?", " could you help me "},
        {U"Osaatko uida?", " can you swim "},
        {U"Osaako hän uida?", " can he swim "},
        {U"Saanko tulla sisään?", " may i come in "},
        // "saako" with a subject pronoun and an infinitive.
        {U"Saako hän tulla?", " can he come "},
        {U"Saako se olla täällä?", " can it be here "},
        {U"Pitääkö minun lähteä?", " must i leave "},
        {U"Täytyykö minun tulla?", " must i come "},
        {U"Kävitkö ulkona?", " did you go out "},
        // Past person forms held whole in the dictionary.
        {U"Söitkö aamiaista?", " did you eat "},
        {U"Näitkö elokuvan?", " did you see "},
        {U"Joitko kahvia?", " did you drink "},
        {U"Oletteko te väsyneitä?", " are you tired "},
        {U"Onko se talo?", " is it a house "},
        {U"Oliko se auto?", " was it a car "},
        {U"Haluatko kahvia?", " do you want coffee "},
        {U"Puhutko englantia?", " do you speak english "},
        // The past of a verb that changes its vowel pair (syödä: söi), and
        // the whole object that ends the question, known as in a statement.
        {U"Söikö hän omenan?", " did he eat the apple "},
        {U"Joiko hän kahvia?", " did he drink coffee "},
        {U"Veikö hän kirjan?", " did he take the book "},
        {U"Söivätkö he?", " did they eat "},
        {U"Ostiko hän auton?", " did he buy the car "},
        {U"Lukiko hän kirjan?", " did he read the book "},
        // A present with a gradated stem, not an English idiom.
        {U"Ymmärrätkö minua?", " do you understand me "},
        // A verb phrase read whole after "want" takes "to".
        {U"Haluatko tulla mukaan?", " do you want to come along "},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        const std::string words = Words_Of(english);
        EXPECT_EQ(words.find(c.english), 0u)
            << To_Utf8(c.finnish) << " -> " << To_Utf8(english) << ", expected" << c.english;
        EXPECT_EQ(words.find(" does "), std::string::npos) << To_Utf8(english);
    }
}

// A language name as the object of a verb stands bare in English, in a
// question with a modal, after "ja" and with a negation alike, and the
// present of speaking a language is the simple present; a language word
// before a noun keeps the noun's article.
TEST_F(PronounAndQuestionTest, LanguageObjectsTakeNoArticle) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        const char* english;  // a phrase of the sentence
    } cases[] = {
        {U"Voimmeko me puhua ranskaa?", " can we speak french "},
        {U"Hän on amerikkalainen ja puhuu ranskaa.", " and speaks french "},
        {U"Puhun ranskaa.", " i speak french "},
        {U"Hän puhuu ranskaa.", " he speaks french "},
        {U"He puhuvat englantia ja suomea.", " they speak english and finnish "},
        {U"En puhu ruotsia.", " i do not speak swedish "},
        {U"Opiskelen saksaa ja espanjaa.", " i study german and spanish "},
        {U"Puhumme suomea ja luemme ranskalaista lehteä.", " read a french "},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        const std::string words = Words_Of(english);
        EXPECT_NE(words.find(c.english), std::string::npos)
            << To_Utf8(c.finnish) << " -> " << To_Utf8(english) << ", expected" << c.english;
    }
}

// A question word that is not the subject puts the auxiliary before the
// subject: "do", "does" or "did" and the base form for a full verb, "be" and
// the modals by themselves. A question word that is the subject keeps the
// verb as it is.
TEST_F(PronounAndQuestionTest, QuestionWordsPutTheAuxiliaryFirst) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        const char* english;  // the start of the sentence
    } cases[] = {
        {U"Missä sinä asut?", " where do you live "},
        {U"Mitä sinä haluat?", " what do you want "},
        {U"Mitä me syömme tänään?", " what do we eat today "},
        {U"Mihin hän meni?", " where did he go "},
        {U"Mihin menit?", " where did you go "},
        {U"Miksi hän itki?", " why did he cry "},
        {U"Milloin he lähtivät?", " when did they leave "},
        {U"Kenet sinä näit?", " whom did you see "},
        {U"Mitä Pekka teki?", " what did pekka do "},
        {U"Missä koira nukkuu?", " where does the dog sleep "},
        {U"Miksi poika juoksi kotiin?", " why did the boy run home "},
        {U"Missä koirat nukkuvat?", " where do the dogs sleep "},
        {U"Milloin tuo juna lähti?", " when did that train leave "},
        {U"Miksi nämä lapset itkevät?", " why do these children cry "},
        {U"Mitä sinä voit tehdä?", " what can you do "},
        {U"Missä hän on?", " where is he "},
        {U"Missä hän oli?", " where was he "},
        {U"Missä he olivat?", " where were they "},
        {U"Missä sinä olit eilen?", " where were you yesterday "},
        {U"Missä olemme?", " where are we "},
        {U"Miksi olet surullinen?", " why are you sad "},
        {U"Kenelle sinä kirjoitit?", " to whom did you write "},
        // A question word that asks with the noun after it ("minkä kirjan":
        // which book) puts the auxiliary after the noun.
        {U"Minkä kirjan ostit?", " which book did you buy "},
        {U"Minkä kirjan hän osti?", " which book did he buy "},
        {U"Kenen kirja tämä on?", " whose book is this "},
        {U"Kenen auto tuo on?", " whose car is that "},
        {U"Kenen kirjat nämä ovat?", " whose books are these "},
        {U"Kenen kirja on pöydällä?", " whose book is on the table "},
        {U"Kuka sinä olet?", " who are you "},
        {U"Kuka tuli?", " who came "},
        {U"Ketkä tulivat?", " who came "},
        {U"Mitä tapahtui?", " what happened "},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        EXPECT_EQ(Words_Of(english).find(c.english), 0u)
            << To_Utf8(c.finnish) << " -> " << To_Utf8(english) << ", expected" << c.english;
    }
    // Only a question turns round: a clause of a statement keeps its order.
    const std::string statement = Words_Of(Headless_Translate(U"Tiedän, missä hän asuu.", false));
    EXPECT_EQ(statement.find(" does he "), std::string::npos) << statement;
}

// A yes/no question after a comma in a statement asks with "whether" in the
// order of a statement: the subject, then its verb in person and tense.
TEST_F(PronounAndQuestionTest, IndirectYesNoQuestionsKeepStatementOrder) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        const char* english;  // a phrase of the sentence
    } cases[] = {
        {U"Hän kysyi, onko hän keräilijä.", " asked whether he is "},
        {U"En tiedä, onko hän kotona.", " know whether he is "},
        {U"En tiedä, tuleeko hän.", " know whether he comes "},
        {U"Hän kysyi, tuleeko hän huomenna.", " asked whether he comes tomorrow "},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        EXPECT_NE(Words_Of(english).find(c.english), std::string::npos)
            << To_Utf8(c.finnish) << " -> " << To_Utf8(english) << ", expected" << c.english;
    }
    // A direct question keeps its order.
    const std::string direct = Words_Of(Headless_Translate(U"Tuleeko hän huomenna?", false));
    EXPECT_EQ(direct.find(" does he come "), 0u) << direct;
}

// A negated question: the negative verb gives its person to the subject and
// its "not" to the auxiliary ("Why didn't you come?"); the question form of
// the negative verb opens with the auxiliary ("Can't he come?").
TEST_F(PronounAndQuestionTest, NegatedQuestionsAskWithTheNegatedAuxiliary) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        const char* english;  // the start of the sentence
    } cases[] = {
        {U"Miksi et tullut?", " why didn't you come "},
        {U"Miksi hän ei tullut?", " why didn't he come "},
        {U"Miksi et tule?", " why don't you come "},
        {U"Miksi he eivät syö?", " why don't they eat "},
        {U"Miksi et voi tulla?", " why can't you come "},
        {U"Miksi hän ei voinut tulla?", " why couldn't he come "},
        {U"Miksi sinä et halua syödä?", " why don't you want to eat "},
        {U"Miksi et ole syönyt?", " why haven't you eaten "},
        {U"Miksi en voi tulla?", " why can't i come "},
        {U"Miksi et ole kotona?", " why aren't you home "},
        {U"Enkö ole myöhässä?", " aren't i late "},
        {U"Miksi hän ei ole tullut?", " why hasn't he come "},
        {U"Eikö hän voi tulla?", " can't he come "},
        {U"Emmekö me voi lähteä nyt?", " can't we leave now "},
        {U"Etkö sinä tule?", " don't you come "},
        {U"Etkö halua kahvia?", " don't you want "},
        {U"Eivätkö he tulleet?", " didn't they come "},
        {U"Etkö sinä nähnyt häntä?", " didn't you see him "},
        {U"Eikö se ole hyvä?", " isn't it good "},
        {U"Etkö ole väsynyt?", " aren't you tired "},
        {U"Eivätkö he ole kotona?", " aren't they home "},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        EXPECT_EQ(Words_Of(english).find(c.english), 0u)
            << To_Utf8(c.finnish) << " -> " << To_Utf8(english) << ", expected" << c.english;
    }
}

}  // namespace
}  // namespace quorva
