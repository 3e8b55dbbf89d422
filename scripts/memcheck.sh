#!/bin/sh
# Runs the suite's programs of windows, dialogs, media, report forms and the
# application object under valgrind's memcheck, on the build users run
# (RelWithDebInfo, in build-rel/). It finds what the sanitizer build cannot
# see: a freed block read or written inside Qt, GLib or GStreamer, which the
# sanitizers do not instrument. Fails when any program reads, writes or frees
# memory wrongly, apart from what the libraries leave themselves
# (scripts/memcheck.supp names each). Leaks are the sanitizer build's.
#
# usage: memcheck.sh [test folder...]   (folders below tests/, default: all of
# the kinds above); MEMCHECK_JOBS programs run at once (6 unless set). Slow:
# a program takes many times its usual time.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-rel"
jobs="${MEMCHECK_JOBS:-6}"
[ "$#" -gt 0 ] || set -- basic ui_basic login profile settings org media imessage/report_form app platform
valgrind="$(command -v valgrind)" || { echo "memcheck: valgrind is not installed (scripts/install-deps.sh installs it)"; exit 1; }
# test.sh's plain build; only the programs of the folders checked.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVAREN_SHARED_FOLDERS=ON
targets=""
for folder in "$@"; do
    targets="$targets tests/$folder/all"
done
cmake --build "$build" -j"$(nproc)" --target $targets
if [ "$(id -u)" -eq 0 ]; then
    # The web engine refuses to start its sandbox as root.
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi

# Only the program itself: the servers and helper processes it starts run as
# they are. No check of uninitialised values: the libraries' own make noise
# there, and the sanitizer build checks ours.
# PCRE2's compiled patterns read whole words past a string's end, inside its
# block, which valgrind cannot tell from a fault: the interpreter instead.
export QT_ENABLE_REGEXP_JIT=0
options="--tool=memcheck --undef-value-errors=no --leak-check=no --num-callers=50 --fullpath-after=$root/"

# One run over the programs of all the folders, so that the slow ones
# overlap.
names=""
for folder in "$@"; do
    names="$names $(cd "$build/tests/$folder" && ctest -N | sed -n 's/^ *Test *#[0-9]*: //p')"
done
programs="^($(echo $names | tr ' ' '|'))\$"
rm -f "$build"/Testing/Temporary/MemoryChecker.*.log
(
    cd "$build"
    xvfb-run -a -s "-screen 0 1920x1080x24" ctest -T memcheck --output-on-failure -j"$jobs" -R "$programs" \
        --overwrite MemoryCheckCommand="$valgrind" \
        --overwrite MemoryCheckCommandOptions="$options" \
        --overwrite MemoryCheckSuppressionFile="$root/scripts/memcheck.supp"
) || echo "memcheck: some programs failed under valgrind (above; under valgrind, often a time limit its slowness passes); their memory is judged below"

# A program fails the check when valgrind saw it read, write or free memory
# wrongly with a frame of ours on the stack of the access itself (not only
# where the block was made or freed); every such log is printed whole.
status=0
# A program without its log was not checked at all.
checked=$(find "$build/Testing/Temporary" -name 'MemoryChecker.*.log' 2>/dev/null | wc -l)
selected=$(echo $names | wc -w)
if [ "$checked" -lt "$selected" ]; then
    echo "memcheck: only $checked of the $selected programs were checked"
    status=1
fi
for log in "$build"/Testing/Temporary/MemoryChecker.*.log; do
    [ -f "$log" ] || continue
    if awk -v ours="[(](${build##*/}/|src/|tests/|standins/|bench/)" -v objects="$build/" '
        /^==[0-9]+== [^ ]/ { access = ($0 ~ /== (Invalid (read|write|free)|Mismatched free)/); next }
        /^==[0-9]+==  [^ ]/ { access = 0; next }
        access && /^==[0-9]+== +(at|by) / && ($0 ~ ours || index($0, objects)) { found = 1; exit }
        END { exit !found }' "$log"; then
        echo "== invalid memory access in $log:"
        cat "$log"
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "memcheck: no invalid read, write or free"
exit "$status"
