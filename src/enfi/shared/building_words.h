// English nouns of buildings and workplaces that one goes to or is in,
// which Finnish says with the inner local cases ("koulussa", "kouluun",
// "sairaalassa"), and which after "to" are places, not verbs ("go to
// school": kouluun, not "kouluttamaan").
#pragma once

namespace quorva {

inline constexpr const char32_t* kBuildingWords =
    U" school hospital church library bank office university college shop store supermarket museum hotel "
    U"restaurant cafe café theatre theater cinema prison jail kindergarten pharmacy bakery pub bar mall "
    U"clinic work ";

// The verbs of going, coming and taking somewhere whose "to" opens such a
// place ("went to school", "was taken to hospital"); after other verbs a
// "to" may open an infinitive ("I have to work").
inline constexpr const char32_t* kGoingVerbsBeforePlaces =
    U" go goes went gone going come comes came coming get gets got return returns returned back walk walks "
    U"walked drive drives drove run runs ran take takes took taken bring brings brought send sends sent "
    U"hurry hurried rush rushed ";

}  // namespace quorva
