#!/usr/bin/env bash
# One game played by keys alone under the real screen reader, Orca, on Xvfb: after each step
# the test waits for what Orca says, from the `SPEECH OUTPUT:` lines of its debug log, and
# fails on the first utterance that does not come. Prints the transcript. With --page, the same
# game is played in the page in a browser (tests/web/show.py), served from the loopback.
# Usage: screenreader.sh QUADREL
#        screenreader.sh --page chromium|firefox PAGE_FOLDER
set -euo pipefail
browser=
if [ "$1" = --page ]; then
    browser=$2 page=$(realpath "$3")
else
    quadrel=$1
fi
for part in steps x11 hear; do source "$(dirname "$0")/$part.sh"; done

for tool in orca speech-dispatcher /usr/libexec/at-spi-bus-launcher Xvfb xdotool dbus-run-session \
            dbus-send script; do need "$tool" "$tool"; done
[ -z "$browser" ] || need "${browser/firefox/firefox-esr}" "${browser/firefox/firefox-esr}"
# Orca will not start beside another Orca of the same user.
for comm in /proc/[0-9]*/comm; do
    [ -O "$comm" ] && [ "$(cat "$comm" 2>/dev/null)" = orca ] \
        && skip "an Orca of this user is running already"
done

# A private session bus; the accessibility bus is started on it when Orca asks.
[ -n "${QUADREL_PRIVATE_BUS:-}" ] || exec dbus-run-session -- env QUADREL_PRIVATE_BUS=1 "$0" "$@"

# Orca, speech-dispatcher and the buses keep their settings and sockets under HOME and the XDG
# folders, which tools/hermetic points into a scratch folder; the work folder holds the rest.
work=$(mktemp -d)
speechd=
orca=
# Orca ignores SIGTERM while it waits for events.
stop() {
    local status=$?
    set +e
    if [ $status -ne 0 ] && [ -s "$work/heard" ]; then
        echo "--- the end of Orca's debug log ---"
        tr -d '\r' <"$work/heard" | grep -v -i -e braille -e brlapi -e brltty | tail -n 80
    fi
    [ -n "$orca" ] && kill -KILL "$orca"
    [ -n "$speechd" ] && kill "$speechd"
    stop_x11
    wait
    rm -rf "$work"
}
trap stop EXIT

start_xvfb ${browser:+1280x1024x24}
# What a screen reader does first: switch the toolkits' accessibility bridges on.
dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null

# Speech goes to ALSA's null device: with no sound card speech-dispatcher stalls, and Orca
# with it.
mkdir -p "$work/speechd"
printf 'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n' >"$work/speechd/speechd.conf"
speech-dispatcher --run-single --timeout 0 --config-dir "$work/speechd" \
    --socket-path "$work/speechd.sock" >"$work/speechd.log" 2>&1 &
speechd=$!
wait_for 10 test -S "$work/speechd.sock" || fail "speech-dispatcher did not start"
export SPEECHD_ADDRESS=unix_socket:$work/speechd.sock

# Orca writes its debug log through Python's buffer, which a terminal turns line by line:
# `script` gives it one, so every utterance is there when it is said, and when Orca is killed.
heard=$work/heard
script -qfec "sh -c 'echo \$\$ >$work/orca.pid; exec orca --debug-file=/dev/tty'" "$heard" \
    </dev/null >/dev/null 2>&1 &
wait_for 5 test -s "$work/orca.pid" || fail "Orca did not start"
orca=$(cat "$work/orca.pid")

# Orca's utterances, one a line: a line of its log that says `SPEECH OUTPUT: 'text'`, and the
# lines indented under it while the text runs on, joined by spaces.
utterances() {
    tr -d '\r' <"$heard" | awk '
        function closed() { return text ~ /\047 ?(\{.*\})? *$/ }
        function finish() { sub(/\047 ?(\{.*\})? *$/, "", text); print text; open = 0 }
        open && /^                  / { text = text " " substr($0, 19); if (closed()) finish(); next }
        { open = 0 }
        /SPEECH OUTPUT: \047/ {
            text = $0; sub(/.*SPEECH OUTPUT: \047/, "", text); open = 1
            if (closed()) finish()
        }'
}

