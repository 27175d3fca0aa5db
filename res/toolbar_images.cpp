// The toolbar button images, 16 x 15 pixels in the classic 16-colour palette, one letter a pixel.

#include <map>

#include "platform/resources.h"
#include "res/resource.h"

namespace {

using Image = std::vector<std::string>;

// Maps each command to its button image, one string a row. Each of the ten commands in the main
// frame's toolbar table has an entry, so no button there gets the empty image; a command added to
// that table needs a picture here too.
const std::map<UINT, Image>& ButtonImages() {
    // Built once on the first call. std::map keeps the entries sorted by command id, so the order
    // written here does not matter and find is a logarithmic lookup.
    static const std::map<UINT, Image> images = {
        {ID_FILE_OPEN,
         {
             "................",
             "................",
             "................",
             ".kkkk...........",
             "kyyyyk..........",
             "kyyyyykkkkkkk...",
             "kyyyyyyyyyyyyk..",
             "kyyyyyyyyyyyyk..",
             "kyyykkkkkkkkkkkk",
             "kyykYYYYYYYYYYYk",
             "kykYYYYYYYYYYYk.",
             "kykYYYYYYYYYYk..",
             "kkYYYYYYYYYYk...",
             "kkkkkkkkkkkk....",
             "................",
         }},
        {ID_FILE_SAVE,
         {
             "................",
             ".kkkkkkkkkkkkkk.",
             ".kckwwwwwwwwkck.",
             ".kckwwwwwwwwkkk.",
             ".kckwddddddwkck.",
             ".kckwwwwwwwwkck.",
             ".kckwddddddwkck.",
             ".kckwwwwwwwwkck.",
             ".kcckkkkkkkkcck.",
             ".kcccccccccccck.",
             ".kccggggggggcck.",
             ".kccggkkggggcck.",
             ".kccggkkggggcck.",
             "..kcggggggggcck.",
             "...kkkkkkkkkkkk.",
         }},
        {ID_EDIT_COPY,
         {
             "kkkkkkkkk.......",
             "kwwwwwwwk.......",
             "kwbbbbbwk.......",
             "kwwwwwwwk.......",
             "kwbbbbkkkkkkkkk.",
             "kwwwwwkwwwwwwwk.",
             "kwbbbbkwbbbbbwk.",
             "kwwwwwkwwwwwwwk.",
             "kwbbbbkwbbbbbwk.",
             "kwwwwwkwwwwwwwk.",
             "kkkkkkkwbbbbbwk.",
             "......kwwwwwwwk.",
             "......kwbbbbbwk.",
             "......kwwwwwwwk.",
             "......kkkkkkkkk.",
         }},
        {ID_EDIT_PASTE,
         {
             ".....kkkk.......",
             ".kkkkgddgkkkk...",
             "kyyykggggkyyyk..",
             "kyyykkkkkkyyyk..",
             "kyyyyyyyyyyyyk..",
             "kyyyyykkkkkkkkk.",
             "kyyyyykwwwwwwwk.",
             "kyyyyykwbbbbbwk.",
             "kyyyyykwwwwwwwk.",
             "kyyyyykwbbbbbwk.",
             "kyyyyykwwwwwwwk.",
             "kyyyyykwbbbbbwk.",
             "kyyyyykwwwwwwwk.",
             ".kkkkkkwwwwwwwk.",
             "......kkkkkkkkk.",
         }},
        {ID_EDIT_FIND,
         {
             "...kkkkk........",
             ".kkwwCCCkk......",
             ".kwwCCCCCk......",
             "kwwCCCCCCCk.....",
             "kwCCCCCCCCk.....",
             "kCCCCCCCCCk.....",
             "kCCCCCCCCCk.....",
             "kCCCCCCCCCk.....",
             ".kCCCCCCCk......",
             ".kkCCCCCkkk.....",
             "...kkkkkkkkk....",
             ".........kkkk...",
             "..........kkkk..",
             "...........kkkk.",
             "............kk..",
         }},
        {ID_EDIT_UNDO,
         {
             "................",
             "................",
             "....B...........",
             "...BB...........",
             "..BBB...........",
             ".BBBBBBBBBBB....",
             ".BBBBBBBBBBBB...",
             "..BBB......BBB..",
             "...BB.......BB..",
             "....B.......BB..",
             "............BB..",
             "...........BBB..",
             ".........BBBB...",
             "......BBBBB.....",
             "................",
         }},
        {ID_EDIT_REDO,
         {
             "................",
             "................",
             "...........B....",
             "...........BB...",
             "...........BBB..",
             "....BBBBBBBBBBB.",
             "...BBBBBBBBBBBB.",
             "..BBB......BBB..",
             "..BB.......BB...",
             "..BB.......B....",
             "..BB............",
             "..BBB...........",
             "...BBBB.........",
             ".....BBBBB......",
             "................",
         }},
        {ID_FILE_PRINT,
         {
             "................",
             "....kkkkkkkk....",
             "....kwwwwwwk....",
             "....kwkkkkwk....",
             "....kwwwwwwk....",
             "..kkkkkkkkkkkk..",
             ".kggggggggggggk.",
             ".kggggggggggGGk.",
             ".kddddddddddddk.",
             ".kkkkkkkkkkkkkk.",
             "...kwwwwwwwwk...",
             "...kwkkkkkkwk...",
             "...kwwwwwwwwk...",
             "...kkkkkkkkkk...",
             "................",
         }},
        {ID_APP_ABOUT,
         {
             "................",
             ".....bbbbbb.....",
             "....bbbbbbbb....",
             "...bbb....bbb...",
             "...bbb....bbb...",
             "..........bbb...",
             ".........bbb....",
             "........bbb.....",
             ".......bbb......",
             ".......bbb......",
             "................",
             ".......bbb......",
             ".......bbb......",
             "................",
             "................",
         }},
        {ID_EDIT_CUT,
         {
             "...k........k...",
             "...k........k...",
             "...kk......kk...",
             "....k......k....",
             "....kk....kk....",
             ".....k....k.....",
             ".....kk..kk.....",
             "......kkkk......",
             ".......kk.......",
             "......bkkb......",
             "..bbbbb..bbbbb..",
             ".bb..bb..bb..bb.",
             ".b....b..b....b.",
             ".bb..bb..bb..bb.",
             "..bbbb....bbbb..",
         }},
    };
    // Returns a reference to the static, not a copy, so LoadToolBarImage can hand out references
    // to its rows that stay valid for the whole run.
    return images;
}

// Pairs one image letter with its colour; kPalette is a flat array scanned in order, which serves
// for its fifteen entries.
struct PaletteEntry {
    // Case matters: 'g' and 'G' are different entries, light grey and green.
    char cLetter;
    // Built with the RGB macro, so red, green and blue are packed into one COLORREF value.
    COLORREF color;
};

// The colours of the classic 16-colour palette that the images use; '.' has no entry, as it lets
// the button face show through.
constexpr PaletteEntry kPalette[] = {
    {'k', RGB(0, 0, 0)},     {'r', RGB(128, 0, 0)},     {'G', RGB(0, 128, 0)},
    {'y', RGB(128, 128, 0)}, {'b', RGB(0, 0, 128)},     {'m', RGB(128, 0, 128)},
    {'c', RGB(0, 128, 128)}, {'g', RGB(192, 192, 192)}, {'d', RGB(128, 128, 128)},
    {'R', RGB(255, 0, 0)},   {'Y', RGB(255, 255, 0)},   {'B', RGB(0, 0, 255)},
    {'M', RGB(255, 0, 255)}, {'C', RGB(0, 255, 255)},   {'w', RGB(255, 255, 255)},
};

}  // namespace

