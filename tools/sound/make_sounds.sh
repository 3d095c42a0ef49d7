#!/usr/bin/env bash
# Synthesises every sound effect and music track the game plays into small mono OGG files:
#   assets/resources/Audios/Effect/<name>.ogg   (short effects)
#   assets/resources/Audios/BGM/<name>.ogg      (music: loops of about 25 s, two short jingles)
# Needs only sox (Debian: sox, whose base formats include Ogg Vorbis). The output is committed;
# run this by hand after changing a sound:   tools/sound/make_sounds.sh [name ...]
# With names, only those sounds are made again. SOUNDS.md lists every name and where it plays.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
FX="$ROOT/assets/resources/Audios/Effect"
BGM="$ROOT/assets/resources/Audios/BGM"
RATE=22050   # the files
SYN=44100    # synthesis (sox plucks need 44.1 kHz or more)
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$FX" "$BGM"

command -v sox >/dev/null || { echo "sox is missing (apt-get install sox)" >&2; exit 1; }

S() { sox -R -q "$@"; }
# gen OUT DURATION SYNTH-ARGS... : one synthesised mono layer
gen() { local out=$1 dur=$2; shift 2; S -r $SYN -c 1 -n "$out" synth "$dur" "$@"; }
# chord OUT DURATION TYPE NOTE... : several voices mixed into one mono layer
chord() {
  local out=$1 dur=$2 type=$3; shift 3
  local args=() ; for n in "$@"; do args+=("$type" "$n"); done
  S -r $SYN -c $# -n "$out" synth "$dur" "${args[@]}" remix - gain -3
}
# delay IN SECONDS OUT : pads silence before a layer so layers can be mixed with offsets
delay() { S "$1" "$3" pad "$2"; }
mixdown() { local out=$1; shift; if (($# == 1)); then cp "$1" "$out"; else S -m "$@" "$out"; fi; }
# finish WAV NAME DIR [QUALITY] : normalise, fade the tail and encode
finish() {
  local q=${4:-3}
  S "$1" -r $RATE -c 1 "$TMP/norm.wav" gain -n -2
  local len; len=$(soxi -D "$TMP/norm.wav")
  S "$TMP/norm.wav" -C "$q" "$3/$2.ogg" fade 0.002 "$len" 0.02
}

ARGS=("$@")
want() { ((${#ARGS[@]} == 0)) && return 0; local x; for x in "${ARGS[@]}"; do [[ $x == "$1" ]] && return 0; done; return 1; }

# ---------------------------------------------------------------------------- effects

# rising or falling run of short plucked notes: arp OUT STEP NOTE...
arp() {
  local out=$1 step=$2; shift 2
  local parts=() i=0
  # each note is STEP long except the last, which rings for 0.5 s
  for n in "$@"; do
    local d=$step; ((i == $# - 1)) && d=0.5
    chord "$TMP/arp_$i.wav" "$d" pluck "$n" "$(octave_up "$n")"
    S "$TMP/arp_$i.wav" "$TMP/arpf_$i.wav" fade 0.003 "$d" "$(awk -v d="$d" 'BEGIN{print d*0.6}')"
    parts+=("$TMP/arpf_$i.wav"); i=$((i + 1))
  done
  S "${parts[@]}" "$out"
}
octave_up() { local n=$1; echo "${n%?}$(( ${n: -1} + 1 ))"; }

fx() {
  local name=$1; want "$name" || return 0
  local o="$TMP/fx_$name.wav"
  case $name in
    click)
      gen "$o" 0.05 sine 1400 fade 0 0.05 0.045 ;;
    click1)
      gen "$o" 0.08 sine 700-1500 fade 0 0.08 0.06 ;;
    popup)
      gen "$TMP/a.wav" 0.16 sine 380-1150 fade 0.005 0.16 0.08
      gen "$TMP/b.wav" 0.12 sine 1150-1500 fade 0 0.12 0.1
      S "$TMP/a.wav" "$TMP/b.wav" "$o" ;;
    show)
      gen "$TMP/a.wav" 0.35 pinknoise vol 0.4 highpass 1800 fade 0.12 0.35 0.2
      arp "$TMP/b.wav" 0.05 E5 A5 E6
      delay "$TMP/b.wav" 0.08 "$TMP/c.wav"
      mixdown "$o" "$TMP/a.wav" -v 0.5 "$TMP/c.wav" ;;
    base_reward)
      arp "$o" 0.09 C5 E5 G5 C6 ;;
    key_collect)
      arp "$TMP/a.wav" 0.06 G5 C6 E6 G6
      gen "$TMP/b.wav" 0.6 sine 2637 sine 3136 tremolo 18 60 fade 0 0.6 0.5
      delay "$TMP/b.wav" 0.18 "$TMP/c.wav"
      mixdown "$o" "$TMP/a.wav" -v 0.3 "$TMP/c.wav" ;;
    meat_making)
      gen "$o" 0.9 whitenoise vol 0.4 highpass 2500 tremolo 23 70 fade 0.05 0.9 0.3 gain -8 ;;
    meat_complete)
      chord "$o" 0.6 sine E6 B6
      S "$o" "$TMP/a.wav" fade q 0 0.6 0.55; mv "$TMP/a.wav" "$o" ;;
    cook_failed)
      gen "$TMP/a.wav" 0.25 sawtooth 330-260 vol 0.5 lowpass 1200 fade 0.01 0.25 0.05
      gen "$TMP/b.wav" 0.45 sawtooth 250-150 vol 0.5 lowpass 1000 fade 0.01 0.45 0.25
      S "$TMP/a.wav" "$TMP/b.wav" "$o" ;;
    water_making)
      gen "$TMP/a.wav" 1.0 brownnoise vol 0.5 lowpass 900 tremolo 9 80 fade 0.08 1.0 0.3
      gen "$TMP/b.wav" 1.0 sine 500-900 tremolo 11 90 fade 0.08 1.0 0.3 gain -14
      mixdown "$o" "$TMP/a.wav" "$TMP/b.wav" ;;
    machine_complete)
      gen "$TMP/a.wav" 0.2 sine E6 fade 0 0.2 0.15
      gen "$TMP/b.wav" 0.5 sine C6 fade 0 0.5 0.45
      S "$TMP/a.wav" "$TMP/b.wav" "$o" ;;
    trash_open)
      gen "$o" 0.14 square 180-320 vol 0.4 lowpass 900 fade 0.005 0.14 0.08 gain -6 ;;
    trash_trigger)
      gen "$TMP/a.wav" 0.22 sine 110-40 fade 0 0.22 0.18
      gen "$TMP/b.wav" 0.25 pinknoise vol 0.5 bandpass 1800 800 fade 0 0.25 0.22 gain -6
      mixdown "$o" "$TMP/a.wav" "$TMP/b.wav" ;;
    food_trigger)
      gen "$o" 0.09 sine 520-260 fade 0 0.09 0.07 ;;
    love_effect)
      gen "$TMP/a.wav" 0.14 sine 500-1400 fade 0.005 0.14 0.05
      arp "$TMP/b.wav" 0.07 E6 A6
      S "$TMP/a.wav" "$TMP/b.wav" "$o" ;;
    objective)
      arp "$o" 0.08 G5 B5 D6 ;;
    drop_coin)
      chord "$TMP/a.wav" 0.18 sine 2100 3150
      S "$TMP/a.wav" "$TMP/b.wav" fade 0 0.18 0.17
      chord "$TMP/c.wav" 0.35 sine 2500 3750
      S "$TMP/c.wav" "$TMP/d.wav" fade 0 0.35 0.33
      delay "$TMP/d.wav" 0.08 "$TMP/e.wav"
      mixdown "$o" "$TMP/b.wav" "$TMP/e.wav" ;;
    npc_appear)
      chord "$TMP/a.wav" 0.7 pluck C6 C7
      chord "$TMP/b.wav" 0.7 pluck E6 E7
      delay "$TMP/b.wav" 0.14 "$TMP/c.wav"
      mixdown "$o" "$TMP/a.wav" "$TMP/c.wav" ;;
    dish_effect)
      gen "$TMP/a.wav" 0.2 pinknoise vol 0.5 bandpass 2400 1600 fade 0.02 0.2 0.1 gain -4
      gen "$TMP/b.wav" 0.12 sine 880-1320 fade 0 0.12 0.1
      S "$TMP/a.wav" "$TMP/b.wav" "$o" ;;
    level_pass)
      arp "$o" 0.1 C5 E5 G5 C6 E6 ;;
    Count_Down)
      gen "$o" 0.07 sine 1000 fade 0 0.07 0.06 ;;
    combo_three)
      arp "$o" 0.07 E5 G5 C6 ;;
    combo_four)
      arp "$o" 0.065 E5 G5 C6 E6 ;;
    combo_all)
      arp "$TMP/a.wav" 0.06 E5 G5 C6 E6 G6
      gen "$TMP/b.wav" 0.8 sine 3136 sine 2637 tremolo 16 50 fade 0 0.8 0.7
      delay "$TMP/b.wav" 0.24 "$TMP/c.wav"
      mixdown "$o" "$TMP/a.wav" -v 0.25 "$TMP/c.wav" ;;
    view_streak)
      gen "$TMP/a.wav" 0.4 pinknoise vol 0.5 bandpass 1500 1200 fade 0.1 0.4 0.2 gain -4
      arp "$TMP/b.wav" 0.07 A5 C#6 E6
      delay "$TMP/b.wav" 0.2 "$TMP/c.wav"
      mixdown "$o" "$TMP/a.wav" "$TMP/c.wav" ;;
    tutor_trigger)
      chord "$TMP/a.wav" 0.5 pluck G5 D6
      S "$TMP/a.wav" "$o" fade 0 0.5 0.4 ;;
    yanhua)
      gen "$TMP/a.wav" 0.45 sine 600-2200 fade 0.02 0.45 0.05 gain -6
      gen "$TMP/b.wav" 0.7 whitenoise vol 0.5 lowpass 3000 tremolo 30 90 fade 0 0.7 0.65
      delay "$TMP/b.wav" 0.45 "$TMP/c.wav"
      mixdown "$o" "$TMP/a.wav" "$TMP/c.wav" ;;
    chapter_box)
      gen "$TMP/a.wav" 0.18 sine 140-60 fade 0 0.18 0.15
      arp "$TMP/b.wav" 0.07 C6 E6 G6 C7
      delay "$TMP/b.wav" 0.12 "$TMP/c.wav"
      mixdown "$o" "$TMP/a.wav" -v 0.8 "$TMP/c.wav" ;;
    item_levelup)
      gen "$TMP/a.wav" 0.3 sine 400-1200 fade 0.01 0.3 0.05 gain -4
      arp "$TMP/b.wav" 0.07 C6 D6 E6 G6 C7
      delay "$TMP/b.wav" 0.22 "$TMP/c.wav"
      mixdown "$o" "$TMP/a.wav" "$TMP/c.wav" ;;
    *) echo "no recipe for effect $name" >&2; return 1 ;;
  esac
  finish "$o" "$name" "$FX" 3
  echo "effect $name"
}

