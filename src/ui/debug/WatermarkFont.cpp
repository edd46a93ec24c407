/*
 * Builds a bitmap font in memory from glyph drawings written as text. BuildWatermarkFont gives
 * each drawing the next cell of a single page, inks its pixels there and registers each of its
 * character codes with that cell's position and metrics. Data runs the build once and hands the
 * same font to each caller. A drawing's place in the table decides its cell, so reordering the
 * table moves cells, but the lookup by character code stays correct.
 */
#include "ui/debug/WatermarkFont.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace tobrins::ui::debug {
namespace {

// In font pixels, for both width and height. At 4 × 6 pixels a cell, the page holds 16 columns and
// 10 full rows, which is 160 cells.
constexpr int kWatermarkPageSize = 64;
// Each drawing in the table must have exactly this many characters per row and
// kWatermarkGlyphHeight rows.
constexpr int kWatermarkGlyphWidth = 3;
constexpr int kWatermarkGlyphHeight = 5;
// A glyph's cell on the page: the glyph and one empty column and row.
constexpr int kWatermarkCellWidth = kWatermarkGlyphWidth + 1;
// The spare row and column keep neighbouring drawings from touching on the page. The cell width is
// also the pen's advance, so it sets the gap between letters on the screen too.
constexpr int kWatermarkCellHeight = kWatermarkGlyphHeight + 1;
// Distance in font pixels from the top of a line down to the baseline on which the glyphs stand.
constexpr int kWatermarkBase = 9;
// BMFont's channel field is a bit mask; 15 sets all four bits, so the glyph is present in each
// colour channel.
constexpr int kWatermarkAllChannels = 15;

// One drawing of the page and every character that shows it: lower case looks like upper case,
// and a Cyrillic letter that looks like a Latin one shares its drawing.
struct WatermarkGlyph {
    // Each code gets a map entry of its own. A code must appear in one drawing only: emplace keeps
    // the first entry and silently ignores a later one.
    std::u32string_view codes;
    // From top to bottom; "#" is ink and any other character is empty. The build indexes these
    // views without a bounds check, so a row shorter than the glyph width would be read past its
    // end.
    std::array<std::string_view, kWatermarkGlyphHeight> rows;
};

// clang-format off
constexpr std::array kWatermarkGlyphs{
    WatermarkGlyph{U"0", {"###", "#.#", "#.#", "#.#", "###"}},
    WatermarkGlyph{U"1", {".#.", "##.", ".#.", ".#.", "###"}},
    WatermarkGlyph{U"2", {"###", "..#", "###", "#..", "###"}},
    WatermarkGlyph{U"3", {"###", "..#", "###", "..#", "###"}},
    WatermarkGlyph{U"4", {"#.#", "#.#", "###", "..#", "..#"}},
    WatermarkGlyph{U"5", {"###", "#..", "###", "..#", "###"}},
    WatermarkGlyph{U"6", {"###", "#..", "###", "#.#", "###"}},
    WatermarkGlyph{U"7", {"###", "..#", "..#", ".#.", ".#."}},
    WatermarkGlyph{U"8", {"###", "#.#", "###", "#.#", "###"}},
    WatermarkGlyph{U"9", {"###", "#.#", "###", "..#", "###"}},
    WatermarkGlyph{U"AaАа", {".#.", "#.#", "###", "#.#", "#.#"}},
    WatermarkGlyph{U"BbВв", {"##.", "#.#", "##.", "#.#", "##."}},
    WatermarkGlyph{U"CcСс", {".##", "#..", "#..", "#..", ".##"}},
    WatermarkGlyph{U"Dd", {"##.", "#.#", "#.#", "#.#", "##."}},
    WatermarkGlyph{U"EeЕеЀѐЁё", {"###", "#..", "##.", "#..", "###"}},
    WatermarkGlyph{U"Ff", {"###", "#..", "##.", "#..", "#.."}},
    WatermarkGlyph{U"Gg", {".##", "#..", "#.#", "#.#", ".##"}},
    WatermarkGlyph{U"HhНн", {"#.#", "#.#", "###", "#.#", "#.#"}},
    WatermarkGlyph{U"IiІіЇї", {"###", ".#.", ".#.", ".#.", "###"}},
    WatermarkGlyph{U"JjЈј", {"..#", "..#", "..#", "#.#", ".#."}},
    WatermarkGlyph{U"KkКкЌќ", {"#.#", "#.#", "##.", "#.#", "#.#"}},
    WatermarkGlyph{U"Ll", {"#..", "#..", "#..", "#..", "###"}},
    WatermarkGlyph{U"MmМм", {"#.#", "###", "###", "#.#", "#.#"}},
    WatermarkGlyph{U"Nn", {"##.", "#.#", "#.#", "#.#", "#.#"}},
    WatermarkGlyph{U"OoОо", {".#.", "#.#", "#.#", "#.#", ".#."}},
    WatermarkGlyph{U"PpРр", {"##.", "#.#", "##.", "#..", "#.."}},
    WatermarkGlyph{U"Qq", {".#.", "#.#", "#.#", "##.", ".##"}},
    WatermarkGlyph{U"Rr", {"##.", "#.#", "##.", "#.#", "#.#"}},
    WatermarkGlyph{U"SsЅѕ", {".##", "#..", ".#.", "..#", "##."}},
    WatermarkGlyph{U"TtТт", {"###", ".#.", ".#.", ".#.", ".#."}},
    WatermarkGlyph{U"Uu", {"#.#", "#.#", "#.#", "#.#", "###"}},
    WatermarkGlyph{U"Vv", {"#.#", "#.#", "#.#", "#.#", ".#."}},
    WatermarkGlyph{U"Ww", {"#.#", "#.#", "###", "###", "#.#"}},
    WatermarkGlyph{U"XxХх", {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    WatermarkGlyph{U"Yy", {"#.#", "#.#", ".#.", ".#.", ".#."}},
    WatermarkGlyph{U"Zz", {"###", "..#", ".#.", "#..", "###"}},
    WatermarkGlyph{U"!", {".#.", ".#.", ".#.", "...", ".#."}},
    WatermarkGlyph{U"\"", {"#.#", "#.#", "...", "...", "..."}},
    WatermarkGlyph{U"#", {"#.#", "###", "#.#", "###", "#.#"}},
    WatermarkGlyph{U"$", {".##", "##.", ".#.", ".##", "##."}},
    WatermarkGlyph{U"%", {"#..", "..#", ".#.", "#..", "..#"}},
    WatermarkGlyph{U"&", {".#.", "#.#", ".#.", "#.#", ".##"}},
    WatermarkGlyph{U"'", {".#.", ".#.", "...", "...", "..."}},
    WatermarkGlyph{U"(", {"..#", ".#.", ".#.", ".#.", "..#"}},
    WatermarkGlyph{U")", {"#..", ".#.", ".#.", ".#.", "#.."}},
    WatermarkGlyph{U"*", {"...", "#.#", ".#.", "#.#", "..."}},
    WatermarkGlyph{U"+", {"...", ".#.", "###", ".#.", "..."}},
    WatermarkGlyph{U",", {"...", "...", "...", ".#.", "#.."}},
    WatermarkGlyph{U"-", {"...", "...", "###", "...", "..."}},
    WatermarkGlyph{U".", {"...", "...", "...", "...", ".#."}},
    WatermarkGlyph{U"/", {"..#", "..#", ".#.", "#..", "#.."}},
    WatermarkGlyph{U":", {"...", ".#.", "...", ".#.", "..."}},
    WatermarkGlyph{U";", {"...", ".#.", "...", ".#.", "#.."}},
    WatermarkGlyph{U"<", {"..#", ".#.", "#..", ".#.", "..#"}},
    WatermarkGlyph{U"=", {"...", "###", "...", "###", "..."}},
    WatermarkGlyph{U">", {"#..", ".#.", "..#", ".#.", "#.."}},
    WatermarkGlyph{U"?", {"##.", "..#", ".#.", "...", ".#."}},
    WatermarkGlyph{U"@", {".#.", "#.#", "###", "#..", ".##"}},
    WatermarkGlyph{U"[", {"##.", "#..", "#..", "#..", "##."}},
    WatermarkGlyph{U"\\", {"#..", "#..", ".#.", "..#", "..#"}},
    WatermarkGlyph{U"]", {".##", "..#", "..#", "..#", ".##"}},
    WatermarkGlyph{U"^", {".#.", "#.#", "...", "...", "..."}},
    WatermarkGlyph{U"_", {"...", "...", "...", "...", "###"}},
    WatermarkGlyph{U"`", {"#..", ".#.", "...", "...", "..."}},
    WatermarkGlyph{U"{", {".##", ".#.", "##.", ".#.", ".##"}},
    WatermarkGlyph{U"|", {".#.", ".#.", ".#.", ".#.", ".#."}},
    WatermarkGlyph{U"}", {"##.", ".#.", ".##", ".#.", "##."}},
    WatermarkGlyph{U"~", {"...", ".##", "##.", "...", "..."}},
    WatermarkGlyph{U"Бб", {"###", "#..", "##.", "#.#", "##."}},
    WatermarkGlyph{U"ГгЃѓ", {"###", "#..", "#..", "#..", "#.."}},
    WatermarkGlyph{U"Дд", {".##", "#.#", "#.#", "###", "#.#"}},
    WatermarkGlyph{U"Жж", {"#.#", "###", ".#.", "###", "#.#"}},
    WatermarkGlyph{U"Зз", {"##.", "..#", ".#.", "..#", "##."}},
    WatermarkGlyph{U"ИиЍѝ", {"#.#", "#.#", "#.#", "##.", "#.#"}},
    WatermarkGlyph{U"Йй", {".#.", "#.#", "#.#", "##.", "#.#"}},
    WatermarkGlyph{U"ЛлЉљ", {".##", "#.#", "#.#", "#.#", "#.#"}},
    WatermarkGlyph{U"Пп", {"###", "#.#", "#.#", "#.#", "#.#"}},
    WatermarkGlyph{U"Уу", {"#.#", "#.#", ".##", "..#", "##."}},
    WatermarkGlyph{U"Ўў", {".#.", "#.#", ".##", "..#", "##."}},
    WatermarkGlyph{U"Фф", {"###", "#.#", "###", ".#.", ".#."}},
    WatermarkGlyph{U"Цц", {"#.#", "#.#", "#.#", "###", "..#"}},
    WatermarkGlyph{U"Чч", {"#.#", "#.#", ".##", "..#", "..#"}},
    WatermarkGlyph{U"ШшЩщ", {"#.#", "#.#", "###", "###", "###"}},
    WatermarkGlyph{U"Ъъ", {"##.", ".#.", ".##", ".#.", ".##"}},
    WatermarkGlyph{U"Ыы", {"#.#", "#.#", "##.", "#.#", "##."}},
    WatermarkGlyph{U"Ьь", {"#..", "#..", "##.", "#.#", "##."}},
    WatermarkGlyph{U"Ээ", {"##.", "..#", ".##", "..#", "##."}},
    WatermarkGlyph{U"Юю", {"#.#", "###", "###", "###", "#.#"}},
    WatermarkGlyph{U"Яя", {".##", "#.#", ".##", "#.#", "#.#"}},
    WatermarkGlyph{U"ЂђЋћ", {"###", ".#.", ".##", ".#.", ".#."}},
    WatermarkGlyph{U"Єє", {".##", "#..", "##.", "#..", ".##"}},
    WatermarkGlyph{U"Њњ", {"#.#", "#.#", "###", "#.#", "#.#"}},
    WatermarkGlyph{U"Џџ", {"#.#", "#.#", "#.#", "###", ".#."}},
};
// clang-format on

WatermarkFont::Font BuildWatermarkFont() {
    // The order of the steps matters: the space is registered while the shared character record
    // still has no size, the drawings follow, and the page is moved into the font last.
    WatermarkFont::Font font;
    font.Info = WatermarkFont::FontInfo{"cc.yal.6w4", 12, 0, 0, "", 1, 100, 0, 1, "0,0,0,0", "0,0", 0};
    // A line is 12 font pixels high, which Watermark's scale of 2 turns into 24 texture pixels,
    // the full height of its strip. The two page sizes must match the bitmap allocated below.
    font.Common =
        WatermarkFont::Common{12, kWatermarkBase, kWatermarkPageSize, kWatermarkPageSize, 1, 0, 1, 0, 0, 0};
    WatermarkFont::Page page;
    page.Id = 0;
    // The bitmap starts at full size and all empty, so the loops below only have to write the
    // inked pixels and can index it directly.
    page.File.assign(kWatermarkPageSize, std::vector<std::uint8_t>(kWatermarkPageSize, 0));

    constexpr int columns = kWatermarkPageSize / kWatermarkCellWidth;
    // Guards those unchecked writes: a table of more than 16 × 10 = 160 drawings stops the build
    // instead of running off the bottom of the page.
    static_assert(kWatermarkGlyphs.size() <= columns * (kWatermarkPageSize / kWatermarkCellHeight),
                  "every drawing has a cell of its own on the page");
    // One record is reused for all characters, and each emplace stores a copy of it. Page, channel
    // and advance are set once and carry over to each entry, which makes the font fixed-width:
    // narrow marks such as "." move the pen as far as "M" does.
    WatermarkFont::Character character;
    character.Page = 0;
    character.Chnl = kWatermarkAllChannels;
    character.XAdvance = kWatermarkCellWidth;
    // The space draws nothing and only moves the pen.
    font.Characters.emplace(U' ', character);

    // The size is set only after the space has been stored. Had it been set earlier, the space
    // would show the cell at 0, 0, which holds the drawing of "0".
    character.Width = kWatermarkGlyphWidth;
    character.Height = kWatermarkGlyphHeight;
    character.YOffset = kWatermarkBase - kWatermarkGlyphHeight;
    for (std::size_t index = 0; index < kWatermarkGlyphs.size(); ++index) {
        const WatermarkGlyph& glyph = kWatermarkGlyphs[index];
        // Cells fill from left to right, then downwards. The drawing of "G" has index 16, so X =
        // 16 % 16 × 4 = 0 and Y = 16 / 16 × 6 = 6, the first cell of the second row.
        character.X = static_cast<int>(index) % columns * kWatermarkCellWidth;
        character.Y = static_cast<int>(index) / columns * kWatermarkCellHeight;
        for (int row = 0; row < kWatermarkGlyphHeight; ++row) {
            for (int column = 0; column < kWatermarkGlyphWidth; ++column) {
                if (glyph.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == '#') {
                    page.File[static_cast<std::size_t>(character.Y + row)]
                             [static_cast<std::size_t>(character.X + column)] = 1;
                }
            }
        }
        // Look-alikes share one cell: Latin "A" and "a" and their Cyrillic twins get four entries
        // with the same X and Y.
        for (const char32_t code : glyph.codes) {
            font.Characters.emplace(code, character);
        }
    }
    // Moving empties the local page, so this has to follow the last write to it. It becomes
    // element 0, the index stored in each character's Page and the page that Watermark::DrawText
    // takes with front().
    font.Pages.push_back(std::move(page));
    return font;
}

}  // namespace

// The function-local static is built by the first caller, and C++ makes other threads wait until
// that is done. The reference stays valid until the program's static objects are destroyed.
const WatermarkFont::Font& WatermarkFont::Data() {
    static const Font font = BuildWatermarkFont();
    return font;
}

}  // namespace tobrins::ui::debug
