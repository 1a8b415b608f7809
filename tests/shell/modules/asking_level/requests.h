// The buttons of a level that does nothing but make requests of the shell. Its field `answers` lists what it is told.
#pragma once

namespace brindlecove::ask {

inline constexpr int level = 42;

inline constexpr const char* hint = "ask1";
inline constexpr const char* skip = "ask2";
inline constexpr const char* walkthrough = "ask3";
inline constexpr const char* secondVideo = "ask4";
inline constexpr const char* pagesThatDoNotExist = "ask5";
inline constexpr const char* completion = "ask6";
inline constexpr const char* menuInOneSecond = "ask7";
/// Asks for the second from inside the answer to the first.
inline constexpr const char* twoHints = "ask8";

}  // namespace brindlecove::ask
