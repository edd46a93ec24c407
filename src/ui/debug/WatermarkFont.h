#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tobrins::ui::debug {

// The watermark's own small bitmap font, laid out as an AngelCode BMFont text file is: the
// printable ASCII characters and the Cyrillic block U+0400 to U+045F on one 64 × 64 page, 12
// pixels a line.
class WatermarkFont {
public:
    struct FontInfo {
        std::string Face;
        int Size = 0;
        int Bold = 0;
        int Italic = 0;
        std::string Charset;
        int Unicode = 0;
        int StretchH = 0;
        int Smooth = 0;
        int Aa = 0;
        std::string Padding;
        std::string Spacing;
        int Outline = 0;
    };
    struct Common {
        int LineHeight = 0;
        int Base = 0;
        int ScaleW = 0;
        int ScaleH = 0;
        int Pages = 0;
        int Packed = 0;
        int AlphaChnl = 0;
        int RedChnl = 0;
        int GreenChnl = 0;
        int BlueChnl = 0;
    };
    struct Page {
        int Id = 0;
        // By row, then column: 0 empty, anything else ink.
        std::vector<std::vector<std::uint8_t>> File;
    };
    struct Character {
        int Id = 0;
        int X = 0;
        int Y = 0;
        int Width = 0;
        int Height = 0;
        int XOffset = 0;
        int YOffset = 0;
        int XAdvance = 0;
        int Page = 0;
        int Chnl = 0;
    };
    struct Font {
        FontInfo Info;
        WatermarkFont::Common Common;
        std::vector<Page> Pages;
        // By character code.
        std::map<char32_t, Character> Characters;
    };

    // Built at the first use.
    static const Font& Data();
};

}  // namespace tobrins::ui::debug
