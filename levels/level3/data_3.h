// Level 3's flags and items. Their names and numbers are in saved games, and must not change.
#pragma once

#include "level_framework/item.h"

namespace brindlecove::level3 {

// A lock is solved.
inline constexpr Flag puzzlesolved5{"puzzlesolved5"};    // the side table's letters
inline constexpr Flag puzzlesolved7{"puzzlesolved7"};    // the kitchen cupboard
inline constexpr Flag puzzlesolved11{"puzzlesolved11"};  // the bathroom cabinet's wheels
inline constexpr Flag puzzlesolved12{"puzzlesolved12"};  // the sideboard
inline constexpr Flag puzzlesolved15{"puzzlesolved15"};  // the desk
inline constexpr Flag puzzlesolved16{"puzzlesolved16"};  // the wall safe
inline constexpr Flag puzzlesolved18{"puzzlesolved18"};  // the kitchen drawer
inline constexpr Flag puzzlesolved20{"puzzlesolved20"};  // the doll's house
inline constexpr Flag puzzlesolved25{"puzzlesolved25"};  // the trunk, solved or skipped

// An item has been used. The names say nothing of which.
inline constexpr Flag cloth_hit1{"cloth_hit1"};    // the mat, on the puddle
inline constexpr Flag brush_hit1{"brush_hit1"};    // the bulb, in the lamp
inline constexpr Flag key_hit1{"key_hit1"};        // the blade, on the screen
inline constexpr Flag beef_hit1{"beef_hit1"};      // the magnifier, on the screen
inline constexpr Flag stick_hit1{"stick_hit1"};    // the candle, on the grater
inline constexpr Flag hammer_hit1{"hammer_hit1"};  // the coin, in the china cat
inline constexpr Flag hammer_hit2{"hammer_hit2"};  // the remote, on the television
inline constexpr Flag hammer_hit3{"hammer_hit3"};  // the lighter, on the candle
inline constexpr Flag hammer_hit4{"hammer_hit4"};  // the lit candle, in the cupboard
inline constexpr Flag hammer_hit5{"hammer_hit5"};  // the corkscrew, on the bottle
inline constexpr Flag hammer_hit8{"hammer_hit8"};  // the key, in the front door

// A press has opened something.
inline constexpr Flag open1{"open1"};  // the vase is broken
inline constexpr Flag open2{"open2"};  // its flowers are moved
inline constexpr Flag open4{"open4"};  // the laundry basket
inline constexpr Flag open5{"open5"};  // the suitcase
inline constexpr Flag open6{"open6"};  // the roller's note is peeled off
inline constexpr Flag open8{"open8"};  // the savings box
inline constexpr Flag open9{"open9"};  // the cupboard's little door

// Something has been seen.
inline constexpr Flag Clue5_saw{"Clue5_saw"};        // the jug
inline constexpr Flag open7{"open7"};                // the note
inline constexpr Flag numpuzzlevar{"numpuzzlevar"};  // the message
inline constexpr Flag brush_taken1{"brush_taken1"};  // the landing; only saved

inline constexpr Item mat{1, "Mat", Flag{"stick_taken2"}};
inline constexpr Item jug{2, "Jug", Flag{"box_taken5"}};
inline constexpr Item bulb{3, "Bulb", Flag{"diamond1var"}};
inline constexpr Item blade{4, "Blade", Flag{"honey_taken1"}};
inline constexpr Item grater{5, "Grater", Flag{"milk_taken1"}};
inline constexpr Item candle{6, "Candle", Flag{"bowl_taken1"}};
inline constexpr Item magnifier{7, "zoomer", Flag{"opener_taken1"}};
inline constexpr Item roller{8, "Roller", Flag{"box_taken1"}};
inline constexpr Item note{9, "Clue paper", Flag{"b2"}};
inline constexpr Item savingsBox{10, "savings box", Flag{"box_taken3"}};
inline constexpr Item coin{11, "Coin", Flag{"box_taken4"}};
inline constexpr Item remote{12, "Remote", Flag{"box_taken20"}};
inline constexpr Item lighter{13, "Lighter", Flag{"box_taken6"}};
inline constexpr Item litCandle{14, "Fire candle", Flag{"cone_taken1"}};
inline constexpr Item corkscrew{15, "Opener", Flag{"b3"}};
inline constexpr Item bottle{16, "Bottle", Flag{"bn1"}};
inline constexpr Item message{19, "Clue paper ", Flag{"bn3"}};
inline constexpr Item key{20, "Key", Flag{"bn2"}};

}  // namespace brindlecove::level3
