/*
 * Reads arbitrary bytes as styled text, once with markup off and once with it on, and aborts when
 * a character's offset, size or code leaves the range checked here.
 */
#include "engine/render/text/Markup.h"

#include <cstdlib>

/// Chat lines and names reach the markup reader as the players typed them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ebrin;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const bool markup : {false, true}) {
        std::size_t last = 0;
        for (const StyledCharacter& character : ReadStyledText(text, {.m_Size = 12}, markup)) {
            if (character.m_Offset >= size || character.m_Offset < last) std::abort();
            // Negating the comparison also catches a size that is NaN, which a plain test for less
            // than zero would let through.
            if (!(character.m_Style.m_Size >= 0) || character.m_Code > 0x10FFFF) std::abort();
            last = character.m_Offset;
        }
    }
    return 0;
}
