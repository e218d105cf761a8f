/*
 * Decodes UTF-8 into code points, works on those, and encodes them again where a text is returned,
 * so a cut never splits a multi-byte character.
 */
#include "foundation/text/Characters.h"

#include <clocale>
#include <cwctype>
#include <iterator>

#include <utf8cpp/utf8.h>

namespace ebrin::Characters {

namespace {

std::u32string Decode(std::string_view text) {
    return utf8::utf8to32(utf8::replace_invalid(text));
}

std::string MapLetters(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
    // Not the user's locale: a name must compare the same way on every machine.
    static const locale_t unicode = [] {
        const locale_t found = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        // Where the system lacks C.UTF-8, the plain C locale still gives the map one to work with.
        return found ? found : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    std::u32string letters = Decode(text);
    // One code point becomes exactly one, so the length in characters stays the same.
    for (char32_t& letter : letters) letter = map(letter, unicode);
    return utf8::utf32to8(letters);
}

}  // namespace

std::size_t Count(std::string_view text) {
    return Decode(text).size();
}

// The count is in code points: First("éa", 1) gives "é", which is two bytes.
std::string First(std::string_view text, std::size_t count) {
    return utf8::utf32to8(Decode(text).substr(0, count));
}

std::string ToLower(std::string_view text) {
    return MapLetters(text, towlower_l);
}

std::string ToUpper(std::string_view text) {
    return MapLetters(text, towupper_l);
}

}  // namespace ebrin::Characters
