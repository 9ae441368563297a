// Code page 437, the PC's character set, and Unicode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

char32_t cp437_to_unicode(uint8_t code);
// The UTF-8 form of a code's glyph (code 0 shows as a blank).
const char* cp437_to_utf8(uint8_t code);
// -1 when the character has no code page 437 code.
int unicode_to_cp437(char32_t c);
// UTF-8 text (box-drawing characters written as themselves) to CP437 bytes.
std::string cp437(std::string_view utf8);
