// Level 4's flags and items. Their names and numbers are in saved games, and must not change.
#pragma once

#include "level_framework/item.h"

namespace brindlecove::level4 {

// A puzzle is solved.
inline constexpr Flag puzzlesolved1{"puzzlesolved1"};    // the key safe
inline constexpr Flag puzzlesolved2{"puzzlesolved2"};    // the cake cupboard
inline constexpr Flag puzzlesolved3{"puzzlesolved3"};    // the balloon locker
inline constexpr Flag puzzlesolved4{"puzzlesolved4"};    // the train chest
inline constexpr Flag puzzlesolved5{"puzzlesolved5"};    // the post box
inline constexpr Flag puzzlesolved6{"puzzlesolved6"};    // the star cupboard
inline constexpr Flag puzzlesolved7{"puzzlesolved7"};    // the cracker locker
inline constexpr Flag puzzlesolved8{"puzzlesolved8"};    // the tile board, solved or skipped
inline constexpr Flag puzzlesolved9{"puzzlesolved9"};    // the piano
inline constexpr Flag puzzlesolved10{"puzzlesolved10"};  // the theatre's drawer
inline constexpr Flag success1{"success1"};              // the sun board, solved or skipped
inline constexpr Flag success2{"success2"};              // the moon board, solved or skipped

// "Hitted": an item has been used on it.
inline constexpr Flag key_hitted1{"key_hitted1"};          // the car's boot
inline constexpr Flag rod_hitted{"rod_hitted"};            // the key in the tree
inline constexpr Flag key_hitted2{"key_hitted2"};          // the front door
inline constexpr Flag knife_hitted{"knife_hitted"};        // the cake
inline constexpr Flag key_hitted3{"key_hitted3"};          // the cabinet
inline constexpr Flag finalkey_hitted{"finalkey_hitted"};  // the boy's door
inline constexpr Flag spray_hitted{"spray_hitted"};        // the boy

// A clue has been seen.
inline constexpr Flag clue_seen1{"clue_seen1"};    // the bank card's back
inline constexpr Flag clue_seen2{"clue_seen2"};    // the piece of cake
inline constexpr Flag clue_seen3{"clue_seen3"};    // the balloons' tags
inline constexpr Flag clue_seen4{"clue_seen4"};    // the train
inline constexpr Flag clue5{"clue5"};              // the inside of the main card
inline constexpr Flag clue_seen6{"clue_seen6"};    // the star's order
inline constexpr Flag clue_seen7{"clue_seen7"};    // all the crackers
inline constexpr Flag clue_seen9{"clue_seen9"};    // all the whistles
inline constexpr Flag clue_seen10{"clue_seen10"};  // the wall switch turned on
inline constexpr Flag piece_seen1{"piece_seen1"};  // the sun paper
inline constexpr Flag piece_seen2{"piece_seen2"};  // the moon paper

// Something has been pressed.
inline constexpr Flag door_click{"door_click"};    // the mailbox
inline constexpr Flag dog_hitted{"dog_hitted"};    // the dog, who takes no item
inline constexpr Flag door2_click{"door2_click"};  // the playroom door
inline constexpr Flag vase_click{"vase_click"};
inline constexpr Flag pot_click{"pot_click"};
inline constexpr Flag letter_click{"letter_click"};
inline constexpr Flag card_click{"card_click"};
inline constexpr Flag gift_click{"gift_click"};
inline constexpr Flag greet_click{"greet_click"};    // the main card
inline constexpr Flag greet1_click{"greet1_click"};  // the other three cards
inline constexpr Flag greet2_click{"greet2_click"};
inline constexpr Flag greet3_click{"greet3_click"};
inline constexpr Flag w1_click{"w1_click"};  // the four whistles
inline constexpr Flag w2_click{"w2_click"};
inline constexpr Flag w3_click{"w3_click"};
inline constexpr Flag w4_click{"w4_click"};
inline constexpr Flag swi1_click{"swi1_click"};  // the theatre's light was last turned on
inline constexpr Flag swi2_click{"swi2_click"};  // it was last turned off

// A scene has played.
inline constexpr Flag anim_over1{"anim_over1"};  // the sister's arrival
inline constexpr Flag anim_over2{"anim_over2"};  // the boy's waking

inline constexpr Item letter{1, "Letter", Flag{"letter_taken"}};
inline constexpr Item bankCard{2, "ATM Card", Flag{"card_taken"}};
inline constexpr Item carKey{3, "Car Key", Flag{"key_taken1"}};
inline constexpr Item rod{4, "Rod", Flag{"rod_taken"}};
inline constexpr Item houseKey{5, "Key", Flag{"key_taken2"}};
inline constexpr Item cake{6, "Cake", Flag{"cake_taken"}};
inline constexpr Item knife{7, "Knife", Flag{"knife_taken"}};
inline constexpr Item cakePiece{8, "Cake Piece", Flag{"cakepiece_taken"}};
inline constexpr Item crownCard{9, "Greeting Card", Flag{"greeting_taken1"}};
inline constexpr Item gift{10, "Gift", Flag{"gift_taken"}};
inline constexpr Item fishCard{11, "Greeting Card", Flag{"greeting_taken2"}};
inline constexpr Item mainCard{12, "Greeting Card", Flag{"maingreeting_taken"}};
inline constexpr Item flowerCard{13, "Greeting Card", Flag{"greeting_taken3"}};
inline constexpr Item heartKey{14, "Key", Flag{"key_taken3"}};
inline constexpr Item spray{15, "Spray", Flag{"spray_taken"}};
inline constexpr Item dogFrame{16, "Dog Frame", Flag{"dog_taken"}};  // stays on the piano
inline constexpr Item heartWhistle{17, "Whistle", Flag{"whistle_taken1"}};
inline constexpr Item star{18, "Star", Flag{"star_taken"}};
inline constexpr Item starWhistle{19, "Whistle", Flag{"whistle_taken2"}};
inline constexpr Item stripedCracker{20, "Crackers", Flag{"fire_taken1"}};
inline constexpr Item dottedCracker{21, "Crackers", Flag{"fire_taken2"}};
inline constexpr Item zigzagCracker{22, "Crackers", Flag{"fire_taken3"}};
inline constexpr Item checkedCracker{23, "Crackers", Flag{"fire_taken4"}};
inline constexpr Item boltWhistle{24, "Whistle", Flag{"whistle_taken3"}};
inline constexpr Item moonWhistle{25, "Whistle", Flag{"whistle_taken4"}};
inline constexpr Item moonPaper{26, "Clue Paper", Flag{"piece_taken1"}};
inline constexpr Item sunPaper{27, "Clue Paper", Flag{"piece_taken2"}};
inline constexpr Item rocketKey{28, "Key", Flag{"finalkey_taken"}};

}  // namespace brindlecove::level4
