#pragma once
#include <string_view>

// Code page 437 as the PC's character generator draws it: the one table of
// the code page, for the screen, the images written in source and the names
// DOS spells in it.
namespace pc {

// The Unicode code point of each byte's glyph, 00h to FFh. 00h is drawn
// blank like a space, 01h to 1Fh and 7Fh are the pictures the PC shows for
// control codes, FFh is the no-break space.
inline constexpr std::u32string_view Cp437Glyphs =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"        // 00h
    U" !\"#$%&'()*+,-./0123456789:;<=>?"       // 20h
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"       // 40h
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"        // 60h
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"        // 80h
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"        // A0h
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"        // C0h
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";  // E0h
static_assert(Cp437Glyphs.size() == 256);

}  // namespace pc
