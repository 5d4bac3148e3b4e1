# Sourced by the scripts that start a Qt program. Qt keeps its sockets in a
# private runtime folder; give it one when the session has none (a container,
# a plain ssh login), made ours and private.
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ] || [ ! -O "$XDG_RUNTIME_DIR" ]; then
  XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/qex-runtime-$(id -u)"
  export XDG_RUNTIME_DIR
  mkdir -p "$XDG_RUNTIME_DIR"
  if [ ! -O "$XDG_RUNTIME_DIR" ]; then
    echo "$XDG_RUNTIME_DIR belongs to another user; set XDG_RUNTIME_DIR to a folder of your own." >&2
    exit 1
  fi
fi
chmod 700 "$XDG_RUNTIME_DIR" 2>/dev/null || true
