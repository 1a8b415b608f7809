// Level 5's flags and items. Their names and numbers are in saved games, and must not change.
#pragma once

#include "level_framework/condition.h"
#include "level_framework/item.h"

namespace brindlecove::level5 {

// A dial lock is solved.
inline constexpr Flag num1_Corrected{"num1_Corrected"};  // the snowman's drawer
inline constexpr Flag num2_Corrected{"num2_Corrected"};  // the weather box
inline constexpr Flag num3_Corrected{"num3_Corrected"};  // the boot cupboard
inline constexpr Flag num4_Corrected{"num4_Corrected"};  // the tobacco cabinet
inline constexpr Flag num5_Corrected{"num5_Corrected"};  // the great cask
inline constexpr Flag num6_Corrected{"num6_Corrected"};  // the games cupboard
inline constexpr Flag num7_Corrected{"num7_Corrected"};  // the star chest
inline constexpr Flag num8_Corrected{"num8_Corrected"};  // the owl safe

// The clue to the lock of that number has been seen. The star chest has four instead.
inline constexpr Flag Clue_saw1{"Clue_saw1"};
inline constexpr Flag Clue_saw2{"Clue_saw2"};
inline constexpr Flag Clue_saw3{"Clue_saw3"};
inline constexpr Flag Clue_saw4{"Clue_saw4"};
inline constexpr Flag Clue_saw5{"Clue_saw5"};
inline constexpr Flag Clue_saw6{"Clue_saw6"};
inline constexpr Flag Clue_saw8{"Clue_saw8"};
inline constexpr Flag star_saw1{"star_saw1"};
inline constexpr Flag star_saw2{"star_saw2"};
inline constexpr Flag star_saw3{"star_saw3"};
inline constexpr Flag star_saw4{"star_saw4"};

inline Condition allStarsSeen() {
    return star_saw1 && star_saw2 && star_saw3 && star_saw4;
}

// The item of that kind has been used.
inline constexpr Flag i1_Hit{"i1_Hit"};
inline constexpr Flag i3_Hit{"i3_Hit"};
inline constexpr Flag i5_Hit{"i5_Hit"};
inline constexpr Flag i14_Hit{"i14_Hit"};
inline constexpr Flag i19_Hit{"i19_Hit"};
inline constexpr Flag i21_Hit{"i21_Hit"};
inline constexpr Flag i22_Hit{"i22_Hit"};
inline constexpr Flag i23_Hit{"i23_Hit"};

// A place on a board is filled, and the board is full: "dink" for pipes, "rink" for rings, "pink" for paper.
inline constexpr Flag dinkhit1{"dinkhit1"};
inline constexpr Flag dinkhit2{"dinkhit2"};
inline constexpr Flag dinkhit3{"dinkhit3"};
inline constexpr Flag dinksolved1{"dinksolved1"};
inline constexpr Flag rinkhit1{"rinkhit1"};
inline constexpr Flag rinkhit2{"rinkhit2"};
inline constexpr Flag rinkhit3{"rinkhit3"};
inline constexpr Flag rinksolved1{"rinksolved1"};
inline constexpr Flag pinkhit1{"pinkhit1"};
inline constexpr Flag pinkhit2{"pinkhit2"};
inline constexpr Flag pinkhit3{"pinkhit3"};
inline constexpr Flag pinkhit4{"pinkhit4"};
inline constexpr Flag pinksolved1{"pinksolved1"};

// Something has been opened by hand.
inline constexpr Flag puzzle_solvd1{"puzzle_solvd1"};  // the chess scroll
inline constexpr Flag puzzle_solvd2{"puzzle_solvd2"};  // the locket
inline constexpr Flag puzzle_solvd4{"puzzle_solvd4"};  // the bench's drawer
inline constexpr Flag puzzle_solvd5{"puzzle_solvd5"};  // the owl scroll

// A box has played its opening.
inline constexpr Flag box_opend1{"box_opend1"};  // the weather box
inline constexpr Flag box_opend2{"box_opend2"};  // the star chest
inline constexpr Flag box_opend3{"box_opend3"};  // the sleigh chest

inline constexpr Flag swap_solved1{"swap_solved1"};  // the sleigh is home, or its puzzle skipped

inline constexpr Item magnifier{1, "Magnifier", Flag{"magnifier_taken1"}};
inline constexpr Item newspaper{2, "NewsPaper", Flag{"newspaper_taken1"}};
inline constexpr Item knife{3, "Knife", Flag{"knife_taken1"}};
inline constexpr Item skates{4, "Skating shoes", Flag{"shoe_taken1"}};
inline constexpr Item trefoilKey{5, "Key", Flag{"key_taken1"}};
inline constexpr Item ashtrayPipe{6, "Smoke pipe", Flag{"smoke_taken1"}};
inline constexpr Item giftPipe{7, "Smoke pipe", Flag{"smoke_taken2"}};
inline constexpr Item bentPipe{8, "Smoke pipe", Flag{"smoke_taken3"}};
inline constexpr Item roundRing{9, "Ring", Flag{"ring_taken1"}};
inline constexpr Item squareRing{10, "Ring", Flag{"ring_taken2"}};
inline constexpr Item pointedRing{11, "Ring", Flag{"ring_taken3"}};
inline constexpr Item chessScroll{12, "Scroll", Flag{"scroll_taken1"}};
inline constexpr Item chain{13, "Chain", Flag{"chain_taken1"}};
inline constexpr Item ironKey{14, "Key", Flag{"wkey_taken1"}};
inline constexpr Item scrap1{15, "Paper Piece", Flag{"paperpiece_taken1"}};
inline constexpr Item scrap2{16, "Paper Piece", Flag{"paperpiece_taken2"}};
inline constexpr Item scrap3{17, "Paper Piece", Flag{"paperpiece_taken3"}};
inline constexpr Item scrap4{18, "Paper Piece", Flag{"paperpiece_taken4"}};
inline constexpr Item crownKey{19, "Key", Flag{"goldenkey_taken1"}};
inline constexpr Item cards{20, "Cards", Flag{"cards_taken1"}};
inline constexpr Item crackers{21, "Crackers", Flag{"firecrackers_taken1"}};
inline constexpr Item lighter{22, "Lighter", Flag{"lighter_taken1"}};
inline constexpr Item heartKey{23, "Key", Flag{"pendentkey_taken1"}};
inline constexpr Item owlScroll{24, "Scroll", Flag{"scroll_taken2"}};

}  // namespace brindlecove::level5
