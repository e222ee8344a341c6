// Character breaks found by the browser. Every engine the page runs in (Chromium, Firefox,
// WebKit) follows the Unicode rules in Intl.Segmenter, backed by the ICU it carries anyway;
// asking it spares the page ICU's engine, 0.65 MiB of the download.

#include "characterbreaks.h"

#include <emscripten.h>

namespace {

// Writes the ends into `ends` (room for `length` of them) and returns how many; -1 when the
// browser has no grapheme segmenter (Firefox before 125).
EM_JS(int, graphemeEnds, (const char16_t *text, int length, int *ends), {
    if (typeof Intl === "undefined" || !Intl.Segmenter)
        return -1;
    if (!Module.graphemeSegmenter)
        Module.graphemeSegmenter = new Intl.Segmenter(undefined, {granularity: "grapheme"});
    // Unit by unit: a lone surrogate must keep its place, and a NUL must not end the text.
    const units = HEAPU16.subarray(text >> 1, (text >> 1) + length);
    let string = "";
    for (let start = 0; start < length; start += 4096)
        string += String.fromCharCode.apply(null, units.subarray(start, start + 4096));
    let count = 0;
    for (const {index, segment} of Module.graphemeSegmenter.segment(string))
        HEAP32[(ends >> 2) + count++] = index + segment.length;
    return count;
});

} // namespace

std::optional<std::vector<qsizetype>> CharacterBreaks::ends(const QString &text)
{
    std::vector<int> found(size_t(text.size()));
    const int count = graphemeEnds(reinterpret_cast<const char16_t *>(text.utf16()),
                                   int(text.size()), found.data());
    if (count < 0)
        return std::nullopt;
    return std::vector<qsizetype>(found.begin(), found.begin() + count);
}
