// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_writing.h"
#include "save/fields.h"
#include "save/saved_game.h"
#include "save/saved_game_layout.h"
#include "save/text_encoding.h"

namespace battenley {
namespace {

bool isText(int n) { return n != kLevelField; }

// One character that Windows-1252 lacks, in any text field, is enough to write the whole file as
// UTF-8; the level is skipped because it is written as digits.
FileEncoding encodingFor(const SavedGame& game)
{
    for (int n = 1; n <= kSavedFieldCount; ++n)
        if (isText(n) && !fitsWindows1252(savedText(game, n)))
            return FileEncoding::Utf8;
    return FileEncoding::Windows1252;
}

}  // namespace

std::string writeSavedGame(const SavedGame& game)
{
    const FileEncoding encoding = encodingFor(game);
    // The reservation counts the texts' bytes as held in memory plus a fixed margin for the
    // header, quotes and commas.
    std::size_t textBytes = 0;
    for (int n = 1; n <= kSavedFieldCount; ++n)
        if (isText(n))
            textBytes += savedText(game, n).size();

    std::string out;
    out.reserve(textBytes + 128);
    if (encoding == FileEncoding::Utf8)
        out.append(kByteOrderMark);
    appendQuotedField(out, kSaveHeader);
    out.append(kRecordEnd);

    std::string encoded;
    for (int n = 1; n <= kSavedFieldCount; ++n) {
        // Commas go only between fields, and one CR LF follows the 22nd, so the whole record is a
        // single line.
        if (n > 1)
            out.push_back(',');
        if (!isText(n)) {
            // The level is the one bare field, never quoted, which is why the reader keeps its raw
            // bytes for the strict number check.
            out.append(integerText(game.record.level));
            continue;
        }
        encoded.clear();
        appendEncoded(encoded, savedText(game, n), encoding);
        appendQuotedField(out, encoded);
    }
    out.append(kRecordEnd);
    return out;
}

}  // namespace battenley
