#!/usr/bin/env bash
# Sets up, builds and starts Qorvane. Arguments are passed to the program (a project file to open).
set -euo pipefail
cd "$(dirname "$0")/.."

# The program needs a graphical display; say so before building rather than let it abort.
display_reachable() {
  case "${QT_QPA_PLATFORM:-}" in
    offscreen* | minimal* | vnc* | eglfs* | linuxfb*) return 0 ;;
  esac
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    local socket="$WAYLAND_DISPLAY"
    [[ "$socket" == /* ]] || socket="${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/$socket"
    [ -S "$socket" ] && return 0
  fi
  if [ -n "${DISPLAY:-}" ]; then
    # A local display ":N" has its socket in /tmp/.X11-unix; a remote one is taken on trust.
    if [[ "$DISPLAY" =~ ^(unix)?:([0-9]+) ]]; then
      [ -S "/tmp/.X11-unix/X${BASH_REMATCH[2]}" ] && return 0
    else
      return 0
    fi
  fi
  return 1
}

if ! display_reachable; then
  echo "Qorvane needs a graphical display and none is reachable: start it in a desktop session, or run 'xvfb-run bash scripts/run.sh'." >&2
  exit 1
fi

bash scripts/build.sh --target qorvane
exec ./build/src/app/qorvane "$@"
