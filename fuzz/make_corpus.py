#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the committed seed corpus of the fuzz targets, once, by hand:
    python3 fuzz/make_corpus.py
Valid saved games and typical damage for the reader; careers at the edge of
each event, with the choices that drive the press, for the press; texts the
career keeps in its fields, and their edges, for the conversions."""
from pathlib import Path

HERE = Path(__file__).resolve().parent
HEADER = b'"Battenley Save Game"\r\n'
BOM = b"\xef\xbb\xbf"


def record(fields):
    """Record 2: field 17 bare, every other field quoted with quotes doubled."""
    out = []
    for n, value in enumerate(fields, start=1):
        if n == 17:
            out.append(value)
        else:
            out.append(b'"' + value.replace(b'"', b'""') + b'"')
    return b",".join(out) + b"\r\n"


def career(**changes):
    fields = {
        "playerName": b"Rahul Sharma", "average": b"", "teamName": b"Pune Gymkhana",
        "matches": b"", "matchScore": b"", "totalRuns": b"0", "skill": b"30",
        "salary": b"1500", "balance": b"0", "matchCatches": b"", "totalCatches": b"0",
        "rating": b"0", "highScore": b"0", "fifties": b"0", "hundreds": b"0",
        "batPercentage": b"100", "level": b"0", "name": b"Rahul Sharma", "city": b"Pune",
        "state": b"Maharashtra", "country": b"India", "caption": b"Level : Club",
    }
    fields.update(changes)
    return list(fields.values())


PROMOTED = dict(
    average=b"33.45", teamName=b"Pune", matches=b"20", matchScore=b"12",
    totalRuns=b"669", skill=b"41", salary=b"3000", balance=b"52500", matchCatches=b"0",
    totalCatches=b"7", rating=b"-2", highScore=b"104", fifties=b"4", hundreds=b"1",
    batPercentage=b"60", level=b"1", caption=b"Level : City ")

NEW_CAREER = HEADER + record(career())
PROMOTED_CAREER = HEADER + record(career(**PROMOTED))

READER = {
    "new_career.gam": NEW_CAREER,
    "promoted_career.gam": PROMOTED_CAREER,
    "captain.gam": HEADER + record(career(**{
        **PROMOTED, "level": b"4", "teamName": b"India", "caption": b"Level : Country",
        "balance": b"-250", "rating": b"1.5e2", "matches": b"201"})),
    "doubled_quotes.gam": HEADER + record(career(
        teamName=b'The "Pune" XI', city=b'"Pune"', state=b'"', playerName=b"Sharma, Rahul")),
    "windows1252.gam": HEADER + record(career(
        name=b"Jos\xe9 M\xfcller \x80\x8c\x99", city=b"\x81\x8d\x8f\x90\x9d", country=b"Espa\xf1a")),
    "utf8_bom.gam": BOM + HEADER + record(career(
        city="\u092a\u0941\u0923\u0947".encode(), playerName="\u0141ukasz Jos\u00e9".encode())),
    "lines_broken_between_fields.gam": HEADER + record(career(**PROMOTED)).replace(b",", b"\n"),
    "lines_inside_texts.gam": HEADER + record(career(playerName=b"Rahul\r\nSharma\tXI\rA\nB")),
    "short_record.gam": PROMOTED_CAREER[:PROMOTED_CAREER.index(b',"669"')],
    "missing_closing_quote.gam": PROMOTED_CAREER.replace(b'"Level : City "', b'"Level : City '),
    "stray_after_quote.gam": PROMOTED_CAREER.replace(b'"33.45"', b'"33".45'),
    "level_out_of_range.gam": PROMOTED_CAREER.replace(b",1,", b",32768,"),
    "bare_word_for_number.gam": PROMOTED_CAREER.replace(b",1,", b",one,"),
    "skill_not_a_number.gam": PROMOTED_CAREER.replace(b'"41"', b'"forty"'),
    "bat_out_of_range.gam": PROMOTED_CAREER.replace(b'"60"', b'"-32769"'),
    "count_not_whole.gam": PROMOTED_CAREER.replace(b'"669"', b'"669.5"'),
    "bom_with_bad_utf8.gam": BOM + PROMOTED_CAREER.replace(b"Pune\",\"20", b"Pun\xe9\",\"20"),
    "lower_case_header.gam": PROMOTED_CAREER.replace(b"Battenley Save Game", b"battenley save game"),
    "binary_junk.gam": bytes((i * 151 + 7) % 256 for i in range(600)),
    "nul_bytes.gam": HEADER + record(career(playerName=b"Rahul\x00Sharma")) + b"\x00" * 64,
    "only_crs.gam": b"\r" * 200,
    "no_line_end.gam": PROMOTED_CAREER.replace(b"\r\n", b","),
    "header_only.gam": HEADER,
}

def draw(value):
    """A draw of the press target: three bytes, value * 2^24."""
    k = int(value * (1 << 24))
    return bytes([k >> 16, (k >> 8) & 0xFF, k & 0xFF])


def press(file, choices=b""):
    """The press target's input: the file, the choices, their count."""
    return file + choices + bytes([len(choices)])