// Looks the command up in ButtonImages. A command with no picture, ID_SEPARATOR among them, gets
// an empty image rather than a null, so a caller can loop over the rows without a check and simply
// draw nothing.
const std::vector<std::string>& LoadToolBarImage(UINT nCommand) {
    // Static so that the reference returned for a missing command outlives this call; a local
    // would dangle as soon as the function returned.
    static const Image none;
    const auto& images = ButtonImages();
    // Uses find, not operator[], since the map is const and a lookup must not insert.
    const auto it = images.find(nCommand);
    return it == images.end() ? none : it->second;
}

// A letter outside the palette is treated like '.', so a stray letter shows as the button face.
bool ToolbarPaletteColor(char cLetter, COLORREF* pColor) {
    // Linear scan of the fifteen entries; each letter appears once, so the first match is the only
    // one.
    for (const PaletteEntry& entry : kPalette) {
        // Compares exact chars: 'Y' gives RGB(255, 255, 0) while 'y' gives RGB(128, 128, 0).
        if (entry.cLetter == cLetter) {
            *pColor = entry.color;
            // Only a match writes through pColor, which must then point to writable storage.
            return true;
        }
    }
    // Reached for '.' and for any letter missing from kPalette, such as 'x'; *pColor is left as it
    // was, so the caller must not read it after false.
    return false;
}
