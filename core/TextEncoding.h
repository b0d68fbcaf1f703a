#pragma once
#include <string>
#include <string_view>

namespace KelvoGame {

// How text is stored in a file. The game's own strings are UTF-8; these turn them into a file's bytes
// and back. A character the encoding cannot hold is stored as "?", and so is a byte that cannot be read.
enum class TextEncoding {
    ASCII,   // 7 bits a character
    UTF8,    // the game's own form, stored as it is
    Latin1,  // one byte a character, the first 256 code points
};

// UTF-8 text as the bytes of `encoding`.
std::string EncodeText(std::string_view text, TextEncoding encoding);
// Bytes of `encoding` as UTF-8 text.
std::string DecodeText(std::string_view bytes, TextEncoding encoding);

}  // namespace KelvoGame
