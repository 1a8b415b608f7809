/*
 * Makes broken input from a seed: `damage` alters the bytes it is given, while the `odd` methods
 * write a JSON value, an XML attribute's value or an XML element. Each rolls for a case and then
 * for the sizes or picks inside it, all on the one generator of its Mutation. What a seed gives
 * thus depends on the number and order of the rolls, and a case added or moved changes what
 * existing seeds yield. `below` divides by its limit, which must not be zero.
 */
#include "tests/support/mutation.h"

#include <cstdlib>

namespace brindlecove {
namespace {

// Stray continuation bytes, a cut sequence, an overlong form, a surrogate and values beyond Unicode.
const std::string_view invalidUtf8[] = {"\x80",
                                        "\xbf\xbf",
                                        "\xc3",
                                        "\xc0\xaf",
                                        "\xed\xa0\x80",
                                        "\xf4\x90\x80\x80",
                                        "\xf8\x88\x80\x80\x80",
                                        "\xff\xfe",
                                        std::string_view("\0", 1)};

std::string repeated(std::string_view part, std::size_t times) {
    std::string whole;
    whole.reserve(part.size() * times);
    for (std::size_t i = 0; i < times; ++i) whole += part;
    return whole;
}

std::string nested(std::string_view open, std::string_view inner, std::string_view close, std::size_t depth) {
    return repeated(open, depth) + std::string(inner) + repeated(close, depth);
}

}  // namespace

unsigned seedCount() {
    const char* wanted = std::getenv("BRINDLECOVE_SEEDS");
    // A value that does not start with a number makes `std::stoi` throw.
    return wanted ? static_cast<unsigned>(std::stoi(wanted)) : 3;
}

std::string Mutation::damage(std::string bytes) {
    for (std::size_t times = 1 + below(3); times > 0; --times) {
        // The 1 added to both limits lets `at` be the end and `length` be nothing or all that is
        // left: of 10 bytes, `at` 4 allows lengths 0 to 6, and `at` 10 only 0. It also keeps the
        // limits above zero when `bytes` is empty.
        const std::size_t at = below(bytes.size() + 1);
        const std::size_t length = below(bytes.size() - at + 1);
        switch (below(7)) {
        case 0: bytes.resize(at); break;
        case 1:
            // One to eight flips of a single bit each; two that hit the same bit undo each other.
            // Empty bytes end the loop before `below` could divide by zero.
            for (std::size_t flips = 1 + below(8); flips > 0 && !bytes.empty(); --flips)
                bytes[below(bytes.size())] ^= static_cast<char>(1 << below(8));
            break;
        case 2:
            if (at < bytes.size()) bytes[at] = static_cast<char>(below(256));
            break;
        // The table holds views with their lengths, so its lone zero byte is inserted too, where a
        // plain C string would end before it.
        case 3: bytes.insert(at, pick(invalidUtf8)); break;
        case 4: bytes.erase(at, length); break;
        case 5: bytes.insert(below(bytes.size() + 1), bytes.substr(at, length)); break;
        default: bytes.replace(at, std::min<std::size_t>(length, 8), anyNumber()); break;
        }
    }
    return bytes;
}

std::string Mutation::anyNumber() {
    // Many lie at the edge of a number type: 1e400 overflows a double, 2147483648 is one too many
    // for a signed 32-bit integer, and 9007199254740993 has no exact double.
    static const char* const numbers[] = {"0",
                                          "-1",
                                          "-0",
                                          "1.5",
                                          "1e308",
                                          "-1e308",
                                          "1e400",
                                          "-1e-400",
                                          "4e-320",
                                          "2147483648",
                                          "-2147483649",
                                          "9007199254740993",
                                          "18446744073709551616",
                                          "1e15",
                                          "99999999999999999999999999999999999999999999",
                                          "0.0000001"};
    return pick(numbers);
}

std::string Mutation::oddJson() {
    switch (below(12)) {
    // `pick` returns a reference into a temporary list. The string is built from it before the
    // statement ends, so the reference must not be kept for later.
    case 0: return pick({"null", "true", "false", "{}", "[]", "\"\"", "\"0\"", "\"99\"", "\"-5\"", "\"1e999\""});
    case 1: return anyNumber();
    case 2: return '"' + std::string(pick(invalidUtf8)) + "abc\"";
    case 3: return pick({"\"\\ud800\"", "\"\\udc00x\"", "\"\\u0000\"", "\"\\uffff\"", "\"\xe2\x80\xae\xd9\x85\""});
    case 4: return '"' + repeated("long", 1 + below(200'000)) + '"';
    // Each repeated item ends in a comma and the closing 1 follows the last, so the list stays
    // valid: no items give [1], two give [0,0,1].
    case 5: return '[' + repeated("0,", below(300'000)) + "1]";
    case 6: return '[' + repeated("{\"a\":[1,\"b\"]},", below(2000)) + "null]";
    case 7: return nested("[", "1", "]", 60 + below(10));
    case 8: return nested("{\"a\":", "{}", "}", 60 + below(10));
    // From 1,000 to 300,999 levels, all properly closed, so that depth is the one odd thing. Cases
    // 7 and 8 go 60 to 69 deep.
    case 9: return nested("[", "", "]", 1000 + below(300'000));
    case 10:
        return pick({"[true,true,\"3\",\"i3\"]", "[1,1,9999999999,\"i\"]", "[true]", "[true,true,-1,null]",
                     "[true,true,{},[]]", "[\"\",0,3,3]"});
    default:
        return pick({"\"main2\"", "\"zoom7\"", "\"iner1\"", "\"cong\"", "\"start\"", "\"game\"", "\"empty\"",
                     "\"main1.zoom3\"", "\"Game1\"", "\"greek\""});
    }
}

std::string Mutation::oddAttribute() {
    switch (below(6)) {
    case 0: return pick({"", "0", "-1", "1e400", "NaN", "inf", "1.0", "99.5", "2.0.1", "1,5", " 1.1 "});
    case 1: return anyNumber();
    case 2: return "x" + std::string(pick(invalidUtf8)) + "y";
    case 3:
        return pick({"&#0;", "&#xD800;", "&#x110000;", "&bogus;", "&amp;&lt;", "javascript:alert(1)",
                     "file:///etc/passwd", "https://", "http://[::1", "HTTPS://EXAMPLE.COM/"});
    case 4: return repeated("https://example.com/", 1 + below(50'000));
    default: return std::string(pick({"1", "2", "3", "4", "5"}));
    }
}

std::string Mutation::oddElement() {
    switch (below(6)) {
    case 0: return nested("<a>", "", "</a>", 60 + below(10));
    case 1: return nested("<a>", "", "</a>", 1000 + below(100'000));
    case 2: return repeated("<New id='9'/><Changed id='3'/>", below(100'000));
    // Puts none to nine brackets right before the end mark, where a parser could take them for its
    // beginning.
    case 3: return "<![CDATA[" + repeated("]", below(10)) + "]]>";
    case 4:
        return pick({"<?xml version='1.0'?>", "<!DOCTYPE a [<!ENTITY e 'eeeeeeeeee'>]>", "<!-- -->", "</a>",
                     "<a b='1' b='2'/>", "<:/>", "<New id=9/>"});
    default: return "\xef\xbb\xbf";
    }
}

}  // namespace brindlecove