# One match of a new career: nothing spent, a score of 23 (a new high
# score, answered), no catch, then the bookie's call answered and judged.
BOOKIE = b"\x00" + draw(0.5) + draw(0.0) + b"\x00" + draw(0.42)
PRESS = {
    "new_career.bin": press(NEW_CAREER),
    "promoted_career.bin": press(PROMOTED_CAREER),
    "bookie_taken_guilty.bin": press(NEW_CAREER, BOOKIE + b"\x00" + draw(0.8)),
    "bookie_taken_innocent.bin": press(NEW_CAREER, BOOKIE + b"\x00" + draw(0.1)),
    "bookie_refused.bin": press(NEW_CAREER, BOOKIE + b"\x01"),
    "practice_each_kind.bin": press(HEADER + record(career(balance=b"200000")),
                                    b"\x01\x00" + draw(0.3) + draw(0.5) + b"\x00"
                                    + b"\x01\x01" + draw(0.3) + draw(0.5)
                                    + b"\x01\x02" + draw(0.3) + draw(0.5)),
    "bat_worn_bought.bin": press(HEADER + record(career(batPercentage=b"5", balance=b"9000")),
                                 b"\x00" + draw(0.5) + draw(0.5) + b"\x00"),
    "bat_worn_left.bin": press(HEADER + record(career(batPercentage=b"5", balance=b"9000")),
                               b"\x00" + draw(0.5) + draw(0.5) + b"\x01"),
    # Two matches from the bottom of the bat's sixteen bits, with money for a
    # new one: the first match wears it to -32763 and opens the store, where
    # a bat is bought; left there, the next match wears it to -32768.
    "bat_near_the_bottom_bought.bin": press(
        HEADER + record(career(batPercentage=b"-32758", balance=b"9000")),
        b"\x00" + draw(0.0) + b"\x00" + draw(0.0) + b"\x00"),
    "level_at_the_top.bin": press(HEADER + record(career(level=b"32767"))),
    "level_at_the_bottom.bin": press(HEADER + record(career(level=b"-32768"))),
    "due_for_promotion.bin": press(HEADER + record(career(
        matches=b"12", totalRuns=b"300", rating=b"30", skill=b"60", balance=b"50000"))),
    "captain_near_retirement.bin": press(HEADER + record(career(**{
        **PROMOTED, "level": b"4", "matches": b"199", "totalRuns": b"6000",
        "caption": b"Level : Country"}))),
    "near_fired.bin": press(HEADER + record(career(matches=b"30", totalRuns=b"400"))),
    "near_thousand_runs.bin": press(HEADER + record(career(matches=b"40", totalRuns=b"995"))),
    "large_values.bin": press(HEADER + record(career(
        skill=b"2e38", balance=b"1.7e308", salary=b"1.7e308", rating=b"-1e300",
        highScore=b"1e300", totalRuns=b"2147483000", matches=b"-2"))),
}

CONVERSIONS = {
    "whole.txt": b"1500",
    "negative.txt": b"-3",
    "decimal.txt": b"12.5",
    "average.txt": b"33.33",
    "blanks_around.txt": b" \t41\t ",
    "blanks_inside.txt": b"1 2\n3.5 x",
    "plus_sign.txt": b"+7",
    "minus_zero.txt": b"-0",
    "point_first.txt": b".5",
    "point_last.txt": b"5.",
    "exponent.txt": b"1.5e2",
    "old_exponent.txt": b"2D-3",
    "exponent_without_digits.txt": b"4e",
    "half_even.txt": b"2.5",
    "half_odd.txt": b"3.5",
    "int16_top.txt": b"32767.5",
    "int16_bottom.txt": b"-32768.5",
    "sum_of_tenths.txt": b"0.30000000000000004",
    "sixteen_digits.txt": b"1234567890123456.7",
    "large.txt": b"9.99999999999999e22",
    "too_large.txt": b"1e400",
    "tiny.txt": b"4.9e-324",
    "word.txt": b"forty",
    "empty.txt": b"",
    "comma.txt": b"1,5",
    "hex.txt": b"0x1F",
    "infinity.txt": b"inf",
    "raw_double_half.txt": bytes.fromhex("000000000000e03f"),
    "raw_double_nan.txt": bytes.fromhex("000000000000f87f"),
}


def write(target, files):
    folder = HERE / "corpus" / target
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in files.items():
        (folder / name).write_bytes(data)


write("saved_game_reader_fuzz", READER)
write("press_fuzz", PRESS)
write("conversions_fuzz", CONVERSIONS)