EFFECTS=(click click1 popup show base_reward key_collect meat_making meat_complete cook_failed water_making
  machine_complete trash_open trash_trigger food_trigger love_effect objective drop_coin npc_appear
  dish_effect level_pass Count_Down combo_three combo_four combo_all view_streak tutor_trigger yanhua
  chapter_box item_levelup)

# ---------------------------------------------------------------------------- music
# Notes are semitones from A4 (sox's %n). A song is a tempo, four chords (three voices each, plus a
# bass root), an arpeggio pattern per section and a drum pattern; sections A B A' make 12 bars.

note_file() {  # note_file TYPE SEMITONE SAMPLES VOLUME -> path (cached)
  local f="$TMP/n_${1}_${2}_${3}_${4}.wav"
  if [[ ! -f $f ]]; then
    case $1 in
      pluck) gen "$f" "${3}s" pluck "%$2" fade 0.002 "${3}s" "$(( $3 * 7 / 10 ))s" vol "$4" ;;
      bell) gen "$f" "${3}s" sine "%$2" fade 0.004 "${3}s" "$(( $3 * 9 / 10 ))s" vol "$4" ;;
      bass) gen "$f" "${3}s" triangle "%$2" fade 0.004 "${3}s" "$(( $3 / 2 ))s" vol "$4" ;;
    esac
  fi
  echo "$f"
}
rest_file() { local f="$TMP/r_$1.wav"; [[ -f $f ]] || gen "$f" "${1}s" sine 0 vol 0; echo "$f"; }
drum_file() {  # k s h or r, one step long
  local f="$TMP/d_${1}_${2}.wav"
  if [[ ! -f $f ]]; then
    case $1 in
      k) gen "$f" "${2}s" sine 150-45 fade 0 "${2}s" "$(( $2 * 8 / 10 ))s" vol 0.9 ;;
      s) gen "$TMP/sn.wav" "${2}s" pinknoise vol 0.5 bandpass 2200 1800 fade 0 "${2}s" "$(( $2 * 9 / 10 ))s" vol 0.35
         gen "$TMP/st.wav" "${2}s" sine 220-160 fade 0 "${2}s" "$(( $2 * 9 / 10 ))s" vol 0.3
         S -m "$TMP/sn.wav" "$TMP/st.wav" "$f" ;;
      h) gen "$f" "${2}s" whitenoise vol 0.5 highpass 7000 fade 0 "${2}s" "$(( $2 * 95 / 100 ))s" vol 0.12 ;;
      r) cp "$(rest_file "$2")" "$f" ;;
    esac
  fi
  echo "$f"
}

