#!/usr/bin/env bash
# Installs what is missing, builds the client and starts it. When no service address is
# configured (no DEDO_ADDRESS_HOST in the environment and no [servis] section in the client's
# settings file), it also starts the local service on loopback, points the client at it through
# the environment and stops it when the client exits. A second run.sh while a first one runs
# joins that service; it stops when the last of their clients exits.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
source scripts/compiler_launcher.sh
source scripts/client_documents.sh
# Configured once; later builds re-run the configure step themselves when a CMakeLists.txt
# changed or a globbed folder gained or lost a file (CONFIGURE_DEPENDS), and moc follows.
# Line tables only (-g1): enough for a crash's stack, with a smaller and quicker link.
if [ ! -f build/release/build.ninja ]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
        -DDEDO_BUILD_TESTS=OFF -DDEDO_BUILD_BENCH=OFF "${launcher_args[@]}" >/dev/null
fi
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
# The first build says how long it takes: about 7 CPU-seconds a step (measured, RelWithDebInfo, on
# cores that nothing else uses); a machine busy with other work takes longer, in proportion.
if [ ! -x build/release/app/dedo101 ]; then
  steps="$(ninja -C build/release -t commands dedo101 local_service 2>/dev/null | wc -l || true)"
  echo "First start: building the client with $jobs jobs ($steps steps), about $(( (steps * 7 + jobs * 60 - 1) / (jobs * 60) )) minutes if nothing else keeps those cores busy (more on a busy machine)."
fi
cmake --build build/release -j "$jobs" --target dedo101 local_service

# The client's settings file: ayarxx101.ini in the user's documents folder (DEDO_DOCUMENTS_DIR,
# else the XDG documents folder, else ~/Documents), as the client finds it.
settings_file() {
  local docs="${DEDO_DOCUMENTS_DIR:-}"
  if [ -z "$docs" ]; then
    local dirs="${XDG_CONFIG_HOME:-$HOME/.config}/user-dirs.dirs"
    if [ -r "$dirs" ]; then
      docs="$(sed -n 's/^XDG_DOCUMENTS_DIR="\(.*\)"$/\1/p' "$dirs" | tail -n 1)"
      docs="${docs//\$HOME/$HOME}"
    fi
  fi
  echo "${docs:-$HOME/Documents}/ayarxx101.ini"
}

service_configured() {
  [ -n "${DEDO_ADDRESS_HOST:-}" ] && return 0
  local f
  f="$(settings_file)"
  [ -r "$f" ] && grep -Eiq '^[[:space:]]*\[[[:space:]]*servis[[:space:]]*\]' "$f"
}

if service_configured; then
  exec build/release/app/dedo101 "$@"
fi

state=build/release/local_service
mkdir -p "$state"
# The service prints NAME=VALUE lines and READY once it listens. The clients of this folder share
# one service: when one already runs here (a client started earlier), this process joins it
# instead (it prints JOINS first) and leaves the service's log alone. It joins only a service of
# this user, through a socket folder only this user can enter. The service ends when its
# input closes and no other client holds it; otherwise it says STAYS and ends with the last one.
# DEDO_SERVICE_OPTIONS: more options for a service this run starts (words split at blanks, e.g.
# "--computer-wait 60000"; `local_service --help` lists them); a run that joins a running service
# leaves that one as it is.
read -r -a service_options <<< "${DEDO_SERVICE_OPTIONS:-}"
coproc LOCAL_SERVICE {
  exec build/release/tools/local_service/local_service --shared "$state" --address-port 0 \
       --mail-dir "$state/mail" "${service_options[@]}"
}
service_pid=$LOCAL_SERVICE_PID
service_out=${LOCAL_SERVICE[0]}
service_in=${LOCAL_SERVICE[1]}
stop_service() {
  exec {service_in}>&- 2>/dev/null || true
  local answer=""
  IFS= read -r answer <&"$service_out" 2>/dev/null || true
  if [ "$answer" = STAYS ]; then
    echo "The local service goes on for the other clients on this machine."
  else
    wait "$service_pid" 2>/dev/null || true
  fi
}
trap stop_service EXIT
ready=""
joined=""
variables=""
while IFS= read -r line <&"$service_out"; do
  case "$line" in
    READY) ready=1; break ;;
    JOINS) joined=1 ;;
    # Only the address variables (never DEDO_PLUGIN_DIR or any other setting of the client).
    DEDO_ADDRESS_HOST=* | DEDO_ADDRESS_BACKUP_HOST=* | DEDO_WEB_HOST=* | DEDO_ADDRESS_PORT=* | \
    DEDO_REMOTE_SETTINGS_URL=* | DEDO_MESSENGER_ADDRESS_HOST=* | DEDO_MESSENGER_ADDRESS_PORT=*)
      export "${line?}"; variables+="  $line"$'\n' ;;
  esac
done
if [ -z "$ready" ]; then
  echo "The local service did not start; see $state/service.log." >&2
  exit 1
fi
if [ -n "$joined" ]; then
  echo "A client on this machine already runs the local service: this one joins it (log: $state/service.log)."
  [ -n "${DEDO_SERVICE_OPTIONS:-}" ] && echo "DEDO_SERVICE_OPTIONS is left out: the running service keeps the options it was started with."
  printf '%s' "$variables"
else
  echo "No service address is configured: starting the local service (log: $state/service.log)."
fi
# Each client keeps its settings and remembered logins in a documents folder no other running
# client holds, the user's own first (taken after the service started, which must not hold it).
own_documents_folder "$state"
echo "Local service: address hosts 127.0.0.1-3 port $DEDO_ADDRESS_PORT; members DENEME/DENEME1, AYSE/AYSE2024, MEHMET/MEHMET101, paid member BORA/BORA2026, ELIF/ELIF2026 (unpaid, two messenger friends); mail in $state/mail."
build/release/app/dedo101 "$@"
