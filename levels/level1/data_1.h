// Level 1's flags and items. Their names and numbers are in saved games, and must not change.
#pragma once

#include "level_framework/item.h"

namespace brindlecove::level1 {

// A puzzle is solved.
inline constexpr Flag puzzlesolved1{"puzzlesolved1"};    // the sequence lock
inline constexpr Flag puzzlesolved2{"puzzlesolved2"};    // the six dials
inline constexpr Flag puzzlesolved4{"puzzlesolved4"};    // the three dials
inline constexpr Flag puzzlesolved7{"puzzlesolved7"};    // the letter keypad
inline constexpr Flag puzzlesolved9{"puzzlesolved9"};    // the tiles, solved or skipped
inline constexpr Flag puzzlesolved10{"puzzlesolved10"};  // the machine's button

// The item of that kind has been used.
inline constexpr Flag i1_Hit{"i1_Hit"};  // the first coin, whichever it was
inline constexpr Flag i2_Hit{"i2_Hit"};
inline constexpr Flag i3_Hit{"i3_Hit"};
inline constexpr Flag i4_Hit{"i4_Hit"};
inline constexpr Flag i9_Hit{"i9_Hit"};
inline constexpr Flag i10_Hit{"i10_Hit"};
inline constexpr Flag i11_Hit{"i11_Hit"};
inline constexpr Flag i12_Hit{"i12_Hit"};
inline constexpr Flag i13_Hit{"i13_Hit"};
inline constexpr Flag i14_Hit{"i14_Hit"};
inline constexpr Flag i15_Hit{"i15_Hit"};
inline constexpr Flag i16_Hit{"i16_Hit"};
inline constexpr Flag i17_Hit{"i17_Hit"};  // the first button, whichever it was
inline constexpr Flag i18_Hit{"i18_Hit"};
inline constexpr Flag i19_Hit{"i19_Hit"};
inline constexpr Flag i20_Hit{"i20_Hit"};
inline constexpr Flag i22_Hit{"i22_Hit"};

// A clue paper has been read.
inline constexpr Flag Bhit1{"Bhit1"};
inline constexpr Flag Bhit2{"Bhit2"};
inline constexpr Flag Bhit3{"Bhit3"};

// Something has been opened, or has played its opening.
inline constexpr Flag Ahit1{"Ahit1"};  // the four coins' hiding places
inline constexpr Flag Ahit2{"Ahit2"};
inline constexpr Flag Ahit3{"Ahit3"};
inline constexpr Flag Ahit4{"Ahit4"};
inline constexpr Flag Ahit5{"Ahit5"};    // the paper holder, pressed
inline constexpr Flag Ahit6{"Ahit6"};    // the paper holder, seen
inline constexpr Flag Ahit7{"Ahit7"};    // the sequence lock
inline constexpr Flag Ahit10{"Ahit10"};  // the card's cupboard
inline constexpr Flag Ahit11{"Ahit11"};  // the key's door
inline constexpr Flag Ahit12{"Ahit12"};  // the access panel
inline constexpr Flag Ahit13{"Ahit13"};  // the handle
inline constexpr Flag Ahit14{"Ahit14"};  // the crank's cover
inline constexpr Flag Ahit15{"Ahit15"};  // the tiles
inline constexpr Flag Ahit16{"Ahit16"};  // the ladder is down
inline constexpr Flag Ahit17{"Ahit17"};  // the keypad
inline constexpr Flag Ahit18{"Ahit18"};  // the lift has arrived
inline constexpr Flag Ahit19{"Ahit19"};  // button box 1
inline constexpr Flag Ahit20{"Ahit20"};  // button box 2
inline constexpr Flag Ahit21{"Ahit21"};  // button box 3
inline constexpr Flag Ahit22{"Ahit22"};  // the cover over close-up 4
inline constexpr Flag Ahit23{"Ahit23"};  // button box 4
inline constexpr Flag Ahit24{"Ahit24"};  // the door of the three dials
inline constexpr Flag Ahit25{"Ahit25"};  // the meter panel
inline constexpr Flag Ahit26{"Ahit26"};  // the light is on
inline constexpr Flag Ahit27{"Ahit27"};  // the light switch, seen
inline constexpr Flag Ahit28{"Ahit28"};  // the tape player
inline constexpr Flag Ahit30{"Ahit30"};  // the tiles' goal

inline constexpr Item coin1{1, "coin", Flag{"coin1_taken"}};
inline constexpr Item coin2{2, "coin", Flag{"coin2_taken"}};
inline constexpr Item coin3{3, "coin", Flag{"coin3_taken"}};
inline constexpr Item coin4{4, "coin", Flag{"coin4_taken"}};
inline constexpr Item cluePaper1{6, "Cluepaper", Flag{"cluepaper1_taken"}};
inline constexpr Item cluePaper2{7, "Cluepaper", Flag{"cluepaper2_taken"}};
inline constexpr Item coinBox{8, "coinBox", Flag{"coinbox_taken"}};
inline constexpr Item accessCard{9, "access Card ", Flag{"accesscard_taken"}};
inline constexpr Item chip1{10, "Chip", Flag{"chip1_taken"}};
inline constexpr Item chip2{11, "Chip", Flag{"chip2_taken"}};
inline constexpr Item key{12, "key", Flag{"key_taken"}};
inline constexpr Item handle{13, "handle", Flag{"handle_taken"}};
inline constexpr Item screwdriver{14, "screwdriver", Flag{"screwdriver_taken"}};
inline constexpr Item meter1{15, "meter", Flag{"meter1_taken"}};
inline constexpr Item meter2{16, "meter", Flag{"meter2_taken"}};
inline constexpr Item button1{17, "button", Flag{"button1_taken"}};
inline constexpr Item button2{18, "button", Flag{"button2_taken"}};
inline constexpr Item button3{19, "button", Flag{"button3_taken"}};
inline constexpr Item button4{20, "button", Flag{"button4_taken"}};
inline constexpr Item cassette{22, "Cassette", Flag{"caset_taken"}};
inline constexpr Item cluePaper3{23, "clue paper", Flag{"cluepaper3_taken"}};

}  // namespace brindlecove::level1
