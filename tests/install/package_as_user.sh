#!/usr/bin/env bash
# Installs the package that scripts/package built (apt-get, so as root, on a
# Debian 12 machine or container that may be changed), then starts the program
# from its desktop entry as an ordinary user under a virtual display, and
# checks that the first paper appears in that user's data folder and that the
# program writes nothing outside that user's home. Leaves a screenshot in
# /tmp/tikora-package.png.
# Usage: tests/install/package_as_user.sh [USER]   (default: tikora-check, created)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
user=${1:-tikora-check}
deb=$(ls "$root"/build/tikora_*.deb)
fail() { echo "FAIL: $*" >&2; exit 1; }

[ "$(id -u)" -eq 0 ] || fail "run as root: it installs the package and starts a user's session"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    xvfb openbox imagemagick >/dev/null
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall "$deb" >/dev/null
id "$user" >/dev/null 2>&1 || useradd --create-home --shell /bin/bash "$user"
home=$(getent passwd "$user" | cut -d: -f6)
data=$home/.local/share/Tikora

session=$(mktemp)
chmod 755 "$session"
cat >"$session" <<'SESSION'
#!/usr/bin/env bash
openbox >/dev/null 2>&1 &
sleep 1
exec_line=$(grep '^Exec=' /usr/share/applications/cn.tikora.Tikora.desktop | cut -d= -f2-)
$exec_line >/dev/null 2>&1 &
pid=$!
for _ in $(seq 60); do
    [ -s "$HOME/.local/share/Tikora/css/Question.html" ] && break
    sleep 1
done
sleep 5
import -window root /tmp/tikora-package.png
kill "$pid"
SESSION

rm -f /tmp/tikora-package.png
marker=$(mktemp)
sleep 1
su - "$user" -c "xvfb-run -a -s '-screen 0 1600x1000x24' $session"
rm -f "$session"

[ -s "$data/css/Question.html" ] || fail "no paper in $data"
cmp -s "$data/TIKO.db" /usr/share/tikora/TIKO.db || fail "the user's data file is not the shipped one"
# Files the program wrote: those of the user newer than the start, outside the
# data folder, the virtual display's socket, the screenshot, the window
# manager's own files and the system OpenGL driver's shader cache (Mesa's, kept
# for every OpenGL program), and the runtime folder Qt makes in /tmp when, as
# here, no desktop session has set XDG_RUNTIME_DIR.
outside=$(find / -xdev \( -path /proc -o -path /sys -o -path /tmp/.X11-unix \) -prune -o \
    -newer "$marker" -user "$user" -print 2>/dev/null |
    grep -v -e "^$data" -e "^/tmp/tikora-package.png$" -e "^$home/.cache/openbox" \
        -e "^$home/.cache/mesa_shader_cache" -e "^$home$" -e "^$home/.cache$" \
        -e "^$home/.local$" -e "^$home/.local/share$" -e "^/tmp/runtime-$user" || true)
rm -f "$marker"
[ -z "$outside" ] || fail "written outside the data folder: $outside"
echo "package: installed, started as $user, paper shown, nothing written elsewhere"