# song NAME BPM "CHORDS" "BASS" "ARP_A" "ARP_B" "DRUMS_A" "DRUMS_B" LEAD
#   CHORDS: four chords "a,b,c a,b,c ...", BASS: four roots, ARP_*: 8 steps of chord-tone indices
#   (0-2, +n one octave up, r rest), DRUMS_*: 8 steps of k s h r, LEAD: 16 quarter-note
#   semitones (or r) played over section B
song() {
  local name=$1 bpm=$2 chords=($3) bass=($4) arpa=($5) arpb=($6) dra=($7) drb=($8) lead=($9)
  want "$name" || return 0
  local step=$(( (SYN * 30 + bpm / 2) / bpm ))  # one eighth note in samples
  local bar=$(( step * 8 ))
  local pad=() bas=() arp=() drm=() led=()
  local sec b c s
  for sec in A B C; do
    for b in 0 1 2 3; do
      IFS=, read -r -a tones <<<"${chords[b]}"
      # pad: soft sustained triad for the whole bar
      local pf="$TMP/pad_${name}_${b}.wav"
      if [[ ! -f $pf ]]; then
        S -r $SYN -c 3 -n "$TMP/padc.wav" synth "${bar}s" sine "%${tones[0]}" sine "%${tones[1]}" sine "%${tones[2]}" remix -
        S "$TMP/padc.wav" "$pf" fade 0.15 "${bar}s" 0.3 vol 0.12
      fi
      pad+=("$pf")
      # bass: root on 1 and 3, fifth on the off quarters
      local root=${bass[b]}
      for s in 0 1 2 3; do
        local bn=$root; ((s % 2 == 1)) && bn=$((root + 7))
        bas+=("$(note_file bass "$bn" $((step * 2)) 0.5)")
      done
      # arpeggio
      local pat=("${arpa[@]}"); [[ $sec == B ]] && pat=("${arpb[@]}")
      for s in "${pat[@]}"; do
        if [[ $s == r ]]; then arp+=("$(rest_file $step)"); continue; fi
        local up=0 idx=$s; [[ $s == +* ]] && { up=12; idx=${s#+}; }
        arp+=("$(note_file pluck $(( tones[idx] + 12 + up )) $step 0.45)")
      done
      # drums: lighter in the first section
      local dp=("${dra[@]}"); [[ $sec != A ]] && dp=("${drb[@]}")
      for s in "${dp[@]}"; do drm+=("$(drum_file "$s" $step)"); done
      # lead over section B
      for s in 0 1 2 3; do
        local ln=${lead[$((b * 4 + s))]}
        if [[ $sec == B && $ln != r ]]; then led+=("$(note_file bell $((ln + 12)) $((step * 2)) 0.3)")
        else led+=("$(rest_file $((step * 2)))"); fi
      done
    done
  done
  S "${pad[@]}" "$TMP/L_pad.wav"
  S "${bas[@]}" "$TMP/L_bass.wav"
  S "${arp[@]}" "$TMP/L_arp.wav"
  S "${drm[@]}" "$TMP/L_drums.wav"
  S "${led[@]}" "$TMP/L_lead.wav"
  S -m "$TMP/L_pad.wav" "$TMP/L_bass.wav" "$TMP/L_arp.wav" "$TMP/L_drums.wav" "$TMP/L_lead.wav" "$TMP/song.wav" \
    reverb 25 50 60
  S "$TMP/song.wav" "$TMP/songn.wav" gain -n -3 trim 0 "$((bar * 12))s"
  S "$TMP/songn.wav" -r $RATE -C 2 "$BGM/$name.ogg"
  rm -f "$TMP"/pad_*
  echo "music $name ($(soxi -D "$BGM/$name.ogg") s)"
}

# jingle NAME STEP_SECONDS "NOTES" "FINAL_CHORD" TYPE
jingle() {
  local name=$1 st=$2 notes=($3) fin=($4) ty=$5
  want "$name" || return 0
  local parts=() n
  for n in "${notes[@]}"; do
    S -r $SYN -c 2 -n "$TMP/j2.wav" synth "$st" "$ty" "%$n" "$ty" "%$((n + 12))"
    S "$TMP/j2.wav" "$TMP/jn_${#parts[@]}.wav" remix - fade 0.005 "$st" "$(awk -v d="$st" 'BEGIN{print d*0.5}')"
    parts+=("$TMP/jn_${#parts[@]}.wav")
  done
  local args=(); for n in "${fin[@]}"; do args+=("$ty" "%$n"); done
  S -r $SYN -c ${#fin[@]} -n "$TMP/jf.wav" synth 2.2 "${args[@]}"
  S "$TMP/jf.wav" "$TMP/jf2.wav" remix - fade 0.005 2.2 1.6
  S "${parts[@]}" "$TMP/jf2.wav" "$TMP/jingle.wav" gain -8 reverb 30
  S "$TMP/jingle.wav" "$TMP/jn.wav" gain -n -3
  S "$TMP/jn.wav" -r $RATE -C 3 "$BGM/$name.ogg"
  echo "music $name ($(soxi -D "$BGM/$name.ogg") s)"
}

for e in "${EFFECTS[@]}"; do fx "$e"; done

# main menu: C G Am F, bright and steady
song bgm_main 120 "-9,-5,-2 -10,-7,-2 -9,-5,0 -9,-4,0" "-21 -26 -24 -28" \
  "0 1 2 +0 2 1 0 1" "0 2 +0 2 1 2 +1 2" "k h r h k h r h" "k h s h k k s h" \
  "7 r 5 3 2 r 3 5 3 r 0 r -2 0 3 r"
# restaurant 0, the breakfast diner: F Dm Bb C, bouncy
song room0 126 "-4,0,3 -7,-4,0 -11,-7,-4 -9,-5,-2" "-28 -31 -26 -33" \
  "0 2 1 2 +0 2 1 2" "0 1 2 +0 +1 +0 2 1" "k r h r k r h r" "k h s h k h s s" \
  "8 7 5 r 5 3 5 r 1 3 5 8 7 r r r"
# restaurant 1: G Em C D, relaxed
song room1 112 "-2,2,5 -5,-2,2 -9,-5,-2 -7,-3,0" "-26 -29 -33 -31" \
  "0 1 2 1 +0 1 2 1" "0 r 2 +0 r 2 1 r" "k h h h r h h h" "k h s h k h s h" \
  "10 r 9 7 7 r 5 r 3 5 7 r 5 r r r"
# restaurant 2: D Bm G A, lively
song room2 124 "-7,-3,0 -10,-7,-3 -2,2,5 -12,-8,-5" "-31 -34 -26 -36" \
  "0 +0 1 +0 2 +0 1 +0" "0 1 2 +0 2 1 0 r" "k h r h k h r h" "k h s h k h s h" \
  "5 r 9 r 7 5 2 r 2 r 5 7 4 r r r"
# restaurant 3: Am F C G, cosy evening
song room3 108 "-12,-9,-5 -16,-12,-9 -9,-5,-2 -10,-7,-2" "-24 -28 -33 -26" \
  "0 1 2 +0 2 1 r 1" "0 2 +0 +1 +0 2 1 r" "k r h r r r h r" "k h s h k h s h" \
  "3 r 0 r -4 0 3 r 7 r 5 3 2 r r r"
# the win and defeat jingles (played once, not looped)
jingle game_win 0.14 "-9 -5 -2 3 -2 3 7" "3 7 10 15" pluck
jingle game_lose 0.3 "-2 -3 -4 -5" "-14 -9 -6" triangle

du -ch "$FX"/*.ogg "$BGM"/*.ogg | tail -1
