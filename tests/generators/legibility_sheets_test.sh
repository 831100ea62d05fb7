#!/bin/sh
# End-to-end test of legibility_sheets: sheets, keys, sets and scores as a
# user makes them, in a temporary directory of its own.
tool="$1"
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$tool" --help | grep -q "usage: legibility_sheets" || fail "--help"
"$tool" --frobnicate 2>"$dir/err"; [ $? -eq 2 ] && grep -q usage "$dir/err" || fail "a bad option is rejected with the usage"
"$tool" sheet nosuchfont 1 "$dir/a.png" "$dir/a.txt" 2>/dev/null; [ $? -eq 2 ] || fail "an unknown font is rejected"
"$tool" sheet acme_5_outlines x1 "$dir/a.png" "$dir/a.txt" 2>/dev/null; [ $? -eq 2 ] || fail "a bad seed is rejected"
[ ! -e "$dir/a.png" ] && [ ! -e "$dir/a.txt" ] || fail "a rejected command writes nothing"

"$tool" sheet acme_5_outlines 7 "$dir/a.png" "$dir/a.txt" || fail "sheet"
[ "$(grep -c '^line ' "$dir/a.txt")" -eq 16 ] || fail "the key has 16 lines"
grep -q '^font acme_5_outlines$' "$dir/a.txt" || fail "the key names the font"
"$tool" sheet acme_5_outlines 7 "$dir/b.png" "$dir/b.txt" --black-on-white || fail "sheet, black on white"
cmp -s "$dir/a.txt" "$dir/b.txt" || fail "one seed gives one key"
cmp -s "$dir/a.png" "$dir/b.png" && fail "black on white is another picture"
"$tool" sheet acme_5_outlines 8 "$dir/c.png" "$dir/c.txt" || fail "sheet, seed 8"
cmp -s "$dir/a.txt" "$dir/c.txt" && fail "another seed gives other characters"

# The key read back as a transcription scores everything.
sed -n 's/^line [^:]*: //p' "$dir/a.txt" > "$dir/perfect"
"$tool" score "$dir/a.txt" "$dir/perfect" | grep -q '^all *192 / 192' || fail "a perfect reading"
# acme has one case and draws S as 5, O as 0, I as 1: those readings are right.
tr 'a-zSOI' 'A-Z501' < "$dir/perfect" > "$dir/alike"
"$tool" score "$dir/a.txt" "$dir/alike" | grep -q '^all *192 / 192' || fail "readings the font cannot tell apart"
# BMplain has its own lower case: reading it as capitals is wrong.
"$tool" sheet BMplain 7 "$dir/m.png" "$dir/m.txt" || fail "sheet BMplain"
sed -n 's/^line [^:]*: //p' "$dir/m.txt" | tr 'a-z' 'A-Z' > "$dir/upper"
"$tool" score "$dir/m.txt" "$dir/upper" | grep -q '^lower case *0 /  48' || fail "lower case read as capitals in a two-case font"
# A wrong token, a token of two characters and a missing line.
{ sed -n 1p "$dir/perfect" | sed 's/^./??/'; sed -n '2,15p' "$dir/perfect"; } > "$dir/partial"
"$tool" score "$dir/a.txt" "$dir/partial" > "$dir/out" || fail "score a partial reading"
grep -q '^all *179 / 192' "$dir/out" || fail "one unreadable character and a missing line of twelve"
grep -q 'read as ??' "$dir/out" || fail "confusions are listed"
# A character left out, and one written twice, cost only themselves.
{ sed -n 1p "$dir/perfect" | cut -d' ' -f2-; sed -n 2p "$dir/perfect" | sed 's/^\(.\)/\1 \1/'; sed -n '3,16p' "$dir/perfect"; } > "$dir/skipped"
"$tool" score "$dir/a.txt" "$dir/skipped" > "$dir/out" || fail "score a reading with a skip"
grep -q '^all *191 / 192' "$dir/out" || fail "a skipped character costs one, a doubled one nothing"
grep -q 'read as nothing (1)' "$dir/out" || fail "the skipped character is named"
"$tool" score "$dir/missing.txt" "$dir/perfect" 2>/dev/null; [ $? -eq 1 ] || fail "a missing key"
"$tool" score "$dir/perfect" "$dir/perfect" 2>/dev/null; [ $? -eq 1 ] || fail "a file that is no key"

# A set: thirteen sheets whose names do not tell the font, keys and mapping apart.
mkdir "$dir/sheets" "$dir/keys"
"$tool" set 42 "$dir/sheets" "$dir/keys" || fail "set"
[ "$(ls "$dir/sheets" | grep -c '^sheet-[0-9][0-9]\.png$')" -eq 13 ] || fail "thirteen sheets"
[ "$(ls "$dir/sheets" | wc -l)" -eq 13 ] || fail "nothing else beside the sheets"
[ "$(grep -c '^sheet-' "$dir/keys/mapping.txt")" -eq 13 ] || fail "the mapping names thirteen"
"$tool" set 42 "$dir/nowhere" "$dir/keys" 2>/dev/null && fail "a missing sheet folder fails"
mkdir "$dir/sheets2" "$dir/keys2"
"$tool" set 42 "$dir/sheets2" "$dir/keys2/nowhere" 2>/dev/null && fail "a missing key folder fails"
[ -z "$(ls "$dir/sheets2")" ] || fail "a set that fails leaves no sheets behind"
echo "1 passed, 0 failed"
