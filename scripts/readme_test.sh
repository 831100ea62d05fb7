#!/usr/bin/env bash
# Proves that README.md is true as written: copies the project into a scratch
# folder (as a fresh clone), then goes through the README's fenced blocks in
# order and runs each shell block with bash (stopping at the first that
# fails), after writing the CMake and C++ blocks to the files they name.
# HOME is a folder of the scratch, so "$HOME/.local" installs go there too.
# The scratch folder is removed at the end.
#
# A block's role is set by an HTML comment on the line before it (invisible
# when the README is shown):
#   <!-- readme-test: file PATH -->      write the block to PATH (from the scratch folder)
#   <!-- readme-test: cd DIR -->         run this and the later shell blocks in DIR
#                                        ("quorrel" is the project, "." the scratch folder)
#   <!-- readme-test: in DIR -->         run this block alone in DIR (a project beside
#                                        the clone, say), the later ones where they were
#   <!-- readme-test: skip (REASON) -->  do not run it; the reason is printed
#   <!-- readme-test: run by scripts/test.sh -->
#                                        with --in-place, the test command has just run
#                                        each of its lines word for word: check that each
#                                        is a line of scripts/test.sh instead of running
#                                        it again; without --in-place, run it
# Shell blocks (```sh) run in the project's copy unless a cd said otherwise;
# every CMake or C++ block must name its file or be skipped with a reason.
#
# With --in-place the project itself stands for the fresh clone (the scratch
# folder's "quorrel" is a link to it), so that the build the test command has
# just made from this clone is used again instead of built a second time. The
# README's commands then write into that build, the scratch folder and the
# project folder; every file they leave in the project that git does not
# know (a frame.png, say) is removed at the end, and tracked files must come
# out unchanged.
#
# Usage: scripts/readme_test.sh [--in-place] [README]   (default: the project's README.md)
set -euo pipefail
project="$(cd "$(dirname "$0")/.." && pwd)"
usage="usage: scripts/readme_test.sh [--in-place] [README]"
in_place=0
if [ "${1:-}" = "--in-place" ]; then
    in_place=1
    shift
fi
case "${1:-}" in
-h | --help) echo "$usage"; exit 0 ;;
-*) echo "readme_test: unknown option $1" >&2; echo "$usage" >&2; exit 2 ;;
esac
readme="${1:-$project/README.md}"
if [ "$#" -gt 1 ]; then
    echo "$usage" >&2
    exit 2
fi
if [ ! -f "$readme" ]; then
    echo "readme_test: no file $readme" >&2
    exit 2
fi

scratch="$(mktemp -d "${TMPDIR:-/tmp}/quorrel_readme_XXXXXX")"
untracked() { git -C "$project" ls-files --others --exclude-standard | sort; }
if [ "$in_place" = 1 ]; then
    untracked >"$scratch/untracked-before"
    git -C "$project" diff --stat >"$scratch/diff-before"
fi
clean_up() {
    if [ "$in_place" = 1 ]; then
        untracked | comm -13 "$scratch/untracked-before" - | while IFS= read -r f; do rm -f "$project/$f"; done
    fi
    rm -rf "$scratch"
}
trap clean_up EXIT
mkdir -p "$scratch/home" "$scratch/blocks"

# The project as a fresh clone has it: the tracked files and any new ones not
# ignored (so that a change not yet committed is tested too), no build folders.
if [ "$in_place" = 1 ]; then
    ln -s "$project" "$scratch/quorrel"
elif mkdir -p "$scratch/quorrel" && git -C "$project" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$project" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
        xargs -0 cp --parents -t "$scratch/quorrel")
else
    (cd "$project" && tar --exclude=./build -cf - .) | (cd "$scratch/quorrel" && tar -xf -)
fi

