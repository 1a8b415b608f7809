// Level 2's flags and items. Their names and numbers are in saved games, and must not change, odd spellings included.
#pragma once

#include "level_framework/item.h"

namespace brindlecove::level2 {

// A puzzle is solved.
inline constexpr Flag num1_Corrected{"num1_Corrected"};    // the linen press
inline constexpr Flag num2_Corrected{"num2_Corrected"};    // the window seat
inline constexpr Flag num3_Corrected{"num3_Corrected"};    // the key cupboard
inline constexpr Flag num3A_Corrected{"num3A_Corrected"};  // the beehive
inline constexpr Flag num4_Corrected{"num4_Corrected"};    // the dresser's drawer
inline constexpr Flag num5_Corrected{"num5_Corrected"};    // the letter cupboard
inline constexpr Flag num6_Corrected{"num6_Corrected"};    // the canteen of cutlery
inline constexpr Flag num7_Corrected{"num7_Corrected"};    // the weather house
inline constexpr Flag num9_Corrected{"num9_Corrected"};    // the knife box
inline constexpr Flag num10_Corrected{"num10_Corrected"};  // the billing machine
inline constexpr Flag num11_Corrected{"num11_Corrected"};  // the knot garden, solved or skipped

// An item has been used.
inline constexpr Flag screw_hit{"screw_hit"};
inline constexpr Flag fork_hit{"fork_hit"};
inline constexpr Flag hammer_hit{"hammer_hit"};  // the dressing room's key
inline constexpr Flag firestick_hit{"firestick_hit"};
inline constexpr Flag key1_hit{"key1_hit"};
inline constexpr Flag shavol_hit{"shavol_hit"};  // the shovel
inline constexpr Flag knife_hit{"knife_hit"};
inline constexpr Flag key2_hit{"key2_hit"};
inline constexpr Flag key2A_hit{"key2A_hit"};  // the gate has swung open

// Something has been opened by hand.
inline constexpr Flag box_opened{"box_opened"};
inline constexpr Flag door2_opened{"door2_opened"};
inline constexpr Flag tch{"tch"};  // the shed's blind
inline constexpr Flag switchon{"switchon"};
inline constexpr Flag fired{"fired"};  // the match is struck
inline constexpr Flag remote_turned{"remote_turned"};
inline constexpr Flag bck_opened{"bck_opened"};  // the remote's back

// A clue has been seen.
inline constexpr Flag clue1_saw{"clue1_saw"};  // the charms
inline constexpr Flag clue2_saw{"clue2_saw"};  // the china on the blind
inline constexpr Flag clue3_saw{"clue3_saw"};  // the bee sampler
inline constexpr Flag clue4_saw{"clue4_saw"};  // the china on the candle's card
inline constexpr Flag clue5_saw{"clue5_saw"};  // the fountain's jets
inline constexpr Flag clue6_saw{"clue6_saw"};  // the barrow's prices or the shopping list
inline constexpr Flag clue7_saw{"clue7_saw"};  // the four gnomes
inline constexpr Flag clue8_saw{"clue8_saw"};
inline constexpr Flag clue9_saw{"clue9_saw"};
inline constexpr Flag clue10_saw{"clue10_saw"};
inline constexpr Flag clue11_saw{"clue11_saw"};  // the knot garden's plan
inline constexpr Flag clue12_saw{"clue12_saw"};  // the cats
inline constexpr Flag clue13_saw{"clue13_saw"};  // the receipt
inline constexpr Flag clue14_saw{"clue14_saw"};  // the pair of forks

inline constexpr Item hairdryer{1, "hairdryer", Flag{"hairdrier_taken"}};
inline constexpr Item screwdriver{2, "screwdriver", Flag{"screwdriver_taken"}};
inline constexpr Item doorKey{3, "key", Flag{"hammer_taken"}};
inline constexpr Item matchbox{4, "matchbox", Flag{"matchbox_taken"}};
inline constexpr Item billingMachine{5, " Billing machine", Flag{"machine_taken"}};
inline constexpr Item silverFork{6, "fork", Flag{"fork1_taken"}};
inline constexpr Item chestKey{7, "key", Flag{"key1_taken"}};
inline constexpr Item shovel{8, "shovel", Flag{"shavol_taken"}};
inline constexpr Item goldenFork{9, "fork", Flag{"fork2_taken"}};
inline constexpr Item knife{10, "knife", Flag{"knife_taken"}};
inline constexpr Item remote{11, "remote", Flag{"remote_taken"}};
inline constexpr Item gateKey{12, "key", Flag{"key2_taken"}};
inline constexpr Item firestick{13, "firestick", Flag{"firestick_taken"}};

}  // namespace brindlecove::level2