step=
heard_lines=0
step_start=0
# Does what the player does once Orca has been quiet for half a second, as a player waits for
# the speech to end: xdotool commands and pauses, ';' between them. What Orca says from then on
# belongs to the step.
act() {
    local action words
    if [ -n "$1" ]; then
        heard_lines=$(utterances | wc -l)
        wait_for 10 quiet_for_half_a_second || true
    fi
    step_start=$heard_lines
    local actions
    IFS=';' read -r -a actions <<<"$1"
    for action in "${actions[@]}"; do
        read -r -a words <<<"$action"
        [ ${#words[@]} -eq 0 ] && continue
        if [ "${words[0]}" = sleep ]; then sleep "${words[1]}"; else xdotool "${words[@]}"; fi
    done
}

# Sets heard_lines to what Orca has said so far, and succeeds if that is what it had said
# half a second before.
quiet_for_half_a_second() {
    local before=$heard_lines
    sleep 0.5
    heard_lines=$(utterances | wc -l)
    [ "$heard_lines" -eq "$before" ]
}

# What the step brought once Orca has said something of it and been quiet for half a second
# (a busy machine delays it), one utterance a line.
settled() {
    wait_for 20 said_since_step_start || true
    wait_for 10 quiet_for_half_a_second || true
    utterances | tail -n +$((step_start + 1))
}

said_since_step_start() { [ "$(utterances | wc -l)" -gt "$step_start" ]; }

# The table's three kinds of step: the player's action, then what Orca must say
#   say      ACTION PATTERN...   each pattern, in this order
#   say_once ACTION PATTERN      it, in exactly one utterance of the step
#   say_only ACTION PATTERN      something, and every utterance of the step matches it whole
say() {
    act "$1"
    shift
    for pattern; do hear 20 "$pattern"; done
    echo "heard: $step"
}

say_once() {
    act "$1"
    hear 20 "$2"
    local times
    times=$(settled | grep -cE -- "$2") || true
    [ "$times" -eq 1 ] || fail "$step: Orca said /$2/ $times times"
    heard_lines=$(utterances | wc -l)
    echo "heard once: $step"
}

# A guess typed a key at a time, each once Orca has said where the focus went (the next box,
# then Try!), as a player who listens types; then Return, after which the marks must be heard
# once. Orca 48 keeps what it generated of a box for up to two seconds, so a guess typed faster,
# or while Orca is still behind, brings the first box back with the marks of the guess before.
guess_heard() {
    local word=$1 marks=$2 i next
    for ((i = 0; i < ${#word}; i++)); do
        next="Letter $((i + 2))"
        ((i < ${#word} - 1)) || next='Try!'
        say "type ${word:i:1}" "$next"
    done
    say_once 'key Return' "$marks"
}

say_only() {
    act "$1"
    local brought
    brought=$(settled)
    [ -n "$brought" ] || fail "$step: Orca said nothing"
    grep -vxE -- "$2" <<<"$brought" && fail "$step: Orca said the lines above, not /$2/ alone"
    heard_lines=$(utterances | wc -l)
    echo "heard only /$2/: $step"
}

step="Orca starts"
hear 20 'Screen reader on\.'
if [ -n "$browser" ]; then
    # Browsers join the accessibility bus only when told to by their environment.
    ACCESSIBILITY_ENABLED=1 GNOME_ACCESSIBILITY=1 \
        "$(dirname "$0")/../web/show.py" "$browser" "$page" >"$work/shown" &
else
    "$quadrel" &
fi
game=$!

# What the player does, in xdotool's words, and what Orca must say then. The patterns leave
# out the role words, which Orca releases word differently. Orca hands a star to the speech
# synthesizer as "*", which says "star". It says the selected default name whole except under
# Qt 6.4, whose line edits report an empty text-attribute run at every offset, which Orca 43
# joins into a run one character short: "Player " (issue 16).
star='(\*|star)'
# A browser's password box shows bullets (Firefox black circles), which a reader says.
[ -z "$browser" ] || star='(\*|star|•|bullet|●|black circle)'
# Firefox keeps Ctrl+N for a new window of its own: New Game comes from the File menu there.
new_game='key ctrl+n'
[ "$browser" != firefox ] || new_game='key alt+f; sleep 0.5; key n'
step="the first name prompt";   say      ''                              'Player 1' 'Enter the name of Player 1:' 'Player (1)? selected'
# The page is set up for the player (Chromium's full screen) before the first key.
[ -z "$browser" ] || wait_for 60 grep -qx ready "$work/shown" || fail "show.py did not set the page up"
# Orca 48 may echo a Return that closed a window after the next one is up, and then leaves out
# part of what it says of that one: after a Return the steps wait for what it always says.
step="the second name prompt";  say      'key ctrl+a; type --delay 150 Ann; sleep 0.5; key Return' 'Player 2' 'Player (2)?[[:space:]]+selected'
step="the board";               say      'key ctrl+a; type --delay 150 Bob; sleep 0.5; key Return' 'Quadrel'
step="the word dialog";         say      "$new_game"                     'Ann, enter a four-letter word:' 'Secret word'
step="the refusal";             say      'type --delay 150 abc; key Return'        'Please enter a FOUR-letter word!'
step="the word dialog again";   say      'key Return'                    '(Ann, enter a four-letter word:|Secret word)'
step="the secret word";         say_only 'type --delay 150 abcd'         "$star"
step="the first box";           say      'key Return'                    'Letter 1'
# The clock runs meanwhile; nothing of it is said (checked at the end). The first guess is typed
# as a player who listens types (both browsers said the marks twice then). In the page the
# second goes in one go, the focus still on the way as the marks come; on the desktop as the
# first, as Orca 48 would give the first box the marks of the guess before (guess_heard).
step="the first wrong guess";   act 'sleep 3'; guess_heard dcba 'DCBA: O O O O\. 1 wrong guess\.'
step="the second wrong guess"
if [ -n "$browser" ]; then      say_once 'type --delay 100 abdc; key Return' 'ABDC: I I O O\. 2 wrong guesses\.'
else                            guess_heard abdc 'ABDC: I I O O\. 2 wrong guesses\.'
fi
step="the help text";           say      'key ctrl+h'                    'Bob, it is your job to try to guess.*press Ctrl\+N or use the menu bar or button\.'
step="the congratulation";      say      'key Return; sleep 1; type --delay 100 abcd; key Return' 'You Guessed It!.*Congratulations!.*Your time was [0-9]+\.[0-9]{2} seconds\.'
step="the keep-names question"; say      "key Return; sleep 1; $new_game" 'Use the SAME player names\?'
step="the next word dialog";   say      'key Return'                    '(Bob, enter a four-letter word:|Secret word)'
if [ -n "$browser" ]; then
    step="the page's end";      say      'key ctrl+x'                    'Quadrel has ended\. Thank you for playing\.'
    ctrl_x_ends_game true
else
    ctrl_x_ends_game act 'key ctrl+x'
fi

# A clock caption is said only inside the congratulation.
clock=$(utterances | grep -E '[0-9]\.[0-9]{2}' | grep -v 'Your time was') || true
[ -z "$clock" ] && echo "no clock caption was said" || fail "Orca said the clock: $clock"

echo "--- what Orca said ---"
utterances
where=${browser^}
echo "PASS: ${where:-the desktop}: one game heard whole through Orca"