# Splits the README into blocks/NNN.<lang> and a manifest of
# "NNN <lang> <line> <directive...>" lines.
awk -v out="$scratch/blocks" '
    /^<!-- readme-test: .* -->$/ { d = $0; sub(/^<!-- readme-test: /, "", d); sub(/ -->$/, "", d); next }
    !inside && /^```[a-z]+$/ {
        lang = substr($0, 4); n++; inside = 1; start = NR
        file = sprintf("%s/%03d.%s", out, n, lang); printf "" > file
        printf "%03d %s %d %s\n", n, lang, NR, d > (out "/manifest"); d = ""; next
    }
    inside && /^```$/ { inside = 0; close(file); next }
    inside { print > file; next }
    NF && !/^```/ { d = "" }  # a directive belongs to the block right after it
    /^```/ { print "readme_test: README line " NR ": a fence without a language (sh, cmake or cpp)" > "/dev/stderr"; bad = 1 }
    END { if (inside) { print "readme_test: the block at line " start " is never closed" > "/dev/stderr"; bad = 1 } exit bad }
' "$readme"

export HOME="$scratch/home"
# The README's builds without -j, typed as a user would, take every core here.
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
cwd="$(cd "$scratch/quorrel" && pwd -P)"  # physical, so a build made in place keeps its path
ran=0
checked=0
while read -r n lang line directive; do
    block="$scratch/blocks/$n.$lang"
    case "$directive" in
    skip\ \(*\))
        echo "== README line $line: skipped $(sed 's/^skip //' <<<"$directive")"
        continue ;;
    file\ *)
        target="$scratch/${directive#file }"
        mkdir -p "$(dirname "$target")"
        cp "$block" "$target"
        echo "== README line $line: wrote ${directive#file }"
        continue ;;
    cd\ *)
        cwd="$(cd "$scratch/${directive#cd }" && pwd -P)" ;;
    in\ *) ;;
    "run by scripts/test.sh")
        if [ "$in_place" = 1 ]; then
            # Each command line, its comment and spacing aside, must be one of test.sh's.
            commands() { sed -e 's/[[:space:]]#.*$//' -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//' -e '/^#/d' -e '/^$/d' "$1"; }
            if missing="$(commands "$block" | grep -v -x -F -f <(commands "$project/scripts/test.sh"))"; then
                echo "readme_test: README line $line: scripts/test.sh does not run, word for word:" >&2
                echo "$missing" >&2
                exit 1
            fi
            echo "== README line $line: run just before by scripts/test.sh, word for word:"
            sed 's/^/   $ /' "$block"
            checked=$((checked + 1))
            continue
        fi ;;
    "") ;;
    *)
        echo "readme_test: README line $line: unknown directive \"$directive\"" >&2
        exit 1 ;;
    esac
    if [ "$lang" != sh ]; then
        echo "readme_test: README line $line: a $lang block needs <!-- readme-test: file PATH --> or a skip with its reason" >&2
        exit 1
    fi
    run_in="$cwd"
    case "$directive" in in\ *) run_in="$(cd "$scratch/${directive#in }" && pwd -P)" ;; esac
    where="${run_in#"$scratch/"}"
    [ "$run_in" = "$scratch" ] && where="the scratch folder"
    [ "$run_in" = "$project" ] && where="the project"
    echo "== README line $line, in $where:"
    sed 's/^/   $ /' "$block"
    log="$scratch/blocks/$n.log"
    started=$SECONDS
    if ! (cd "$run_in" && bash -euo pipefail "$block") </dev/null >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "readme_test: FAILED: the block at README line $line (output above)" >&2
        exit 1
    fi
    echo "   ($((SECONDS - started)) s)"
    ran=$((ran + 1))
done <"$scratch/blocks/manifest"
if [ "$in_place" = 1 ] && ! git -C "$project" diff --stat | cmp -s - "$scratch/diff-before"; then
    echo "readme_test: the README's commands changed tracked files:" >&2
    git -C "$project" diff --stat >&2
    exit 1
fi
if [ "$checked" -gt 0 ]; then
    echo "== README: all $ran shell blocks ran as written, and $checked checked to be run by scripts/test.sh"
else
    echo "== README: all $ran shell blocks ran as written"
fi
