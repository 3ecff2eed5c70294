#!/usr/bin/env bash
# Installs the build into a temporary prefix whose share folder is read-only,
# then starts the installed program offscreen with a temporary home, twice:
# - the first start makes the per-user folder with the data file and writes
#   the first paper there, and nothing anywhere else in the home or the prefix;
# - a favourite stored in between survives the second start;
# - the installed desktop entry and metainfo pass their validators;
# - the installed data file is the bank compiled afresh, not the build tree's
#   own, into which a run of the build tree's program stored a favourite and a
#   test before the install.
# Usage: installed_program_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$1
source_dir=$2
work=$(mktemp -d)
live=$build/bin/TIKO.db
cp -p "$live" "$work/live.db"
trap 'cp -p "$work/live.db" "$live"; chmod -R u+w "$work"; rm -rf "$work"' EXIT
prefix=$work/prefix
export HOME=$work/home
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_STATE_HOME DISPLAY WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=offscreen
# Chromium refuses its sandbox to root; an ordinary user keeps it.
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
data=$HOME/.local/share/Tikora

fail() { echo "FAIL: $*" >&2; exit 1; }

# What a run of the build tree's program leaves in its data file.
"$build/bin/tikora-db" sql "$live" "UPDATE 小题 SET 是否收藏=1 WHERE 小题号=(SELECT MIN(小题号) FROM 小题)" >/dev/null
"$build/bin/tikora-db" sql "$live" "INSERT INTO 测试结果(试题数,答对,总分,得分,正确率,测试时间) VALUES(9,9,9,9,1,'2026-01-01 08:00:00')" >/dev/null

cmake --install "$build" --prefix "$prefix" >/dev/null
# Every byte but the file's identity (12..27) and write token (28..35), which
# each new data file draws anew.
"$build/bin/tikora-db" build "$source_dir/bank" "$work/fresh.db" --css "$source_dir/css" >/dev/null
shipped=$prefix/share/tikora/TIKO.db
cmp -s -n 12 "$shipped" "$work/fresh.db" && cmp -s -i 36 "$shipped" "$work/fresh.db" \
    || fail "the installed data file is not the bank compiled afresh"
[ "$("$build/bin/tikora-db" sql "$shipped" "SELECT count(*) AS n FROM 测试结果" | tail -n +2)" = 0 ] \
    || fail "the installed data file holds stored tests"
chmod -R a-w "$prefix"
# Root writes into read-only folders anyway, so the prefix is also compared.
snapshot() { (cd "$prefix" && find . -printf '%p %s %T@\n' | sort); }
before=$(snapshot)

# Starts the installed program and ends it once its first paper is written.
start_program() {
    rm -f "$data/css/Question.html"
    "$prefix/bin/tikora" >"$work/out.txt" 2>&1 &
    local pid=$! waited=0
    until [ -s "$data/css/Question.html" ]; do
        kill -0 "$pid" 2>/dev/null || { cat "$work/out.txt" >&2; fail "the program ended early"; }
        [ $waited -lt 600 ] || { kill "$pid"; fail "no paper after 60 s"; }
        sleep 0.1
        waited=$((waited + 1))
    done
    sleep 3 # the browser shows the paper meanwhile, and stores whatever it stores
    kill "$pid"
    wait "$pid" || true
}

db() { "$prefix/bin/tikora-db" sql "$data/TIKO.db" "$1" | tail -n +2; }

start_program
[ -f "$data/TIKO.db" ] || fail "no data file in the user's folder"
cmp -s "$data/TIKO.db" "$prefix/share/tikora/TIKO.db" || fail "the data file is not the shipped one"
[ -f "$data/css/Main.css" ] && [ -f "$data/images/dot.gif" ] || fail "web resources not copied"
grep -q 'Main.css' "$data/css/Question.html" || fail "the paper does not link its stylesheet"
elsewhere=$(cd "$HOME" && find . -mindepth 1 ! -path ./.local ! -path ./.local/share \
    ! -path './.local/share/Tikora' ! -path './.local/share/Tikora/*')
[ -z "$elsewhere" ] || fail "written outside the data folder: $elsewhere"
[ "$(snapshot)" = "$before" ] || fail "the installed files changed"

first=$(db "SELECT MIN(小题号) AS n FROM 小题")
db "UPDATE 小题 SET 是否收藏=1 WHERE 小题号=$first" >/dev/null
start_program
[ "$(db "SELECT 是否收藏 FROM 小题 WHERE 小题号=$first")" = 1 ] || fail "the favourite was lost"
[ "$(snapshot)" = "$before" ] || fail "the installed files changed on the second start"

desktop-file-validate "$prefix/share/applications/cn.tikora.Tikora.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/cn.tikora.Tikora.metainfo.xml" >/dev/null \
    || fail "the metainfo does not validate"
for size in 16 32 48 64 128 256; do
    [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/tikora.png" ] || fail "no ${size} px icon"
done
echo "installed program: all checks passed"
