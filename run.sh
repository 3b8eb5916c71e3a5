#!/usr/bin/env bash
# Installs what is missing, builds, and starts the application with a demo profile of its own
# (settings, data and documents under the build folder), next to the device simulator on loopback.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

build_dir=${LUMARET_BUILD_DIR:-build}
jobs=${LUMARET_JOBS:-$(nproc)}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" --parallel "$jobs"
build_dir=$(cd "$build_dir" && pwd)

app="$build_dir/app/lumaret/src/lumaret"
simulator="$build_dir/tools/devicesim/lumaret-devicesim"
profile="$build_dir/demo-profile"
mkdir -p "$profile/home" "$profile/config/Tavrel" "$profile/data" "$profile/cache"

# Sets one key of the demo's settings file (group, key, value), adding the group where missing.
set_setting() {
  local group=$1 key=$2 value=$3
  if [ ! -f "$conf" ]; then
    printf '[%s]\n%s=%s\n' "$group" "$key" "$value" >"$conf"
  elif sed -n "/^\[$group\]/,/^\[/p" "$conf" | grep -q "^$key="; then
    sed -i "/^\[$group\]/,/^\[/s|^$key=.*|$key=$value|" "$conf"
  elif grep -q "^\[$group\]" "$conf"; then
    sed -i "/^\[$group\]/a $key=$value" "$conf"
  else
    printf '\n[%s]\n%s=%s\n' "$group" "$key" "$value" >>"$conf"
  fi
}

# Sets a key only when the demo's settings file does not hold it yet, so the user's own choice
# stays.
set_default_setting() {
  local group=$1 key=$2 value=$3
  if [ -f "$conf" ] && sed -n "/^\[$group\]/,/^\[/p" "$conf" | grep -q "^$key="; then
    return
  fi
  set_setting "$group" "$key" "$value"
}

# The demo never looks for a display beyond this machine, and asks the stand-ins on loopback of
# the firmware update, release-history and crash-report services and of a street-map tile server.
conf="$profile/config/Tavrel/Lumaret.conf"
update_port=8090
crash_port=8091
release_port=8092
tile_port=8093
crash_key=$(printf 'lumaret demo crash reports' | sha256sum | cut -d' ' -f1)
set_setting settings forceLocalhostConnection true
set_setting services firmwareUpdateUrl "http://127.0.0.1:$update_port/updates"
set_setting services releaseHistoryUrl "http://127.0.0.1:$release_port"
set_setting services crashReportUrl "http://127.0.0.1:$crash_port"
set_setting services crashReportKey "$crash_key"
set_setting services mapTileUrl "http://127.0.0.1:$tile_port/tiles/{z}/{x}/{y}.png"
# Documentation opens in the desktop's browser, when there is one: on loopback too.
set_setting services documentationUrl "http://127.0.0.1:$release_port/docs/"
set_setting services mapTileAttribution "Made-up town tiles served on loopback"
# The live plots start with some of the simulator's channels: engine speed; throttle and vehicle
# speed; coolant temperature, autoscaled.
set_default_setting miscSetting liveplot1ids '"[16777316,0,0,0,0,0,0,0]"'
set_default_setting miscSetting liveplot1valueMax '"8000"'
set_default_setting miscSetting liveplot1autoscaleIndex '"-1"'
set_default_setting miscSetting liveplot2ids '"[16778218,16778717,0,0,0,0,0,0]"'
set_default_setting miscSetting liveplot2valueMax '"250"'
set_default_setting miscSetting liveplot2autoscaleIndex '"-1"'
set_default_setting miscSetting liveplot3ids '"[16778317,0,0,0,0,0,0,0]"'
set_default_setting miscSetting liveplot3autoscaleIndex '"0"'

pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

# Without a desktop session (a server, CI) the window opens on a private virtual X server.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  for n in $(seq 90 120); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
      pids+=($!)
      export DISPLAY=":$n"
      echo "run.sh: no desktop session, showing the window on Xvfb $DISPLAY"
      sleep 1
      break
    fi
  done
fi

if [ -x "$simulator" ]; then
  # LUMARET_SIM_ARGS adds options of the simulator, such as faults to try the window against.
  # shellcheck disable=SC2086
  "$simulator" --channels-db "$build_dir/fixtures/channels.db" ${LUMARET_SIM_ARGS:-} \
    >"$profile/devicesim.log" 2>&1 &
  pids+=($!)
  echo "run.sh: device simulator on loopback (log: $profile/devicesim.log)"
else
  echo "run.sh: no device simulator built; starting the application alone"
fi

updater="$build_dir/tools/updateserver/lumaret-updateserver"
demo_image="$profile/updates/tavrel-display-firmware-1.2.0.vxf"
if [ -x "$updater" ]; then
  if [ ! -f "$demo_image" ]; then
    mkdir -p "$(dirname "$demo_image")"
    head -c 3145728 /dev/urandom >"$demo_image"
  fi
  "$updater" --port "$update_port" --image "$demo_image" --version 1.2.0 \
    >"$profile/updateserver.log" 2>&1 &
  pids+=($!)
  echo "run.sh: firmware update service on http://127.0.0.1:$update_port/updates"
fi

webservices="$build_dir/tools/webservices/lumaret-webservices"
if [ -x "$webservices" ]; then
  "$webservices" --crash-port "$crash_port" --crash-key "$crash_key" --release-port "$release_port" \
    --tile-port "$tile_port" >"$profile/webservices.log" 2>&1 &
  pids+=($!)
  echo "run.sh: release-history, crash-report and map tile services on 127.0.0.1:$release_port," \
    ":$crash_port and :$tile_port"
fi

# A changed HOME must not cost the X server's cookie.
if [ -z "${XAUTHORITY:-}" ] && [ -f "$HOME/.Xauthority" ]; then
  export XAUTHORITY="$HOME/.Xauthority"
fi
status=0
HOME="$profile/home" XDG_CONFIG_HOME="$profile/config" XDG_DATA_HOME="$profile/data" \
  XDG_CACHE_HOME="$profile/cache" "$app" || status=$?
exit "$status"
