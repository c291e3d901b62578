# Sourced by the sound tests: a private PipeWire sound server (pipewire,
# wireplumber and its PulseAudio service, pipewire-pulse) with one null sink,
# in a runtime folder of its own, so that several runs share nothing. Expects
# `dir` (a scratch folder) and `wait_for` from private_desktop.sh; sets
# XDG_RUNTIME_DIR and XDG_CONFIG_HOME. What the sink plays is heard through its
# monitor (record_sink).
sound_pids=()
sink=bitoplav-test-sink

prepare_private_sound() {
  unset PULSE_SERVER PIPEWIRE_REMOTE PIPEWIRE_RUNTIME_DIR
  export XDG_RUNTIME_DIR="$dir/sound-runtime" XDG_CONFIG_HOME="$dir/sound-config"
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"
  mkdir -p "$XDG_CONFIG_HOME/pipewire/pipewire.conf.d"
  # The sink is part of the server's own configuration, so that it is there
  # again after every restart (a module loaded by pactl would not be).
  cat >"$XDG_CONFIG_HOME/pipewire/pipewire.conf.d/bitoplav-null-sink.conf" <<CONF
context.objects = [
  { factory = adapter
    args = { factory.name = support.null-audio-sink node.name = "$sink" media.class = Audio/Sink
             audio.position = "FL,FR" object.linger = true monitor.channel-volumes = true } }
]
CONF
}

sound_server_ready() {
  pactl info 2>/dev/null | grep -q "^Default Sink: $sink\$"
}

# Starts the three and waits (generously: a loaded machine) until the sink is
# the default one of the PulseAudio service. The server first, until its socket
# is there: wireplumber started before it gives up at once ("Failed to connect
# to PipeWire"), and without it no sink ever becomes the default.
start_private_sound() {
  local n=0
  pipewire >>"$dir/pipewire.log" 2>&1 & sound_pids+=($!)
  while [ ! -S "$XDG_RUNTIME_DIR/pipewire-0" ]; do
    n=$((n + 1))
    if [ $n -gt 600 ]; then
      echo "the sound server did not open its socket:"
      tail -n 20 "$dir"/pipewire.log
      return 1
    fi
    sleep 0.05
  done
  wireplumber >>"$dir/wireplumber.log" 2>&1 & sound_pids+=($!)
  pipewire-pulse >>"$dir/pipewire-pulse.log" 2>&1 & sound_pids+=($!)
  n=0
  while ! sound_server_ready; do
    n=$((n + 1))
    if [ $n -gt 600 ]; then
      echo "the sound server did not start:"
      tail -n 20 "$dir"/pipewire*.log "$dir"/wireplumber.log
      return 1
    fi
    sleep 0.05
  done
}

stop_private_sound() {
  [ ${#sound_pids[@]} -eq 0 ] && return 0
  kill "${sound_pids[@]}" 2>/dev/null
  wait "${sound_pids[@]}" 2>/dev/null
  sound_pids=()
}

# record_sink FILE SECONDS: what the sink plays, as a WAV file.
record_sink() {
  timeout "$2" parec --device="$sink.monitor" --format=s16le --rate=44100 --channels=2 --file-format=wav "$1"
  return 0
}

# first_sound FILE: seconds of silence before the first sound; nothing if it holds none.
first_sound() {
  local total rest
  total=$(soxi -D "$1" 2>/dev/null) || return 0
  rest=$(sox "$1" -n silence 1 0.02 0.2% stat 2>&1 | sed -n 's/^Length (seconds): *//p')
  awk -v t="$total" -v r="${rest:-0}" 'BEGIN { if (r > 0.05) printf "%.2f\n", t - r }'
}

# rms FILE: its RMS amplitude (0 to 1).
rms() {
  sox "$1" -n stat 2>&1 | sed -n 's/^RMS *amplitude: *//p'
}
